// Channels played live or time-shifted through the player manager, over the
// live-TV module and the profile engine on the simulator and the SDK player
// in the in-memory SDK, on frozen application time.

#include "playbackplatform.h"
#include "playbacktestrig.h"

#include "orvlogcapture.h"
#include "playback/orvpauselivemanager.h"
#include "playback/orvplayermanager.h"

#include <dralosdk/testcontrol.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace PlaybackTestRig;

class tst_OrvPauseLiveManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybackPlatform> platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;

    QString liveUrl(int channel) const { return platform->module->channelUrlForId(OrvId(channel)); }
    QString pauseLiveUrl(int channel) const { return platform->module->pauseLiveUrlForChannelId(OrvId(channel)); }
    static QString sdkUrl(const QString &url) { return OrvPlayer::urlToStr(OrvPlayer::strToUrl(url)); }
    static DraloSdk::Player::PlayArgs lastPlay() { return DraloSdk::TestControl::plays().last(); }

    // A saved position of the channel, seconds from now.
    void savePosition(int channel, const QString &action, int fromNow)
    {
        platform->engine->addMediaAction(QString::number(channel), unsigned(qint64(PlaybackPlatform::Now) + fromNow),
                                         QStringLiteral("CHANNEL"), Orv::mediaActionFromString(action));
    }

    // The channel plays live with its first picture shown.
    void playingLive(int channel)
    {
        manager->playLive(platform->channel(channel), false);
        sdkStarted();
        playingTick();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
    }

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        platform = std::make_unique<PlaybackPlatform>();
        QVERIFY(platform->start());
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        manager->setPauseLiveValidPosDuration(12 * 3600);
        manager->setPauseLiveTimeout(360 * 60);
        DraloSdk::TestControl::clearJournal();
    }

    void cleanup()
    {
        manager.reset();
        timers.reset();
        OrvPlayer::player()->stop();
        platform.reset();
    }

    // A channel of the line-up played through playTv reaches the SDK with
    // its address and plays after the first picture; watched live, it
    // forgets its time-shifted position on the platform.
    void endToEnd()
    {
        savePosition(42, QStringLiteral("PAUSE"), -600);
        QSignalSpy states(manager.get(), &OrvPlayerManager::stateChanged);
        manager->playLive(platform->channel(42), false);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        QCOMPARE(OrvPlayer::urlToStr(lastPlay().url), sdkUrl(liveUrl(42)));
        QVERIFY(!lastPlay().pauseLive);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::TvLive));
        QCOMPARE(manager->pauseLiveManager()->state(), int(OrvPauseLiveManager::StateLive));
        sdkStarted();
        playingTick();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        QCOMPARE(states.last().first().toInt(), int(OrvPlayerManager::Playing));
        QTRY_COMPARE(platform->removedPositions(), QStringList{"42 CHANNEL"});
        QVERIFY(platform->engine->mediaAction(QStringLiteral("42"), QStringLiteral("CHANNEL")).isEmpty());
    }

    // Where a channel starts, by its saved position.
    void savedPosition_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("savingOn");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("savedFromNow");
        QTest::addColumn<bool>("pauseLive");
        QTest::addColumn<double>("sdkPosition");
        QTest::addColumn<bool>("pausesAtFirstPicture");

        QTest::newRow("paused ten minutes ago") << 42 << true << "PAUSE" << -600 << true << -605.0 << true;
        QTest::newRow("played ten minutes ago") << 42 << true << "PLAY" << -600 << true << -605.0 << false;
        QTest::newRow("profile saves no positions") << 42 << false << "PAUSE" << -600 << false << 0.0 << false;
        QTest::newRow("nothing saved") << 42 << true << "" << 0 << false << 0.0 << false;
        // Saved by a box whose clock runs ahead.
        QTest::newRow("saved in the future") << 42 << true << "PAUSE" << 600 << false << 0.0 << false;
        QTest::newRow("older than the validity") << 42 << true << "PAUSE" << -13 * 3600 << false << 0.0 << false;
        QTest::newRow("before any programme") << 42 << true << "PAUSE" << -4 * 3600 << false << 0.0 << false;
        QTest::newRow("channel without pause-live") << 43 << true << "PAUSE" << -600 << false << 0.0 << false;
    }
    void savedPosition()
    {
        QFETCH(int, channel);
        QFETCH(bool, savingOn);
        QFETCH(QString, action);
        QFETCH(int, savedFromNow);
        QFETCH(bool, pauseLive);
        QFETCH(double, sdkPosition);
        QFETCH(bool, pausesAtFirstPicture);
        platform->profile->setSavePauseLivePositionEnabled(savingOn);
        if (!action.isEmpty())
            savePosition(channel, action, savedFromNow);
        QSignalSpy pausePlaying(manager.get(), &OrvPlayerManager::startedPausePlaying);

        manager->playChannelFromSavedPosition(platform->channel(channel));
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        const DraloSdk::Player::PlayArgs play = lastPlay();
        QCOMPARE(play.pauseLive, pauseLive);
        QCOMPARE(play.position, sdkPosition);
        QCOMPARE(OrvPlayer::urlToStr(play.url), sdkUrl(pauseLive ? pauseLiveUrl(channel) : liveUrl(channel)));
        QCOMPARE(manager->currentMediaType(), int(pauseLive ? OrvPlayerManager::PauseLive : OrvPlayerManager::TvLive));
        QCOMPARE(timer(*timers, "pauseLiveTimeout")->isActive(), pauseLive);
        if (pauseLive) {
            QCOMPARE(manager->duration(), float(PlaybackPlatform::Next - PlaybackPlatform::Start));
            QCOMPARE(manager->livePosition(), 1800.0f);
        }

        DraloSdk::TestControl::clearJournal();
        sdkStarted();
        DraloSdk::TestControl::emitFirstPictureDisplayed();
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setSpeed(0)")).size(), pausesAtFirstPicture ? 1 : 0);
        QCOMPARE(pausePlaying.size(), pauseLive ? 1 : 0);
    }

    void alreadyPlayingChannelIsKept()
    {
        playingLive(42);
        manager->playChannelFromSavedPosition(platform->channel(42));
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        // Resuming forces a new stream and never restores a pause.
        savePosition(42, QStringLiteral("PAUSE"), -600);
        manager->resumeChannel(platform->channel(42));
        QCOMPARE(DraloSdk::TestControl::plays().size(), 2);
        QCOMPARE(lastPlay().position, -605.0);
        sdkStarted();
        DraloSdk::TestControl::emitFirstPictureDisplayed();
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("setSpeed(0)")).isEmpty());
    }

    void playFromTime_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("fromNow");
        QTest::addColumn<bool>("played");
        QTest::newRow("ten minutes ago") << 42 << -600 << true;
        QTest::newRow("now") << 42 << 0 << false;
        QTest::newRow("in the future") << 42 << 600 << false;
        QTest::newRow("too old") << 42 << -13 * 3600 << false;
        QTest::newRow("no pause-live") << 43 << -600 << false;
    }
    void playFromTime()
    {
        QFETCH(int, channel);
        QFETCH(int, fromNow);
        QFETCH(bool, played);
        QCOMPARE(manager->playChannelFromTime(platform->channel(channel), unsigned(qint64(PlaybackPlatform::Now) + fromNow)),
                 played);
        QCOMPARE(DraloSdk::TestControl::plays().size(), played ? 1 : 0);
        if (played) {
            QCOMPARE(lastPlay().position, double(fromNow - 5));
            QVERIFY(lastPlay().pauseLive);
        }
    }

    // The stream address carries a user and a token: the log shows
    // neither.
    void addressesAreLoggedWithoutUserInfo()
    {
        QVERIFY(pauseLiveUrl(42).contains(QLatin1String("s3cret")));
        OrvLogCapture log(OrvLog::Info);
        QVERIFY(manager->playChannelFromTime(platform->channel(42), PlaybackPlatform::Now - 600));
        QVERIFY(log.contains(QStringLiteral("Play PauseLive for channel")));
        QVERIFY(!log.contains(QStringLiteral("s3cret")));
        QVERIFY(!log.contains(QStringLiteral("viewer")));
        QVERIFY(log.contains(QStringLiteral("10.1.2.3:554/tstv/ch42.ts")));
    }

    // From a programme's start, or from the start of the window of the
    // programme that plays (one hour) when it began before.
    void programFromStart()
    {
        QSignalSpy beginTimes(manager.get(), &OrvPlayerManager::newBeginTime);
        const OrvDataStorageItem running = platform->programmeForId(5001);
        QVERIFY(!running.isEmpty());
        manager->playProgramFromStart(running);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        QCOMPARE(lastPlay().position, -1800.0);
        QVERIFY(lastPlay().pauseLive);
        QCOMPARE(beginTimes.last().first().toDateTime(), platform->module->beginTimeForProgram(running));
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::PauseLive));

        // The same channel's stream moves back.
        DraloSdk::TestControl::clearJournal();
        manager->playProgramFromStart(platform->programmeForId(5000));
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setPosition")), QStringList{"setPosition(-3600)"});
        QCOMPARE(manager->pauseLiveValidPosDuration(), 3600);
    }

    // Pausing live television switches to the pause-live stream without a
    // state change and pauses at its first picture; the time-out, the end
    // of the stream and stop() bring back live.
    void pauseAndBackToLive_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("time-out") << "timeout";
        QTest::newRow("end of stream") << "eof";
        QTest::newRow("error") << "error";
        QTest::newRow("stop") << "stop";
    }
    void pauseAndBackToLive()
    {
        QFETCH(QString, how);
        playingLive(42);
        QSignalSpy states(manager.get(), &OrvPlayerManager::stateChanged);
        manager->pause();
        QCOMPARE(states.size(), 0);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 2);
        QCOMPARE(OrvPlayer::urlToStr(lastPlay().url), sdkUrl(pauseLiveUrl(42)));
        QVERIFY(lastPlay().freezeVideo && lastPlay().pauseLive);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::PauseLive));
        RecordingPlaybackTimer *timeout = timer(*timers, "pauseLiveTimeout");
        QCOMPARE(timeout->starts, QList<int>{360 * 60 * 1000});
        DraloSdk::TestControl::clearJournal();
        DraloSdk::TestControl::emitFirstPictureDisplayed();
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setSpeed(0)")).size(), 1);

        if (how == QLatin1String("timeout"))
            QVERIFY(timeout->fire());
        else if (how == QLatin1String("eof"))
            sdkEvent(12, 0, pauseLiveUrl(42));
        else if (how == QLatin1String("error"))
            sdkEvent(0, 2);
        else
            manager->stop();
        QCOMPARE(DraloSdk::TestControl::plays().size(), 3);
        QCOMPARE(OrvPlayer::urlToStr(lastPlay().url), sdkUrl(liveUrl(42)));
        QVERIFY(lastPlay().freezeVideo);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::TvLive));
        QVERIFY(!timeout->isActive());
        // Live already: stop() does nothing.
        manager->stop();
        QCOMPARE(DraloSdk::TestControl::plays().size(), 3);
    }

    // A time-out beyond what a timer holds waits as long as it can instead
    // of wrapping into a negative or short time.
    void longPauseLiveTimeout_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("interval");
        QTest::newRow("a day") << 86400 << 86400 * 1000;
        QTest::newRow("a hundred days") << 8640000 << std::numeric_limits<int>::max();
        QTest::newRow("largest int") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max();
    }
    void longPauseLiveTimeout()
    {
        QFETCH(int, seconds);
        QFETCH(int, interval);
        manager->setPauseLiveTimeout(seconds);
        playingLive(42);
        manager->pause();
        RecordingPlaybackTimer *timeout = timer(*timers, "pauseLiveTimeout");
        QCOMPARE(timeout->starts, QList<int>{interval});
        QVERIFY(timeout->isActive());
    }

    // Stepping forward while time-shifted stops at the live point, and
    // releasing there returns to live instead of seeking.
    void steppingForwardReachesLive()
    {
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), -20.0);
        QVERIFY(manager->playChannelFromTime(platform->channel(42), PlaybackPlatform::Now - 25));
        // The screens tell the programme that plays.
        manager->setCurrentProgramTime(QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Start),
                                       QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Next));
        sdkStarted();
        playingTick();
        QSignalSpy progress(manager.get(), &OrvPlayerManager::mediaProgressChanged);
        RecordingPlaybackTimer *step = timer(*timers, "step");
        manager->forward(OrvPlayerManager::StepRewind);
        manager->forward(OrvPlayerManager::StepRewind);
        QVERIFY(timer(*timers, "firstStep")->fire());
        for (int i = 0; i < 10; ++i) {
            manager->forward(OrvPlayerManager::StepRewind);
            manager->forward(OrvPlayerManager::StepRewind);
            QVERIFY(step->fire());
        }
        // The live point is the programme position of now.
        QCOMPARE(progress.last().at(0).toFloat(), 1800.0f);
        DraloSdk::TestControl::clearJournal();
        QVERIFY(timer(*timers, "stepFinish")->fire());
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("setPosition")).isEmpty());
        QCOMPARE(DraloSdk::TestControl::plays().size(), 2);
        QCOMPARE(OrvPlayer::urlToStr(lastPlay().url), sdkUrl(liveUrl(42)));
    }

    // Winding fast forward to within a second of the live point returns to
    // live.
    void fastForwardReachesLive()
    {
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), -60.0);
        QVERIFY(manager->playChannelFromTime(platform->channel(42), PlaybackPlatform::Now - 65));
        // The screens tell the programme that plays.
        manager->setCurrentProgramTime(QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Start),
                                       QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Next));
        sdkStarted();
        playingTick();
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("speed"), 4);
        sdkEvent(7, 4);
        QVERIFY(timer(*timers, "rewindProgress")->fire());
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), -0.5);
        QVERIFY(timer(*timers, "rewindProgress")->fire());
        QCOMPARE(DraloSdk::TestControl::plays().size(), 2);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::TvLive));
    }

    // Paused or winding back beyond the channel's window, playback goes
    // on, and a longer window is offered when the account's is shorter
    // than the configured one.
    void beyondTheWindow()
    {
        manager->playProgramFromStart(platform->programmeForId(5001));
        QCOMPARE(manager->pauseLiveValidPosDuration(), 3600);
        sdkStarted();
        playingTick();
        QSignalSpy subscribe(manager.get(), &OrvPlayerManager::needSubscribePauseLive);
        sdkEvent(7, 0);
        DraloSdk::TestControl::clearJournal();
        playingTick();
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("setSpeed")).isEmpty());
        QCOMPARE(subscribe.size(), 0);
        // The screens move to the programme before, which began three
        // hours ago.
        manager->setCurrentProgramTime(QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Start - 7200),
                                       QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Start));
        playingTick();
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setSpeed")), QStringList{"setSpeed(1)"});
        QCOMPARE(subscribe.size(), 1);
    }

    // Without a configured time-out pause-live stays.
    void noTimeout()
    {
        manager->setPauseLiveTimeout(0);
        playingLive(42);
        manager->pause();
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::PauseLive));
        QVERIFY(!timer(*timers, "pauseLiveTimeout")->isActive());
    }

    // Enabled again with EnableResume, the channel that played comes back.
    void resumeAfterDisabling()
    {
        playingLive(42);
        manager->setEnabled(false, OrvPlayerManager::EnableResume);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).size(), 1);
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 2);
        QCOMPARE(OrvPlayer::urlToStr(lastPlay().url), sdkUrl(liveUrl(42)));
    }

    // Records without a channel id play nothing.
    void recordsWithoutChannel()
    {
        const OrvDataStorageItem empty = record(QVariantMap{{QStringLiteral("bcname"), QStringLiteral("Nameless")}});
        manager->playLive(empty, true);
        manager->playChannelFromSavedPosition(empty);
        QVERIFY(!manager->playChannelFromTime(empty, PlaybackPlatform::Now - 600));
        manager->playProgramFromStart(empty);
        manager->resumeChannel(OrvDataStorageItem());
        QVERIFY(DraloSdk::TestControl::plays().isEmpty());
    }

    // Stepping back into a programme that began before the window ends the
    // step at once: one second after that programme's end, with an offer
    // of a longer window.
    void steppingBackBeforeTheWindow()
    {
        manager->playProgramFromStart(platform->programmeForId(5001));
        sdkStarted();
        playingTick();
        manager->setCurrentProgramTime(QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Start - 7200),
                                       QDateTime::fromSecsSinceEpoch(PlaybackPlatform::Start));
        QSignalSpy subscribe(manager.get(), &OrvPlayerManager::needSubscribePauseLive);
        QSignalSpy finished(manager.get(), &OrvPlayerManager::stepRewindFinished);
        DraloSdk::TestControl::clearJournal();
        manager->backward(OrvPlayerManager::StepRewind);
        QVERIFY(timer(*timers, "firstStep")->fire());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(subscribe.size(), 1);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setPosition")), QStringList{"setPosition(-1799)"});
        QVERIFY(!timer(*timers, "stepFinish")->isActive());
    }

    // A channel asked for while a film plays replaces the film: from its
    // saved pause when the channel has a pause-live address, live when it
    // has none (the capability without an address for the box's protocols)
    // or no pause-live at all.
    void channelAfterFilm_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("protocols");
        QTest::addColumn<bool>("restored");
        QTest::newRow("pause-live address") << 42 << QStringList{"rtsp"} << true;
        QTest::newRow("pause-live without an address") << 42 << QStringList{"http"} << false;
        QTest::newRow("no pause-live") << 43 << QStringList{"rtsp"} << false;
    }
    void channelAfterFilm()
    {
        QFETCH(int, channel);
        QFETCH(QStringList, protocols);
        QFETCH(bool, restored);
        platform->module->setProtocols(protocols);
        playingLive(channel);
        savePosition(channel, QStringLiteral("PAUSE"), -600);
        const QString film = QStringLiteral("http://127.0.0.1/demo/streams/1.ts");
        manager->play(Orv::PlayArgs(film, OrvPlayerManager::VodMovie, record(QVariantMap{{QStringLiteral("id"), 7}})));
        sdkStarted();
        playingTick();
        const int plays = DraloSdk::TestControl::plays().size();

        manager->playChannelFromSavedPosition(platform->channel(channel));
        QCOMPARE(DraloSdk::TestControl::plays().size(), plays + 1);
        QCOMPARE(OrvPlayer::urlToStr(lastPlay().url), sdkUrl(restored ? pauseLiveUrl(channel) : liveUrl(channel)));
        QCOMPARE(manager->currentMediaType(), int(restored ? OrvPlayerManager::PauseLive : OrvPlayerManager::TvLive));
        QCOMPARE(manager->currentItem().isEmpty(), false);
    }

    // Disabled, every entry refuses.
    void disabledManagerRefuses()
    {
        manager->setEnabled(false, OrvPlayerManager::EnableStop);
        manager->playLive(platform->channel(42), true);
        manager->playChannelFromSavedPosition(platform->channel(42));
        QVERIFY(!manager->playChannelFromTime(platform->channel(42), PlaybackPlatform::Now - 600));
        manager->playProgramFromStart(platform->programmeForId(5001));
        manager->resumeChannel(platform->channel(42));
        QVERIFY(DraloSdk::TestControl::plays().isEmpty());
        QCOMPARE(manager->pauseLiveManager()->state(), int(OrvPauseLiveManager::StateIdle));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvPauseLiveManager>(argc, argv);
}

#include "tst_orvpauselivemanager.moc"
