#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvkaraokecatalogue.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"
#include "karaokecataloguedoubles.h"
#include "infrastructure/loaders/veskdataloader.h"

#include <QTest>
#include <QSignalSpy>

class tst_SdpKaraoke : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    SdpTypedRoutes *routes = nullptr;
    TypedTestClient *client = nullptr;

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
        sim = &rig->sim;
        routes = rig->routes.get();
        client = rig->client.get();
    }

    void cleanup() { rig.reset(); }

    void reloadFollowsThePackages()
    {
        auto *genres = new KaraokeGenresDouble;
        auto *songs = new KaraokeSongsDouble;
        Orv::SdpKaraokeModule module(client, genres, songs);
        QCOMPARE(songs->loader, module.loader());
        QCOMPARE(songs->servers, module.videoServers());

        module.reload();
        QVERIFY(genres->reloads.isEmpty());
        QVERIFY(songs->reloads.isEmpty());
        QVERIFY(!module.isGenreAvailable(4));

        client->matrix.insert(
            30, {Sdp::ServiceInfo{3, QStringLiteral("KARAOKEPACKAGE")}, Sdp::ServiceInfo{7, QStringLiteral("KARAOKEPACKAGE")}});
        QVERIFY(module.isGenreAvailable(4));
        QVERIFY(!module.isGenreAvailable(5));
        QSignalSpy finished(module.loader(), &vesk::DataLoader::finished);
        module.reload();
        QCOMPARE(genres->reloads.last(), QVector<int>({3, 7}));
        QCOMPARE(genres->lastLoader, module.loader());
        QCOMPARE(songs->reloads.last(), QVector<int>({3, 7}));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(module.videoServers()->count(), 3);

        client->ott = true;
        const int serverLoads = sim->requestsFor(QStringLiteral("ResourceFunctional/getVsByPckgForAllProtocols")).size();
        module.reload();
        QCOMPARE(songs->reloads.size(), 2);
        QCOMPARE(sim->requestsFor(QStringLiteral("ResourceFunctional/getVsByPckgForAllProtocols")).size(), serverLoads);
    }

    void playReportIsEncoded()
    {
        Orv::SdpKaraokeModule module(client, new KaraokeGenresDouble, new KaraokeSongsDouble);
        module.setProtocolsToVideoServers({QStringLiteral("rtsp")});
        QCOMPARE(module.videoServers()->protocols(), QStringList({QStringLiteral("rtsp")}));
        OrvDataStorageItem abonement;
        abonement.insert("id", 12);
        abonement.insert("packageId", 3);
        module.logPlayingForStatistics(55, QStringLiteral("Песня & co"), abonement);
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("Karaoke/purchase_by_abonement")).size(), 1, 10000);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("Karaoke/purchase_by_abonement")).first().rawQuery),
                 QStringLiteral("abonementId=12&contentId=55&contentPackageId=3&dsc=%D0%9F%D0%B5%D1%81%D0%BD%D1%8F%20%26%20co"
                                "&serviceAccountNumber=100200300"));
    }
};

QTEST_GUILESS_MAIN(tst_SdpKaraoke)
#include "tst_sdpkaraoke.moc"
