#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvlog.h"
#include "core/orvtime.h"
#include "livetv/orvsdpbtvmodule.h"
#include "logcapture.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"
#include "recordingmodule.h"
#include "shellaccessdoubles.h"
#include "testsettingsstb.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvuishell.h"

#include <QtCore/QTranslator>
#include <QTest>

#include <memory>

namespace {

const int Key_Power = 0x01000093;
const int Key_StandbyLeave = 0x01010013;

// Stands in for the main window's services and counts the tool tip hides.
class ToolTipShell : public OrvUiShell
{
public:
    int hides = 0;
    QWidget *appWindow() const override { return nullptr; }
    void showBlackoutUnder(QWidget *) override { }
    void hideBlackout(QWidget *) override { }
    void showKeyHintToolTip(const QList<QPair<int, QString>> &, bool show) override { hides += show ? 0 : 1; }
};

} // namespace

// The controller's playback stop, wake-up resume, the notices it asks its
// neighbours for and its translated texts, over doubles of the neighbours.
class tst_ApplicationControllerOperations : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<MemoryRegistry> registry;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuUIBase> window;
    std::unique_ptr<TestPlayerManagerAccess> player;
    std::unique_ptr<TestNotificationAccess> notifications;
    std::unique_ptr<TestPlayerFacadeAccess> facade;
    QStringList journal;
    std::vector<std::unique_ptr<RecordingModule>> modules;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }
    OrvApplicationModuleController *modulesOf() { return controller()->moduleController(); }

    void addModules(const QStringList &names)
    {
        for (const QString &name : names) {
            modules.push_back(std::make_unique<RecordingModule>(name, &journal));
            modules.back()->initView(window.get());
            modulesOf()->addModule(modules.back().get(), name);
        }
    }

    void sendKey(int key)
    {
        // As the standby filter posts the keys to the hidden window.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
    }

private Q_SLOTS:
    void initTestCase()
    {
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void cleanupTestCase() { setGlobalApplicationContext(nullptr); }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        stb.reset(new TestSettingsStb);
        registry.reset(new MemoryRegistry);
        player.reset(new TestPlayerManagerAccess);
        notifications.reset(new TestNotificationAccess);
        facade.reset(new TestPlayerFacadeAccess);
        journal.clear();
        window.reset(new OrvZuUIBase);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // What the configuration set on the way.
        player->journal.clear();
    }

    void cleanup()
    {
        window.reset();
        modules.clear();
        facade.reset();
        notifications.reset();
        player.reset();
        registry.reset();
        stb.reset();
        orv_unfreezeTime();
    }

    void stopVideoPlayback_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("withPlayer");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("playerCalls");
        QTest::newRow("playback closes") << QStringList{"MainWindow", "VideoPlayback"} << true << QStringList{"MainWindow"}
                                         << QStringList{"stop"};
        QTest::newRow("playback under another screen stays") << QStringList{"VideoPlayback", "Settings"} << true
                                                             << QStringList{"VideoPlayback", "Settings"} << QStringList{"stop"};
        QTest::newRow("no player manager: the screen still closes")
            << QStringList{"MainWindow", "VideoPlayback"} << false << QStringList{"MainWindow"} << QStringList();
    }

    void stopVideoPlayback()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, withPlayer);
        QFETCH(QStringList, after);
        QFETCH(QStringList, playerCalls);
        addModules({"MainWindow", "VideoPlayback", "Settings"});
        for (const QString &name : before)
            controller()->activateModule(name, QString());
        if (!withPlayer)
            player.reset();
        LogCapture capture;
        controller()->stopVideoPlayback();
        QCOMPARE(modulesOf()->activeStack(), after);
        if (withPlayer)
            QCOMPARE(player->journal, playerCalls);
        else
            QVERIFY(capture.contains(QStringLiteral("no player manager")));
    }

    void standbyStopsPlaybackAndWakeUpTellsNewEpisodes()
    {
        addModules({"MainWindow", "VideoPlayback"});
        controller()->activateModule(QStringLiteral("MainWindow"), QString());
        controller()->activateModule(QStringLiteral("VideoPlayback"), QString());
        d()->appState = Zu::ApplicationController::Running;
        orv_stepFrozenTime(1000);
        controller()->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(player->journal, QStringList{"stop"});
        QCOMPARE(modulesOf()->activeStack(), QStringList{"MainWindow"});
        QVERIFY(notifications->journal.isEmpty());

        controller()->leaveStandBy(OrvStb::ReasonUser);
        QCOMPARE(notifications->journal, QStringList{"new episodes"});
        // A wake-up without the notifications only logs.
        orv_stepFrozenTime(1000);
        controller()->enterStandBy(OrvStb::ReasonUser);
        notifications.reset();
        LogCapture capture;
        controller()->leaveStandBy(OrvStb::ReasonUser);
        QCOMPARE(controller()->appState(), 1);
        QVERIFY(capture.contains(QStringLiteral("new episodes not told")));
    }

    void wakeUpKeysResumeTheLastChannel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inStandby");
        QTest::addColumn<QStringList>("facadeCalls");
        QTest::newRow("power wakes and resumes") << Key_Power << true << QStringList{"resume 0"};
        QTest::newRow("leave key wakes and resumes") << Key_StandbyLeave << true << QStringList{"resume 0"};
        QTest::newRow("power into standby resumes nothing") << Key_Power << false << QStringList();
        QTest::newRow("leave key awake does nothing") << Key_StandbyLeave << false << QStringList();
    }

    void wakeUpKeysResumeTheLastChannel()
    {
        QFETCH(int, key);
        QFETCH(bool, inStandby);
        QFETCH(QStringList, facadeCalls);
        // An empty channel store: the record of any id is empty.
        TestSubsystemFactory subsystems;
        OrvSDP client(&subsystems);
        OrvSDPBTVModule tv(&client, nullptr);
        player->lastChannel = 12;
        d()->appState = Zu::ApplicationController::Running;
        orv_stepFrozenTime(1000);
        if (inStandby)
            controller()->enterStandBy(OrvStb::ReasonUser);
        sendKey(key);
        QCOMPARE(facade->journal, facadeCalls);
        QCOMPARE(controller()->appState(), inStandby || key == Key_StandbyLeave ? 1 : 2);
        // The facade refused the empty record: no channel plays.
        QCOMPARE(controller()->runState(), Zu::Unknown);
        if (controller()->appState() == 2)
            controller()->leaveStandBy(OrvStb::ReasonUser);
    }

    void resumeWithoutNeighboursOnlyLogs_data()
    {
        QTest::addColumn<bool>("withTv");
        QTest::addColumn<bool>("withPlayer");
        QTest::addColumn<bool>("withFacade");
        QTest::addColumn<QString>("log");
        QTest::newRow("no TV module") << false << true << true << "no TV module";
        QTest::newRow("no player manager") << true << false << true << "no player manager";
        QTest::newRow("no player facade") << true << true << false << "no player facade";
    }

    void resumeWithoutNeighboursOnlyLogs()
    {
        QFETCH(bool, withTv);
        QFETCH(bool, withPlayer);
        QFETCH(bool, withFacade);
        QFETCH(QString, log);
        TestSubsystemFactory subsystems;
        OrvSDP client(&subsystems);
        std::unique_ptr<OrvSDPBTVModule> tv(withTv ? new OrvSDPBTVModule(&client, nullptr) : nullptr);
        if (!withPlayer)
            player.reset();
        if (!withFacade)
            facade.reset();
        LogCapture capture;
        controller()->resumeLastChannel();
        QVERIFY(capture.contains(log));
        if (facade)
            QVERIFY(facade->journal.isEmpty());
        QCOMPARE(controller()->runState(), Zu::Unknown);
    }

    void animationLockHidesTheToolTip()
    {
        ToolTipShell shell;
        OrvUiShell::setInstance(&shell);
        OrvAnimationLock::instance()->lock();
        OrvAnimationLock::instance()->unlock();
        OrvUiShell::setInstance(window.get());
        QCOMPARE(shell.hides, 1);
        // Without a shell the lock is harmless.
        OrvUiShell::setInstance(nullptr);
        OrvAnimationLock::instance()->lock();
        OrvAnimationLock::instance()->unlock();
        OrvUiShell::setInstance(window.get());
    }

    void feedbackSuffixesFollowTheLanguage()
    {
        // Set once the controller is made, again on every language change.
        window.reset();
        TestSocialNetworkAccess networks;
        window.reset(new OrvZuUIBase);
        const QMap<int, QString> suffixes{
            {1, "TWITTER_FEEDBACK_SUFFIX"}, {2, "VK_FB_FEEDBACK_SUFFIX"}, {4, "VK_FB_FEEDBACK_SUFFIX"}};
        QCOMPARE(networks.suffixes, suffixes);
        networks.suffixes.clear();
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/core/ZuUI_lang_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString vkFb = QStringLiteral(" — оценка с телеприставки");
        const QMap<int, QString> russian{{1, QStringLiteral(" #телевидение")}, {2, vkFb}, {4, vkFb}};
        QTRY_COMPARE(networks.suffixes, russian);
        QCoreApplication::removeTranslator(&translator);
        window.reset();
    }
};

QTEST_MAIN(tst_ApplicationControllerOperations)
#include "tst_applicationcontrolleroperations.moc"
