#include "core/orvlog.h"
#include "core/orvregistry.h"
#include "player/orvdisposableplayer.h"
#include "player/orvplayerproxy.h"
#include "player/orvtrackinfo.h"
#include "player/orvvideoinfo.h"
#include "orvlogcapture.h"
#include "testplayerbase.h"
#include "testplayerstatistics.h"
#include "teststbbase.h"

#include <QtCore/QScopedPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

OrvPlayer::PlayExArguments *request(const QString &url, bool pauseOnStart = false)
{
    auto *args = new OrvPlayer::PlayExArguments;
    args->url = QUrl(url);
    if (pauseOnStart)
        args->playOptions |= OrvPlayer::PlayOption_PauseOnStart;
    return args;
}

// A framework player that also answers subtitles and reports its pauses.
class SubtitledPlayer : public TestPlayerBase
{
public:
    QList<OrvTrackInfo> subtitles;
    QList<int> subtitleTracks;
    int pauses = 0;
    QList<PlayExArguments> requests;

    QList<OrvTrackInfo> subtitlesTracks(bool *ok = nullptr) const override
    {
        if (ok)
            *ok = true;
        return subtitles;
    }
    void setSubtitlesTrack(int pid) override { subtitleTracks << pid; }
    void pause() override
    {
        ++pauses;
        setState(State_Paused);
    }
    bool canSetPosition() const override { return true; }
};

// Records what the disposable player commands.
class RecordingProxy : public OrvPlayerProxy
{
public:
    QStringList calls;
    bool play(OrvPlayer::PlayExArguments *r) override
    {
        calls << QStringLiteral("play %1 options %2").arg(r->url.toString()).arg(int(r->playOptions));
        return OrvPlayerProxy::play(r);
    }
    int setSubtitlesVisible(bool visible, int track) override
    {
        calls << QStringLiteral("subtitles %1 %2").arg(visible).arg(track);
        return OrvPlayerProxy::setSubtitlesVisible(visible, track);
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        OrvPlayerProxy::stop();
    }
};

} // namespace

class tst_OrvDisposablePlayer : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<OrvRegistry> registry;
    QScopedPointer<TestStbBase> stb;
    QScopedPointer<TestPlayerStatistics> statistics;
    QScopedPointer<SubtitledPlayer> player;

    // The framework player's report that the request is playing.
    void reportPlaying() { player->setState(OrvPlayer::State_Playing); }

private Q_SLOTS:
    void initTestCase() { registry.reset(new OrvRegistry); }

    void init()
    {
        stb.reset(new TestStbBase);
        statistics.reset(new TestPlayerStatistics);
        player.reset(new SubtitledPlayer);
        QCOMPARE(OrvPlayer::player(), player.data());
    }

    void cleanup()
    {
        player.reset();
        statistics.reset();
        stb.reset();
    }

    void playActivatesAndReportsReady()
    {
        OrvDisposablePlayer disposable;
        QSignalSpy ready(&disposable, &OrvDisposablePlayer::ready);
        QVERIFY(disposable.isPaused());
        QVERIFY(disposable.play(request(QStringLiteral("http://127.0.0.1/a.ts"))));
        QCOMPARE(player->calls, QStringList{QStringLiteral("play http://127.0.0.1/a.ts")});
        QVERIFY(!disposable.isReady());
        player->setDuration(120);
        reportPlaying();
        QCOMPARE(ready.count(), 1);
        QVERIFY(disposable.isReady());
        QVERIFY(!disposable.isPaused());
        QVERIFY(disposable.canSetPosition());
        QCOMPARE(disposable.duration(), 120.0f);
        QCOMPARE(disposable.videoFrameSize(), QSize(-1, -1));
    }

    void resumeWithoutRequestChangesNothing()
    {
        OrvLogCapture log(OrvLog::Warning);
        OrvDisposablePlayer disposable;
        disposable.resume();
        QVERIFY(log.contains(QStringLiteral("No args set - load was not invoked before play???")));
        QVERIFY(player->calls.isEmpty());
        QVERIFY(disposable.isPaused());
        QVERIFY(!disposable.isReady());
    }

    void unansweredPlayerCannotBeDisplaced()
    {
        OrvDisposablePlayer first;
        OrvDisposablePlayer second;
        QVERIFY(first.play(request(QStringLiteral("http://127.0.0.1/first"))));
        OrvLogCapture log(OrvLog::Warning);
        QVERIFY(!second.play(request(QStringLiteral("http://127.0.0.1/second"))));
        QVERIFY(log.contains(QStringLiteral("Cannot deactivate player - not ready")));
        QVERIFY(second.isPaused());
        QCOMPARE(player->plays.size(), 1);
        // Once the first one is answered, the stored request plays.
        reportPlaying();
        second.resume();
        QCOMPARE(player->plays.size(), 2);
        QCOMPARE(player->plays.last().url, QStringLiteral("http://127.0.0.1/second"));
        QVERIFY(first.isPaused());
        QVERIFY(!first.isReady());
    }

    void resumeAfterDeactivationRestartsWhereItStood_data()
    {
        QTest::addColumn<bool>("reachedEnd");
        QTest::addColumn<float>("restartOffset");
        QTest::newRow("played to the end") << true << 0.0f;
        QTest::newRow("stopped midway") << false << 42.0f;
    }
    void resumeAfterDeactivationRestartsWhereItStood()
    {
        QFETCH(bool, reachedEnd);
        QFETCH(float, restartOffset);
        OrvDisposablePlayer first;
        OrvDisposablePlayer second;
        QSignalSpy eof(&first, &OrvDisposablePlayer::eof);
        player->setDuration(90);
        first.play(request(QStringLiteral("http://127.0.0.1/first")));
        reportPlaying();
        player->currentPosition = 42;
        if (reachedEnd) {
            player->emitVideoEvent(OrvPlayer::VideoEndOfStream);
            QCOMPARE(eof.count(), 1);
            QCOMPARE(first.position(), first.duration());
        }
        QVERIFY(second.play(request(QStringLiteral("http://127.0.0.1/second"))));
        player->setState(OrvPlayer::State_Stopped);
        reportPlaying();
        first.resume();
        QCOMPARE(player->plays.last().url, QStringLiteral("http://127.0.0.1/first"));
        QCOMPARE(player->plays.last().offset, restartOffset);
    }

    void setPositionWhilePassiveOnlyMovesTheCache()
    {
        OrvDisposablePlayer first;
        OrvDisposablePlayer second;
        first.play(request(QStringLiteral("http://127.0.0.1/first")));
        second.setPosition(33);
        QCOMPARE(second.position(), 33.0f);
        QVERIFY(!player->calls.contains(QStringLiteral("setPosition 33")));
    }

    void pauseOnStartIsHiddenFromThePlayer()
    {
        RecordingProxy proxy;
        OrvDisposablePlayer disposable;
        disposable.setPlayerProxy(&proxy);
        QSignalSpy ready(&disposable, &OrvDisposablePlayer::ready);
        QVERIFY(disposable.play(request(QStringLiteral("http://127.0.0.1/a"), true)));
        QCOMPARE(proxy.calls, QStringList{QStringLiteral("play http://127.0.0.1/a options 0")});
        QCOMPARE(player->playExArgs().playOptions, OrvPlayer::PlayOptions());
        reportPlaying();
        QCOMPARE(player->pauses, 1);
        // The pause the player reports back makes the object ready.
        QCOMPARE(ready.count(), 1);
        QVERIFY(disposable.isPaused());
    }

    void subtitlesAreShownOnce()
    {
        RecordingProxy proxy;
        OrvDisposablePlayer disposable;
        disposable.setPlayerProxy(&proxy);
        player->subtitles = {OrvTrackInfo(301, QStringLiteral("eng"), QString(), QString())};
        disposable.play(request(QStringLiteral("http://127.0.0.1/a")));
        reportPlaying();
        QVERIFY(disposable.hasSubtitles());
        disposable.setSubtitlesVisible(true);
        disposable.setSubtitlesVisible(true);
        QCOMPARE(proxy.calls.filter(QStringLiteral("subtitles")), QStringList{QStringLiteral("subtitles 1 -1")});
        QCOMPARE(player->subtitleTracks, QList<int>{301});
        disposable.setSubtitlesVisible(false);
        QCOMPARE(player->subtitleTracks, (QList<int>{301, -1}));
    }

    void playWhileActiveIsPlayedNotStored()
    {
        OrvDisposablePlayer disposable;
        disposable.play(request(QStringLiteral("http://127.0.0.1/a")));
        reportPlaying();
        QVERIFY(disposable.play(request(QStringLiteral("http://127.0.0.1/b"))));
        QCOMPARE(player->plays.last().url, QStringLiteral("http://127.0.0.1/b"));
    }

    void errorsBecomeSignals_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("networkErrors");
        QTest::addColumn<int>("decodingErrors");
        QTest::newRow("not found") << int(OrvPlayer::ErrorCode_NotFound) << 1 << 0;
        QTest::newRow("invalid url") << int(OrvPlayer::ErrorCode_InvalidUrl) << 1 << 0;
        QTest::newRow("failed to start") << int(OrvPlayer::ErrorCode_FailedToStart) << 0 << 1;
        QTest::newRow("seek failed") << int(OrvPlayer::ErrorCode_SeekFailed) << 0 << 0;
        QTest::newRow("user") << int(OrvPlayer::ErrorCode_User) << 0 << 0;
    }
    void errorsBecomeSignals()
    {
        QFETCH(int, code);
        QFETCH(int, networkErrors);
        QFETCH(int, decodingErrors);
        OrvDisposablePlayer disposable;
        QSignalSpy network(&disposable, &OrvDisposablePlayer::networkError);
        QSignalSpy decoding(&disposable, &OrvDisposablePlayer::decodingError);
        QSignalSpy ready(&disposable, &OrvDisposablePlayer::ready);
        disposable.play(request(QStringLiteral("http://127.0.0.1/a")));
        OrvLogCapture log(OrvLog::Warning);
        player->emitError(OrvPlayer::ErrorCode(code), QStringLiteral("failed"));
        QCOMPARE(network.count(), networkErrors);
        QCOMPARE(decoding.count(), decodingErrors);
        QCOMPARE(ready.count(), 0); // ready, but silently
        if (code == OrvPlayer::ErrorCode_User)
            QVERIFY(log.contains(QStringLiteral("\"ErrorCode_User\"")));
        // An answered object can be displaced.
        OrvDisposablePlayer other;
        QVERIFY(other.play(request(QStringLiteral("http://127.0.0.1/b"))));
    }

    void proxyNotificationsReachTheActivePlayer()
    {
        RecordingProxy proxy;
        RecordingProxy otherProxy;
        OrvDisposablePlayer disposable;
        disposable.setPlayerProxy(&proxy);
        QSignalSpy positions(&disposable, &OrvDisposablePlayer::positionChanged);
        QSignalSpy ready(&disposable, &OrvDisposablePlayer::ready);
        otherProxy.positionChanged(5);
        proxy.ready();
        QCOMPARE(ready.count(), 0); // nothing active yet
        disposable.play(request(QStringLiteral("http://127.0.0.1/a")));
        otherProxy.positionChanged(5);
        proxy.positionChanged(7);
        otherProxy.ready();
        QCOMPARE(positions.count(), 1);
        QCOMPARE(positions.first().first().toFloat(), 7.0f);
        QCOMPARE(ready.count(), 1);
    }

    void destructionStopsTheActivePlayer()
    {
        RecordingProxy proxy;
        {
            OrvDisposablePlayer disposable;
            disposable.setPlayerProxy(&proxy);
            disposable.play(request(QStringLiteral("http://127.0.0.1/a")));
        }
        QCOMPARE(proxy.calls.last(), QStringLiteral("stop"));
        OrvDisposablePlayer next;
        QVERIFY(next.play(request(QStringLiteral("http://127.0.0.1/b"))));
    }
};

QTEST_MAIN(tst_OrvDisposablePlayer)
#include "tst_orvdisposableplayer.moc"
