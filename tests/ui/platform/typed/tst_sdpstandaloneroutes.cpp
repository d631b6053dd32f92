// Every typed request of the platform client against the routes the
// standalone simulator serves: none may reach an unknown service.
#include "infrastructure/loaders/veskabstractdataparser.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/sdpdeltaupdateinfo.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvsdpassetquality.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpcontrolmessage.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpgeoplace.h"
#include "platform/typed/sdpmoviefolder.h"
#include "platform/typed/sdpplimcode.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdptextevent.h"
#include "platform/typed/sdpvodassettype.h"
#include "platform/typed/sdpvodmood.h"
#include "platform/typed/sdpxmlmappings.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "sdpsimulator.h"
#include "typedresultspy.h"
#include "typedtestclient.h"

#include <QtTest/QTest>

namespace {

class AnyReader : public vesk::AbstractDataParser
{
public:
    bool read(QIODevice *device) override
    {
        device->readAll();
        return true;
    }
};

} // namespace

class tst_SdpStandaloneRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void everyTypedRequestHasARoute()
    {
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
        SdpSimulator sim;
        QVERIFY(sim.listen());
        sim.loadSampleData();
        sim.loadStandaloneRoutes();
        TypedTestClient client(&sim);
        Sdp::BackendGateway gateway(&client);

        vesk::OwnerVector<Orv::GroupDevice *> devices;
        QVector<Orv::SdpAssetQuality *> qualities;
        QVector<int> groups;
        QString orderA, orderB, orderC, eventText, offerText, terminal;
        vesk::OwnerVector<Sdp::PurchaseRecord *> records, bonusRecords;
        Sdp::PromoCodeInfo promo;
        Sdp::PreauthorizationConfig preauth;
        Sdp::DeviceSettingsInfo deviceSettings;
        QVector<QSharedPointer<Sdp::Vod::AssetType>> assetTypes;
        QVector<Sdp::GeoPlace> mrfs, locations;
        vesk::OwnerVector<Sdp::Vod::Mood *> moods;
        vesk::OwnerVector<Sdp::MovieFolder *> folders;
        vesk::OwnerVector<Sdp::TextEvent *> textEvents;
        QVector<Sdp::Messages::ControlMessage> controlMessages;
        Sdp::PlimCode plimCode;
        Sdp::PlimPossibility plimPossibility;
        vesk::OwnerVector<Sdp::DeltaUpdateInfo *> deltas;
        vesk::OwnerVector<Sdp::Franchise *> franchises;

        gateway.loadDeviceGroup(&devices);
        gateway.loadAssetQualities(&qualities);
        gateway.loadAccountGroups(&groups);
        gateway.createContentPayment(1, 2, 3, QStringLiteral("asset"), &orderA);
        gateway.createReplenishmentPayment(100, &orderB);
        gateway.createSubscribePayment(QStringLiteral("55"), &orderC);
        gateway.getEventText(4, &eventText);
        gateway.loadPurchaseRecords(&records);
        gateway.loadPurchaseRecordsByBonus(Sdp::ContentMovie, &bonusRecords);
        gateway.checkPromoCode(QStringLiteral("P-1"), &promo);
        gateway.loadPreauthorizationConfig(sim.rootUrl().resolved(QUrl(QStringLiteral("preauth/config.xml"))), &preauth);
        gateway.loadDeviceSettings(&deviceSettings);
        gateway.getOfferText(QStringLiteral("offer-1"), &offerText);
        gateway.loadAssetTypes(&assetTypes);
        gateway.loadTerminalInfo(QStringLiteral("key"), &terminal);
        gateway.loadMrfs(&mrfs);
        gateway.loadLocations("center", &locations);
        gateway.loadVodMoods(&moods);
        gateway.loadMovieFolders(&folders);
        gateway.loadTextEvents(&textEvents);
        gateway.loadControlMessages(&controlMessages);
        gateway.getPlimCode(&plimCode);
        gateway.checkPlimMigrationPossibility(&plimPossibility);
        gateway.getDeltaInfo({QStringLiteral("EPG/get_delta?packageId=5")}, &deltas);
        gateway.loadFranchises({20}, &franchises);
        gateway.removeDeviceFromMyGroup(7);
        gateway.deactivateMyStb();
        gateway.switchMyStbToAccount(QStringLiteral("5566"), QStringLiteral("9911"));
        gateway.setAssetQuality(1, 2);
        gateway.checkContentPaymentByCard();
        gateway.checkSubscribePaymentByCard();
        gateway.activatePromoCode(QStringLiteral("P-1"), 3);
        gateway.markTextEventAsRead(1);
        gateway.setCurrentLocation("center", "77");
        gateway.disableAllAutoPayments();
        gateway.setPlimGroup();
        gateway.bindMurla(QStringLiteral("user@mail"), QStringLiteral("secret"));
        gateway.loadMovieAssets(1, new AnyReader);
        gateway.loadSeasonAssets(1, new AnyReader);
        gateway.loadStbStateSchedule(31, new AnyReader);
        gateway.billsInfo(new AnyReader);
        TypedResultSpy last;
        last.watch(gateway.billsDetails(new AnyReader, 9));
        // One queue: the last request ends after all the others.
        QTRY_VERIFY_WITH_TIMEOUT(last.ready(), 30000);

        QStringList unknown;
        for (const SdpSimulator::Request &request : sim.unknownRequests())
            unknown << request.path;
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
        QVERIFY(sim.requests().size() >= 40);
        QCOMPARE(preauth.currentLocation(), 77);
        QCOMPARE(folders.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_SdpStandaloneRoutes)
#include "tst_sdpstandaloneroutes.moc"
