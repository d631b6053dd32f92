// The full-screen TV module on the platform simulator's line-up: the real
// broadcast-TV module, the real player manager over the in-memory SDK, the
// module's window in a 1280x720 screen, keys through the window system.
// The shell, the recommended content and the TV-commerce schedule are
// recording doubles.

#include "tvscreens/orvzutvwindowmodule.h"

#include "../playback/facadeplatform.h"
#include "../playback/playbacktestrig.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationaccess.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvbtvmodulesource.h"
#include "network/orvnetworkaccessmanager.h"
#include "models/promobandmodel.h"
#include "models/zuprogramlistmodel.h"
#include "playback/orvplayargs.h"
#include "playback/orvplayermanager.h"
#include "services/tvcommerce/gstvrecords.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "toolkit/orvrenderwidget.h"
#include "tvscreens/orvzutvwindow.h"
#include "tvscreens/tvcommercescheduler.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include "orvtesthttpserver.h"
#include "recordinguishell.h"
#include "windowkeys.h"

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

#include <malloc.h>
#include <unistd.h>

using namespace PlaybackTestRig;

namespace {

const int TvOk = Qt::Key_Return;
const int TvBack = 0x0101000C;
const int TvPlayPause = 0x01010000;

// Recommended content: one row per action string.
class TvPromoModel : public Zu::PromoBandModel
{
public:
    using Zu::PromoBandModel::PromoBandModel;

    QStringList actions;
    int interfaceId = -1;
    QString imagePrefix;
    int activations = 0;
    int deactivations = 0;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(actions.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= actions.size())
            return QVariant();
        if (role == ActionRole)
            return actions.at(index.row());
        if (role == Qt::DisplayRole)
            return QStringLiteral("Фильм %1").arg(index.row() + 1);
        return QVariant();
    }
    void setInterfaceId(int id) override { interfaceId = id; }
    void setMovieImagePrefix(const QString &prefix) override { imagePrefix = prefix; }
    void insertBanner(int, const QString &) override { }
    void activate() override { ++activations; }
    void deactivate() override { ++deactivations; }
    void skipRotationOnShowAndRestartPeriodic() override { }
    void reset(const QStringList &rows)
    {
        beginResetModel();
        actions = rows;
        endResetModel();
    }
};

class TvServices : public Zu::ApplicationServices
{
public:
    OrvPlayerManager *manager = nullptr;
    TvPromoModel *promo = nullptr;
    OrvPlayerManager *playerManager() const override { return manager; }
    Zu::PromoBandModel *createPromoBandModel(QObject *parent) override { return promo = new TvPromoModel(parent); }
};

// The shell: idle as the test says, offers recorded, channel numbers
// played through the module's line-up and the player manager.
class TvShell : public Zu::ApplicationControllerInterface
{
public:
    bool idle = false;
    QStringList offers;
    std::function<int(int)> playNumber;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    bool userInIdle() const override { return idle; }
    void offerToSubscribePlaybackManagement(const QString &source, int timeKind) override
    {
        offers << QStringLiteral("%1/%2").arg(source).arg(timeKind);
    }
    int playChannelByNumber(int number) override { return playNumber ? playNumber(number) : -1; }
};

// The schedule's calls, in order.
class TvCommerceRecorder : public Zu::TvCommerceSchedule
{
public:
    explicit TvCommerceRecorder(QStringList *journal) : m_journal(journal) { }
    void activate() override { *m_journal << QStringLiteral("activate"); }
    void deactivate() override { *m_journal << QStringLiteral("deactivate"); }
    void processChannelSwitch() override { *m_journal << QStringLiteral("channelSwitch"); }
    void onPlayerStateChanged(int state, bool liveTv) override
    {
        *m_journal << QStringLiteral("playerState %1 %2").arg(state).arg(liveTv);
    }
    void bannerActivated() override { *m_journal << QStringLiteral("bannerActivated"); }
    void bannerDismissed() override { *m_journal << QStringLiteral("bannerDismissed"); }
    void micrositeEntered() override { *m_journal << QStringLiteral("micrositeEntered"); }
    void closeBanner() override { *m_journal << QStringLiteral("closeBanner"); }

private:
    QStringList *m_journal;
};

// The keys that got past the screen to its parent, as the shell sees them.
class PassedKeys : public QObject
{
public:
    QList<int> keys;
    std::function<void(int)> onKey;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            keys << key;
            if (onKey)
                onKey(key);
        }
        return false;
    }
};

void raiseVideoState(OrvPlayer::State state, const QString &url)
{
    OrvVideoInfo info;
    info.videoEvent = OrvPlayer::VideoStateChanged;
    info.state = state;
    info.url = OrvPlayer::strToUrl(url);
    Q_EMIT OrvPlayer::player()->gotExtendedVideoEvent(info);
}

QString channelUrl(int id)
{
    return QStringLiteral("udp://239.0.0.%1:1234").arg(id);
}

void setServerValue(const char *key, const QString &value)
{
    OrvConfig::instance()->insert(QStringLiteral("Server"), QLatin1String(key), value);
}

OrvTestHttpServer::Reply jsonReply(const QString &body)
{
    OrvTestHttpServer::Reply reply;
    reply.body = body.toUtf8();
    reply.contentType = "application/json";
    return reply;
}

// The schedule's timer waits its time on the frozen clock and fires.
bool fireScheduleTimer(Zu::TvCommerceScheduler *schedule, Zu::TvCommerceScheduler::Timer which)
{
    QTimer *timer = schedule->timer(which);
    if (!timer->isActive())
        return false;
    orv_stepFrozenTime(timer->interval());
    timer->start(0);
    return QTest::qWaitFor([timer] { return !timer->isActive(); }, 10000);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TVWINDOW_TEST_SANITIZED
#endif
#endif

std::atomic<quint64> s_allocations{0};

quint64 allocationCount()
{
    return s_allocations.load(std::memory_order_relaxed);
}

// Resident bytes of the process.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

} // namespace

#ifndef TVWINDOW_TEST_SANITIZED
// Every allocation of the process, Qt's containers included, is counted on
// its way to the C library's allocator.
extern "C" void *__libc_malloc(size_t size);
extern "C" void *malloc(size_t size)
{
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

class tst_OrvZuTvWindowModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    TvServices services;
    TvShell shell;
    std::unique_ptr<RecordingUiShell> uiShell;
    std::unique_ptr<QWidget> top;
    std::unique_ptr<OrvZuTvWindowModule> module;
    PassedKeys passed;
    QStringList commerce;

    OrvZuTvWindow *window() const { return module->window(); }
    int state() const { return module->controller()->currentState(); }

    void play(int channelId)
    {
        manager->playLive(platform->channel(channelId), true);
        sdkStarted();
    }

    int notices(const QString &id) const
    {
        int count = 0;
        for (const OrvNotification *notice : std::as_const(platform->queue.queue))
            count += notice->id() == id ? 1 : 0;
        return count;
    }

    const OrvNotification *notice(const QString &id) const
    {
        for (const OrvNotification *queued : std::as_const(platform->queue.queue)) {
            if (queued->id() == id)
                return queued;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        // As the program wires it: the models read the broadcast-TV module.
        OrvBtvModelSource::setInstance(new OrvBtvModuleSource(platform->tv.get(), platform->tv.get()));
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        context->setAppController(&shell);
        Zu::ApplicationServices::setInstance(&services);
        timers = std::make_unique<RecordingPlaybackTimerSource>();
    }

    void cleanupTestCase()
    {
        Zu::ApplicationServices::setInstance(nullptr);
        context->setAppController(nullptr);
        setGlobalApplicationContext(nullptr);
        platform.reset();
    }

    void init()
    {
        uiShell = std::make_unique<RecordingUiShell>();
        uiShell->effects = false;
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        services.manager = manager.get();
        shell.idle = false;
        shell.offers.clear();
        commerce.clear();
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();

        top = std::make_unique<QWidget>();
        top->resize(1280, 720);
        top->installEventFilter(&passed);
        passed.keys.clear();
        passed.onKey = nullptr;
        module = std::make_unique<OrvZuTvWindowModule>(context);
        module->setTvCommerceSchedule(std::make_unique<TvCommerceRecorder>(&commerce));
        module->initView(top.get());
        QVERIFY(window());
        QVERIFY(!window()->isVisible());
        window()->setGeometry(top->rect());
        top->show();
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top.get()));
        play(1);
        window()->show();
        module->activate();
        QCOMPARE(state(), int(OrvZuTvWindowModule::State_FullScreen));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window()));
    }

    void cleanup()
    {
        module.reset();
        top.reset();
        services.manager = nullptr;
        manager.reset();
        uiShell.reset();
        resetSdkPlayer();
    }

    // The view, its models and the schedule's start.
    void activation()
    {
        QVERIFY(services.promo);
        QCOMPARE(services.promo->interfaceId, 2);
        QCOMPARE(module->programListModel()->progressReportInterval(), 2500);
        QCOMPARE(module->logTag(), QByteArray("FULL_SCREEN_TV:"));
        QCOMPARE(module->idleTimer()->interval(), 5000);
        QVERIFY(module->idleTimer()->isSingleShot());
        const QStringList calls = commerce.filter(QRegularExpression(QStringLiteral("^(?!playerState)")));
        QCOMPARE(calls, (QStringList{"activate", "channelSwitch"}));
        QCOMPARE(module->programListModel()->channelId(), QStringLiteral("1"));
        // Channel 3 is above the profile's level: not in the line-up.
        QCOMPARE(module->channelIdByNumber(4), 4);
        QCOMPARE(module->channelIdByNumber(3), -1);
        QCOMPARE(module->channelIdByNumber(99), -1);
        QCOMPARE(module->currentBcid(), qint64(1));
        QCOMPARE(module->lastPlayedChannelId(), QStringLiteral("1"));

        commerce.clear();
        module->deactivate();
        QCOMPARE(state(), int(OrvZuTvWindowModule::State_Inactive));
        QCOMPARE(commerce, QStringList{"deactivate"});
    }

    // Keys in full-screen TV through the window system: which overlay opens
    // and which keys pass on to the shell.
    void fullScreenKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pauseLive");
        QTest::addColumn<bool>("barker");
        QTest::addColumn<int>("expectedState");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<bool>("passes");

        QTest::newRow("up: programme info") << int(Qt::Key_Up) << false << false << 3 << 1 << false;
        QTest::newRow("left: content") << int(Qt::Key_Left) << false << false << 1 << 4 << false;
        QTest::newRow("right: channels") << int(Qt::Key_Right) << false << false << 2 << 3 << false;
        QTest::newRow("ok: channel list") << TvOk << false << false << 6 << 2 << false;
        QTest::newRow("down: player") << int(Qt::Key_Down) << true << true << 4 << 5 << false;
        QTest::newRow("down: barker") << int(Qt::Key_Down) << false << true << 8 << 7 << false;
        QTest::newRow("down: passes") << int(Qt::Key_Down) << false << false << 0 << 0 << true;
        QTest::newRow("back passes") << TvBack << false << false << 0 << 0 << true;
        QTest::newRow("home passes") << int(Qt::Key_Home) << false << false << 0 << 0 << true;
        QTest::newRow("digit passes") << int(Qt::Key_5) << false << false << 0 << 0 << true;
    }

    void fullScreenKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, pauseLive);
        QFETCH(bool, barker);
        QFETCH(int, expectedState);
        QFETCH(int, expectedMode);
        QFETCH(bool, passes);

        manager->setLocalPLEnabled(pauseLive);
        window()->setBarkerPanelVisible(barker);
        QCOMPARE(module->isPlayerEnabled(), pauseLive);
        WindowKeys::press(window(), key);
        QCOMPARE(state(), expectedState);
        QCOMPARE(int(window()->mode()), expectedMode);
        QCOMPARE(passed.keys.contains(key), passes);
        manager->setLocalPLEnabled(false);
    }

    // The controller's table: from a state (entered from another), an input
    // (keys as mapped, or the module's own values) leads to a state.
    void transitions_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("to");

        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        const int left = Qt::Key_Left;
        const int right = Qt::Key_Right;
        QTest::newRow("banner back") << 0 << 9 << TvBack << 0;
        QTest::newRow("banner closed") << 0 << 9 << 7 << 0;
        QTest::newRow("banner activated") << 0 << 9 << 6 << 10;
        QTest::newRow("barker hidden") << 0 << 8 << 5 << 0;
        QTest::newRow("barker up") << 0 << 8 << up << 0;
        QTest::newRow("list back to previous") << 3 << 6 << TvBack << 3;
        QTest::newRow("channels left") << 0 << 2 << left << 0;
        QTest::newRow("channels back") << 5 << 2 << TvBack << 5;
        QTest::newRow("content right") << 0 << 1 << right << 0;
        QTest::newRow("content back") << 0 << 1 << int(Qt::Key_Home) << 0;
        QTest::newRow("info down") << 0 << 3 << down << 0;
        QTest::newRow("info time-shifted") << 0 << 3 << 42 << 0;
        QTest::newRow("info pause-live") << 0 << 3 << 43 << 0;
        QTest::newRow("info idle") << 0 << 3 << 3 << 0;
        QTest::newRow("info back") << 0 << 3 << TvBack << 0;
        QTest::newRow("player up") << 0 << 4 << up << 0;
        QTest::newRow("player idle") << 0 << 4 << 3 << 0;
        QTest::newRow("player back to small") << 5 << 4 << TvBack << 5;
        QTest::newRow("small idle") << 0 << 5 << 3 << 0;
        QTest::newRow("small up") << 0 << 5 << up << 0;
        QTest::newRow("small down") << 0 << 5 << down << 4;
        QTest::newRow("inactive keeps") << 0 << 7 << TvBack << 7;
        QTest::newRow("microsite keeps") << 9 << 10 << TvBack << 10;
        QTest::newRow("info ignores left") << 0 << 3 << left << 3;
    }

    void transitions()
    {
        QFETCH(int, before);
        QFETCH(int, from);
        QFETCH(int, input);
        QFETCH(int, to);
        OrvMealyMachine *machine = module->controller();
        machine->setCurrentState(before);
        machine->setCurrentState(from);
        module->processControllerKey(input);
        QCOMPARE(state(), to);
    }

    // Keys on the banner tell the schedule; the hints follow the state.
    void bannerKeysAndHints()
    {
        module->controller()->setCurrentState(OrvZuTvWindowModule::State_TvCommerceBanner);
        QCOMPARE(int(window()->mode()), 8);
        QVERIFY(module->tooltip().isEmpty());
        commerce.clear();
        module->processControllerKey(Qt::Key_Left);
        QCOMPARE(state(), 0);
        QCOMPARE(commerce, QStringList{"bannerDismissed"});

        module->setTvCommerceState(OrvZuTvWindowModule::State_TvCommerceBanner);
        commerce.clear();
        module->processControllerKey(TvOk);
        QCOMPARE(state(), 10);
        QCOMPARE(commerce, (QStringList{"bannerActivated", "micrositeEntered"}));
        QVERIFY(module->tooltip().isEmpty());
        module->showMicrosite();
        QCOMPARE(int(window()->mode()), 9);

        module->setTvCommerceState(OrvZuTvWindowModule::State_FullScreen);
        QList<int> keys;
        for (const auto &hint : module->tooltip())
            keys << hint.first;
        QCOMPARE(keys, (QList<int>{TvBack, TvOk, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right}));
        manager->setLocalPLEnabled(true);
        QCOMPARE(module->tooltip().size(), 6);
        QCOMPARE(module->tooltip().last().first, int(Qt::Key_Down));
        QCOMPARE(module->tooltip().last().second, QStringLiteral("TOOLTIP_PLAYER"));
        manager->setLocalPLEnabled(false);
        module->controller()->setCurrentState(OrvZuTvWindowModule::State_ProgramInfo);
        QVERIFY(module->tooltip().isEmpty());
    }

    // Media keys during live TV: consumed always; with pause-live they open
    // the player panel, without it play does nothing and the rest ask for
    // the offer; stop never stops live TV; on a channel that is not
    // subscribed nothing happens.
    void mediaKeys_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pauseLive");
        QTest::addColumn<int>("expectedState");

        QTest::newRow("rewind opens the panel") << 1 << int(Qt::Key_Back) << true << 4;
        QTest::newRow("forward opens the panel") << 1 << int(Qt::Key_Forward) << true << 4;
        QTest::newRow("play/pause opens the panel") << 1 << TvPlayPause << true << 4;
        QTest::newRow("play without pause-live") << 1 << int(Qt::Key_MediaPlay) << false << 0;
        QTest::newRow("rewind without pause-live") << 1 << int(Qt::Key_Back) << false << 0;
        QTest::newRow("stop on live") << 1 << int(Qt::Key_MediaStop) << true << 0;
        QTest::newRow("not subscribed") << 5 << int(Qt::Key_Back) << true << 0;
    }

    void mediaKeys()
    {
        QFETCH(int, channel);
        QFETCH(int, key);
        QFETCH(bool, pauseLive);
        QFETCH(int, expectedState);
        if (channel != 1)
            play(channel);
        QCOMPARE(manager->lastChannelId(), QString::number(channel));
        manager->setLocalPLEnabled(pauseLive);
        WindowKeys::press(window(), key);
        QVERIFY(!passed.keys.contains(key));
        QCOMPARE(state(), expectedState);
        QVERIFY(!manager->isStopped());
        manager->setLocalPLEnabled(false);
    }

    // Player panel buttons act as media keys; 4 opens the settings, the
    // others do nothing.
    void playerButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("expectedState");
        QTest::newRow("0 play") << 0 << 4;
        QTest::newRow("2 pause") << 2 << 4;
        QTest::newRow("7 forward") << 7 << 4;
        QTest::newRow("8 rewind") << 8 << 4;
        QTest::newRow("3 nothing") << 3 << 0;
        QTest::newRow("9 nothing") << 9 << 0;
        QTest::newRow("-1 nothing") << -1 << 0;
    }

    void playerButtons()
    {
        QFETCH(int, button);
        QFETCH(int, expectedState);
        manager->setLocalPLEnabled(true);
        module->onPlayerButtonPressed(button);
        QCOMPARE(state(), expectedState);
        manager->setLocalPLEnabled(false);
    }

    // The prompt when pause-live playback starts: shown at once while
    // active, skipped once after the instruction, and kept for the next
    // activation while another screen is up (dropped when live TV plays by
    // then). "LIVE" returns to live TV.
    void pauseLivePrompt()
    {
        const QString id = QString::fromLatin1(Zu::NotificationId_LiveOrPLDialog);
        Q_EMIT manager->startedPausePlaying();
        const OrvNotification *shown = notice(id);
        QVERIFY(shown);
        QCOMPARE(shown->header(), QStringLiteral("START_PL_HEADER"));
        QCOMPARE(shown->text(), QStringLiteral("START_PL_ON_PLAY"));
        QCOMPARE(shown->priority(), OrvNotification::Highest);
        QCOMPARE(shown->actions().size(), 2);
        QCOMPARE(shown->actions().at(0).text, QStringLiteral("CONTINUE"));
        QCOMPARE(shown->defaultAction().text, QStringLiteral("LIVE"));
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        QVERIFY(QMetaObject::invokeMethod(shown->defaultAction().receiver.data(), shown->defaultAction().slot.constData()));
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("onAcceptPlayChannel"));

        QVERIFY(module->passInstructions(QStringLiteral("oneTimePauseLiveDialogSuppress")));
        Q_EMIT manager->startedPausePlaying();
        QCOMPARE(notices(id), 1);
        Q_EMIT manager->startedPausePlaying();
        QCOMPARE(notices(id), 2);

        module->deactivate();
        Q_EMIT manager->startedPausePlaying();
        QCOMPARE(notices(id), 2);
        QVERIFY(module->pausePromptPending());
        module->activate();
        QVERIFY(!module->pausePromptPending());
        QCOMPARE(notices(id), 2);
    }

    // Pause-live starts while another screen is up and still plays when
    // "TV" comes back: the activation shows the prompt that waited.
    void pauseLivePromptOnActivation()
    {
        const QString id = QString::fromLatin1(Zu::NotificationId_LiveOrPLDialog);
        module->deactivate();
        Orv::InternalPlayArgs args(QStringLiteral("http://pl.example.invalid/channel1.m3u8"), platform->channel(1),
                                   OrvPlayerManager::PauseLive);
        manager->playTv(args);
        sdkStarted();
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::PauseLive));
        Q_EMIT manager->startedPausePlaying();
        QVERIFY(module->pausePromptPending());
        QCOMPARE(notices(id), 0);

        module->activate();
        QVERIFY(!module->pausePromptPending());
        QCOMPARE(notices(id), 1);
        QCOMPARE(notice(id)->text(), QStringLiteral("START_PL_ON_PLAY"));
        QCOMPARE(notice(id)->defaultAction().text, QStringLiteral("LIVE"));
        // Shown once: a second activation has nothing waiting.
        module->deactivate();
        module->activate();
        QCOMPARE(notices(id), 1);
    }

    // Only a content link of a recommended item is sent on.
    void recommendedContentAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("sent");
        QTest::newRow("movie link") << "linkTo?movieId=42" << true;
        QTest::newRow("programme link") << "linkTo?programId=7" << true;
        QTest::newRow("reboot") << "rebootBox" << false;
        QTest::newRow("restart") << "restartApp?force=1" << false;
        QTest::newRow("url with a linkTo path") << "http://example.invalid/linkTo" << false;
        QTest::newRow("empty") << "" << false;
    }

    void recommendedContentAction()
    {
        QFETCH(QString, action);
        QFETCH(bool, sent);
        services.promo->reset({action});
        module->processControllerKey(Qt::Key_Left);
        QCOMPARE(state(), 1);
        QCOMPARE(services.promo->activations, 1);
        if (!window()->currentRecommendedContentIndex().isValid())
            QSKIP("the strip has no current row without a style");
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        module->processControllerKey(TvOk);
        QCOMPARE(state(), 0);
        QCOMPARE(actions.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(actions.at(0).at(0).toString(), action);
    }

    // The recommended channels are those of the channel that plays: a zap
    // with their overlay closed shows when it opens, a zap with it open at
    // once.
    void recommendedChannelsFollowTheChannel()
    {
        OrvProgramListModel *recommended = nullptr;
        const auto models = module->findChildren<OrvProgramListModel *>(Qt::FindDirectChildrenOnly);
        for (OrvProgramListModel *model : models) {
            if (model != module->programListModel())
                recommended = model;
        }
        QVERIFY(recommended);
        play(4);
        QCOMPARE(manager->lastChannelId(), QStringLiteral("4"));
        WindowKeys::press(window(), Qt::Key_Right);
        QCOMPARE(state(), 2);
        QCOMPARE(recommended->channelId(), QStringLiteral("4"));
        QCOMPARE(recommended->filterType(), int(OrvProgramListModel::RecommendedPrograms));
        play(1);
        QCOMPARE(manager->lastChannelId(), QStringLiteral("1"));
        QCOMPARE(recommended->channelId(), QStringLiteral("1"));
    }

    // Ten thousand zaps over the in-memory SDK: once the first thousand
    // have filled what is kept of recent plays, the heap stays where it was
    // and a zap makes as many allocations as it did then.
    void zapsStayFlat()
    {
#ifdef TVWINDOW_TEST_SANITIZED
        QSKIP("the sanitizer's allocator keeps freed memory");
#endif
        const int zaps = 10000;
        const int slice = 1000;
        size_t heapAfterFirst = 0;
        qint64 residentAfterFirst = 0;
        quint64 firstAllocations = 0;
        quint64 lastAllocations = 0;
        for (int i = 0; i < zaps; ++i) {
            // What the rig's doubles record is the test's, not the program's.
            commerce.clear();
            uiShell->calls.clear();
            shell.offers.clear();
            const quint64 before = allocationCount();
            play(i % 2 == 0 ? 4 : 1);
            module->processChannelSwitch();
            module->onMediaSourceChanged();
            QCoreApplication::sendPostedEvents();
            const quint64 made = allocationCount() - before;
            if (i < slice)
                firstAllocations += made;
            else if (i >= zaps - slice)
                lastAllocations += made;
            if (i == slice - 1) {
                heapAfterFirst = mallinfo2().uordblks;
                residentAfterFirst = residentBytes();
            }
        }
        QCOMPARE(manager->lastChannelId(), QStringLiteral("1"));
        const size_t heapAtEnd = mallinfo2().uordblks;
        QVERIFY2(heapAtEnd < heapAfterFirst + 1024 * 1024, qPrintable(QStringLiteral("%1 bytes in use after %2 zaps, %3 after %4")
                                                                          .arg(heapAtEnd)
                                                                          .arg(zaps)
                                                                          .arg(heapAfterFirst)
                                                                          .arg(slice)));
        const qint64 residentAtEnd = residentBytes();
        QVERIFY2(residentAtEnd < residentAfterFirst + 4 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 bytes resident after %2 zaps, %3 after %4")
                                .arg(residentAtEnd)
                                .arg(zaps)
                                .arg(residentAfterFirst)
                                .arg(slice)));
        QVERIFY2(lastAllocations <= firstAllocations + firstAllocations / 10,
                 qPrintable(QStringLiteral("%1 allocations in the last %2 zaps, %3 in the first")
                                .arg(lastAllocations)
                                .arg(slice)
                                .arg(firstAllocations)));
    }

    // A zap inside the screen keeps the media type: the programme list and
    // the channel list still follow the channel that now plays.
    void zapMovesTheWindowToTheNewChannel()
    {
        QCOMPARE(module->programListModel()->channelId(), QStringLiteral("1"));
        play(4);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::TvLive));
        QTRY_COMPARE(module->programListModel()->channelId(), QStringLiteral("4"));
        QCOMPARE(window()->currentChannelIndex().data(10005).toString(), QStringLiteral("4"));
        play(1);
        QTRY_COMPARE(module->programListModel()->channelId(), QStringLiteral("1"));
        QCOMPARE(window()->currentChannelIndex().data(10005).toString(), QStringLiteral("1"));
    }

    // The channel list's ok plays the current channel by its id; a reset
    // of the channel model keeps the playing channel selected.
    void channelListSwitch()
    {
        module->processControllerKey(TvOk);
        QCOMPARE(state(), 6);
        module->setSelectedChannel();
        QCOMPARE(window()->currentChannelIndex().data(10005).toString(), QStringLiteral("1"));
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        module->processControllerKey(TvOk);
        QCOMPARE(state(), 0);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), QStringLiteral("playChannel?id=1"));
    }

    // Past the last programme there is nothing to switch to: what plays and
    // the popup stay as they were.
    void nextProgrammeWithoutOne_data()
    {
        QTest::addColumn<bool>("next");
        QTest::newRow("next") << true;
        QTest::newRow("previous") << false;
    }

    void nextProgrammeWithoutOne()
    {
        QFETCH(bool, next);
        window()->hideChannelPopup();
        const OrvDataStorageItem before = manager->currentItem();
        if (next)
            Q_EMIT manager->switchToNextProgram(QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC));
        else
            Q_EMIT manager->switchToPreviousProgram(QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC));
        QVERIFY(!manager->currentItem().isEmpty());
        QCOMPARE(manager->currentItem().valueAsString("id"), before.valueAsString("id"));
        QVERIFY(!window()->channelPopup()->isVisible());
    }

    // Idle closes the overlays, but spares a paused player panel and the
    // open player settings; the idle timer asks the shell first.
    void idle_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("expectedState");
        QTest::newRow("info closes") << 3 << false << 0;
        QTest::newRow("playing panel closes") << 4 << false << 0;
        QTest::newRow("paused panel stays") << 4 << true << 4;
        QTest::newRow("paused small panel stays") << 5 << true << 5;
        QTest::newRow("paused info closes") << 3 << true << 0;
    }

    void idle()
    {
        QFETCH(int, from);
        QFETCH(bool, paused);
        QFETCH(int, expectedState);
        if (paused) {
            raiseVideoState(OrvPlayer::State_Paused, channelUrl(1));
            QCOMPARE(manager->state(), int(OrvPlayerManager::Paused));
        }
        module->controller()->setCurrentState(from);
        shell.idle = false;
        module->idleTimer()->setInterval(1);
        manager->emitStateChanged(OrvPlayerManager::Playing);
        QVERIFY(module->idleTimer()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!module->idleTimer()->isActive(), 10000);
        QCOMPARE(state(), from);
        shell.idle = true;
        manager->emitStateChanged(OrvPlayerManager::Playing);
        QTRY_VERIFY_WITH_TIMEOUT(!module->idleTimer()->isActive(), 10000);
        QCOMPARE(state(), expectedState);
    }

    // A simulator channel plays in "TV"; digits typed on the remote pass
    // the screen to the shell's channel entry, which asks the shell to play
    // that number: the channel the module gives for it plays and the SDK is
    // asked for its stream. The new channel's TV-commerce schedule, served
    // by a loopback service, then shows its banner at the banner's time.
    void digitsSwitchTheChannel()
    {
        const QDateTime start = orv_currentDateTime();
        const qint64 t0 = start.toSecsSinceEpoch();
        orv_freezeTime(start);
        OrvTestHttpServer service;
        QVERIFY(service.listen());
        const QString api = QStringLiteral("/v1/zu/live");
        setServerValue("getShopTvApiUrl", service.url(api).toString());
        setServerValue("getShopTvApiKey", QStringLiteral("test-key"));
        setServerValue("getShopTvChannels", QStringLiteral("4"));
        setServerValue("getShopTvEnabled", QStringLiteral("true"));
        platform->profile()->setGetShopInTvPlayerEnabled(true);
        module->deactivate();
        QRandomGenerator random(11);
        auto *schedule = new Zu::TvCommerceScheduler(module.get(), context, nullptr);
        schedule->setRandomGenerator(&random);
        module->setTvCommerceSchedule(std::unique_ptr<Zu::TvCommerceSchedule>(schedule));
        window()->show();
        module->activate();

        OrvZuChannelSwitchController switcher;
        OrvZuChannelSwitchController::setDelayScaleForTest(0.001);
        const auto restore = qScopeGuard([this] {
            OrvZuChannelSwitchController::setDelayScaleForTest(1);
            // The schedule's requests end before the service goes.
            module->setTvCommerceSchedule(nullptr);
            setServerValue("getShopTvEnabled", QStringLiteral("false"));
            platform->profile()->setGetShopInTvPlayerEnabled(false);
            orv_unfreezeTime();
        });
        shell.playNumber = [this](int number) {
            const int id = module->channelIdByNumber(number);
            if (id >= 0)
                manager->playLive(platform->channel(id), false);
            return id;
        };
        passed.onKey = [&switcher](int key) {
            if (key >= Qt::Key_0 && key <= Qt::Key_9)
                switcher.inputChannelDigit(key - Qt::Key_0);
        };
        QCOMPARE(DraloSdk::TestControl::plays().last().url.toString(), channelUrl(1));
        const int mark = int(DraloSdk::TestControl::plays().size());
        // Channel 1 has no banners.
        QVERIFY(!schedule->timer(Zu::TvCommerceScheduler::InitialPlaylistTimer)->isActive());

        WindowKeys::type(window(), QStringLiteral("4"));
        QTRY_COMPARE_WITH_TIMEOUT(int(DraloSdk::TestControl::plays().size()), mark + 1, 10000);
        QCOMPARE(DraloSdk::TestControl::plays().last().url.toString(), channelUrl(4));
        sdkStarted();
        QCOMPARE(manager->lastChannelId(), QStringLiteral("4"));
        QCOMPARE(state(), 0);
        shell.playNumber = nullptr;
        passed.onKey = nullptr;

        // Channel 4's playlist: one banner event a minute on.
        const qint64 eventAt = t0 + 60;
        const qint64 bannerAt = eventAt + 20;
        service.setReply(api + QStringLiteral("/playlist"),
                         jsonReply(QStringLiteral(R"({"events":[{"id":"b4","type":"banner","datetime":%1}]})").arg(eventAt)));
        service.setReply(api + QStringLiteral("/banner"),
                         jsonReply(QStringLiteral(R"({"datetime":%1,"duration":10,"caption":"Скидка","left":80,"top":500,)"
                                                  R"("width":420,"height":120})")
                                       .arg(bannerAt)));
        service.setDefaultReply(jsonReply(QStringLiteral("{}")));
        QTRY_VERIFY_WITH_TIMEOUT(schedule->timer(Zu::TvCommerceScheduler::InitialPlaylistTimer)->isActive(), 10000);
        QVERIFY(fireScheduleTimer(schedule, Zu::TvCommerceScheduler::InitialPlaylistTimer));
        QTRY_COMPARE_WITH_TIMEOUT(schedule->currentEventId(), QStringLiteral("b4"), 15000);
        QVERIFY(fireScheduleTimer(schedule, Zu::TvCommerceScheduler::BannerLoadTimer));
        QTRY_COMPARE_WITH_TIMEOUT(int(schedule->bannerQueue().size()), 1, 15000);

        // Loaded ahead of its time: nothing on screen yet.
        MicrositeBannerWidget *banner = window()->micrositeBannerWidget();
        QTimer *display = schedule->timer(Zu::TvCommerceScheduler::BannerDisplayTimer);
        QVERIFY(display->isActive());
        QCOMPARE(qint64(display->interval()), (bannerAt - orv_currentSecsSinceEpoch()) * 1000);
        QCOMPARE(state(), 0);
        QVERIFY(!banner->isVisible());

        QVERIFY(fireScheduleTimer(schedule, Zu::TvCommerceScheduler::BannerDisplayTimer));
        QCOMPARE(orv_currentSecsSinceEpoch(), bannerAt);
        QCOMPARE(state(), int(OrvZuTvWindowModule::State_TvCommerceBanner));
        QCOMPARE(int(window()->mode()), int(OrvZuTvWindow::Mode_TvCommerceBanner));
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->geometry(), QRect(80, 500, 420, 120));
        QCOMPARE(banner->banner().caption, QStringLiteral("Скидка"));
        QCOMPARE(module->micrositeBanner().eventId, QStringLiteral("b4"));

        // Its duration over, TV again.
        QCOMPARE(schedule->timer(Zu::TvCommerceScheduler::BannerCloseTimer)->interval(), 10000);
        QVERIFY(fireScheduleTimer(schedule, Zu::TvCommerceScheduler::BannerCloseTimer));
        QCOMPARE(state(), 0);
        QVERIFY(!banner->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(platform->client->internetManager()->findChildren<QNetworkReply *>().isEmpty(), 15000);
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_OrvZuTvWindowModule>(argc, argv);
}

#include "tst_orvzutvwindowmodule.moc"
