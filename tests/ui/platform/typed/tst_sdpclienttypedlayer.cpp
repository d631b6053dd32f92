#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpgeoplace.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedresultspy.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"

#include <QTest>
#include <QSignalSpy>

// The platform client's typed layer, built through the client's subsystem
// factory, against the local platform simulator.
class tst_SdpClientTypedLayer : public QObject
{
    Q_OBJECT
private:
    SdpSimulator *sim = nullptr;
    OrvSDP *client = nullptr;
    TestSubsystemFactory factory;

    void makeClient()
    {
        client = new OrvSDP(&factory);
        connectToSimulator(client, *sim);
        client->account().locationId = QStringLiteral("77");
    }

private Q_SLOTS:
    void init()
    {
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
        factory.typedLayer = &Sdp::ClientTypedLayer::create;
        makeClient();
    }

    void cleanup()
    {
        delete client;
        client = nullptr;
        delete sim;
    }

    void accessors()
    {
        QVERIFY(client->gateway());
        QVERIFY(client->sdpXmlReader());
        QVERIFY(client->cityDictionary());
        QCOMPARE(client->loader(), client->gateway()->loader());
        auto *typedClient = qobject_cast<Sdp::OrvSdpPlatformClient *>(client->gateway()->client());
        QVERIFY(typedClient);
        QCOMPARE(typedClient->client(), client);
        QCOMPARE(typedClient->transport(), static_cast<OrvSdpTransport *>(client));

        // Without a factory the client has no typed layer, and says so.
        delete client;
        factory.typedLayer = nullptr;
        makeClient();
        QVERIFY(!client->gateway());
        QVERIFY(!client->loader());
        QVERIFY(!client->cityDictionary());
        QVERIFY(client->sdpXmlReader());
    }

    void gatewayRequestsGoThroughTheClient()
    {
        sim->setAnswer(QStringLiteral("MRF/list_stb"),
                       SdpSimulator::rowsAnswer(
                           SdpTypedRoutes::rows({{{"id", "north"}, {"name", "North"}}, {{"id", "south"}, {"name", "South"}}})));
        Sdp::GeoPlaces places;
        TypedResultSpy spy;
        spy.watch(client->gateway()->loadMrfs(&places));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 0);
        QCOMPARE(places.size(), 2);
        QCOMPARE(places.at(1).name, QStringLiteral("South"));
        const QList<SdpSimulator::Request> requests = sim->requestsFor(QStringLiteral("MRF/list_stb"));
        QCOMPARE(requests.size(), 1);
        // Sent by the client's transport: the device header is there.
        QCOMPARE(requests.first().header("x-velmora-mac-address"), QByteArray("00:1a:2b:3c:4d:5e"));

        sim->setAnswer(QStringLiteral("MRF/list_stb"), SdpSimulator::errorAnswer(10013, QStringLiteral("No such account")));
        TypedResultSpy failed;
        failed.watch(client->gateway()->loadMrfs(&places));
        QTRY_VERIFY_WITH_TIMEOUT(failed.ready(), 10000);
        QCOMPARE(failed.errorType, 3);
        QCOMPARE(failed.errorCode, 10013);
        QCOMPARE(places.size(), 2);
    }

    void cityDictionaryLoadsForTheAccount()
    {
        sim->setAnswer(QStringLiteral("City/list_stb"), SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(
                                                            {{{"City_ID", "5"}, {"City_name", "B"}, {"City_sortOrder", "2"}},
                                                             {{"City_ID", "6"}, {"City_name", "A"}, {"City_sortOrder", "1"}}})));
        OrvSDPCityDictionary *cities = client->cityDictionary();
        QSignalSpy updated(cities, &OrvSDPCityDictionary::dataUpdated);
        cities->load();
        QCOMPARE(updated.count(), 1);
        QCOMPARE(cities->cities().size(), 2);
        QCOMPARE(cities->cities().first().valueAsString("City_name"), QStringLiteral("A"));
        QCOMPARE(sim->requestsFor(QStringLiteral("City/list_stb")).last().item(QStringLiteral("locationId")),
                 QStringLiteral("77"));

        sim->setFault(QStringLiteral("City/list_stb"), SdpSimulator::ConnectionReset);
        cities->load();
        QCOMPARE(updated.count(), 2);
        QVERIFY(cities->isCitiesEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_SdpClientTypedLayer)
#include "tst_sdpclienttypedlayer.moc"
