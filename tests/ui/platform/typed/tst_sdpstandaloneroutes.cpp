// Every typed request of the platform client against the routes the
// standalone simulator serves: none may reach an unknown service.
#include "infrastructure/loaders/veskabstractdataparser.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/orvsdpmoviesearch.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/orvsdpweathermodule.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdporvsdpplatformclient.h"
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
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "typedresultspy.h"
#include "typedtestclient.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QSignalSpy>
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
        vesk::OwnerVector<Orv::SdpAssetQuality *> qualities;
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

    // The client's own account requests and those of the platform's data
    // modules, sent by the real client as the program sends them.
    void everyClientAndModuleRequestHasARoute()
    {
        OrvSDPAPI::setSan(QString());
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
        PlatformTestStb stb;
        TestSubsystemFactory factory;
        factory.typedLayer = &Sdp::ClientTypedLayer::create;
        SdpSimulator sim;
        QVERIFY(sim.listen());
        sim.loadSampleData();
        sim.loadSampleProfiles();
        sim.loadStandaloneRoutes();
        OrvSDP client(&factory);
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim.address());
        settings.setCacheAddress(sim.cacheAddress());
        client.setupConnection(settings);
        // Queued loaders fetch through the program's transport.
        OrvSdpTransport::setInstance(&client);
        auto guard = qScopeGuard([] { OrvSdpTransport::setInstance(nullptr); });
        auto *typed = static_cast<Sdp::ClientTypedLayer *>(client.typedLayer());
        QVERIFY(typed);
        Sdp::PlatformClient *platform = typed->platformClient();

        QVERIFY(client.connectToSDP(true));
        QSignalSpy authorized(&client, &OrvSDP::authorizationCompleted);
        client.authorize();
        QTRY_COMPARE_WITH_TIMEOUT(authorized.size(), 1, 30000);
        QSignalSpy groups(&client, &OrvSDP::accountGroupsReloaded);
        client.reloadAccountGroups();
        client.reloadQuota();
        client.loadServices();
        client.confirmOffer();
        QVariant activationCode;
        client.restoreActivationData(&activationCode);
        client.updateAccountState(1, QDate(2026, 12, 31));
        client.sendInAccountNotification(QStringLiteral("hello"));
        client.bind(SdpSimulator::sampleLogin(), SdpSimulator::samplePin());

        OrvSDPCurrencyModule currency(platform);
        QSignalSpy currencyLoaded(&currency, &OrvSDPCurrencyModule::dataUpdated);
        currency.setEnabled(true);
        currency.load();
        OrvSDPCityDictionary *cities = typed->cityDictionary();
        QSignalSpy citiesLoaded(cities, &OrvSDPCityDictionary::dataUpdated);
        cities->load();
        OrvSDPMessagesModule messages(platform);
        QSignalSpy messagesLoaded(&messages, &OrvSDPMessagesModule::dataUpdated);
        messages.setEnabled(true);
        messages.load();
        messages.loadAliases();
        OrvSdpMovieSearch search(platform);
        search.startSearch(QStringLiteral("sea"));
        OrvQuestioningEngine questions(platform, [] { return nullptr; });
        questions.init();
        Orv::SdpVideoServers servers(platform);
        servers.setLoader(typed->loader());
        QVERIFY(servers.reloadForPackages({1}));
        Orv::SdpBonuses bonuses(client.gateway());
        bonuses.setBonusType(QStringLiteral("points"));
        bonuses.reloadBalance();
        bonuses.reloadBonusOptions();
        Orv::MyDevicesGroup devices(client.gateway());
        TypedResultSpy devicesLoaded;
        devicesLoaded.watch(devices.load());

        QTRY_VERIFY_WITH_TIMEOUT(!groups.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!currencyLoaded.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!citiesLoaded.isEmpty(), 30000);
        QVERIFY(!cities->isCitiesEmpty());
        // The forecast is asked per known city.
        OrvSDPWeatherModule weather(platform, cities);
        weather.setEnabled(true);
        weather.load();
        QTRY_VERIFY_WITH_TIMEOUT(!messagesLoaded.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(devicesLoaded.ready(), 30000);
        for (const char *service : {"ForecaWeather/get_foreca_forecast", "VodPackage/search_movies", "Form/list_by_mac",
                                    "ResourceFunctional/getVsByPckgForAllProtocols", "ServiceAccount/get_bonus_info",
                                    "Content/list_bonus_price", "ServiceAccount/get_quotas", "ServiceAccount/bind",
                                    "Offer/confirm", "ServiceAccount/restore_activation_data_request",
                                    "ServiceAccount/service_account_state_upd_request", "quorne/sendInAccountNotification"})
            QTRY_VERIFY2_WITH_TIMEOUT(!sim.requestsFor(QString::fromLatin1(service)).isEmpty(), service, 30000);

        QStringList unknown;
        for (const SdpSimulator::Request &request : sim.unknownRequests())
            unknown << request.path;
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(tst_SdpStandaloneRoutes)
#include "tst_sdpstandaloneroutes.moc"
