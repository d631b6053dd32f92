// What the player manager keeps for the current profile: the positions the
// platform receives, the audio track per channel, and the channel's saved
// position cleared when its storage goes.

#include "playbackplatform.h"
#include "playbacktestrig.h"

#include "playback/orvplayermanager.h"

#include <dralosdk/testcontrol.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const QString recordingAddress = QStringLiteral("rtsp://nrec.example/rec/900");
const QString movieAddress = QStringLiteral("http://vod.example/movie.mp4");

QVariantMap recordingFields(const char *id)
{
    QVariantMap map;
    map.insert(QStringLiteral("id"), QString::fromLatin1(id));
    return map;
}

} // namespace

class tst_OrvPlayerManagerProfile : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybackPlatform> platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;

    OrvDataStorageItem savedAction(const char *key, const char *type) const
    {
        return platform->engine->mediaAction(QLatin1String(key), QLatin1String(type));
    }
    static QString at(qint64 fromNow) { return QString::number(qint64(PlaybackPlatform::Now) + fromNow); }

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        platform = std::make_unique<PlaybackPlatform>();
        QVERIFY(platform->start());
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        manager->setPauseLiveValidPosDuration(12 * 3600);
        DraloSdk::TestControl::clearJournal();
    }

    void cleanup()
    {
        manager.reset();
        timers.reset();
        OrvPlayer::player()->stop();
        platform.reset();
    }

    // A movie stopped before its first picture keeps what it had.
    void movieStoppedBeforeItsPicture()
    {
        manager->play(Orv::InternalPlayArgs(movieAddress, record(recordingFields("777")), OrvPlayerManager::VodMovie));
        sdkStarted();
        manager->stopMedia();
        QVERIFY(savedAction("777", "VIDEOMOVIE").isEmpty());
        QVERIFY(platform->sentPositions().isEmpty());
    }

    // A recording played to its end is FINISHED at 0 once the next request
    // or a stop follows; one stopped midway keeps its position.
    void recordingPositions_data()
    {
        QTest::addColumn<bool>("toTheEnd");
        QTest::addColumn<bool>("nextRequest");
        QTest::addColumn<QString>("sent");
        QTest::newRow("end, then stop") << true << false << "900 CHANNEL 0 FINISHED";
        QTest::newRow("end, then another request") << true << true << "900 CHANNEL 0 FINISHED";
        QTest::newRow("stopped midway") << false << false << "900 CHANNEL 1234 STOP";
    }
    void recordingPositions()
    {
        QFETCH(bool, toTheEnd);
        QFETCH(bool, nextRequest);
        QFETCH(QString, sent);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 3600.0);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 1234.0);
        manager->play(
            Orv::InternalPlayArgs(recordingAddress, record(recordingFields("900")), OrvPlayerManager::NetworkRecording));
        sdkStarted();
        playingTick();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        if (toTheEnd)
            sdkEvent(12, 0, recordingAddress);
        if (nextRequest)
            manager->play(Orv::InternalPlayArgs(movieAddress, record(recordingFields("777")), OrvPlayerManager::VodMovie));
        else
            manager->stopMedia();
        QTRY_VERIFY_WITH_TIMEOUT(platform->sentPositions().contains(sent), 20000);
        QCOMPARE(savedAction("900", "CHANNEL").valueAsString("value"), sent.section(QLatin1Char(' '), 2, 2));
    }

    // Time-shifted, the start and a pause are saved as absolute times; a
    // stop saves nothing.
    void pauseLivePositions()
    {
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), -300.0);
        QVERIFY(manager->playChannelFromTime(platform->channel(42), PlaybackPlatform::Now - 600));
        QTRY_VERIFY_WITH_TIMEOUT(platform->sentPositions().contains(QStringLiteral("42 CHANNEL %1 PLAY").arg(at(-605))), 20000);
        sdkStarted();
        playingTick();
        sdkEvent(7, 0);
        QCOMPARE(manager->state(), int(OrvPlayerManager::Paused));
        const QString paused = QStringLiteral("42 CHANNEL %1 PAUSE").arg(at(-300));
        QTRY_VERIFY_WITH_TIMEOUT(platform->sentPositions().contains(paused), 20000);
        manager->stopMedia();
        QCOMPARE(savedAction("42", "CHANNEL").valueAsString("action"), QStringLiteral("PAUSE"));
        QCOMPARE(savedAction("42", "CHANNEL").valueAsString("value"), at(-300));
    }

    // While a file plays the channel's saved position is cleared with a
    // channel STOP when the flash drive goes.
    void storageRemovalClearsTheChannelPosition()
    {
        manager->playLive(platform->channel(42), false);
        platform->engine->addMediaAction(QStringLiteral("42"), PlaybackPlatform::Now - 600, QStringLiteral("CHANNEL"), Orv::Pause);
        manager->play(Orv::InternalPlayArgs(QStringLiteral("file:///media/usb/clip.ts"), OrvDataStorageItem(),
                                            OrvPlayerManager::MediaFile));
        QCOMPARE(manager->lastChannelId(), QStringLiteral("42"));
        DraloSdk::TestControl::clearJournal();
        Q_EMIT Helpers::deviceManager()->deviceDisconnected(QStringLiteral("sdc1"));
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("stop")).size(), 1);
        const OrvDataStorageItem action = savedAction("42", "CHANNEL");
        QCOMPARE(action.valueAsString("action"), QStringLiteral("STOP"));
        QCOMPARE(action.valueAsString("value"), QStringLiteral("0"));
        QVERIFY(!manager->clearPauseLivePosition(QStringLiteral("43")));
    }

    // The audio track is kept for the channel only when the player took it
    // during television; the next request of the channel asks for it.
    void audioTrack_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("kept");
        QTest::newRow("live, switched") << 1 << 0x101 << 0x101;
        // The stream has no such track: the player stays where it was.
        QTest::newRow("live, not switched") << 1 << 0x102 << -1;
        QTest::newRow("movie") << 7 << 0x101 << -1;
    }
    void audioTrack()
    {
        QFETCH(int, mediaType);
        QFETCH(int, requested);
        QFETCH(int, kept);
        DraloSdk::TracksInfoMap audio;
        for (quint16 pid : {quint16(0x100), quint16(0x101)}) {
            DraloSdk::TrackInfo track;
            track.pid = pid;
            track.codecType = 0x1001; // an audio codec
            audio.insert(pid, track);
        }
        DraloSdk::TestControl::setTracks(audio, {}, {});
        manager->playLive(platform->channel(42), false);
        QCOMPARE(DraloSdk::TestControl::plays().last().audioPid, quint16(0x1FFF));
        if (mediaType == OrvPlayerManager::VodMovie)
            manager->play(Orv::InternalPlayArgs(movieAddress, record(recordingFields("777")), mediaType));
        manager->setAudioTrack(requested);
        QCOMPARE(DraloSdk::TestControl::journal().filter(QStringLiteral("setAudioTrack")).last(),
                 QStringLiteral("setAudioTrack(%1)").arg(requested));
        QCOMPARE(platform->profile->specChannelsPIDs().value(OrvId(42), -1), kept);
        QVERIFY(manager->hasAudioPIDs());

        manager->playLive(platform->channel(42), true);
        QCOMPARE(DraloSdk::TestControl::plays().last().audioPid, quint16(kept > 0 ? kept : 0x1FFF));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvPlayerManagerProfile>(argc, argv);
}

#include "tst_orvplayermanagerprofile.moc"
