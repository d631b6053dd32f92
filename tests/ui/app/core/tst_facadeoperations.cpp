#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/servicefacade.h"
#include "app/programsdpparts.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "logcapture.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpmessage.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "shellaccessdoubles.h"
#include "testplayerbase.h"
#include "testsettingsstb.h"

#include <QTest>

#include <memory>

namespace {

// Hands the context a holder of data modules, as the controller does.
class DataModulesController : public Zu::ApplicationControllerInterface
{
public:
    Zu::DataModules modules;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return &modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
};

OrvDataStorageItem message(int id, int linkedService)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("linkedId", linkedService);
    return item;
}

} // namespace

// The operations the settings and service facades make or forward: the
// picture aspect ratio, the TV quality switch, the location change, the
// speed test and the subscription an operator message offers.
class tst_FacadeOperations : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<MemoryRegistry> registry;

private Q_SLOTS:
    void initTestCase()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void init()
    {
        stb.reset(new TestSettingsStb);
        registry.reset(new MemoryRegistry);
    }

    void cleanup()
    {
        registry.reset();
        stb.reset();
    }

    void aspectRatio_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("needsReboot");
        QTest::newRow("no reboot") << int(OrvPlayer::AspectRatio_Letterbox) << false;
        QTest::newRow("reboot after the change") << int(OrvPlayer::AspectRatio_PanAndScan) << true;
    }

    void aspectRatio()
    {
        QFETCH(int, ratio);
        QFETCH(bool, needsReboot);
        OrvZuSettingsFacade facade(nullptr, nullptr);
        {
            LogCapture capture;
            facade.setAspectRatio(OrvPlayer::AspectRatio(ratio));
            QVERIFY(capture.contains(QStringLiteral("no player")));
            QCOMPARE(stb->reboots, 0);
        }
        TestPlayerBase player;
        QCOMPARE(OrvPlayer::player(), &player);
        if (needsReboot)
            player.rebootRatios << OrvPlayer::AspectRatio(ratio);
        facade.setAspectRatio(OrvPlayer::AspectRatio(ratio));
        QCOMPARE(int(player.aspectRatio()), ratio);
        QCOMPARE(stb->reboots, needsReboot ? 1 : 0);
    }

    void tvQualityFollowsTheSwitch()
    {
        TestTvQualityAccess quality;
        // Before the profiles load nothing changes and nothing follows.
        OrvZuSettingsFacade early(nullptr, nullptr);
        early.switchTvQualityMonitoring();
        QCOMPARE(quality.updates, 0);

        SdpSimulator sim;
        QVERIFY(sim.listen());
        sim.loadSampleData();
        sim.loadSampleProfiles();
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        connectToSimulator(&client, sim);
        client.setSyncRequestTimeout(10000);
        OrvUserProfileEngine engine(&client);
        engine.load();
        QVERIFY(engine.currentProfile());
        OrvZuSettingsFacade facade(nullptr, &engine);
        const bool before = facade.tvQualityMonitoring();
        facade.switchTvQualityMonitoring();
        QCOMPARE(facade.tvQualityMonitoring(), !before);
        QCOMPARE(quality.updates, 1);
        facade.setTvQualityMonitoring(before);
        QCOMPARE(quality.updates, 2);
    }

    void locationChangingReplacesThePrevious()
    {
        Zu::ProgramSdpParts parts;
        OrvSDP client(&parts);
        QVERIFY(client.gateway());
        Zu::ApplicationContext context;
        OrvZuSettingsFacade facade(&context, nullptr);
        {
            // No controller yet: no locations to change.
            TestSettingsOperationFactory operations;
            LogCapture capture;
            QVERIFY(!facade.createLocationChanging(true));
            QVERIFY(capture.contains(QStringLiteral("no locations")));
            QVERIFY(operations.journal.isEmpty());
        }
        DataModulesController controller;
        controller.modules.create(&client, &context);
        context.setAppController(&controller);
        {
            LogCapture capture;
            QVERIFY(!facade.createLocationChanging(true));
            QVERIFY(capture.contains(QStringLiteral("no location change operation")));
        }
        TestSettingsOperationFactory operations;
        QObject *first = facade.createLocationChanging(true);
        QVERIFY(first);
        QObject *second = facade.createLocationChanging(false);
        QVERIFY(second);
        QVERIFY(!operations.made.at(0));
        QCOMPARE(operations.made.at(1).data(), second);
        QCOMPARE(operations.journal, (QStringList{"location locations 1", "location locations 0"}));
        context.setAppController(nullptr);
    }

    void speedTest_data()
    {
        QTest::addColumn<QVariantList>("values"); // speedTestUrl, minSpeed, maxSpeed, speedTestDuration
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("made");
        QTest::newRow("configured") << QVariantList{"http://speed.test/file", "2", "50", "10"} << 0
                                    << "speed test http://speed.test/file 2 50 10 type 0";
        QTest::newRow("nothing configured") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant()} << 1
                                            << "speed test  0 0 0 type 1";
        QTest::newRow("junk numbers") << QVariantList{"http://speed.test/", "abc", "-5", "1e9"} << 1
                                      << "speed test http://speed.test/ 0 -5 0 type 1";
    }

    void speedTest()
    {
        QFETCH(QVariantList, values);
        QFETCH(int, type);
        QFETCH(QString, made);
        const QStringList keys{"speedTestUrl", "minSpeed", "maxSpeed", "speedTestDuration"};
        for (int i = 0; i < keys.size(); ++i)
            OrvConfig::instance()->insert(QStringLiteral("Connection"), keys.at(i), values.at(i));
        OrvZuSettingsFacade facade(nullptr, nullptr);
        {
            LogCapture capture;
            facade.runNetworkSpeedTest(type);
            QVERIFY(capture.contains(QStringLiteral("speed test %1 skipped").arg(type)));
        }
        TestSettingsOperationFactory operations;
        facade.runNetworkSpeedTest(type);
        facade.runNetworkSpeedTest(type);
        QCOMPARE(operations.journal, (QStringList{made, "run 0", made, "run 1"}));
        // One test at a time: the first is gone.
        QVERIFY(!operations.made.at(0));
        QVERIFY(operations.made.at(1));
    }

    void subscriptionFromMessage()
    {
        TestSubsystemFactory subsystems;
        OrvSDP client(&subsystems);
        OrvDataStorageItem service;
        service.insert("id", 7);
        subsystems.services->all.insert(QStringLiteral("any"), {service});
        Zu::ApplicationContext context;
        Zu::ServiceFacade *facade = context.serviceFacade();
        {
            LogCapture capture;
            QVERIFY(!facade->createUniqueServiceSubscriptionFrom(Orv::SDPMessage(message(1, 7))));
            QVERIFY(capture.contains(QStringLiteral("no subscription operations")));
        }

        TestSubscriptionOperationFactory operations;
        QObject *first = facade->createUniqueServiceSubscriptionFrom(Orv::SDPMessage(message(1, 7)));
        QVERIFY(first);
        QCOMPARE(facade->currentOperation(), first);
        // A service the controller does not know: none, and the old one is gone.
        QVERIFY(!facade->createUniqueServiceSubscriptionFrom(Orv::SDPMessage(message(2, 9))));
        QVERIFY(!facade->currentOperation());
        QVERIFY(!operations.made.at(0));
        QObject *third = facade->createUniqueServiceSubscriptionFrom(Orv::SDPMessage(message(3, 7)));
        QVERIFY(third);
        QCOMPARE(facade->currentOperation(), third);
        QCOMPARE(operations.journal, (QStringList{"from message 1 service 7", "from message 3 service 7"}));
        // The two kinds share the one place.
        QObject *card = facade->recreateServiceSubscription(7, 0);
        QVERIFY(!operations.made.at(1));
        QCOMPARE(facade->currentOperation(), card);
    }
};

QTEST_MAIN(tst_FacadeOperations)
#include "tst_facadeoperations.moc"
