#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdporvsdpplatformclient.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdppricelist.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "platform/typed/sdpxmlmappings.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdomaineventbus.h"

#include <QTest>
#include <QSignalSpy>

namespace {
class ProfilesDouble : public Sdp::OrvSdpPlatformClient::Profiles
{
public:
    int currentProfileId() const override { return 9; }
    QString receiptEmail() const override { return QString(); }
    QString receiptPhone() const override { return QString(); }
    QList<QVariant> availableAccessLevels() const override { return {}; }
    bool currentProfileBansMessages() const override { return false; }
};
} // namespace

// The typed layer over the program's own platform client.
class tst_SdpOrvSdpPlatformClient : public QObject
{
    Q_OBJECT
private:
    SdpSimulator *sim = nullptr;
    SdpTypedRoutes *routes = nullptr;
    PlatformTestStb *stb = nullptr;
    TestSubsystemFactory *factory = nullptr;
    OrvSDP *sdp = nullptr;

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
        stb = new PlatformTestStb;
        factory = new TestSubsystemFactory;
        sim = new SdpSimulator;
        QVERIFY(sim->listen());
        routes = new SdpTypedRoutes;
        routes->install(sim);
        sdp = new OrvSDP(factory);
        connectToSimulator(sdp, *sim);
    }

    void cleanup()
    {
        delete sdp;
        delete routes;
        delete sim;
        delete factory;
        delete stb;
    }

    void requestsCommandsAndPushes()
    {
        Sdp::OrvSdpPlatformClient client(sdp);
        QVERIFY(client.connectionAddress().endsWith(QLatin1String("/sdp")));
        QCOMPARE(client.currentProfileId(), -1);
        ProfilesDouble profiles;
        client.setProfiles(&profiles);

        Sdp::BackendGateway gateway(&client);
        Orv::MyDevicesGroup group(&gateway);
        QSignalSpy listChanged(&group, &Orv::MyDevicesGroup::deviceListChanged);
        QSignalSpy groupChanged(&group, &Orv::MyDevicesGroup::groupOfMyStbChanged);
        group.load();
        QTRY_COMPARE_WITH_TIMEOUT(listChanged.count(), 1, 10000);
        QCOMPARE(group.devicesCount(), 3);

        vesk::DomainEventBus bus;
        Sdp::PurchaseModule purchases(&gateway, &bus);
        QVERIFY(purchases.preorderContent(5, QStringLiteral("Film"), Sdp::PriceList()));
        QCOMPARE(sim->requestsFor(QStringLiteral("Content/preorder")).last().item(QStringLiteral("profileId")),
                 QStringLiteral("9"));
        routes->commandCodes.insert(QStringLiteral("Content/preorder"), 30);
        QVERIFY(!purchases.cancelContentPreorder(5, Sdp::ContentMovie));
        QCOMPARE(client.lastErrorCode(), 30);

        sdp->onNotification(QStringLiteral("command?commandType=Control&commandName=deletedFromGroup"));
        QCOMPARE(groupChanged.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!gateway.loader()->isLoading(), 10000);
    }

    // The process-wide feature modules come into being on first use, over
    // the program's platform client, once each.
    void featureModulesAreMadeOnFirstUse()
    {
        QCOMPARE(OrvSDP::instance(), sdp);
        OrvSdpTypedLayer *layer = Sdp::ClientTypedLayer::programLayer();
        QVERIFY(layer);
        QCOMPARE(Sdp::ClientTypedLayer::programLayer(), layer);
        QVERIFY(layer->gateway() && layer->cityDictionary());
        auto *client = qobject_cast<Sdp::OrvSdpPlatformClient *>(layer->gateway()->client());
        QVERIFY(client);
        QCOMPARE(client->client(), sdp);

        std::unique_ptr<OrvSDPCurrencyModule> currency(OrvSDPCurrencyModule::instance());
        std::unique_ptr<OrvSDPMessagesModule> messages(OrvSDPMessagesModule::instance());
        std::unique_ptr<OrvSDPWeatherModule> weather(OrvSDPWeatherModule::instance());
        std::unique_ptr<OrvQuestioningEngine> questions(OrvQuestioningEngine::instance());
        std::unique_ptr<Sdp::PurchaseModule> purchases(Sdp::PurchaseModule::instance());
        QVERIFY(currency && messages && weather && questions && purchases);
        QCOMPARE(OrvSDPCurrencyModule::instance(), currency.get());
        QCOMPARE(OrvSDPMessagesModule::instance(), messages.get());
        QCOMPARE(OrvSDPWeatherModule::instance(), weather.get());
        QCOMPARE(OrvQuestioningEngine::instance(), questions.get());
        QCOMPARE(Sdp::PurchaseModule::instance(), purchases.get());
    }
};

QTEST_GUILESS_MAIN(tst_SdpOrvSdpPlatformClient)
#include "tst_sdporvsdpplatformclient.moc"
