#include "account/orvuserprofile.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platformdoubles.h"
#include "recordingmodule.h"
#include "shellaccessdoubles.h"
#include "testsettingsstb.h"

#include <QTest>

#include <memory>

namespace {

const int RunStateTestBack = 0x0101000C;
const int RunStateTestOk = 0x01000004;
const QString s_runStateTestWarning = QStringLiteral("waitModeNotification");

} // namespace

// The wait mode on the application tick, the screen saver's end and what
// follows a stop of the player, on application time.
class tst_ApplicationControllerRunState : public QObject
{
    Q_OBJECT

    TestSubsystemFactory factory;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<TestSettingsStb> stb;
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<TestNotificationAccess> notifications;
    std::unique_ptr<TestPlayerManagerAccess> player;
    std::unique_ptr<TestPlayerFacadeAccess> facade;
    std::unique_ptr<TestTvQualityAccess> quality;
    std::unique_ptr<OrvUserProfile> profile;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;
    std::vector<std::unique_ptr<RecordingModule>> modules;
    QDateTime lastKey;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }
    OrvApplicationModuleController *screens() { return controller()->moduleController(); }

    // The user was idle for the seconds: application time moves on.
    void idleFor(qint64 seconds) { orv_stepFrozenTime(seconds * 1000); }

    QString stage()
    {
        if (controller()->appState() == Zu::ApplicationController::Standby)
            return QStringLiteral("standby");
        if (screens()->activeModuleName() == QLatin1String("ScreenSaver"))
            return QStringLiteral("screen saver");
        if (engine->contains(s_runStateTestWarning))
            return QStringLiteral("warning");
        return QStringLiteral("none");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The platform client the context makes takes the profile double.
        OrvSdpSubsystemFactory::setInstance(&factory);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        QVERIFY(factory.profiles);
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvSdpSubsystemFactory::setInstance(nullptr);
    }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        stb.reset(new TestSettingsStb);
        engine = std::make_unique<OrvNotificationEngine>();
        OrvNotificationEngine::setInstance(engine.get());
        notifications.reset(new TestNotificationAccess);
        player.reset(new TestPlayerManagerAccess);
        facade.reset(new TestPlayerFacadeAccess);
        quality.reset(new TestTvQualityAccess);
        profile = std::make_unique<OrvUserProfile>();
        profile->setWaitModeEnabled(true);
        factory.profiles->profile = profile.get();
        OrvSDP::instance()->account().accountType = QStringLiteral("PRIVATE");

        window.reset(new OrvZuUIBase);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const char *name : {"MainWindow", "TV", "VideoPlayback", "Settings", "ScreenSaver"}) {
            modules.push_back(std::make_unique<RecordingModule>(QLatin1String(name), &journal));
            modules.back()->initView(window.get());
            screens()->addModule(modules.back().get(), QLatin1String(name));
        }
        d()->appState = Zu::ApplicationController::Running;
        d()->waitModeEnabled = true;
        lastKey = orv_currentDateTime();
        d()->userActivityAge = [this] { return lastKey.secsTo(orv_currentDateTime()); };
        player->lastChannel = 5;
    }

    void cleanup()
    {
        window.reset();
        modules.clear();
        factory.profiles->profile = nullptr;
        profile.reset();
        quality.reset();
        facade.reset();
        player.reset();
        notifications.reset();
        engine.reset();
        stb.reset();
        orv_unfreezeTime();
    }

    void waitMode_data()
    {
        QTest::addColumn<qint64>("idle");
        QTest::addColumn<uint>("timeOut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("profileEnabled");
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<QString>("accountType");
        QTest::addColumn<bool>("screenSaverOn");
        QTest::addColumn<QString>("expected");

        const QString home = QStringLiteral("PRIVATE");
        const QString corporate = QLatin1String(OrvSDPAccount::ACCOUNT_TYPE_CORPTV);
        QTest::newRow("10499 s: nothing") << qint64(10499) << 10800u << true << true << true << home << false << "none";
        QTest::newRow("10501 s: warning") << qint64(10501) << 10800u << true << true << true << home << false << "warning";
        QTest::newRow("10801 s: screen saver")
            << qint64(10801) << 10800u << true << true << true << home << false << "screen saver";
        QTest::newRow("12600 s: still the screen saver")
            << qint64(12600) << 10800u << true << true << true << home << false << "screen saver";
        QTest::newRow("12601 s: standby") << qint64(12601) << 10800u << true << true << true << home << false << "standby";
        QTest::newRow("screen saver on: no warning")
            << qint64(10501) << 10800u << true << true << true << home << true << "none";
        QTest::newRow("screen saver on: standby all the same")
            << qint64(12601) << 10800u << true << true << true << home << true << "standby";
        QTest::newRow("disabled in the configuration")
            << qint64(12601) << 10800u << false << true << true << home << false << "none";
        QTest::newRow("off in the profile") << qint64(12601) << 10800u << true << false << true << home << false << "none";
        QTest::newRow("business account") << qint64(12601) << 10800u << true << true << true << corporate << false << "none";
        QTest::newRow("no profile") << qint64(12601) << 10800u << true << true << false << home << false << "none";
        // A time-out below the warning's lead warns from the first second.
        QTest::newRow("T 200, 1 s: warning") << qint64(1) << 200u << true << true << true << home << false << "warning";
        QTest::newRow("T 200, 201 s: screen saver")
            << qint64(201) << 200u << true << true << true << home << false << "screen saver";
    }

    void waitMode()
    {
        QFETCH(qint64, idle);
        QFETCH(uint, timeOut);
        QFETCH(bool, enabled);
        QFETCH(bool, profileEnabled);
        QFETCH(bool, hasProfile);
        QFETCH(QString, accountType);
        QFETCH(bool, screenSaverOn);

        d()->waitModeEnabled = enabled;
        d()->waitModeTimeOut = timeOut;
        profile->setWaitModeEnabled(profileEnabled);
        if (!hasProfile)
            factory.profiles->profile = nullptr;
        OrvSDP::instance()->account().accountType = accountType;
        if (screenSaverOn)
            stb->notifyOnCustomScreensaver(OrvStb::ReasonInactivity, true);
        screens()->switchTo(QStringLiteral("TV"));
        idleFor(idle);

        controller()->onApplicationTimerTick();
        QTEST(stage(), "expected");
        const QString reached = stage();
        if (reached == QLatin1String("screen saver")) {
            QVERIFY(stb->isScreensaverActive());
            QVERIFY(notifications->journal.contains(QStringLiteral("remove ") + s_runStateTestWarning));
            const QList<QPair<int, QString>> hints{{RunStateTestBack, QStringLiteral("SCREENSAVER_EXIT_TEXT")}};
            QCOMPARE(screens()->module(QStringLiteral("ScreenSaver"))->tooltip(), hints);
        } else if (reached == QLatin1String("standby")) {
            QCOMPARE(stb->powerState(), OrvStb::Standby);
            QVERIFY(!stb->isScreensaverActive());
        } else if (reached == QLatin1String("warning")) {
            const OrvNotificationPtr warning = engine->notificationById(s_runStateTestWarning);
            QCOMPARE(warning->text(), QStringLiteral("SCREENSAVER_5MIN_WARNING"));
            QCOMPARE(int(warning->priority()), int(OrvNotification::Highest));
            QCOMPARE(warning->endTime(), orv_currentDateTime().addSecs(300));
        }
    }

    // Each tick checks what is on screen: the warning is queued once.
    void warningQueuedOnce()
    {
        idleFor(10600);
        controller()->onApplicationTimerTick();
        QCOMPARE(engine->notifications().size(), 1);
        notifications->shownId = s_runStateTestWarning;
        idleFor(15);
        controller()->onApplicationTimerTick();
        QCOMPARE(engine->notifications().size(), 1);
    }

    // Leaving standby without a key starts the count again: the next tick
    // does not send the box back.
    void wakeUpCountsAsActivity()
    {
        idleFor(12601);
        controller()->onApplicationTimerTick();
        QCOMPARE(stb->powerState(), OrvStb::Standby);
        controller()->onEmergencyMessages();
        QCOMPARE(controller()->appState(), int(Zu::ApplicationController::Running));
        idleFor(15);
        controller()->onApplicationTimerTick();
        QCOMPARE(stage(), QStringLiteral("none"));
        idleFor(10500);
        controller()->onApplicationTimerTick();
        QCOMPARE(stage(), QStringLiteral("warning"));
    }

    void screenSaverExit_data()
    {
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("resumed");
        QTest::newRow("TV: the last channel") << "TV" << 1 << "channel";
        QTest::newRow("video: the last movie") << "VideoPlayback" << 7 << "movie";
        QTest::newRow("video with a channel: the last channel") << "VideoPlayback" << 1 << "channel";
        QTest::newRow("a menu: nothing") << "Settings" << 1 << "";
    }

    void screenSaverExit()
    {
        QFETCH(QString, active);
        QFETCH(int, mediaType);
        QFETCH(QString, resumed);
        player->mediaType = mediaType;
        screens()->switchTo(active);
        stb->notifyOnCustomScreensaver(OrvStb::ReasonInactivity, true);
        OrvLogCapture log(OrvLog::Debug);
        controller()->onScreensaverExit();
        const QString lines = log.lines().join(QLatin1Char('\n'));
        // Without a TV module or a VOD service the resumption says why
        // nothing plays; with a TV module the facade is asked.
        const bool channel = facade->journal.contains(QStringLiteral("resume 0"))
                             || lines.contains(QLatin1String("last channel not resumed"));
        QCOMPARE(channel, resumed == QLatin1String("channel"));
        QCOMPARE(lines.contains(QLatin1String("last movie not resumed")), resumed == QLatin1String("movie"));
        const QList<QPair<int, QString>> hints{{RunStateTestBack, QStringLiteral("TOOLTIP_BACK")},
                                               {RunStateTestOk, QStringLiteral("TOOLTIP_OK")}};
        QCOMPARE(screens()->module(QStringLiteral("ScreenSaver"))->tooltip(), hints);
        // The next idle time warns again.
        QVERIFY(!stb->isScreensaverActive());
    }

    // What follows a stop, by the player's state, the media type, the stop
    // reason and the play-last-channel flag. Without a TV module the last
    // channel's record is empty: the facade is asked for channel 0.
    void stopped_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("appState");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("stopReason");
        QTest::addColumn<bool>("playLastChannel");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("activeAfter");

        const QStringList last{QStringLiteral("play 0")};
        const QStringList none;
        QTest::newRow("karaoke ended") << 6 << 1 << 13 << 1 << true << last << "TV";
        QTest::newRow("karaoke stopped") << 6 << 1 << 13 << 2 << true << last << "TV";
        QTest::newRow("movie ended, nothing next") << 6 << 1 << 7 << 1 << true << last << "TV";
        QTest::newRow("movie ended, flag off: the video screen stays") << 6 << 1 << 7 << 1 << false << none << "VideoPlayback";
        QTest::newRow("movie stopped by the user") << 6 << 1 << 7 << 2 << true << none << "VideoPlayback";
        QTest::newRow("movie failed") << 6 << 1 << 7 << 0 << true << last << "TV";
        QTest::newRow("movie inactive") << 7 << 1 << 7 << 0 << true << last << "TV";
        QTest::newRow("address ended") << 6 << 1 << 10 << 1 << true << last << "TV";
        QTest::newRow("address ended, flag off") << 6 << 1 << 10 << 1 << false << none << "VideoPlayback";
        QTest::newRow("hotel channel") << 6 << 1 << 6 << 1 << true << none << "VideoPlayback";
        QTest::newRow("live TV") << 6 << 1 << 1 << 1 << true << none << "VideoPlayback";
        QTest::newRow("pause-live") << 6 << 1 << 5 << 1 << true << none << "VideoPlayback";
        QTest::newRow("radio") << 6 << 1 << 14 << 1 << true << last << "TV";
        QTest::newRow("in standby") << 6 << 2 << 13 << 1 << true << none << "VideoPlayback";
        QTest::newRow("paused") << 3 << 1 << 13 << 1 << true << none << "VideoPlayback";
    }

    void stopped()
    {
        QFETCH(int, state);
        QFETCH(int, appState);
        QFETCH(int, mediaType);
        QFETCH(int, stopReason);
        QFETCH(bool, playLastChannel);
        player->mediaType = mediaType;
        player->stopReason = stopReason;
        screens()->switchTo(QStringLiteral("TV"));
        screens()->activateModule(QStringLiteral("VideoPlayback"), QString(), nullptr);
        d()->appState = appState;
        controller()->setPlayLastChannelAfterStop(playLastChannel);

        controller()->onPlayerChangeState(state);
        QTEST(facade->journal, "calls");
        QTEST(screens()->activeModuleName(), "activeAfter");
        // A stop sets the flag back; other states leave it.
        QCOMPARE(d()->playLastChannelAfterStop, state == 3 ? playLastChannel : true);
    }

    void mediaChangeUpdatesTheQualityMonitor()
    {
        player->mediaType = 1;
        d()->onCurrentMediaTypeChanged();
        QCOMPARE(quality->updates, 1);
    }
};

QTEST_MAIN(tst_ApplicationControllerRunState)
#include "tst_applicationcontrollerrunstate.moc"
