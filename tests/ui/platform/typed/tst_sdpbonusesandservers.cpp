#include "platform/typed/orvbonusoption.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/orvvideoserver.h"
#include "platform/typed/sdpbackendgateway.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedresultspy.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"
#include "infrastructure/loaders/veskdataloader.h"

#include <QTest>
#include <QSignalSpy>

class tst_SdpBonusesAndServers : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    SdpTypedRoutes *routes = nullptr;
    TypedTestClient *client = nullptr;
    Sdp::BackendGateway *gateway = nullptr;

    int requests(const char *service) const { return sim->requestsFor(QString::fromLatin1(service)).size(); }
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!gateway->loader()->isLoading(), 10000); }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
        sim = &rig->sim;
        routes = rig->routes.get();
        client = rig->client.get();
        gateway = rig->gateway.get();
    }

    void cleanup()
    {
        settle();
        rig.reset();
    }

    void authorizationTypeThenBalanceAndOptions()
    {
        Orv::SdpBonuses bonuses(gateway);
        QSignalSpy typeChanged(&bonuses, &Orv::SdpBonuses::bonusTypeChanged);
        QSignalSpy balance(&bonuses, &Orv::SdpBonuses::balanceUpdated);
        QSignalSpy options(&bonuses, &Orv::SdpBonuses::bonusOptionsLoaded);
        QVERIFY(!bonuses.isVisible());
        bonuses.setOfferBonusProgram(true);
        QVERIFY(bonuses.needPromotion());
        bonuses.reloadBalance();
        QCOMPARE(requests("ServiceAccount/get_bonus_info"), 0);

        Q_EMIT client->authorizationDataLoaded(Orv::AuthorizationData{QStringLiteral("GOLD")});
        QCOMPARE(typeChanged.count(), 1);
        bonuses.enqueueReloadingOfOptionsAfterBalance();
        bonuses.reloadBalance();
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 1, 10000);
        QCOMPARE(balance.count(), 1);
        QCOMPARE(bonuses.balance(), 150);
        QCOMPARE(typeChanged.count(), 1);
        QVERIFY(bonuses.hasBonusOptions());
        QCOMPARE(bonuses.bonusOptions("A").size(), 2);
        QCOMPARE(bonuses.firstBonusOption("A")->bonusId, 1);
        QVERIFY(bonuses.bonusOptions("Z").isEmpty());
        QVERIFY(!bonuses.bonusOptionById(9));
        QCOMPARE(bonuses.bonusOptionById(2)->name, QStringLiteral("Two"));
        QCOMPARE(sim->requestsFor(QStringLiteral("Content/list_bonus_price")).last().item(QStringLiteral("bonusType")),
                 QStringLiteral("GOLD"));
    }

    void pushedTypeReloadsBalanceThenOptions()
    {
        Orv::SdpBonuses bonuses(gateway);
        bonuses.setBonusType(QStringLiteral("SILVER"));
        QSignalSpy typeChanged(&bonuses, &Orv::SdpBonuses::bonusTypeChanged);
        QSignalSpy options(&bonuses, &Orv::SdpBonuses::bonusOptionsLoaded);
        routes->bonusInfo.insert(QStringLiteral("bonusType"), QStringLiteral("PLATINUM"));
        client->push(QStringLiteral("command?commandType=Control&commandName=reloadBonusType&type=PLATINUM"));
        QCOMPARE(typeChanged.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 1, 10000);
        QCOMPARE(typeChanged.count(), 1);

        // Same type again: no change, but balance and options reload.
        client->push(QStringLiteral("command?commandType=Control&commandName=reloadBonusType&type=PLATINUM"));
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 2, 10000);
        QCOMPARE(typeChanged.count(), 1);
        QCOMPARE(requests("ServiceAccount/get_bonus_info"), 2);

        // No type: out of the programme, no balance request.
        client->push(QStringLiteral("command?commandType=Control&commandName=reloadBonusType"));
        QCOMPARE(typeChanged.count(), 2);
        QVERIFY(!bonuses.isBonusProgramActive());
        settle();
        QCOMPARE(requests("ServiceAccount/get_bonus_info"), 2);
    }

    void balanceAnswerSwitchesTheType()
    {
        Orv::SdpBonuses bonuses(gateway);
        bonuses.setBonusType(QStringLiteral("SILVER"));
        QSignalSpy typeChanged(&bonuses, &Orv::SdpBonuses::bonusTypeChanged);
        QSignalSpy options(&bonuses, &Orv::SdpBonuses::bonusOptionsLoaded);
        bonuses.reloadBalance();
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 1, 10000);
        QCOMPARE(bonuses.bonusType(), QStringLiteral("GOLD"));
        QCOMPARE(typeChanged.count(), 1);
    }

    void failedBalanceKeepsTheType_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("platformError");
        QTest::newRow("network") << int(SdpSimulator::ConnectionReset) << false;
        QTest::newRow("platform error") << int(SdpSimulator::NoFault) << true;
        QTest::newRow("unreadable") << int(SdpSimulator::MalformedXml) << false;
    }

    void failedBalanceKeepsTheType()
    {
        QFETCH(int, fault);
        QFETCH(bool, platformError);
        if (platformError)
            sim->setHandler(QStringLiteral("ServiceAccount/get_bonus_info"), [](const SdpSimulator::Request &) {
                SdpSimulator::Response response;
                response.body = SdpSimulator::errorAnswer(2, QStringLiteral("x"));
                return response;
            });
        sim->setFault(QStringLiteral("ServiceAccount/get_bonus_info"), SdpSimulator::Fault(fault));
        Orv::SdpBonuses bonuses(gateway);
        bonuses.setBonusType(QStringLiteral("GOLD"));
        QSignalSpy typeChanged(&bonuses, &Orv::SdpBonuses::bonusTypeChanged);
        QSignalSpy balance(&bonuses, &Orv::SdpBonuses::balanceUpdated);
        QSignalSpy options(&bonuses, &Orv::SdpBonuses::bonusOptionsLoaded);
        bonuses.enqueueReloadingOfOptionsAfterBalance();
        bonuses.reloadBalance();
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 1, 10000);
        QCOMPARE(balance.count(), 1);
        QCOMPARE(bonuses.bonusType(), QStringLiteral("GOLD"));
        QCOMPARE(typeChanged.count(), 0);
        QCOMPARE(bonuses.balance(), 0);
    }

    void dailyReload()
    {
        Orv::SdpBonuses bonuses(gateway);
        QSignalSpy options(&bonuses, &Orv::SdpBonuses::bonusOptionsLoaded);
        bonuses.startDailyReloading();
        QCOMPARE(options.count(), 0);
        bonuses.setBonusType(QStringLiteral("GOLD"));
        bonuses.startDailyReloading();
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 1, 10000);
        QCOMPARE(requests("ServiceAccount/get_bonus_info"), 0);
        bonuses.setNeedReloadingOfBalanceDaily(true);
        bonuses.startDailyReloading();
        QTRY_COMPARE_WITH_TIMEOUT(options.count(), 2, 10000);
        QCOMPARE(requests("ServiceAccount/get_bonus_info"), 1);
    }

    void moduleGoneBeforeItsQueuedTask()
    {
        auto *bonuses = new Orv::SdpBonuses(gateway);
        bonuses->setBonusType(QStringLiteral("GOLD"));
        bonuses->reloadBalance();
        bonuses->reloadBonusOptions();
        delete bonuses;
        settle();
    }

    void serverChoice()
    {
        Orv::SdpVideoServers servers(client);
        servers.setLoader(gateway->loader());
        QVERIFY(!servers.reloadForPackages({}));
        QVERIFY(!servers.loadForPackages({}));
        QVERIFY(servers.reloadForPackages({7, 3}));
        settle();
        QCOMPARE(servers.count(), 3);
        QCOMPARE(sim->requestsFor(QStringLiteral("ResourceFunctional/getVsByPckgForAllProtocols"))
                     .last()
                     .item(QStringLiteral("packageId")),
                 QStringLiteral("7,3"));
        QCOMPARE(servers.serverForAnyPackage({3, 7})->ip, QStringLiteral("10.0.0.3"));
        servers.setProtocols({QStringLiteral("rtsp")});
        QCOMPARE(servers.serverForAnyPackage({3, 7})->ip, QStringLiteral("10.0.0.7"));
        servers.setProtocols({QStringLiteral("dash")});
        QVERIFY(!servers.hasServerForAnyPackage({3, 7}));
        servers.setProtocols({QStringLiteral("hls"), QStringLiteral("rtsp")});
        QCOMPARE(servers.serverForAnyPackage({3})->url(QStringLiteral("film")),
                 QStringLiteral("http://10.0.0.3:80/vod/film/index.m3u8"));

        TypedResultSpy spy;
        spy.watch(servers.loadForPackages({3}));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(servers.count(), 5);
        QCOMPARE(servers.serverForAnyPackage({3})->ip, QStringLiteral("10.0.0.3"));

        sim->setFault(QStringLiteral("ResourceFunctional/getVsByPckgForAllProtocols"), SdpSimulator::HttpError);
        QVERIFY(servers.reloadForPackages({3}));
        QCOMPARE(servers.count(), 0);
        settle();
        QVERIFY(!servers.hasServerForAnyPackage({3}));
        QCOMPARE(Orv::SdpVideoServers::videoServerListForPackages({12, 12, 5}, QStringLiteral("77")),
                 QStringLiteral("simplecache:ResourceFunctional/getVsByPckgForAllProtocols?packageId=12,12,5&locationId=77"));
    }
};

QTEST_GUILESS_MAIN(tst_SdpBonusesAndServers)
#include "tst_sdpbonusesandservers.moc"
