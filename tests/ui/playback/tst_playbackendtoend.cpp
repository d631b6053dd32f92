// From the controller's wake-up to the SDK: the standby key wakes the box,
// the controller resumes the last channel through the player facade, which
// checks access (asking for the PIN through the program's PIN check) and
// plays through the real player manager over the in-memory SDK. The media
// change reaches the TV quality controller, whose monitor reads the SDK's
// scripted statistics. A movie played through the facade shows in the
// playback window: the SDK's subtitle line in the overlay, its position in
// the bar.

#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "../models/vodsourcedouble.h"

#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationaccess.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/playerfacadeaccess.h"
#include "app/orvzuuibase.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "livetv/orvsdpmulticasturls.h"
#include "playback/channelpreviewcontroller.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayermanageraccess.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvzuplayerwidget.h"
#include "playback/orvzuvideoplaybackwindow.h"
#include "playback/playermetainfokeeper.h"
#include "playback/zutvqualitycontroller.h"
#include "playback/vodpreviewcontroller.h"
#include "platform/typed/sdpvodasset.h"
#include "playbackwindowstandins.h"
#include "testsettingsstb.h"

#include <dralosdk/player.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QScopeGuard>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const int EndToEndStandbyLeaveKey = 0x01010013;
// Watched for its picture quality, with a high-quality stream; the other
// tests play its ordinary stream.
const int EndToEndQualityChannel = 4;

// The player manager and facade the controller follows.
class EndToEndServices : public Zu::ApplicationServices
{
public:
    OrvPlayerManager *manager = nullptr;
    OrvZuPlayerFacade *facade = nullptr;
    OrvPlayerManager *playerManager() const override { return manager; }
    OrvZuPlayerFacade *playerFacade() const override { return facade; }
};

// The notification presenter: a notice of the highest priority is on
// screen as soon as it is queued, the first of the queue first.
class EndToEndShownNotices : public Zu::NotificationAccess
{
public:
    explicit EndToEndShownNotices(const TestNotificationEngine *queue) : m_queue(queue) { setInstance(this); }
    ~EndToEndShownNotices() override { setInstance(nullptr); }

    void addNotification(const QString &, const QString &) override { }
    void removeNotification(const QString &) override { }
    QString shownNotificationId() const override
    {
        return m_queue->queue.isEmpty() ? QString() : m_queue->queue.first()->id();
    }
    void onNotificationShowDialogKeyPressed(bool *) override { }
    bool isDialogVisible() const override { return false; }
    void switchDialogToExtMode() override { }
    bool fallbackToNotification() override { return false; }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { }

private:
    const TestNotificationEngine *m_queue;
};

void setEndToEndCounters(int displayed, int dataErrors, int decodingErrors)
{
    DraloSdk::StreamStatistics statistics;
    statistics.videoPicturesDisplayedCount = displayed;
    statistics.videoDataErrorCount = dataErrors;
    statistics.videoPictureDecodingErrorCount = decodingErrors;
    DraloSdk::TestControl::setStreamStatistics(statistics);
}

// Movie files at one address.
class EndToEndVodSource : public VodSourceDouble
{
public:
    QString videoUrl(const QString &fileName, const QVector<int> &) const override
    {
        return QStringLiteral("http://vod.example/") + fileName;
    }
};

} // namespace

class tst_PlaybackEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<TestSettingsStb> stb;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<Zu::ChannelPreviewController> preview;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<OrvPlayerManagerAccess> managerAccess;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<OrvZuUIBase> window;

    Zu::ApplicationController *controller() { return window->controller(); }

    // Into standby and out again with the remote's key, as the standby
    // filter hands the key to the hidden window.
    void wakeUp()
    {
        orv_stepFrozenTime(2000);
        controller()->enterStandBy(OrvStb::ReasonUser);
        orv_stepFrozenTime(2000);
        QKeyEvent press(QEvent::KeyPress, EndToEndStandbyLeaveKey, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &press);
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        platform->routes.channelExtras[EndToEndQualityChannel] =
            "<hqUrl>udp://239.9.0.4:1234</hqUrl><isQualityMonitoring>1</isQualityMonitoring>";
        QVERIFY(platform->start());
        platform->tv->multicastUrls()->saveChannelQuality(OrvId(EndToEndQualityChannel), OrvSdpMulticastUrls::LowQuality,
                                                          OrvSdpMulticastUrls::ManualControl);
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        stb = std::make_unique<TestSettingsStb>();
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        // The composition root's order: the preview controller first.
        preview = std::make_unique<Zu::ChannelPreviewController>(context);
        timers = std::make_unique<RecordingPlaybackTimerSource>();
    }

    void cleanupTestCase()
    {
        preview.reset();
        setGlobalApplicationContext(nullptr);
        stb.reset();
        orv_unfreezeTime();
        platform.reset();
    }

    void init()
    {
        OrvPinCheck::resetForTest();
        platform->prompt.prompts = 0;
        platform->prompt.entries.clear();
        // A manager that played nothing yet resumes the registry's channel.
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        managerAccess = std::make_unique<OrvPlayerManagerAccess>(manager.get());
        Zu::PlayerManagerAccess::setInstance(managerAccess.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context, nullptr, timers.get());
        QCOMPARE(Zu::PlayerFacadeAccess::instance(), static_cast<Zu::PlayerFacadeAccess *>(facade.get()));
        window = std::make_unique<OrvZuUIBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        facade.reset();
        Zu::PlayerManagerAccess::setInstance(nullptr);
        managerAccess.reset();
        manager.reset();
        OrvRegistry::instance()->remove(QStringLiteral("lastChannel"));
        platform->profile()->removeFromCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("4"));
    }

    void wakeUpPlaysTheLastChannel()
    {
        OrvRegistry::instance()->setValue(QStringLiteral("lastChannel"), 1);
        const int mark = playMark();
        wakeUp();
        QCOMPARE(playedSince(mark), QStringList{"udp://239.0.0.1:1234"});
        QCOMPARE(controller()->runState(), Zu::TvPlayback);
        QCOMPARE(int(facade->metaInfoKeeper()->currentChannelId().value()), 1);
        QCOMPARE(platform->prompt.prompts, 0);
    }

    // A protected channel: three wrong answers lock the prompt out, a
    // lock-out refuses without asking, and only the right PIN plays it.
    void protectedChannelNeedsTheRightPin()
    {
        platform->profile()->addToCustomSet(OrvSdpUserProfile::ProtectedChannels, QStringLiteral("4"));
        OrvRegistry::instance()->setValue(QStringLiteral("lastChannel"), 4);
        const int mark = playMark();

        platform->prompt.entries = {"1111", "0000", "22222"};
        wakeUp();
        QCOMPARE(platform->prompt.prompts, 3);
        QVERIFY(platform->queue.find(QStringLiteral("PinEntryLockedOut")));
        QVERIFY(playedSince(mark).isEmpty());

        platform->prompt.entries = {FacadePlatform::kidsPin()};
        wakeUp();
        QCOMPARE(platform->prompt.prompts, 3);
        QVERIFY(playedSince(mark).isEmpty());
        QVERIFY(controller()->runState() != Zu::TvPlayback);

        platform->uptime.advance(OrvPinCheck::FirstLockOutMs);
        wakeUp();
        QCOMPARE(platform->prompt.prompts, 4);
        QCOMPARE(playedSince(mark), QStringList{"udp://239.0.0.4:1234"});
        QCOMPARE(controller()->runState(), Zu::TvPlayback);
    }

    // Two periods of bad statistics on a watched channel: with manual
    // control the bad-quality notice, with automatic control the switch to
    // the low-quality stream instead.
    void badQualityAfterWakeUp_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<bool>("notice");
        QTest::newRow("manual: notice") << false << QStringList{"udp://239.9.0.4:1234"} << true;
        QTest::newRow("automatic: low quality")
            << true << QStringList{"udp://239.9.0.4:1234", "udp://239.0.0.4:1234"} << false;
    }

    void badQualityAfterWakeUp()
    {
        QFETCH(bool, automatic);
        QFETCH(QStringList, played);
        QFETCH(bool, notice);
        // The controller registers with the services' player manager when
        // it is made: a new window after installing them.
        EndToEndServices services;
        services.manager = manager.get();
        services.facade = facade.get();
        Zu::ApplicationServices::setInstance(&services);
        const auto restore = qScopeGuard([this] {
            window.reset();
            Zu::ApplicationServices::setInstance(nullptr);
            context->settingsFacade()->setTvQualityMonitoring(false);
            platform->tv->multicastUrls()->saveChannelQuality(OrvId(EndToEndQualityChannel),
                                                              OrvSdpMulticastUrls::LowQuality,
                                                              OrvSdpMulticastUrls::ManualControl);
        });
        window.reset();
        window = std::make_unique<OrvZuUIBase>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        EndToEndShownNotices shown(&platform->queue);
        ZuTvQualityController quality(context, nullptr, manager.get(), timers.get());
        quality.configureMonitor(60000, 30000, 10, 3);
        context->settingsFacade()->setTvQualityMonitoring(true);
        // The TV window's part while it is shown.
        quality.setNotificationEnabled(true);
        platform->tv->multicastUrls()->saveChannelQuality(
            OrvId(EndToEndQualityChannel), OrvSdpMulticastUrls::HighQuality,
            automatic ? OrvSdpMulticastUrls::AutomaticControl : OrvSdpMulticastUrls::ManualControl);
        OrvRegistry::instance()->setValue(QStringLiteral("lastChannel"), EndToEndQualityChannel);
        setEndToEndCounters(0, 0, 0);
        const int mark = playMark();

        wakeUp();
        sdkStarted();
        QCOMPARE(playedSince(mark), QStringList{played.first()});
        RecordingPlaybackTimer *first = timer(*timers, "firstMeasurement");
        RecordingPlaybackTimer *periodic = timer(*timers, "periodicMeasurement");
        QVERIFY(first && periodic);
        QVERIFY(first->isActive());
        // 900 frames with 100 data and 100 decoding errors per period.
        setEndToEndCounters(900, 100, 100);
        QVERIFY(first->fire());
        if (!automatic) {
            setEndToEndCounters(1800, 200, 200);
            QVERIFY(periodic->fire());
        }

        QCOMPARE(playedSince(mark), played);
        int notices = 0;
        for (const OrvNotification *queued : std::as_const(platform->queue.queue))
            notices += queued->id() == QLatin1String("BadQualityNotification") ? 1 : 0;
        QCOMPARE(notices, notice ? 1 : 0);
        QCOMPARE(int(platform->tv->multicastUrls()->channelQuality(OrvId(EndToEndQualityChannel))),
                 int(automatic ? OrvSdpMulticastUrls::LowQuality : OrvSdpMulticastUrls::HighQuality));
    }

    // A movie through the facade into the playback window: the SDK's
    // subtitle line in the overlay, the bar's elapsed time following the
    // SDK's position.
    void movieInThePlaybackWindow()
    {
        PlaybackStandIns::Parts parts;
        OrvZuVideoPlaybackWindow::Sources sources;
        sources.manager = manager.get();
        sources.timers = timers.get();
        sources.parts = &parts;
        QWidget screen;
        screen.resize(1280, 720);
        auto *playback = new OrvZuVideoPlaybackWindow(nullptr, &screen, sources);
        playback->setGeometry(screen.rect());
        playback->setSubtitleProcessingEnabled(true);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        EndToEndVodSource vod;
        Zu::VodPreviewController vodPreview(context, manager.get());
        facade->setVodPreviewController(&vodPreview);

        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 0.0);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 5400.0);
        // The movie carries one subtitle track, switched on.
        DraloSdk::TrackInfo subtitleTrack;
        subtitleTrack.pid = 401;
        subtitleTrack.language = QStringLiteral("rus");
        subtitleTrack.codecType = 0x3000;
        DraloSdk::TestControl::setTracks({}, {{subtitleTrack.pid, subtitleTrack}}, {});
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), 401);
        const int mark = playMark();
        const OrvDataStorageItem movie = record({{QStringLiteral("id"), 700}, {QStringLiteral("name"), QStringLiteral("Film")},
                                                 {QStringLiteral("al"), QStringLiteral("0")},
                                                 {QStringLiteral("packages"), QStringLiteral("1")}});
        QVERIFY(facade->playMovie(movie, Sdp::Vod::Asset::Builder().id(1).filename("film.ts").build(), 0));
        const QStringList played = playedSince(mark);
        QCOMPARE(played.size(), 1);
        QVERIFY2(played.first().endsWith(QLatin1String("film.ts")), qPrintable(played.first()));
        sdkStarted();
        playback->setMode(OrvZuVideoPlaybackWindow::Mode_Player);
        OrvZuPlayerWidget *bar = playback->playerWidget();
        QTRY_VERIFY(bar->isVisible());

        for (const double position : {125.0, 3725.0}) {
            DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), position);
            playingTick();
            QCOMPARE(bar->currentTime(), QTime(0, 0).addSecs(int(position)).toString(QStringLiteral("h:mm:ss")));
            QCOMPARE(bar->endTime(), QStringLiteral("1:30:00"));
        }

        DraloSdk::Player::Subtitles line;
        line.kind = 1;
        line.text = QStringLiteral("Где ты был? Waiting for the last train.");
        DraloSdk::TestControl::setCurrentSubtitles(line);
        sdkEvent(11, 1);
        QCOMPARE(playback->subtitlesWidget()->subtitleText(), QStringLiteral("Где ты был? Waiting for the last train."));
        QVERIFY(playback->subtitlesWidget()->isVisible());
        QVERIFY(playback->subtitlesWidget()->textRect().isValid());
        DraloSdk::TestControl::setTracks({}, {}, {});
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), -1);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_PlaybackEndToEnd>(argc, argv);
}

#include "tst_playbackendtoend.moc"
