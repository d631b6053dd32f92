// The player manager over the SDK player in the in-memory SDK: what a
// request hands the SDK, how the manager's state follows the player's
// events, the no-video check, enabling, CAS time-outs and zap statistics.

#include "playbacktestrig.h"

#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvcallback.h"
#include "player/orvvideoinfo.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayermanageraccess.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QScopeGuard>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

class ZapRecorder : public OrvStatisticsCollectorImpl
{
public:
    explicit ZapRecorder(QList<QDateTime> *starts) : m_starts(starts) { }
    void logMediaZapTime(const QDateTime &zapStart, QDateTime) override { *m_starts << zapStart; }

private:
    QList<QDateTime> *m_starts;
};

// The receiver of a marked position.
class MarkReceiver : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    void reached() { ++calls; }
};

class MediaTypeCounter : public IPlayerManagerCallback
{
public:
    void onCurrentMediaTypeChanged() override { ++calls; }
    int calls = 0;
};

const QString liveAddress = QStringLiteral("igmp://239.1.1.1:1234");
const QString movieAddress = QStringLiteral("http://vod.example/movie.mp4?token=a%20b&x=1");

QVariantMap fields(std::initializer_list<std::pair<QString, QVariant>> list)
{
    QVariantMap map;
    for (const auto &pair : list)
        map.insert(pair.first, pair.second);
    return map;
}

} // namespace

class tst_OrvPlayerManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    QList<QDateTime> zapStarts;

    RecordingPlaybackTimer *noVideoTimer() const { return timer(*timers, "noVideo"); }

    void playMovie(const QString &url = movieAddress)
    {
        manager->play(Orv::PlayArgs(url, OrvPlayerManager::VodMovie, record(fields({{"id", 777}}))));
    }

    static void raise(OrvPlayer::VideoEvent event, OrvPlayer::State state, const QString &url)
    {
        OrvVideoInfo info;
        info.videoEvent = event;
        info.state = state;
        info.url = OrvPlayer::strToUrl(url);
        Q_EMIT OrvPlayer::player()->gotExtendedVideoEvent(info);
    }

    // The movie plays at 100 s of 1000 s: a step is a hundredth of it, a
    // tenth of that at first.
    void playingMovieAt100()
    {
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 1000.0);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 100.0);
        playMovie();
        sdkStarted();
        playingTick();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
    }

private Q_SLOTS:
    void initTestCase() { OrvStatisticsCollector::instance()->addStatisticCollectorImpl(new ZapRecorder(&zapStarts)); }

    void init()
    {
        resetSdkPlayer();
        zapStarts.clear();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        DraloSdk::TestControl::clearJournal();
    }

    void cleanup()
    {
        manager.reset();
        timers.reset();
        OrvPlayer::player()->stop();
        orv_unfreezeTime();
    }

    void contentTypes_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("contentType");
        const int expected[] = {0, 2, 4, 9, 10, 7, 0, 1, 1, 12, 0, 13, 0, 0, 0};
        for (int type = 0; type < 15; ++type)
            QTest::addRow("type %d", type) << type << expected[type];
        QTest::newRow("below") << -1 << 0;
        QTest::newRow("above") << 15 << 0;
    }
    void contentTypes()
    {
        QFETCH(int, mediaType);
        QFETCH(int, contentType);
        QCOMPARE(Orv::contentTypeForMediaType(mediaType), contentType);
    }

    void argumentTypes()
    {
        const Orv::PlayArgs plain(movieAddress, OrvPlayerManager::VodMovie, OrvDataStorageItem());
        QVERIFY(!plain.hasOffset);
        QCOMPARE(plain.offset, 0.0f);
        const Orv::PlayArgs atZero(movieAddress, OrvPlayerManager::VodMovie, OrvDataStorageItem(), 0);
        QVERIFY(atZero.hasOffset);

        Orv::PlayArgs args(movieAddress, OrvPlayerManager::Radio, OrvDataStorageItem(), 5);
        args.extraText = QStringLiteral("logo.png");
        args.premium = true;
        const Orv::InternalPlayArgs internal(args);
        QCOMPARE(internal.url, movieAddress);
        QCOMPARE(internal.mediaType, int(OrvPlayerManager::Radio));
        QVERIFY(internal.premium && internal.hasOffset);
        QCOMPARE(internal.offset, 5.0f);
        QVERIFY(internal.storeTvPosition);
        QVERIFY(!internal.freezeVideo && !internal.pauseAfterStart && !internal.forceNewStream && !internal.localPauseLive
                && !internal.restartAllowed);
        QVERIFY(!Orv::PlayResult().started);
        QVERIFY(!Orv::PlayResult::PlayRejected.started);
    }

    // What one request hands the SDK and the player.
    void playRequest_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<bool>("hasOffset");
        QTest::addColumn<bool>("freezeVideo");
        QTest::addColumn<bool>("localPauseLive");
        QTest::addColumn<double>("sdkPosition");
        QTest::addColumn<bool>("sdkPauseLive");
        QTest::addColumn<int>("sdkStartTimeout");
        QTest::addColumn<int>("sdkFlags");
        QTest::addColumn<int>("playOptions");
        QTest::addColumn<int>("channelId");
        QTest::addColumn<int>("sdpMediaId");
        QTest::addColumn<double>("durationHint");

        const QVariantMap crypted = fields({{"bcid", 12}, {"is_crypted", 1}});
        const QVariantMap clear = fields({{"bcid", 12}, {"is_crypted", 0}});
        QTest::newRow("live, encrypted") << 1 << liveAddress << crypted << false << false << false << 0.0 << false << 3000 << 0
                                         << 0 << 12 << 12 << -1.0;
        QTest::newRow("live, not encrypted")
            << 1 << liveAddress << clear << false << false << false << 0.0 << false << 3000 << 2 << 8 << 12 << 12 << -1.0;
        QTest::newRow("live, text flag") << 1 << liveAddress << fields({{"bcid", "12"}, {"is_crypted", "0"}}) << false << false
                                         << false << 0.0 << false << 3000 << 2 << 8 << 12 << 12 << -1.0;
        QTest::newRow("live, no flag") << 1 << liveAddress << fields({{"bcid", 12}}) << false << false << false << 0.0 << false
                                       << 3000 << 0 << 0 << 12 << 12 << -1.0;
        QTest::newRow("live, local pause-live, frozen")
            << 1 << liveAddress << crypted << false << true << true << 0.0 << true << 3000 << 0 << 0 << 12 << 12 << -1.0;
        // The live flag is no concern of a time-shifted channel; its
        // programme flag is absent and no channel module finds the channel.
        QTest::newRow("pause-live") << 5 << liveAddress << clear << true << false << false << -600.0 << true << 3000 << 0 << 0
                                    << 12 << 12 << -1.0;
        QTest::newRow("recording, not encrypted")
            << 3 << QStringLiteral("rtsp://nrec.example/rec/5") << fields({{"bcid", 3}, {"isDvrCrypted", 0}}) << false << false
            << false << 0.0 << false << 3000 << 2 << 8 << 3 << 3 << -1.0;
        QTest::newRow("looping channel file") << 6 << QStringLiteral("file:///media/hotel.ts") << fields({{"bcid", 40}}) << false
                                              << false << false << 0.0 << false << 3000 << 0 << 1 << 40 << 40 << -1.0;
        QTest::newRow("movie with offset") << 7 << movieAddress << fields({{"id", 777}, {"is_crypted", 0}, {"duration", 5400}})
                                           << true << false << false << 120.0 << false << 3000 << 0 << 0 << -1 << 777 << 5400.0;
        // A film the catalogue gives no length: the stream must tell it.
        QTest::newRow("movie without a length") << 7 << movieAddress << fields({{"id", 778}}) << false << false << false << 0.0
                                                << false << 3000 << 0 << 0 << -1 << 778 << -1.0;
        // Only a film's own length is a hint: a trailer is shorter.
        QTest::newRow("trailer") << 8 << movieAddress << fields({{"id", 777}, {"duration", 5400}}) << false << false << false
                                 << 0.0 << false << 3000 << 0 << 0 << -1 << -1 << -1.0;
        QTest::newRow("file, no start time-out") << 10 << QStringLiteral("file:///media/usb/clip.ts") << QVariantMap() << false
                                                 << false << false << 0.0 << false << 0 << 0 << 0 << -1 << -1 << -1.0;
        QTest::newRow("radio") << 14 << QStringLiteral("http://radio.example/live.mp3") << QVariantMap() << false << false
                               << false << 0.0 << false << 3000 << 0 << 0 << -1 << -1 << -1.0;
    }
    void playRequest()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, url);
        QFETCH(QVariantMap, item);
        QFETCH(bool, hasOffset);
        QFETCH(bool, freezeVideo);
        QFETCH(bool, localPauseLive);
        QFETCH(double, sdkPosition);
        QFETCH(bool, sdkPauseLive);
        QFETCH(int, sdkStartTimeout);
        QFETCH(int, sdkFlags);
        QFETCH(int, playOptions);
        QFETCH(int, channelId);
        QFETCH(int, sdpMediaId);
        QFETCH(double, durationHint);

        MediaTypeCounter callback;
        manager->setCallback(&callback);
        manager->setInjectorStartTimeout(3000);
        QSignalSpy states(manager.get(), &OrvPlayerManager::stateChanged);

        Orv::InternalPlayArgs args(url, record(item), mediaType);
        if (hasOffset)
            args.setOffset(float(sdkPosition));
        args.freezeVideo = freezeVideo;
        args.localPauseLive = localPauseLive;
        args.premium = true;
        QVERIFY(manager->play(args).started);

        const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
        QCOMPARE(plays.size(), 1);
        const DraloSdk::Player::PlayArgs &sdk = plays.first();
        QCOMPARE(OrvPlayer::urlToStr(sdk.url), OrvPlayer::urlToStr(OrvPlayer::strToUrl(url)));
        QCOMPARE(sdk.position, sdkPosition);
        QVERIFY(sdk.premium);
        QVERIFY(sdk.newHls);
        QCOMPARE(sdk.pauseLive, sdkPauseLive);
        QCOMPARE(sdk.freezeVideo, freezeVideo);
        QCOMPARE(sdk.startTimeout, sdkStartTimeout);
        QCOMPARE(sdk.flags, sdkFlags);

        const OrvPlayer::PlayExArguments &request = OrvPlayer::player()->playExArgs();
        QCOMPARE(int(request.playOptions), playOptions);
        QCOMPARE(int(request.channelId), channelId);
        QCOMPARE(int(request.sdpMediaId), sdpMediaId);
        QCOMPARE(request.durationHint, durationHint);
        if (Orv::contentTypeForMediaType(mediaType) != 0)
            QCOMPARE(request.contentType, Orv::contentTypeForMediaType(mediaType));

        QCOMPARE(manager->state(), int(OrvPlayerManager::Starting));
        QCOMPARE(states.size(), 1);
        QCOMPARE(manager->currentMediaType(), mediaType);
        QCOMPARE(manager->currentUrl(), OrvPlayer::player()->lastUrl());
        QCOMPARE(manager->localPLRecordingInProgress(), localPauseLive);
        QCOMPARE(manager->lastStopReason(), int(Orv::StopReasonNone));
        QCOMPARE(callback.calls, 1);
        const bool channel = mediaType == 1 || mediaType == 5 || mediaType == 6;
        QCOMPARE(manager->lastChannelId(), channel ? item.value(QStringLiteral("bcid")).toString() : QString());
    }

    // The public request is kept as it came, extra text included.
    void publicRequestIsKept()
    {
        Orv::PlayArgs args(movieAddress, OrvPlayerManager::Radio, OrvDataStorageItem());
        args.extraText = QStringLiteral("logo.png");
        manager->play(args);
        QCOMPARE(manager->currentArgs().extraText, QStringLiteral("logo.png"));
        QCOMPARE(manager->currentArgs().url, movieAddress);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
    }

    void sameMedia_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<bool>("restartAllowed");
        QTest::addColumn<bool>("stoppedFirst");
        QTest::addColumn<bool>("started");
        QTest::newRow("same movie while starting") << 7 << false << false << false;
        QTest::newRow("restart allowed") << 7 << true << false << true;
        QTest::newRow("looping channel file") << 6 << false << false << true;
        QTest::newRow("after a stop") << 7 << false << true << true;
    }
    void sameMedia()
    {
        QFETCH(int, mediaType);
        QFETCH(bool, restartAllowed);
        QFETCH(bool, stoppedFirst);
        QFETCH(bool, started);
        Orv::InternalPlayArgs args(movieAddress, record(fields({{"bcid", 4}})), mediaType);
        QVERIFY(manager->play(args).started);
        if (stoppedFirst)
            raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Stopped, movieAddress);
        args.restartAllowed = restartAllowed;
        QCOMPARE(manager->play(args).started, started);
        QCOMPARE(DraloSdk::TestControl::plays().size(), started ? 2 : 1);
    }

    // One address may serve several media: a request of another kind or
    // record on the playing address starts it.
    void otherMediaOnTheSameAddress_data()
    {
        QTest::addColumn<int>("firstType");
        QTest::addColumn<int>("firstId");
        QTest::addColumn<int>("secondType");
        QTest::addColumn<int>("secondId");
        QTest::addColumn<bool>("started");
        QTest::newRow("film after its trailer") << 8 << 777 << 7 << 777 << true;
        QTest::newRow("another film") << 7 << 777 << 7 << 778 << true;
        QTest::newRow("the same film") << 7 << 777 << 7 << 777 << false;
    }
    void otherMediaOnTheSameAddress()
    {
        QFETCH(int, firstType);
        QFETCH(int, firstId);
        QFETCH(int, secondType);
        QFETCH(int, secondId);
        QFETCH(bool, started);
        QVERIFY(manager->play(Orv::InternalPlayArgs(movieAddress, record(fields({{"id", firstId}})), firstType)).started);
        sdkStarted();
        playingTick();
        // The device reports the first one stopped while it starts the
        // second, with the one address both have.
        QMetaObject::invokeMethod(
            manager.get(), [] { raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Stopped, movieAddress); },
            Qt::QueuedConnection);
        QSignalSpy states(manager.get(), &OrvPlayerManager::stateChanged);
        QCOMPARE(manager->play(Orv::InternalPlayArgs(movieAddress, record(fields({{"id", secondId}})), secondType)).started,
                 started);
        QCoreApplication::sendPostedEvents(manager.get(), QEvent::MetaCall);
        QVERIFY(manager->state() != OrvPlayerManager::Stopped || !started);
        QCOMPARE(DraloSdk::TestControl::plays().size(), started ? 2 : 1);
        QCOMPARE(manager->currentMediaType(), secondType);
        QCOMPARE(manager->currentItem().valueAsInt("id"), secondId);
    }

    // Player events, one row a sequence "event/state" (a trailing "*" for
    // an event about another address), to the manager's state.
    void videoEvents_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("firstPlaying");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("stopReason");

        QTest::newRow("first playing") << 7 << QStringList{"5/1", "1/1"} << 2 << 1 << 0 << 0;
        QTest::newRow("playing events keep playing") << 7 << QStringList{"5/1", "1/1", "1/1"} << 2 << 1 << 0 << 0;
        QTest::newRow("stop of another address") << 7 << QStringList{"5/1", "1/1", "5/0*"} << 2 << 1 << 0 << 0;
        QTest::newRow("end of another address") << 7 << QStringList{"5/1", "1/1", "5/5*"} << 2 << 1 << 0 << 0;
        QTest::newRow("stop of this address") << 7 << QStringList{"5/1", "1/1", "5/0"} << 6 << 1 << 0 << 0;
        QTest::newRow("end of this address") << 7 << QStringList{"5/1", "1/1", "5/5"} << 6 << 1 << 0 << 1;
        QTest::newRow("end-of-stream event") << 7 << QStringList{"5/1", "1/1", "3/1"} << 2 << 1 << 0 << 1;
        QTest::newRow("paused") << 7 << QStringList{"5/1", "1/1", "5/4"} << 3 << 1 << 0 << 0;
        QTest::newRow("resumed after pause") << 7 << QStringList{"5/1", "1/1", "5/4", "5/1"} << 2 << 1 << 0 << 0;
        QTest::newRow("forward") << 7 << QStringList{"5/1", "1/1", "5/2"} << 5 << 1 << 0 << 0;
        QTest::newRow("backward, then playing") << 7 << QStringList{"5/1", "1/1", "5/3", "5/1"} << 2 << 1 << 0 << 0;
        QTest::newRow("no data, then playing") << 7 << QStringList{"5/1", "1/1", "5/7", "5/1"} << 2 << 1 << 0 << 0;
        QTest::newRow("unknown player state") << 7 << QStringList{"5/1", "1/1", "5/6"} << 2 << 1 << 0 << 0;
        QTest::newRow("playing again while playing") << 7 << QStringList{"5/1", "1/1", "5/1"} << 1 << 1 << 0 << 0;
        QTest::newRow("and its next playing event") << 7 << QStringList{"5/1", "1/1", "5/1", "1/1"} << 2 << 2 << 0 << 0;
        QTest::newRow("error while not playing") << 7 << QStringList{"5/1", "0/0"} << 6 << 0 << 1 << 0;
        QTest::newRow("not found") << 7 << QStringList{"8/0"} << 6 << 0 << 1 << 0;
        QTest::newRow("unknown events") << 7 << QStringList{"12/1", "13/1", "14/1", "99/1"} << 1 << 0 << 0 << 0;
        QTest::newRow("looping file end") << 6 << QStringList{"5/1", "1/1", "3/5"} << 2 << 1 << 0 << 0;
    }
    void videoEvents()
    {
        QFETCH(int, mediaType);
        QFETCH(QStringList, events);
        QFETCH(int, state);
        QFETCH(int, firstPlaying);
        QFETCH(int, errors);
        QFETCH(int, stopReason);

        manager->play(Orv::InternalPlayArgs(movieAddress, record(fields({{"bcid", 4}})), mediaType));
        QSignalSpy first(manager.get(), &OrvPlayerManager::firstPlayingReceived);
        QSignalSpy errorSpy(manager.get(), &OrvPlayerManager::stoppedBecauseOfError);
        DraloSdk::TestControl::clearJournal();
        for (QString event : events) {
            const bool other = event.endsWith(QLatin1Char('*'));
            event.remove(QLatin1Char('*'));
            const QStringList parts = event.split(QLatin1Char('/'));
            raise(OrvPlayer::VideoEvent(parts.at(0).toInt()), OrvPlayer::State(parts.at(1).toInt()),
                  other ? QStringLiteral("http://vod.example/other.mp4") : movieAddress);
        }
        QCOMPARE(manager->state(), state);
        QCOMPARE(first.size(), firstPlaying);
        QCOMPARE(errorSpy.size(), errors);
        QCOMPARE(manager->lastStopReason(), stopReason);
        if (mediaType == OrvPlayerManager::TvFileLoop)
            QVERIFY(DraloSdk::TestControl::journal().join(QLatin1Char(' ')).contains(QLatin1String("setPosition")));
    }

    // An error while the player still winds leaves the state, but drops
    // the waiting actions.
    void errorWhileWinding()
    {
        playMovie();
        sdkStarted();
        sdkEvent(7, 4);
        QCOMPARE(OrvPlayer::player()->state(), OrvPlayer::State_Forward);
        QCOMPARE(manager->state(), int(OrvPlayerManager::RewindingForward));
        QSignalSpy pausePlaying(manager.get(), &OrvPlayerManager::startedPausePlaying);
        QSignalSpy errorSpy(manager.get(), &OrvPlayerManager::stoppedBecauseOfError);
        manager->setDelayedAction(OrvPlayer::VideoPositionChanged, OrvPlayerManager::NotifyPausePlaying);
        sdkEvent(0, 2);
        QCOMPARE(manager->state(), int(OrvPlayerManager::RewindingForward));
        QCOMPARE(errorSpy.size(), 0);
        raise(OrvPlayer::VideoPositionChanged, OrvPlayer::State_Forward, movieAddress);
        QCOMPARE(pausePlaying.size(), 0);
    }

    void delayedActionRunsOnce()
    {
        playMovie();
        QSignalSpy pausePlaying(manager.get(), &OrvPlayerManager::startedPausePlaying);
        manager->setDelayedAction(OrvPlayer::VideoStateChanged, OrvPlayerManager::NotifyPausePlaying);
        raise(OrvPlayer::VideoPositionChanged, OrvPlayer::State_Playing, movieAddress);
        QCOMPARE(pausePlaying.size(), 0);
        raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Playing, movieAddress);
        raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Playing, movieAddress);
        QCOMPARE(pausePlaying.size(), 1);
    }

    void noVideo_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("configured");
        QTest::addColumn<QList<int>>("starts");
        QTest::newRow("movie, default") << 7 << -2 << QList<int>{8000};
        QTest::newRow("trailer, configured") << 8 << 5000 << QList<int>{5000};
        QTest::newRow("movie, check off") << 7 << 0 << QList<int>{};
        QTest::newRow("movie, negative is off") << 7 << -1 << QList<int>{};
        QTest::newRow("live channel, no check") << 1 << -2 << QList<int>{};
    }
    void noVideo()
    {
        QFETCH(int, mediaType);
        QFETCH(int, configured);
        QFETCH(QList<int>, starts);
        if (configured != -2)
            manager->setCheckVideoStreamTimeout(configured);
        manager->play(Orv::InternalPlayArgs(movieAddress, record(fields({{"bcid", 4}})), mediaType));
        QSignalSpy noVideoSpy(manager.get(), &OrvPlayerManager::noVideoStream);
        raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Playing, movieAddress);
        QCOMPARE(noVideoTimer()->starts, starts);
        QCOMPARE(noVideoTimer()->fire(), !starts.isEmpty());
        QCOMPARE(noVideoSpy.size(), starts.size());
        QCOMPARE(manager->state(), int(starts.isEmpty() ? OrvPlayerManager::Starting : OrvPlayerManager::Stopped));
    }

    // A picture in time stops the check.
    void noVideoCheckEndsWithFirstPicture()
    {
        playMovie();
        raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Playing, movieAddress);
        QVERIFY(noVideoTimer()->isActive());
        raise(OrvPlayer::VideoPlaying, OrvPlayer::State_Playing, movieAddress);
        QVERIFY(!noVideoTimer()->isActive());
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
    }

    void enabling()
    {
        QSignalSpy states(manager.get(), &OrvPlayerManager::stateChanged);
        manager->setEnabled(true, OrvPlayerManager::EnableStop);
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());

        manager->setEnabled(false, OrvPlayerManager::EnableResume);
        QVERIFY(!manager->isEnabled());
        QVERIFY(!manager->play(Orv::InternalPlayArgs(movieAddress, OrvDataStorageItem(), 7)).started);
        manager->play(Orv::PlayArgs(movieAddress, 7, OrvDataStorageItem()));
        QVERIFY(DraloSdk::TestControl::plays().isEmpty());
        QCOMPARE(states.size(), 0);

        // Back with EnableStop: the media is stopped, not resumed.
        DraloSdk::TestControl::clearJournal();
        manager->setEnabled(true, OrvPlayerManager::EnableStop);
        QVERIFY(manager->isEnabled());
        QVERIFY(!DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());
        QVERIFY(manager->play(Orv::InternalPlayArgs(movieAddress, OrvDataStorageItem(), 7)).started);
    }

    void stopping()
    {
        manager->play(Orv::InternalPlayArgs(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive));
        DraloSdk::TestControl::clearJournal();
        manager->stop();
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());
        manager->stopMedia();
        QVERIFY(!DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());

        playMovie();
        DraloSdk::TestControl::clearJournal();
        manager->stop();
        QVERIFY(!DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());
    }

    void casTimeouts()
    {
        OrvRegistry *registry = OrvRegistry::instance();
        const QString key = QStringLiteral("injector.cas.stream_key_get_timeout_msec");
        QVERIFY(manager->setCasInjectorTimeOut(OrvPlayerManager::VodMovie, 15000));
        playMovie();
        QCOMPARE(registry->value(key, OrvRegistry::Memory).toInt(), 15000);
        manager->play(Orv::InternalPlayArgs(liveAddress, OrvDataStorageItem(), OrvPlayerManager::TvLive));
        QCOMPARE(registry->value(key, OrvRegistry::Memory).toInt(), 30000);
    }

    // The hourglass of an encrypted stream is held once per request and let
    // go by the keys, their failure, the next request, a stop, an error or
    // the CAS time-out; an answer without a question changes nothing.
    void casHourGlass_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("busy");
        QTest::newRow("keys come") << QStringList{"encrypted", "keys"} << false;
        QTest::newRow("keys fail") << QStringList{"encrypted", "no keys"} << false;
        QTest::newRow("waiting") << QStringList{"encrypted"} << true;
        QTest::newRow("asked twice, one answer") << QStringList{"encrypted", "encrypted", "keys"} << false;
        QTest::newRow("answer without a question") << QStringList{"keys", "no keys", "encrypted"} << true;
        QTest::newRow("next request") << QStringList{"encrypted", "play"} << false;
        QTest::newRow("next request asks again") << QStringList{"encrypted", "play", "encrypted"} << true;
        QTest::newRow("stop") << QStringList{"encrypted", "stop"} << false;
        QTest::newRow("stop media") << QStringList{"encrypted", "stopMedia"} << false;
        QTest::newRow("error") << QStringList{"encrypted", "error"} << false;
        QTest::newRow("stream stopped") << QStringList{"encrypted", "stopped"} << false;
        QTest::newRow("no answer in time") << QStringList{"encrypted", "timeout"} << false;
        QTest::newRow("late keys after the time-out") << QStringList{"encrypted", "timeout", "keys"} << false;
    }
    void casHourGlass()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, busy);
        QVERIFY(!orvApp->inHourGlassState());
        QSignalSpy changes(orvApp, &OrvApplication::hourGlassedStateChanged);
        playMovie();
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("encrypted"))
                raise(OrvPlayer::VideoCasStreamEncrypted, OrvPlayer::State_Playing, movieAddress);
            else if (step == QLatin1String("keys"))
                raise(OrvPlayer::VideoCasHasStreamKeys, OrvPlayer::State_Playing, movieAddress);
            else if (step == QLatin1String("no keys"))
                raise(OrvPlayer::VideoCasNoStreamKeys, OrvPlayer::State_Playing, movieAddress);
            else if (step == QLatin1String("play"))
                playMovie(movieAddress + QStringLiteral("&next"));
            else if (step == QLatin1String("stop"))
                manager->stop();
            else if (step == QLatin1String("stopMedia"))
                manager->stopMedia();
            else if (step == QLatin1String("error"))
                raise(OrvPlayer::VideoError, OrvPlayer::State_Stopped, movieAddress);
            else if (step == QLatin1String("stopped"))
                raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Stopped, movieAddress);
            else if (step == QLatin1String("timeout"))
                QVERIFY(timer(*timers, "casHourglass")->fire());
        }
        QCOMPARE(orvApp->inHourGlassState(), busy);
        // On and off in turn, never off without on.
        for (int i = 0; i < changes.size(); ++i)
            QCOMPARE(changes.at(i).at(0).toBool(), i % 2 == 0);
        // The manager lets go of what it holds when it goes.
        manager.reset();
        QVERIFY(!orvApp->inHourGlassState());
    }

    // Trick play over the host SDK as a device plays: fast-forward and
    // rewind take the device's speeds, the position moves with them, and the
    // speed events set the manager's state.
    void trickSpeedsOverTheDevice()
    {
        DraloSdk::TestControl::setScripted(false);
        DraloSdk::TestControl::freezeClock();
        const auto restore = qScopeGuard([] {
            OrvPlayer::player()->stop();
            DraloSdk::TestControl::unfreezeClock();
            DraloSdk::TestControl::setScripted(true);
        });
        const auto deliver = [] { QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall); };
        DraloSdk::Player::instance()->setDurationHint(3600);
        manager->play(Orv::PlayArgs(QStringLiteral("udp://239.0.0.9:1234"), OrvPlayerManager::VodMovie,
                                    record(fields({{"id", 777}})), 100));
        QCoreApplication::processEvents();
        DraloSdk::TestControl::advanceClock(300);
        QTRY_COMPARE(manager->state(), int(OrvPlayerManager::Playing));
        const float start = OrvPlayer::player()->position();

        manager->forward(OrvPlayerManager::SpeedRewind);
        deliver();
        QCOMPARE(manager->state(), int(OrvPlayerManager::RewindingForward));
        QCOMPARE(OrvPlayer::player()->speed(), 2);
        DraloSdk::TestControl::advanceClock(1000);
        QCOMPARE(OrvPlayer::player()->position(), start + 2);

        manager->resume();
        deliver();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        manager->backward(OrvPlayerManager::SpeedRewind);
        deliver();
        QCOMPARE(manager->state(), int(OrvPlayerManager::RewindingBackward));
        QCOMPARE(OrvPlayer::player()->speed(), -2);
        DraloSdk::TestControl::advanceClock(1000);
        QCOMPARE(OrvPlayer::player()->position(), start);
    }

    // Only a zap requested through playTv is measured, and only once.
    void zapStatistics()
    {
        Orv::InternalPlayArgs live(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive);
        QVERIFY(manager->playTv(live).started);
        QVERIFY(live.restartAllowed);
        DraloSdk::TestControl::emitContentZapped();
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QCOMPARE(zapStarts.size(), 1);
        DraloSdk::TestControl::emitContentZapped();
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QCOMPARE(zapStarts.size(), 1);

        playMovie();
        DraloSdk::TestControl::emitContentZapped();
        QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
        QCOMPARE(zapStarts.size(), 1);
    }

    // The playing channel is kept when only its kind changes.
    void playTvKeepsTheStream()
    {
        MediaTypeCounter callback;
        manager->setCallback(&callback);
        Orv::InternalPlayArgs live(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive);
        QVERIFY(manager->playTv(live).started);
        raise(OrvPlayer::VideoPlaying, OrvPlayer::State_Playing, liveAddress);
        QCOMPARE(callback.calls, 1);

        Orv::InternalPlayArgs shifted(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::PauseLive);
        shifted.setOffset(-30);
        QVERIFY(!manager->needPlayNewStream(shifted));
        QVERIFY(!manager->playTv(shifted).started);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        QCOMPARE(manager->currentMediaType(), int(OrvPlayerManager::PauseLive));
        QCOMPARE(callback.calls, 2);

        // A film between: the channel's request replaces it, even on the
        // channel's own address.
        QVERIFY(manager->play(Orv::InternalPlayArgs(movieAddress, record(fields({{"id", 777}})), OrvPlayerManager::VodMovie))
                    .started);
        QVERIFY(manager->needPlayNewStream(shifted));
        QVERIFY(manager->playTv(shifted).started);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 3);
        QCOMPARE(OrvPlayer::urlToStr(DraloSdk::TestControl::plays().last().url),
                 OrvPlayer::urlToStr(OrvPlayer::strToUrl(liveAddress)));

        Orv::InternalPlayArgs other(QString(), record(fields({{"bcid", 13}})), OrvPlayerManager::TvLive);
        QVERIFY(manager->needPlayNewStream(other));
        other.url = QStringLiteral("igmp://239.1.1.2:1234");
        QSignalSpy switched(manager.get(), &OrvPlayerManager::currentChannelSwitched);
        QVERIFY(manager->playTv(other).started);
        QCOMPARE(switched.size(), 1);
        QCOMPARE(manager->lastChannelId(), QStringLiteral("13"));
    }

    // Volume clamping, unmuting and the order of the signals.
    void volume_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("signalOrder");
        QTest::newRow("half") << 0.5f << false << "setVolumeLevel(0.5" << QStringList{"volume 0.5"};
        QTest::newRow("above 1") << 1.5f << false << "setVolumeLevel(1" << QStringList{"volume 1"};
        QTest::newRow("below 0") << -0.2f << false << "setVolumeLevel(0" << QStringList{"volume 0"};
        QTest::newRow("while muted") << 0.3f << true << "setVolumeLevel(0.3"
                                     << QStringList{"volume 0.3", "mute false", "volume 0.3"};
    }
    void volume()
    {
        QFETCH(float, level);
        QFETCH(bool, muted);
        QFETCH(QString, call);
        QFETCH(QStringList, signalOrder);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("isMuted"), muted);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("volumeLevel"), 0.7);
        QStringList order;
        connect(manager.get(), &OrvPlayerManager::volumeLevelChanged, this,
                [&order](qreal volume) { order << QStringLiteral("volume %1").arg(volume); });
        connect(manager.get(), &OrvPlayerManager::volumeMute, this,
                [&order](bool on) { order << QStringLiteral("mute %1").arg(on ? "true" : "false"); });
        manager->setVolumeLevel(level);
        QCOMPARE(order, signalOrder);
        const QStringList calls = DraloSdk::TestControl::journal().filter(QStringLiteral("setVolumeLevel("));
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().startsWith(call), qPrintable(calls.first()));
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("unmuteAudio")).size(), muted ? 1 : 0);
    }

    void toggleMute()
    {
        QStringList order;
        connect(manager.get(), &OrvPlayerManager::volumeLevelChanged, this,
                [&order](qreal volume) { order << QStringLiteral("volume %1").arg(volume); });
        connect(manager.get(), &OrvPlayerManager::volumeMute, this,
                [&order](bool on) { order << QStringLiteral("mute %1").arg(on ? "true" : "false"); });
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("isMuted"), false);
        manager->toggleMute();
        QCOMPARE(order, (QStringList{"mute true", "volume 0"}));
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("muteAudio")).size(), 1);
    }

    // The view the shell and the viewing budgets have of the manager.
    void access()
    {
        OrvPlayerManagerAccess access(manager.get());
        QVERIFY(access.isStopped());
        QCOMPARE(access.state(), int(OrvProfilePlayerState::Stopped));
        QCOMPARE(access.lastChannelId(), 0);
        access.setInjectorStartTimeout(-5);
        manager->play(Orv::InternalPlayArgs(movieAddress, OrvDataStorageItem(), OrvPlayerManager::VodMovie));
        QCOMPARE(DraloSdk::TestControl::plays().last().startTimeout, 0);
        access.setInjectorStartTimeout(2500);
        manager->play(Orv::InternalPlayArgs(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive));
        QCOMPARE(DraloSdk::TestControl::plays().last().startTimeout, 2500);
        QCOMPARE(access.lastChannelId(), 12);
        QCOMPARE(access.state(), int(OrvProfilePlayerState::Playing));
        QVERIFY(access.isBTV() && !access.isVodOrTrailer());
        raise(OrvPlayer::VideoStateChanged, OrvPlayer::State_Paused, liveAddress);
        QCOMPARE(access.state(), int(OrvProfilePlayerState::Paused));
        access.stopMedia();
        QVERIFY(!DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).isEmpty());
    }

    // One short press steps once 80 ms later and seeks 800 ms after it.
    void stepRewindShortPress()
    {
        playingMovieAt100();
        QSignalSpy started(manager.get(), &OrvPlayerManager::stepRewindStarted);
        QSignalSpy finished(manager.get(), &OrvPlayerManager::stepRewindFinished);
        QSignalSpy progress(manager.get(), &OrvPlayerManager::mediaProgressChanged);
        DraloSdk::TestControl::clearJournal();
        manager->forward(OrvPlayerManager::StepRewind);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().first().value<OrvPlayerManager::Direction>(), OrvPlayerManager::Forward);
        QCOMPARE(timer(*timers, "firstStep")->starts, QList<int>{80});
        QCOMPARE(timer(*timers, "stepFinish")->starts, QList<int>{800});
        QVERIFY(timer(*timers, "firstStep")->fire());
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().first().toFloat(), 101.0f);
        QVERIFY(timer(*timers, "step")->fire());
        QCOMPARE(progress.size(), 1);
        // No playing event reports the player's own position meanwhile.
        playingTick();
        QCOMPARE(progress.size(), 1);
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("setPosition")).isEmpty());
        QVERIFY(timer(*timers, "stepFinish")->fire());
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setPosition")), QStringList{"setPosition(101)"});
        QCOMPARE(finished.size(), 1);
        QCOMPARE(started.size(), 1);
    }

    // A held key: the steps come faster down to 5 ms and grow to ten times
    // the first one.
    void stepRewindHeldKey()
    {
        playingMovieAt100();
        QSignalSpy progress(manager.get(), &OrvPlayerManager::mediaProgressChanged);
        RecordingPlaybackTimer *step = timer(*timers, "step");
        manager->forward(OrvPlayerManager::StepRewind);
        manager->forward(OrvPlayerManager::StepRewind);
        QVERIFY(timer(*timers, "firstStep")->fire());
        QVERIFY(step->fire());
        QCOMPARE(progress.size(), 0);
        for (int i = 0; i < 12; ++i) {
            manager->forward(OrvPlayerManager::StepRewind);
            manager->forward(OrvPlayerManager::StepRewind);
            QVERIFY(step->fire());
        }
        QCOMPARE(step->starts, (QList<int>{500, 500, 500, 125, 55, 31, 20, 13, 10, 7, 6, 5, 5}));
        QList<float> moves;
        float last = 100;
        for (const QList<QVariant> &args : std::as_const(progress)) {
            moves << args.first().toFloat() - last;
            last = args.first().toFloat();
        }
        QCOMPARE(moves.size(), 12);
        QCOMPARE(moves.first(), 1.0f);
        QCOMPARE(moves.last(), 10.0f);
        // Backward turns the direction and starts again from the target.
        QSignalSpy started(manager.get(), &OrvPlayerManager::stepRewindStarted);
        manager->backward(OrvPlayerManager::StepRewind);
        QCOMPARE(started.size(), 1);
        QCOMPARE(manager->rewindDirection(), int(OrvPlayerManager::Backward));
    }

    // Stepping never leaves the movie.
    void stepRewindStopsAtTheEnds_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("seek");
        QTest::newRow("end") << 999.5 << true << "setPosition(1000)";
        QTest::newRow("start") << 0.5 << false << "setPosition(0)";
    }
    void stepRewindStopsAtTheEnds()
    {
        QFETCH(double, position);
        QFETCH(bool, forward);
        QFETCH(QString, seek);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 1000.0);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), position);
        playMovie();
        sdkStarted();
        playingTick();
        DraloSdk::TestControl::clearJournal();
        if (forward)
            manager->forward(OrvPlayerManager::StepRewind);
        else
            manager->backward(OrvPlayerManager::StepRewind);
        QVERIFY(timer(*timers, "firstStep")->fire());
        QVERIFY(timer(*timers, "stepFinish")->fire());
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setPosition")), QStringList{seek});
    }

    // A marked position calls back once, again only after playback went
    // back below it; a new request forgets it.
    void markedPosition()
    {
        MarkReceiver receiver;
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 10.0);
        playMovie();
        sdkStarted();
        manager->markPosition(50, OrvCallback(&receiver, "reached"));
        for (double position : {40.0, 55.0, 60.0, 30.0, 52.0}) {
            DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), position);
            playingTick();
        }
        QCOMPARE(receiver.calls, 2);
        playMovie(QStringLiteral("http://vod.example/next.mp4"));
        sdkStarted();
        playingTick();
        QCOMPARE(receiver.calls, 2);
    }

    // Live, the position is the time since the programme began plus the
    // live lag, whatever the player reports.
    void livePosition()
    {
        const QDateTime now(QDate(2026, 5, 1), QTime(12, 0));
        orv_freezeTime(now);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 7.0);
        manager->play(Orv::InternalPlayArgs(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive));
        QSignalSpy begins(manager.get(), &OrvPlayerManager::newBeginTime);
        manager->setCurrentProgramTime(now.addSecs(-600), now.addSecs(1200));
        QCOMPARE(begins.size(), 1);
        QCOMPARE(manager->position(), 600.0f);
        QCOMPARE(manager->duration(), 1800.0f);
        QCOMPARE(manager->livePosition(), -1.0f);
        orv_stepFrozenTime(30000);
        QCOMPARE(manager->position(), 630.0f);
        // Live television winds nowhere forward.
        DraloSdk::TestControl::clearJournal();
        manager->forward(OrvPlayerManager::StepRewind);
        QVERIFY(!timer(*timers, "firstStep")->isActive());
    }

    // Progress while paused and while winding comes from the timers, in
    // the programme's terms; winding back over the programme's begin asks
    // for the previous one.
    void progressTimers()
    {
        const QDateTime now(QDate(2026, 5, 1), QTime(12, 0));
        orv_freezeTime(now);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), -300.0);
        Orv::InternalPlayArgs shifted(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::PauseLive);
        shifted.setOffset(-300);
        manager->play(shifted);
        manager->setCurrentProgramTime(now.addSecs(-1800), now.addSecs(1800));
        sdkStarted();
        playingTick();
        RecordingPlaybackTimer *paused = timer(*timers, "pausedProgress");
        RecordingPlaybackTimer *winding = timer(*timers, "rewindProgress");
        QSignalSpy progress(manager.get(), &OrvPlayerManager::mediaProgressChanged);
        QSignalSpy previous(manager.get(), &OrvPlayerManager::switchToPreviousProgram);

        sdkEvent(7, 0);
        QCOMPARE(manager->state(), int(OrvPlayerManager::Paused));
        QCOMPARE(paused->starts, QList<int>{1000});
        QVERIFY(!winding->isActive());
        QVERIFY(paused->fire());
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.first().at(0).toFloat(), 1500.0f);
        QCOMPARE(progress.first().at(1).toFloat(), 3600.0f);
        QCOMPARE(progress.first().at(2).toFloat(), 1800.0f);

        sdkEvent(7, -4);
        QCOMPARE(manager->state(), int(OrvPlayerManager::RewindingBackward));
        QCOMPARE(winding->starts, QList<int>{40});
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("speed"), -4);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), -2000.0);
        QVERIFY(winding->fire());
        QCOMPARE(progress.last().at(0).toFloat(), 0.0f);
        QCOMPARE(previous.size(), 1);
        QCOMPARE(previous.first().first().toDateTime(), now.addSecs(-1800));

        sdkEvent(7, 1);
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        QVERIFY(!winding->isActive());
        QVERIFY(!paused->isActive());
    }

    // The teletext page shown stays across a zap; hidden, it is not sent.
    void teletext()
    {
        manager->setCurrentTeletextIndex(0x1A4);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setTeletextPage")), QStringList{"setTeletextPage(1,164)"});
        DraloSdk::TestControl::clearJournal();
        manager->play(Orv::InternalPlayArgs(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive));
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setTeletextPage")).last(),
                 QStringLiteral("setTeletextPage(1,164)"));
        manager->hideTeletext();
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setTeletextPage")).last(),
                 QStringLiteral("setTeletextPage(255,255)"));
        DraloSdk::TestControl::clearJournal();
        manager->play(Orv::InternalPlayArgs(QStringLiteral("igmp://239.1.1.2:1234"), record(fields({{"bcid", 13}})),
                                            OrvPlayerManager::TvLive));
        QVERIFY(DraloSdk::TestControl::journal().filter(QStringLiteral("setTeletextPage(1,164)")).isEmpty());
    }

    // Subtitles shown or hidden by track, and the zoom each request takes.
    void subtitlesAndZoom()
    {
        manager->setSubtitlesTrack(0x55);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("subtitles"), Qt::CaseInsensitive),
                 (QStringList{"subtitlesShow()", "setSubtitlesTrack(85)"}));
        DraloSdk::TestControl::clearJournal();
        manager->hideSubtitles();
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("subtitles"), Qt::CaseInsensitive), QStringList{"subtitlesHide()"});
        QVERIFY(!manager->hasSubtitles());

        manager->setZoomRatio(0.75f);
        playMovie();
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("CombinedAspectFactor")).last(),
                 QStringLiteral("setCombinedAspectFactor(0.75)"));
        manager->resetZoomRatio();
        playMovie(QStringLiteral("http://vod.example/next.mp4"));
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("CombinedAspectFactor")).last(),
                 QStringLiteral("setCombinedAspectFactor(0.5)"));
    }

    // Before any channel the last one is the registry's; replaying the
    // same channel is no switch.
    void lastChannel()
    {
        QCOMPARE(manager->lastChannelId(), QString());
        OrvRegistry::instance()->setValue(QStringLiteral("lastChannel"), 77);
        QCOMPARE(manager->lastChannelId(), QStringLiteral("77"));
        OrvRegistry::instance()->remove(QStringLiteral("lastChannel"));
        QSignalSpy switched(manager.get(), &OrvPlayerManager::currentChannelSwitched);
        Orv::InternalPlayArgs live(liveAddress, record(fields({{"bcid", 12}})), OrvPlayerManager::TvLive);
        live.restartAllowed = true;
        manager->play(live);
        manager->play(live);
        QCOMPARE(switched.size(), 1);
        QCOMPARE(manager->lastChannelUrl(), liveAddress);
    }

    // Removing the disk or the flash drive stops what plays from it.
    void storageRemoval_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("removal");
        QTest::addColumn<bool>("stops");
        QTest::newRow("file, flash drive") << 10 << "flash" << true;
        QTest::newRow("local recording, flash drive") << 4 << "flash" << false;
        QTest::newRow("local recording, hard disk") << 4 << "sda" << true;
        QTest::newRow("file, hard disk") << 10 << "sda" << true;
        QTest::newRow("file, another disk") << 10 << "sdb" << false;
        QTest::newRow("movie, hard disk") << 7 << "sda" << false;
    }
    void storageRemoval()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, removal);
        QFETCH(bool, stops);
        manager->play(Orv::InternalPlayArgs(QStringLiteral("file:///media/usb/clip.ts"), OrvDataStorageItem(), mediaType));
        DraloSdk::TestControl::clearJournal();
        if (removal == QLatin1String("flash")) {
            Q_EMIT Helpers::deviceManager()->deviceDisconnected(QStringLiteral("sdc1"));
        } else {
            Q_EMIT Helpers::storageController()->operationAboutToBeStarted(removal, 1);
        }
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).size(), stops ? 1 : 0);
    }

    // A channel played through playTv reaches the SDK, and the manager
    // reports playing after the first picture.
    void endToEnd()
    {
        QSignalSpy states(manager.get(), &OrvPlayerManager::stateChanged);
        Orv::InternalPlayArgs live(liveAddress, record(fields({{"bcid", 12}, {"is_crypted", 1}})), OrvPlayerManager::TvLive);
        QVERIFY(manager->playTv(live).started);
        QCOMPARE(DraloSdk::TestControl::plays().size(), 1);
        QCOMPARE(DraloSdk::TestControl::plays().first().url, QUrl(liveAddress));
        sdkStarted();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Starting));
        playingTick();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        QCOMPARE(states.size(), 2);
        QCOMPARE(states.at(1).at(0).toInt(), int(OrvPlayerManager::Playing));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvPlayerManager>(argc, argv);
}

#include "tst_orvplayermanager.moc"
