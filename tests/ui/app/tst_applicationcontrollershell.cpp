#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/bannerfilter.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/promomixeraccess.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvregistry.h"
#include "core/orvsystemstatistic.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulescheduler.h"
#include "livetv/stbstateexecutor.h"
#include "livetv/stbstateservices.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "recordingmodule.h"
#include "statistics/orvstatisticscollector.h"
#include "shellaccessdoubles.h"
#include "testsettingsstb.h"
#include "toolkit/orvimagestorage.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "vod/orvtopmoviesorter.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include "../models/btvsourcedouble.h"

#include <QtCore/QBuffer>
#include <QTest>

#include <memory>

namespace {

// Records the keys that reach it, and takes them.
class KeyRecorder : public QWidget
{
public:
    explicit KeyRecorder(QWidget *parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        keys.append(event->key());
        event->accept();
    }
};

const int Key_Back = 0x0101000C;
const int Key_Power = 0x01000093;
const int Key_StandbyEnter = 0x01010012;
const int Key_StandbyLeave = 0x01010013;

const QStringList s_configKeys = {"Server/prefferedLang",
                                  "Server/casInjectorTimeoutVOD",
                                  "Server/casInjectorTimeoutBTV",
                                  "Server/pauseLiveValidPosDuration",
                                  "Server/videoServerCommandTimeout",
                                  "UI/checkVideoStreamTimeout",
                                  "Profile/4x3safeScaleX",
                                  "Profile/4x3safeScaleY",
                                  "UI/screenSaverTimeOut",
                                  "Server/waitModeEnabled",
                                  "Server/waitModeTimeOut",
                                  "Server/waitModeStandbyTimeOut",
                                  "UI/percentOfMovieDurationNotRated",
                                  "Server/videoServerProtocol",
                                  "Server/ottVideoServer",
                                  "Server/lastChanceDuration",
                                  "VoD/movieStorageSizeLimit",
                                  "VoD/showTopRatedMovies",
                                  "VoD/topRatedCount",
                                  "VoD/rotateTopMoviesInterval",
                                  "UI/promoRotationTimeOut",
                                  "UI/promoBandPromotedCount",
                                  "UI/promoBandUserRecommendedCount",
                                  "UI/promoEnterRotation",
                                  "UI/promoEnterRotationDelay"};

void loadConfig(const QByteArray &text)
{
    // A key set to nothing reads as absent.
    for (const QString &path : s_configKeys)
        OrvConfig::instance()->insert(path.section('/', 0, 0), path.section('/', 1), QVariant());
    QByteArray copy = text;
    QBuffer buffer(&copy);
    OrvConfig::init(&buffer);
}

} // namespace

// The controller's keys, standby, idle time and configuration, with the
// keys sent through the window system.
class tst_ApplicationControllerShell : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSettingsStb> stb;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuUIBase> window;
    KeyRecorder *recorder = nullptr;
    std::unique_ptr<TestPlayerManagerAccess> player;
    std::unique_ptr<TestNotificationAccess> notifications;
    std::unique_ptr<TestChannelInputAccess> channels;
    QStringList journal;
    std::vector<std::unique_ptr<RecordingModule>> modules;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

    RecordingModule *addModule(const QString &name)
    {
        modules.push_back(std::make_unique<RecordingModule>(name, &journal));
        modules.back()->initView(window.get());
        controller()->moduleController()->addModule(modules.back().get(), name);
        return modules.back().get();
    }

    void makeWindow()
    {
        window.reset(new OrvZuUIBase);
        recorder = new KeyRecorder(window.get());
        window->show();
        recorder->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void press(int key, bool autoRepeat = false, QWindow *target = nullptr)
    {
        QWindow *handle = target ? target : window->windowHandle();
        // The remote's own codes have no text.
        QTest::simulateEvent(handle, true, key, Qt::NoModifier, QString(), autoRepeat);
        QTest::simulateEvent(handle, false, key, Qt::NoModifier, QString(), autoRepeat);
    }

private Q_SLOTS:
    void initTestCase()
    {
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase() { setGlobalApplicationContext(nullptr); }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        stb.reset(new TestSettingsStb);
        player.reset(new TestPlayerManagerAccess);
        notifications.reset(new TestNotificationAccess);
        channels.reset(new TestChannelInputAccess);
        journal.clear();
        makeWindow();
        player->journal.clear();
    }

    void cleanup()
    {
        window.reset();
        modules.clear();
        channels.reset();
        notifications.reset();
        player.reset();
        stb.reset();
        OrvRegistry::instance()->remove(QStringLiteral("screenSaverTimeOut"));
        orv_unfreezeTime();
    }

    void volumeKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("M") << int(Qt::Key_M) << QStringList{"mute"};
        QTest::newRow("mute") << int(Qt::Key_VolumeMute) << QStringList{"mute"};
        QTest::newRow("+") << int(Qt::Key_Plus) << QStringList{"volume 0.1"};
        QTest::newRow("volume up") << int(Qt::Key_VolumeUp) << QStringList{"volume 0.1"};
        QTest::newRow("-") << int(Qt::Key_Minus) << QStringList{"volume -0.1"};
        QTest::newRow("volume down") << int(Qt::Key_VolumeDown) << QStringList{"volume -0.1"};
        QTest::newRow("other") << int(Qt::Key_A) << QStringList();
    }

    void volumeKeys()
    {
        QFETCH(int, key);
        QFETCH(QStringList, calls);
        // Keys are swallowed while starting; the recorder is below the
        // window, so it sees them first and lets the window decide by not
        // taking them.
        recorder->setFocusPolicy(Qt::NoFocus);
        window->setFocus();
        press(key);
        QVERIFY(player->journal.isEmpty());
        d()->appState = Zu::ApplicationController::Running;
        press(key);
        QCOMPARE(player->journal, calls);
    }

    void caughtKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QString>("shownId");
        QTest::addColumn<bool>("dialogTakes");
        QTest::addColumn<bool>("onLoadingScreen");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<QStringList>("calls");

        const QString wait = QStringLiteral("waitModeNotification");
        QTest::newRow("ok ends a channel number")
            << int(Qt::Key_Return) << true << QString() << false << false << true << QStringList{"finish"};
        QTest::newRow("ok without a number")
            << int(Qt::Key_Return) << false << QString() << false << false << false << QStringList();
        QTest::newRow("up taken by the notification")
            << int(Qt::Key_Up) << false << QString() << true << false << true << QStringList{"dialog key"};
        QTest::newRow("up left by the notification")
            << int(Qt::Key_Up) << false << QString() << false << false << false << QStringList{"dialog key"};
        QTest::newRow("F11 on the loading screen") << int(Qt::Key_F11) << false << QString() << false << true << true
                                                   << QStringList{"add INFO: IP: 10.0.0.2\nMAC: 00:11:22:33:44:55"};
        QTest::newRow("menu on the loading screen") << int(Qt::Key_Menu) << false << QString() << false << true << true
                                                    << QStringList{"add INFO: IP: 10.0.0.2\nMAC: 00:11:22:33:44:55"};
        QTest::newRow("menu elsewhere") << int(Qt::Key_Menu) << false << QString() << false << false << false << QStringList();
        QTest::newRow("back removes the wait-mode warning")
            << Key_Back << false << wait << false << false << true << QStringList{"remove waitModeNotification"};
        QTest::newRow("back with another notification")
            << Key_Back << false << "other" << false << false << false << QStringList();
        QTest::newRow("other key") << int(Qt::Key_5) << true << wait << true << true << false << QStringList();
    }

    void caughtKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, waiting);
        QFETCH(QString, shownId);
        QFETCH(bool, dialogTakes);
        QFETCH(bool, onLoadingScreen);
        QFETCH(bool, consumed);
        QFETCH(QStringList, calls);

        stb->ip = QHostAddress(QStringLiteral("10.0.0.2"));
        if (onLoadingScreen) {
            controller()->start();
        } else {
            addModule(QStringLiteral("A"));
            controller()->switchToModule(QStringLiteral("A"));
        }
        recorder->setFocus();
        channels->waiting = waiting;
        notifications->shownId = shownId;
        notifications->takesDialogKey = dialogTakes;

        QCOMPARE(controller()->visibleNotificationId(), shownId);
        controller()->installAppEventFilter();
        controller()->installAppEventFilter();
        press(key);
        QStringList made = channels->journal + notifications->journal;
        QCOMPARE(made, calls);
        QCOMPARE(recorder->keys.isEmpty(), consumed);

        // Once removed, the key goes to the widget untouched.
        controller()->removeAppEventFilter();
        channels->journal.clear();
        notifications->journal.clear();
        recorder->keys.clear();
        press(key);
        QVERIFY(channels->journal.isEmpty());
        QVERIFY(notifications->journal.isEmpty());
        QCOMPARE(recorder->keys, QList<int>{key});
    }

    void standbyWithinASecondOfWakeUpIgnored()
    {
        OrvImageStorage *images = OrvImageStorage::instance();
        // Constructed just now: that counts as the last wake-up.
        controller()->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(controller()->appState(), 0);
        QCOMPARE(stb->powerState(), OrvStb::Normal);

        orv_stepFrozenTime(1000);
        controller()->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(controller()->appState(), 2);
        QCOMPARE(stb->powerState(), OrvStb::Standby);
        QVERIFY(window->isHidden());
        QCOMPARE(window->windowOpacity(), 0.0);
        QVERIFY(!images->networkLoadingAllowed());

        controller()->leaveStandBy(OrvStb::ReasonUser);
        QCOMPARE(controller()->appState(), 1);
        QCOMPARE(stb->powerState(), OrvStb::Normal);
        QVERIFY(!window->isHidden());
        QCOMPARE(window->windowOpacity(), 1.0);
        QVERIFY(images->networkLoadingAllowed());

        orv_stepFrozenTime(999);
        controller()->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(controller()->appState(), 1);
        QCOMPARE(stb->powerState(), OrvStb::Normal);
        orv_stepFrozenTime(1);
        controller()->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(controller()->appState(), 2);
        controller()->leaveStandBy(OrvStb::ReasonUser);
    }

    void standbyKeysWakeThroughTheFilter()
    {
        // Another window keeps the focus while the main window is hidden.
        KeyRecorder remote;
        remote.show();
        remote.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&remote));
        d()->appState = Zu::ApplicationController::Running;
        orv_stepFrozenTime(1000);

        window->setFocus();
        recorder->setFocusPolicy(Qt::NoFocus);
        press(Qt::Key_S);
        QCOMPARE(controller()->appState(), 2);
        QVERIFY(d()->standbyFilter);
        QVERIFY(d()->installStandbyKeyboardFilter());
        QVERIFY(d()->installStandbyKeyboardFilter());

        // An auto-repeat passes the filter to the window that has the key.
        press(Key_Power, true, remote.windowHandle());
        QCOMPARE(remote.keys.size(), 1);
        remote.keys.clear();
        // "power" wakes the box: the key is taken from the other window and
        // posted to the hidden main window.
        press(Key_Power, false, remote.windowHandle());
        QVERIFY(remote.keys.isEmpty());
        QTRY_COMPARE(controller()->appState(), 1);
        QCOMPARE(stb->powerState(), OrvStb::Normal);
        QVERIFY(!d()->standbyFilter);
        QVERIFY(!d()->removeStandbyKeyboardFilter());
        // Awake, the filter is gone: the key stays with its window.
        press(Qt::Key_S, false, remote.windowHandle());
        QCOMPARE(remote.keys, QList<int>{Qt::Key_S});
        QCOMPARE(controller()->appState(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(controller()->appState(), 1);
    }

    void standbyKeys_data()
    {
        QTest::addColumn<bool>("inStandby");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("power enters") << false << Key_Power << false << 2;
        QTest::newRow("power leaves") << true << Key_Power << false << 1;
        QTest::newRow("S enters") << false << int(Qt::Key_S) << false << 2;
        QTest::newRow("enter key enters") << false << Key_StandbyEnter << false << 2;
        QTest::newRow("enter key in standby: nothing") << true << Key_StandbyEnter << false << 2;
        QTest::newRow("leave key leaves") << true << Key_StandbyLeave << false << 1;
        QTest::newRow("leave key awake: nothing") << false << Key_StandbyLeave << false << 1;
        QTest::newRow("held power: only the first press") << false << Key_Power << true << 2;
    }

    void standbyKeys()
    {
        QFETCH(bool, inStandby);
        QFETCH(int, key);
        QFETCH(bool, autoRepeat);
        QFETCH(int, stateAfter);
        d()->appState = Zu::ApplicationController::Running;
        orv_stepFrozenTime(1000);
        if (inStandby) {
            controller()->enterStandBy(OrvStb::ReasonUser);
            QCOMPARE(controller()->appState(), 2);
        }
        recorder->setFocusPolicy(Qt::NoFocus);
        window->setFocus();
        // Straight to the main window, as the standby filter posts them.
        QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &first);
        if (autoRepeat) {
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            orv_stepFrozenTime(1000);
            QCoreApplication::sendEvent(window.get(), &repeat);
            QVERIFY(repeat.isAccepted());
        }
        QCOMPARE(controller()->appState(), stateAfter);
        if (stateAfter == 2)
            controller()->leaveStandBy(OrvStb::ReasonUser);
    }

    void screenSaver_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("playerCalls");
        QTest::newRow("live TV keeps its place")
            << QStringList{"MainWindow", "TV"} << QStringList{"MainWindow", "TV", "ScreenSaver"} << QStringList{"stop"};
        QTest::newRow("playback keeps its place")
            << QStringList{"VideoPlayback"} << QStringList{"VideoPlayback", "ScreenSaver"} << QStringList{"stop"};
        QTest::newRow("from a menu: main window under it")
            << QStringList{"MainWindow", "Settings"} << QStringList{"MainWindow", "ScreenSaver"} << QStringList();
    }

    void screenSaver()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, playerCalls);
        for (const char *name : {"MainWindow", "TV", "VideoPlayback", "Settings", "ScreenSaver"})
            addModule(QLatin1String(name));
        for (const QString &name : before)
            controller()->activateModule(name, QString());
        d()->showScreenSaver();
        QCOMPARE(controller()->moduleController()->activeStack(), after);
        QCOMPARE(player->journal, playerCalls);
    }

    void hourglassStates_data()
    {
        QTest::addColumn<int>("appState");
        QTest::addColumn<int>("loadState");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("running") << 1 << 10 << true;
        QTest::newRow("speed test") << 0 << 6 << true;
        QTest::newRow("firmware check") << 0 << 2 << true;
        QTest::newRow("authorizing") << 0 << 7 << false;
        QTest::newRow("standby") << 2 << 10 << false;
    }

    void hourglassStates()
    {
        QFETCH(int, appState);
        QFETCH(int, loadState);
        QFETCH(bool, allowed);
        d()->appState = appState;
        d()->appLoadState = loadState;
        QCOMPARE(d()->appStateAllowsHourglass(), allowed);
        // Input waits for the busy state in every state.
        controller()->onHourGlassStateChanged(true);
        QVERIFY(orvApp->isRCUSuspended());
        controller()->onHourGlassStateChanged(false);
        // The resume travels as a queued marker behind pending keys.
        QTRY_VERIFY_WITH_TIMEOUT(!orvApp->isRCUSuspended(), 5000);
    }

    void memoryAlarmIsAnIncident()
    {
        struct IncidentRecorder : OrvStatisticsCollector
        {
            QList<StbIncidentData> incidents;
            void logStbIncident(const StbIncidentData &data) override { incidents.append(data); }
        } collector;
        // The controller registers the memory levels and hears the alarms.
        OrvSystemStatistic *statistic = OrvSystemStatistic::instance();
        QVERIFY(statistic);
        const QList<int> levels = statistic->notifyLevels(OrvSystemStatistic::Memory);
        for (int level : {50, 60, 70, 80, 85, 90, 95})
            QVERIFY2(levels.contains(level), qPrintable(QString::number(level)));
        Q_EMIT statistic->memoryNotification(85);
        QCOMPARE(collector.incidents.size(), 1);
        QCOMPARE(int(collector.incidents.at(0).code), 1);
        QCOMPARE(collector.incidents.at(0).data, QByteArray::fromHex("00000055"));
        QCOMPARE(collector.incidents.at(0).time, orv_currentDateTime());
    }

    // Each load state change is one Info line with the state's name.
    void loadStateChangesAreLogged()
    {
        OrvLogCapture log(OrvLog::Info);
        d()->setLoadState(Zu::ApplicationController::ConnectedToSdp);
        d()->setLoadState(Zu::ApplicationController::SdpConnectionFailed);
        QCOMPARE(controller()->appLoadState(), 9);
        QVERIFY2(log.lines().join(QLatin1Char('\n')).contains(QLatin1String("load state 8 ConnectedToSdp")),
                 qPrintable(log.lines().join(QLatin1Char('\n'))));
        QVERIFY(log.lines().join(QLatin1Char('\n')).contains(QLatin1String("load state 9 SdpConnectionFailed")));
        QCOMPARE(Zu::ApplicationController::nameForLoadState(10), QByteArray("Loaded"));
        QVERIFY(Zu::ApplicationController::nameForLoadState(11).isEmpty());
        QVERIFY(Zu::ApplicationController::nameForLoadState(-1).isEmpty());
    }

    void idleOnFastTime()
    {
        const int multiplier = orv_fastTimeMultiplyer();
        orv_setFastTimeMultiplyer(100); // the 10 s idle time becomes 100 ms
        makeWindow();
        orv_setFastTimeMultiplyer(multiplier);
        RecordingModule *a = addModule(QStringLiteral("A"));
        controller()->switchToModule(QStringLiteral("A"));
        recorder->setFocus();
        QVERIFY(!controller()->userInIdle());
        QTRY_VERIFY(controller()->userInIdle());
        QTRY_VERIFY(journal.contains(QStringLiteral("A:idle")));
        Q_UNUSED(a);
        // The timer restarts on the key before the loop can run again.
        press(Qt::Key_A);
        QVERIFY(!controller()->userInIdle());
        QTRY_VERIFY(controller()->userInIdle());
    }

    // Against the real channel switch: banners name channels by id, which
    // differs from the number the user types.
    void bannerFilter_data()
    {
        QTest::addColumn<QString>("discr");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("channel the user can switch to") << "BroadcastChannel" << 77 << true;
        QTest::newRow("the channel's number is not its id") << "BroadcastChannel" << 5 << false;
        QTest::newRow("channel the user cannot switch to") << "BroadcastChannel" << 6 << false;
        QTest::newRow("channel banner without channel") << "BroadcastChannel" << -1 << false;
        QTest::newRow("other banner") << "Movie" << 6 << true;
        QTest::newRow("no discriminator") << QString() << -1 << true;
    }

    void bannerFilter()
    {
        QFETCH(QString, discr);
        QFETCH(int, channel);
        QFETCH(bool, accepted);
        BtvSourceDouble source;
        source.channelsByGenre.insert(QStringLiteral("subject:ALL_CATEGORY"), {BtvSourceDouble::channel(77, "Пятый", 5)});
        channels.reset();
        OrvZuChannelSwitchController switcher;
        OrvDataStorageItem banner;
        if (!discr.isNull())
            banner.insert("discr", discr);
        if (channel >= 0)
            banner.insert("c_id", channel);
        const Zu::BannerFilter filter(controller());
        QCOMPARE(filter.accepts(banner), accepted);
    }

    void busyIndicator()
    {
        controller()->showBusyIndicator(3);
        QCOMPARE(window->busyIds(), QList<int>{3});
        controller()->hideBusyIndicator(3);
        QVERIFY(window->busyIds().isEmpty());
    }

    void configuration_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("playerCalls");
        QTest::addColumn<QVariantMap>("registry");
        QTest::addColumn<bool>("waitMode");
        QTest::addColumn<uint>("waitTimeOut");
        QTest::addColumn<uint>("standbyTimeOut");
        QTest::addColumn<float>("notRated");

        const QStringList defaults = {"cas 7 30000", "cas 8 30000", "cas 1 30000",     "cas 5 30000",  "cas 3 30000",
                                      "cas 4 30000", "cas 2 30000", "pauseLive 43200", "checkStream 0"};
        const QVariantMap defaultRegistry = {{"injector.rtsp.protocol.reply_timeout_msec", 10000},
                                             {"hls.live.min_chunks_offset", 1},
                                             {"output.aspect_ratio.4x3safe.scale.x", "0.9"},
                                             {"output.aspect_ratio.4x3safe.scale.y", "0.9"},
                                             {"screenSaverTimeOut", 0u}};
        QTest::newRow("empty configuration") << QByteArray() << defaults << defaultRegistry << false << 10800u << 1800u << 0.05f;
        QVariantMap set = defaultRegistry;
        set["injector.rtsp.protocol.reply_timeout_msec"] = 4000;
        set["output.aspect_ratio.4x3safe.scale.x"] = "0.85";
        set["screenSaverTimeOut"] = 600u;
        QTest::newRow("values") << QByteArray("[Server]\ncasInjectorTimeoutVOD = 5000\ncasInjectorTimeoutBTV = 6000\n"
                                              "pauseLiveValidPosDuration = 2\nvideoServerCommandTimeout = 4000\n"
                                              "waitModeEnabled = true\nwaitModeTimeOut = 60\nwaitModeStandbyTimeOut = 30\n"
                                              "[UI]\ncheckVideoStreamTimeout = 15\nscreenSaverTimeOut = 600\n"
                                              "percentOfMovieDurationNotRated = 0.5\n[Profile]\n4x3safeScaleX = 0.85\n")
                                << QStringList{"cas 7 5000", "cas 8 5000", "cas 1 6000",     "cas 5 6000",       "cas 3 6000",
                                               "cas 4 6000", "cas 2 6000", "pauseLive 7200", "checkStream 15000"}
                                << set << true << 60u << 30u << 0.5f;
        QVariantMap junk = defaultRegistry;
        junk["injector.rtsp.protocol.reply_timeout_msec"] = 0;
        junk["output.aspect_ratio.4x3safe.scale.x"] = "abc";
        QTest::newRow("junk converts to nothing")
            << QByteArray("[Server]\ncasInjectorTimeoutVOD = abc\ncasInjectorTimeoutBTV = 25:99\n"
                          "pauseLiveValidPosDuration = 99999999999\nvideoServerCommandTimeout = -x\n"
                          "waitModeEnabled = yes please\nwaitModeTimeOut = -5\nwaitModeStandbyTimeOut = 1e9\n"
                          "[UI]\ncheckVideoStreamTimeout = 25:99\nscreenSaverTimeOut = -1\n"
                          "percentOfMovieDurationNotRated = much\n[Profile]\n4x3safeScaleX = abc\n")
            << QStringList{"cas 7 0", "cas 8 0", "cas 1 0",     "cas 5 0",      "cas 3 0",
                           "cas 4 0", "cas 2 0", "pauseLive 0", "checkStream 0"}
            << junk << false << 0u << 0u << 0.0f;
        QTest::newRow("huge values held at the limit")
            << QByteArray("[Server]\npauseLiveValidPosDuration = 2147483647\n[UI]\ncheckVideoStreamTimeout = -2147483648\n")
            << QStringList{"cas 7 30000", "cas 8 30000",          "cas 1 30000",
                           "cas 5 30000", "cas 3 30000",          "cas 4 30000",
                           "cas 2 30000", "pauseLive 2147483647", "checkStream -2147483648"}
            << defaultRegistry << false << 10800u << 1800u << 0.05f;
    }

    void configuration()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, playerCalls);
        QFETCH(QVariantMap, registry);
        QFETCH(bool, waitMode);
        QFETCH(uint, waitTimeOut);
        QFETCH(uint, standbyTimeOut);
        QFETCH(float, notRated);

        loadConfig(text);
        // The construction wrote the empty configuration's value.
        OrvRegistry::instance()->remove(QStringLiteral("screenSaverTimeOut"));
        player->journal.clear();
        d()->applyConfig();
        QCOMPARE(player->journal, playerCalls);
        for (auto it = registry.constBegin(); it != registry.constEnd(); ++it)
            QCOMPARE(OrvRegistry::instance()->value(it.key()).toString(), it.value().toString());
        QCOMPARE(d()->waitModeEnabled, waitMode);
        QCOMPARE(d()->waitModeTimeOut, waitTimeOut);
        QCOMPARE(d()->waitModeStandbyTimeOut, standbyTimeOut);
        QCOMPARE(d()->percentOfMovieDurationNotRated, notRated);
        loadConfig(QByteArray());
    }

    void deviceScheduleDrivesTheController()
    {
        using Sdp::Schedule::Entry;
        using Sdp::Schedule::StbState;
        QVERIFY(Zu::Schedule::StbStateServices::instance());
        Zu::Schedule::StbStateExecutor *executor = d()->stbStateExecutor.get();
        QVERIFY(executor);
        const auto runningNow = [](StbState::Type type) {
            return QVector<Entry *>{Entry::Builder()
                                        .hour(10)
                                        .minute(0)
                                        .duration(3600)
                                        .addDayOfWeek(Qt::DayOfWeek(orv_currentDateTime().date().dayOfWeek()))
                                        .addStbState(type)
                                        .build()};
        };
        // Past the second after start-up in which stand-by is refused.
        orv_stepFrozenTime(1000);
        executor->scheduler()->setScheduleAndRestart(runningNow(StbState::StandBy));
        QCOMPARE(controller()->appState(), 2);
        QCOMPARE(stb->powerState(), OrvStb::Standby);

        // Out of any account group: the schedule ends and gives the device back.
        OrvSDP::instance()->account().accountGroups.clear();
        Q_EMIT OrvSDP::instance()->accountGroupsReloaded();
        QCOMPARE(controller()->appState(), 1);
        QCOMPARE(stb->powerState(), OrvStb::Normal);

        player->journal.clear();
        executor->scheduler()->setScheduleAndRestart(runningNow(StbState::NoSignal));
        QCOMPARE(player->journal, QStringList{"stop"});
        executor->scheduler()->setScheduleAndRestart({});

        // A player that stopped already is left alone.
        player->journal.clear();
        player->stopped = true;
        executor->scheduler()->setScheduleAndRestart(runningNow(StbState::NoSignal));
        QVERIFY(player->journal.isEmpty());
        executor->scheduler()->setScheduleAndRestart({});

        window.reset();
        QVERIFY(!Zu::Schedule::StbStateServices::instance());
    }

    void protocolsReachTheTvModule_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("protocols");
        QTest::newRow("absent") << QByteArray() << QStringList{"rtsp"};
        QTest::newRow("empty entry dropped")
            << QByteArray("[Server]\nvideoServerProtocol = rtsp;;hls\n") << QStringList{"rtsp", "hls"};
        QTest::newRow("nothing but separators") << QByteArray("[Server]\nvideoServerProtocol = ;;\n") << QStringList();
    }

    void protocolsReachTheTvModule()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, protocols);
        OrvSDPBTVModule tv(OrvSDP::instance(), nullptr);
        tv.setProtocols({QStringLiteral("before")});
        loadConfig(text);
        d()->applyConfig();
        QCOMPARE(tv.protocols(), protocols);
        loadConfig(QByteArray());
    }

    void topRatedConfigurationReachesTheSorters_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("interval");
        QTest::newRow("absent: disabled") << QByteArray() << false << 0 << 0;
        QTest::newRow("shown with defaults") << QByteArray("[VoD]\nshowTopRatedMovies = true\n") << true << 10 << 86400000;
        QTest::newRow("shown with values")
            << QByteArray("[VoD]\nshowTopRatedMovies = 1\ntopRatedCount = 3\nrotateTopMoviesInterval = 60\n") << true << 3 << 60000;
        QTest::newRow("huge interval held at the limit")
            << QByteArray("[VoD]\nshowTopRatedMovies = true\nrotateTopMoviesInterval = 99999999\n") << true << 10 << 2147483647;
    }

    void topRatedConfigurationReachesTheSorters()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, enabled);
        QFETCH(int, count);
        QFETCH(int, interval);
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(99, 99));
        loadConfig(text);
        d()->applyConfig();
        const Sdp::Vod::TopRatedMoviesConfiguration configuration = Orv::TopMovieSorter::configuration();
        QCOMPARE(configuration.isEnabled(), enabled);
        QCOMPARE(configuration.moviesCount(), count);
        QCOMPARE(configuration.rotationInterval(), interval);
        loadConfig(QByteArray());
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
    }

    void promoBandKeysReachTheMixer()
    {
        Orv::MovieRecommendationsMixer mixer(nullptr);
        mixer.setShuffleEnabled(false);
        QList<OrvDataStorageItem> promoted;
        for (int id = 1; id <= 12; ++id) {
            OrvDataStorageItem row;
            row.insert("id", id);
            promoted << row;
        }
        mixer.setPromoted(promoted);
        mixer.setRecommendedForUser(promoted);
        // Without an installed mixer the keys are skipped.
        loadConfig("[UI]\npromoBandPromotedCount = 2\n");
        controller()->applyAccountConfig();
        QCOMPARE(mixer.currentMovies().size(), 0);

        Zu::PromoMixerAccess::setInstance(&mixer);
        controller()->applyAccountConfig();
        // Two promoted and the default three for the user.
        QCOMPARE(mixer.currentMovies().size(), 5);
        loadConfig("[UI]\npromoEnterRotation = true\npromoEnterRotationDelay = 50\n");
        controller()->applyAccountConfig();
        QCOMPARE(mixer.currentMovies().size(), 12);
        mixer.startRotate();
        QVERIFY(mixer.isRotationOnShowPending());
        mixer.stopRotate();
        Zu::PromoMixerAccess::setInstance(nullptr);
        loadConfig(QByteArray());
    }

    void storedScreenSaverTimeOutWins()
    {
        OrvRegistry::instance()->setValue(QStringLiteral("screenSaverTimeOut"), QStringLiteral("120"));
        loadConfig("[UI]\nscreenSaverTimeOut = 600\n");
        player->journal.clear();
        controller()->rereadConfig();
        QCOMPARE(OrvRegistry::instance()->value(QStringLiteral("screenSaverTimeOut")).toString(), QStringLiteral("120"));
        // The configurator runs after the controller's own table.
        QCOMPARE(player->journal.mid(9, 1),
                 QStringList{QStringLiteral("pauseLiveTimeout %1").arg(orv_applyFastTimeMultiplyer(21600))});
        // A stored value that is no number is replaced.
        OrvRegistry::instance()->setValue(QStringLiteral("screenSaverTimeOut"), QStringLiteral("soon"));
        controller()->rereadConfig();
        QCOMPARE(OrvRegistry::instance()->value(QStringLiteral("screenSaverTimeOut")).toString(), QStringLiteral("600"));
        loadConfig(QByteArray());
    }

    void safeScaleReappliedOnlyFor4x3Safe_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("4:3 safe set again") << int(OrvStb::Aspect4x3Safe) << QStringList{"aspect 4"};
        QTest::newRow("16:9 untouched") << int(OrvStb::Aspect16x9) << QStringList();
    }

    void safeScaleReappliedOnlyFor4x3Safe()
    {
        QFETCH(int, ratio);
        QFETCH(QStringList, calls);
        stb->aspect = OrvStb::OutputAspectRatio(ratio);
        stb->calls.clear();
        controller()->rereadConfig();
        QCOMPARE(stb->calls, calls);
    }

    void conversions_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("conversion");
        QTest::addColumn<QVariant>("expected");
        typedef Zu::ApplicationControllerPrivate P;
        QTest::newRow("protocols with an empty entry")
            << QVariant("rtsp;;hls") << int(P::AsProtocolList) << QVariant(QStringList{"rtsp", "hls"});
        QTest::newRow("one protocol") << QVariant("rtsp") << int(P::AsProtocolList) << QVariant(QStringList{"rtsp"});
        QTest::newRow("no protocol") << QVariant(";;") << int(P::AsProtocolList) << QVariant(QStringList());
        QTest::newRow("int") << QVariant(" 42 ") << int(P::AsInt) << QVariant(42);
        QTest::newRow("int junk") << QVariant("25:99") << int(P::AsInt) << QVariant(0);
        QTest::newRow("unsigned negative") << QVariant("-5") << int(P::AsUnsigned) << QVariant(0u);
        QTest::newRow("bool true") << QVariant("true") << int(P::AsBool) << QVariant(true);
        QTest::newRow("bool one") << QVariant("1") << int(P::AsBool) << QVariant(true);
        QTest::newRow("bool junk") << QVariant("abc") << int(P::AsBool) << QVariant(false);
        QTest::newRow("bool default") << QVariant(false) << int(P::AsBool) << QVariant(false);
        QTest::newRow("float") << QVariant("0.25") << int(P::AsFloat) << QVariant(0.25f);
        QTest::newRow("float junk") << QVariant("a quarter") << int(P::AsFloat) << QVariant(0.0f);
    }

    void conversions()
    {
        QFETCH(QVariant, value);
        QFETCH(int, conversion);
        QFETCH(QVariant, expected);
        QCOMPARE(Zu::ApplicationControllerPrivate::convertConfigValue(
                     value, Zu::ApplicationControllerPrivate::ConfigConversion(conversion)),
                 expected);
    }
};

int main(int argc, char **argv)
{
    // The program's own factory: the desktop device translates the keys.
    OrvApplication app(argc, argv, nullptr, false, true, new OrvZuFrameworkFactory);
    tst_ApplicationControllerShell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationcontrollershell.moc"
