// The SDK player's play path, events, position and playing timer over the
// in-memory SDK.

#include "logcapture.h"
#include "sdkplayerrig.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QAuthenticator>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <thread>

using namespace DraloSdk;

namespace {

int countEvents(const QSignalSpy &spy, int event, int state = -1)
{
    int n = 0;
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).toInt() == event && (state < 0 || args.at(1).toInt() == state))
            ++n;
    }
    return n;
}

// A transport stream whose clock references run from 0 to the given seconds.
QByteArray transportStream(int seconds)
{
    QByteArray stream;
    const int packets = 100;
    for (int i = 0; i < packets; ++i) {
        QByteArray packet(188, char(0xFF));
        const quint64 pcr = quint64(seconds) * 90000 * quint64(i) / (packets - 1);
        const uchar head[] = {0x47, 0x01, 0x00, uchar(0x30 | (i & 0x0F)), 7, 0x10, uchar(pcr >> 25), uchar(pcr >> 17),
                              uchar(pcr >> 9), uchar(pcr >> 1), uchar((pcr & 1) << 7 | 0x7E), 0};
        std::memcpy(packet.data(), head, sizeof head);
        stream += packet;
    }
    return stream;
}

} // namespace

class tst_OrvBrcmPlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SdkPlayerRig> rig;

    quint32 playStream(const QString &url, int outerTransport = 0, bool pauseLive = false)
    {
        OrvPlayer::PlayExArguments args;
        args.url = QUrl(url);
        args.outerTransport = outerTransport;
        args.pauseLive = pauseLive;
        rig->player->play(args);
        return rig->player->playSessionId();
    }

    // Both streams running, so that the player is Playing with its timer.
    quint32 startPlaying(const QString &url, int outerTransport = 0, bool pauseLive = false)
    {
        const quint32 session = playStream(url, outerTransport, pauseLive);
        rig->event(1, SdkPlayerRig::params(0, session));
        rig->event(2, SdkPlayerRig::params(0, session));
        return session;
    }

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
        rig = std::make_unique<SdkPlayerRig>();
    }

    void cleanup()
    {
        rig.reset();
        orv_unfreezeTime();
    }

    void streamEvents_data()
    {
        QTest::addColumn<QList<QList<int>>>("events"); // code, payload, 1 for the current session
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("playingEntries");
        QTest::newRow("video and audio start") << QList<QList<int>>{{1, 0, 1}, {2, 0, 1}} << 1 << true << 0 << 1;
        QTest::newRow("both stop") << QList<QList<int>>{{1, 0, 1}, {2, 0, 1}, {4, 0, 1}, {5, 0, 1}} << 0 << false << 1 << 1;
        QTest::newRow("stops of an old session")
            << QList<QList<int>>{{1, 0, 1}, {2, 0, 1}, {4, 0, 0}, {5, 0, 0}} << 0 << false << 0 << 1;
        QTest::newRow("audio goes on") << QList<QList<int>>{{1, 0, 1}, {2, 0, 1}, {4, 0, 1}} << 1 << true << 1 << 1;
        QTest::newRow("restart after stop") << QList<QList<int>>{{1, 0, 1}, {4, 0, 1}, {2, 0, 1}} << 1 << true << 1 << 2;
        QTest::newRow("SDK's own video start") << QList<QList<int>>{{1, 0x1000, 1}} << 0 << false << 0 << 0;
        QTest::newRow("SDK's own video stop") << QList<QList<int>>{{1, 0, 1}, {4, 0x2000, 1}} << 1 << true << 0 << 1;
        QTest::newRow("about to stop") << QList<QList<int>>{{16, 0, 1}, {16, 0, 1}} << 0 << false << 1 << 0;
        QTest::newRow("codes without handling")
            << QList<QList<int>>{{3, 0, 1}, {6, 0, 1}, {99, 0, 1}, {-4, 0, 1}} << 0 << false << 0 << 0;
    }

    void streamEvents()
    {
        QFETCH(QList<QList<int>>, events);
        const quint32 session = playStream(QStringLiteral("igmp://239.1.1.1:1234"));
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        rig->lines.clear();
        for (const QList<int> &e : events)
            rig->event(e.at(0), SdkPlayerRig::params(e.at(1), e.at(2) ? session : session + 7));
        QTEST(int(rig->player->state()), "state");
        QTEST(rig->player->timerRunning(), "timer");
        QTEST(int(rig->linesOf(QStringLiteral("stop")).size()), "stops");
        QTEST(countEvents(video, OrvPlayer::VideoStateChanged, OrvPlayer::State_Playing), "playingEntries");
    }

    void pauseOnStart()
    {
        rig->player->play(QStringLiteral("igmp://239.1.1.1:1234"), OrvPlayer::PlayOptions(OrvPlayer::PlayOption_PauseOnStart));
        TestControl::clearJournal();
        rig->event(1, SdkPlayerRig::params(0, rig->player->playSessionId()));
        QVERIFY(TestControl::journal().contains(QStringLiteral("setSpeed(0)")));
        rig->event(2, SdkPlayerRig::params(0, rig->player->playSessionId()));
        QCOMPARE(TestControl::journal().count(QStringLiteral("setSpeed(0)")), 1);
    }

    void speedEvents_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("rewindEvents");
        QTest::newRow("pause") << 1 << 0 << 4 << 0;
        QTest::newRow("pause while buffering") << 7 << 0 << 7 << 0;
        QTest::newRow("forward") << 1 << 4 << 2 << 1;
        QTest::newRow("backward") << 1 << -2 << 3 << 1;
        QTest::newRow("normal") << 4 << 1 << 1 << 0;
        QTest::newRow("minus one") << 4 << -1 << 1 << 0;
    }

    void speedEvents()
    {
        QFETCH(int, before);
        QFETCH(int, speed);
        startPlaying(QStringLiteral("igmp://239.1.1.1:1234"));
        rig->player->setState(OrvPlayer::State(before));
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        rig->event(7, SdkPlayerRig::params(speed, rig->player->playSessionId()));
        QTEST(int(rig->player->state()), "after");
        QTEST(countEvents(video, OrvPlayer::VideoRewindSpeedChanged), "rewindEvents");
    }

    void dataLevels_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("payload");
        QTest::addColumn<int>("after");
        QTest::addColumn<QStringList>("sdkCalls");
        QTest::addColumn<QStringList>("statistics");
        QTest::addColumn<bool>("timer");
        const QString http = QStringLiteral("http://127.0.0.1/live.m3u8");
        const QString rtsp = QStringLiteral("rtsp://127.0.0.1/vod");
        QTest::newRow("http runs dry") << http << 1 << 0 << 7 << QStringList{"setSpeed(0)"} << QStringList{"buffering 1 start"}
                                       << true;
        QTest::newRow("http data again") << http << 7 << 1 << 1 << QStringList{"setSpeed(1)"} << QStringList{"buffering 1 end"}
                                         << true;
        QTest::newRow("rtsp runs dry") << rtsp << 1 << 0 << 7 << QStringList() << QStringList{"buffering 1 start"} << false;
        QTest::newRow("rtsp data again") << rtsp << 7 << 2 << 1 << QStringList() << QStringList{"buffering 1 end"} << true;
        QTest::newRow("dry twice") << http << 7 << 0 << 7 << QStringList() << QStringList() << true;
        QTest::newRow("data while playing") << http << 1 << 1 << 1 << QStringList() << QStringList() << true;
        QTest::newRow("negative level") << http << 7 << -3 << 7 << QStringList() << QStringList() << true;
    }

    void dataLevels()
    {
        QFETCH(QString, url);
        QFETCH(int, before);
        startPlaying(url);
        rig->player->setState(OrvPlayer::State(before));
        if (before == OrvPlayer::State_NoData && url.startsWith(QLatin1String("rtsp")))
            rig->player->priv()->playingTimer.stop();
        TestControl::clearJournal();
        rig->lines.clear();
        QFETCH(int, payload);
        QMap<QString, QVariant> map = SdkPlayerRig::params(payload, 1, url);
        rig->event(8, map);
        QTEST(int(rig->player->state()), "after");
        QStringList speeds = TestControl::journal().filter(QStringLiteral("setSpeed"));
        QTEST(speeds, "sdkCalls");
        QTEST(rig->linesOf(QStringLiteral("buffering")), "statistics");
        QTEST(rig->player->timerRunning(), "timer");
    }

    void errors_data()
    {
        QTest::addColumn<int>("payload");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("notFound");
        QTest::newRow("failed to start") << 0 << 1 << 10 << "failed to start playback" << 0;
        QTest::newRow("terminated") << 1 << 1 << 8 << "opposite side terminated connection" << 0;
        QTest::newRow("seek failed") << 2 << 1 << 9 << "Failed to set position/speed" << 0;
        QTest::newRow("not found") << 3 << 0 << 0 << "" << 1;
        QTest::newRow("start timeout") << 4 << 1 << 6 << "playback start timeout" << 0;
        QTest::newRow("other") << 17 << 1 << 0 << "" << 0;
        QTest::newRow("SDK's own") << 0xF003 << 0 << 0 << "" << 0;
    }

    void errors()
    {
        QFETCH(int, payload);
        startPlaying(QStringLiteral("igmp://239.1.1.1:1234"));
        rig->player->setPosition(30);
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        rig->event(0, SdkPlayerRig::params(payload, rig->player->playSessionId(), QStringLiteral("igmp://239.1.1.1:1234")));
        QTEST(countEvents(video, OrvPlayer::VideoError), "errors");
        QTEST(countEvents(video, OrvPlayer::VideoNotFound), "notFound");
        QFETCH(int, errors);
        if (errors) {
            QTEST(int(rig->player->lastErrorCode()), "code");
            QTEST(rig->player->lastErrorText(), "text");
        }
        QCOMPARE(rig->player->isSeeking(), payload != 2);
    }

    void notifications()
    {
        const quint32 session = startPlaying(QStringLiteral("igmp://239.1.1.1:1234"));
        OrvBrcmPlayer *player = rig->player.get();
        QSignalSpy codec(player, &OrvPlayer::codecNotSupported);
        QSignalSpy params(player, &OrvPlayer::streamParamsChanged);
        QSignalSpy teletext(player, &OrvPlayer::teletextPageUpdated);
        QSignalSpy subtitle(player, &OrvPlayer::gotSubtitle);
        QSignalSpy tracks(player, &OrvPlayer::tracksUpdated);
        QSignalSpy video(player, &OrvPlayer::gotVideoEvent);

        // No address: the last played one.
        rig->event(20, SdkPlayerRig::params(0x2003, session));
        QCOMPARE(codec.size(), 1);
        QCOMPARE(codec.at(0).at(0).toUrl(), QUrl(QStringLiteral("igmp://239.1.1.1:1234")));
        QCOMPARE(codec.at(0).at(1).value<OrvTrackInfo::CodecType>(), OrvTrackInfo::Codec_Video_H264);

        QMap<QString, QVariant> map = SdkPlayerRig::params(0, session, QStringLiteral("http://127.0.0.1/a"));
        map.insert(QStringLiteral("newBandwidth"), QStringLiteral("not a number"));
        map.insert(QStringLiteral("oldBandwidth"), 800000u);
        rig->event(21, map);
        QCOMPARE(params.size(), 1);
        QCOMPARE(params.at(0).at(0).toUInt(), session);
        QCOMPARE(params.at(0).at(2).toInt(), 800000);
        QCOMPARE(params.at(0).at(3).toInt(), 0);

        rig->event(17, SdkPlayerRig::params(0x0164, session));
        QCOMPARE(teletext.size(), 1);
        QCOMPARE(teletext.at(0), (QList<QVariant>{1, 0x64}));

        rig->event(11, SdkPlayerRig::params(1, session));
        QCOMPARE(subtitle.size(), 1);
        rig->event(13, SdkPlayerRig::params(0x4000, session));
        QCOMPARE(tracks.size(), 0);
        rig->event(13, SdkPlayerRig::params(0, session));
        QCOMPARE(tracks.size(), 1);

        map = SdkPlayerRig::params(0, session);
        map.insert(QStringLiteral("start"), 12.5);
        rig->event(18, map);
        double start = 0;
        double end = 0;
        QVERIFY(player->isNowOutOfSignal(&start, &end));
        QCOMPARE(start, 12.5);
        QCOMPARE(end, -1.0);
        rig->event(19, SdkPlayerRig::params(0, session));
        QVERIFY(!player->isNowOutOfSignal(&start, &end));
        QCOMPARE(start, -1.0);
        QCOMPARE(countEvents(video, OrvPlayer::VideoOutOfSignalEnter), 1);
        QCOMPARE(countEvents(video, OrvPlayer::VideoOutOfSignalLeave), 1);

        // A payload of the wrong type counts as 0.
        map = SdkPlayerRig::params(0, session);
        map.insert(QStringLiteral("payload"), QStringLiteral("x"));
        rig->event(12, map);
        QCOMPARE(countEvents(video, OrvPlayer::VideoEndOfStream), 1);
    }

    void eventsFromAnotherThread()
    {
        const quint32 session = playStream(QStringLiteral("igmp://239.1.1.1:1234"));
        std::thread sdkThread([session] {
            TestControl::emitPlayerEvent(1, SdkPlayerRig::params(0, session));
            TestControl::emitPlayerEvent(2, SdkPlayerRig::params(0, session));
        });
        sdkThread.join();
        // Queued: nothing has happened on this thread yet.
        QCOMPARE(rig->player->state(), OrvPlayer::State_Stopped);
        QTRY_COMPARE(rig->player->state(), OrvPlayer::State_Playing);
        QVERIFY(rig->player->timerRunning());
    }

    void authorisationOnTheSdkThread()
    {
        std::thread::id receiverThread;
        connect(
            rig->player.get(), &OrvPlayer::authorizationRequired, this,
            [&receiverThread](const QUrl &, QAuthenticator *auth) {
                receiverThread = std::this_thread::get_id();
                auth->setUser(QStringLiteral("viewer"));
            },
            Qt::DirectConnection);
        QAuthenticator auth;
        std::thread::id sdkThreadId;
        std::thread sdkThread([&] {
            sdkThreadId = std::this_thread::get_id();
            TestControl::emitAuthRequested(QUrl(QStringLiteral("http://127.0.0.1/a")), &auth);
        });
        sdkThread.join();
        QCOMPARE(auth.user(), QStringLiteral("viewer"));
        QVERIFY(receiverThread == sdkThreadId);
    }

    void playArgs_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<float>("offset");
        QTest::addColumn<int>("audioPid");
        QTest::addColumn<QString>("plc");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("sdkUrl");
        QTest::addColumn<double>("sdkPosition");
        QTest::addColumn<int>("sdkAudioPid");
        QTest::addColumn<int>("sdkFlags");
        const QString plc = QStringLiteral("udp://239.1.1.2:1235");
        QTest::newRow("http live") << "http://127.0.0.1/live" << 2 << 30.0f << -1 << "" << 0 << "http://127.0.0.1/live" << -1.0
                                   << 0x1FFF << 0;
        QTest::newRow("https live") << "https://127.0.0.1/live" << 2 << 30.0f << -1 << "" << 0 << "https://127.0.0.1/live" << 30.0
                                    << 0x1FFF << 0;
        QTest::newRow("http below -1") << "http://127.0.0.1/live" << 2 << -5.0f << -1 << "" << 0 << "http://127.0.0.1/live"
                                       << -5.0 << 0x1FFF << 0;
        QTest::newRow("http not live") << "http://127.0.0.1/vod" << 3 << 30.0f << -1 << "" << 0 << "http://127.0.0.1/vod" << 30.0
                                       << 0x1FFF << 0;
        QTest::newRow("multicast with repair") << "igmp://239.1.1.1:1234" << 2 << 0.0f << 101 << plc << 0
                                               << "igmp://239.1.1.1:1234?plc_url=udp://239.1.1.2:1235" << 0.0 << 101 << 0;
        QTest::newRow("udp with repair") << "udp://239.1.1.1:1234" << 2 << 0.0f << 101 << plc << 0
                                         << "udp://239.1.1.1:1234?plc_url=udp://239.1.1.2:1235" << 0.0 << 101 << 0;
        QTest::newRow("unicast with repair")
            << "rtsp://127.0.0.1/vod" << 3 << 12.0f << -1 << plc << 0 << "rtsp://127.0.0.1/vod" << 12.0 << 0x1FFF << 0;
        QTest::newRow("option 4") << "igmp://239.1.1.1:1234" << 2 << 0.0f << -1 << "" << 4 << "igmp://239.1.1.1:1234" << 0.0
                                  << 0x1FFF << 1;
        QTest::newRow("option 8") << "igmp://239.1.1.1:1234" << 2 << 0.0f << -1 << "" << 8 << "igmp://239.1.1.1:1234" << 0.0
                                  << 0x1FFF << 2;
    }

    void playArgs()
    {
        QFETCH(QString, url);
        QFETCH(QString, plc);
        OrvPlayer::PlayExArguments args;
        args.url = QUrl(url);
        QFETCH(int, contentType);
        args.contentType = contentType;
        QFETCH(float, offset);
        args.offset = offset;
        QFETCH(int, audioPid);
        args.audioPid = audioPid;
        args.plcStream = plc.isEmpty() ? QUrl() : QUrl(plc);
        QFETCH(int, options);
        args.playOptions = OrvPlayer::PlayOptions(options);
        args.subtitlesPid = 202;
        args.premium = true;
        args.freezeVideo = true;
        args.startTimeout = 15;
        args.passThroughText = QStringLiteral("extra");
        TestControl::clearJournal();
        rig->player->play(args);

        const QList<Player::PlayArgs> plays = TestControl::plays();
        QCOMPARE(plays.size(), 1);
        const Player::PlayArgs &sdk = plays.first();
        QTEST(sdk.url.toString(), "sdkUrl");
        QTEST(sdk.position, "sdkPosition");
        QTEST(int(sdk.audioPid), "sdkAudioPid");
        QTEST(sdk.flags, "sdkFlags");
        QCOMPARE(int(sdk.subtitlesPid), 202);
        QCOMPARE(sdk.sessionId, rig->player->playSessionId());
        QVERIFY(sdk.premium && sdk.freezeVideo);
        QCOMPARE(sdk.startTimeout, 15);
        QCOMPARE(sdk.text, QStringLiteral("extra"));
        // Teletext is hidden before the SDK plays.
        const QStringList journal = TestControl::journal();
        QVERIFY(journal.indexOf(QStringLiteral("setTeletextPage(255,255)"))
                < journal.indexOf(QRegularExpression(QStringLiteral("^play\\(.*"))));
    }

    void refusedPlay()
    {
        TestControl::setPlayerValue(QStringLiteral("play"), false);
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        rig->player->play(QStringLiteral("igmp://239.1.1.1:1234"));
        QCOMPARE(countEvents(video, OrvPlayer::VideoError), 1);
        QCOMPARE(rig->player->state(), OrvPlayer::State_Stopped);
        QCOMPARE(rig->player->lastErrorCode(), OrvPlayer::ErrorCode_None);
    }

    // A play queued while another one runs is handled inside it; the SDK
    // must end with the newer channel.
    void nestedPlay()
    {
        OrvBrcmPlayer *player = rig->player.get();
        QMetaObject::invokeMethod(
            player, [player] { player->play(QStringLiteral("igmp://239.1.1.2:1234")); }, Qt::QueuedConnection);
        player->play(QStringLiteral("igmp://239.1.1.1:1234"));
        const QList<Player::PlayArgs> plays = TestControl::plays();
        QCOMPARE(plays.size(), 1);
        QCOMPARE(plays.first().url, QUrl(QStringLiteral("igmp://239.1.1.2:1234")));
        QCOMPARE(rig->player->priv()->playNesting, 0);
        QCOMPARE(player->lastUrl(), QStringLiteral("igmp://239.1.1.2:1234"));

        // The count is back to zero: the next play is not nested.
        player->play(QStringLiteral("igmp://239.1.1.3:1234"));
        QCOMPARE(TestControl::plays().size(), 2);
    }

    void positionAndSeeking()
    {
        startPlaying(QStringLiteral("rtsp://127.0.0.1/vod"));
        TestControl::setPlayerValue(QStringLiteral("duration"), 100.0);
        TestControl::setPlayerValue(QStringLiteral("position"), 40.0);
        rig->player->setPosition(120);
        QVERIFY(rig->player->isSeeking());
        QCOMPARE(rig->player->scrollerPosition(), 100.0f);
        rig->player->setPosition(70);
        QCOMPARE(rig->player->scrollerPosition(), 70.0f);
        QVERIFY(TestControl::journal().contains(QStringLiteral("setPosition(70)")));
        rig->event(10, SdkPlayerRig::params(0, rig->player->playSessionId()));
        QVERIFY(!rig->player->isSeeking());
        QCOMPARE(rig->player->scrollerPosition(), 40.0f);

        // After a stop the last tick's position stays.
        TestControl::setPlayerValue(QStringLiteral("position"), 42.0);
        rig->tick();
        rig->player->stop();
        TestControl::setPlayerValue(QStringLiteral("position"), 0.0);
        QCOMPARE(rig->player->position(), 42.0f);
        playStream(QStringLiteral("rtsp://127.0.0.1/vod"));
        QCOMPARE(rig->player->position(), 0.0f);
    }

    void speedsAndLiveLag()
    {
        TestControl::setSupportedSpeeds({-8, -2, 1, 2, 8});
        OrvPlayer *base = rig->player.get();
        QList<int> speeds = base->supportedSpeeds(QStringLiteral("rtsp://127.0.0.1/vod"));
        std::sort(speeds.begin(), speeds.end());
        QCOMPARE(speeds, (QList<int>{-8, -2, 1, 2, 8}));
        QCOMPARE(rig->player->supportedSpeeds(QStringLiteral("rtsp://127.0.0.1/vod")), QList<int>{1});

        startPlaying(QStringLiteral("rtsp://127.0.0.1/vod"));
        QCOMPARE(rig->player->liveLag(), 0.0);
        TestControl::setAvailableInterval(orv_currentDateTime().addSecs(-3600), orv_currentDateTime());
        QCOMPARE(rig->player->liveLag(), -30.0);

        // Refused speed: an error event with no address, the state kept.
        TestControl::setPlayerValue(QStringLiteral("setSpeed"), false);
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        rig->player->setSpeed(4);
        QCOMPARE(countEvents(video, OrvPlayer::VideoError), 1);
        QCOMPARE(video.last().at(0).toInt(), int(OrvPlayer::VideoError));
        QCOMPARE(rig->player->state(), OrvPlayer::State_Playing);

        TestControl::setPlayerValue(QStringLiteral("setSpeed"), true);
        rig->player->setSpeed(0);
        QCOMPARE(rig->player->state(), OrvPlayer::State_Playing);
        rig->player->setState(OrvPlayer::State_NoData);
        rig->player->setSpeed(0);
        QCOMPARE(rig->player->state(), OrvPlayer::State_Paused);
    }

    void endOfStream_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("pauseLive");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("file") << "file:///media/usb/film.ts" << false << true;
        QTest::newRow("rtsp") << "rtsp://127.0.0.1/vod" << false << true;
        QTest::newRow("rtsp with password") << "rtsp://user:Secret@127.0.0.1/vod" << false << true;
        QTest::newRow("multicast") << "igmp://239.1.1.1:1234" << false << true;
        QTest::newRow("http") << "http://127.0.0.1/film.mp4" << false << false;
        QTest::newRow("nfs") << "nfs://127.0.0.1/film.ts" << false << false;
        QTest::newRow("dvd") << "dvd:///dev/sr0" << false << false;
        QTest::newRow("pause-live") << "rtsp://127.0.0.1/live" << true << false;
    }

    void endOfStream()
    {
        QFETCH(QString, url);
        QFETCH(bool, pauseLive);
        const quint32 session = startPlaying(url, 0, pauseLive);
        QCOMPARE(rig->player->state(), OrvPlayer::State_Playing);
        TestControl::setPlayerValue(QStringLiteral("duration"), 100.0);
        TestControl::setPlayerValue(QStringLiteral("position"), 100.5);
        TestControl::clearJournal();
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        LogCapture log;
        rig->tick();
        QVERIFY(!log.levelLines().join(QLatin1Char('\n')).contains(QLatin1String("secret"), Qt::CaseInsensitive));
        QFETCH(bool, stopped);
        QCOMPARE(countEvents(video, OrvPlayer::VideoEndOfStream), stopped ? 1 : 0);
        QCOMPARE(TestControl::journal().contains(QStringLiteral("stop()")), stopped);
        QCOMPARE(rig->linesOf(QStringLiteral("mediaEvent")),
                 stopped ? QStringList{QStringLiteral("mediaEvent %1 14").arg(session)} : QStringList());
        QCOMPARE(countEvents(video, OrvPlayer::VideoPlaying), stopped ? 0 : 1);
    }

    void streamEdges_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("sdkPauseLive");
        QTest::addColumn<bool>("paused");
        QTest::newRow("rtsp rewound to zero") << "rtsp://127.0.0.1/vod" << 100.0 << 0.05 << -4.0 << false << true;
        QTest::newRow("rtsp with password rewound") << "rtsp://user:Secret@127.0.0.1/vod" << 100.0 << 0.05 << -4.0 << false
                                                    << true;
        QTest::newRow("http rewound to zero") << "http://127.0.0.1/vod" << 100.0 << 0.05 << -4.0 << false << false;
        QTest::newRow("rtsp rewinding") << "rtsp://127.0.0.1/vod" << 100.0 << 5.0 << -4.0 << false << false;
        QTest::newRow("rtsp at live point") << "rtsp://127.0.0.1/live" << 0.0 << 1.0 << 4.0 << true << true;
        QTest::newRow("rtsp behind live point") << "rtsp://127.0.0.1/live" << 0.0 << 10.0 << 4.0 << true << false;
        QTest::newRow("rtsp live normal speed") << "rtsp://127.0.0.1/live" << 0.0 << 1.0 << 1.0 << true << false;
    }

    void streamEdges()
    {
        QFETCH(QString, url);
        startPlaying(url);
        QFETCH(double, duration);
        QFETCH(double, position);
        QFETCH(double, speed);
        QFETCH(bool, sdkPauseLive);
        TestControl::setPlayerValue(QStringLiteral("duration"), duration);
        TestControl::setPlayerValue(QStringLiteral("position"), position);
        TestControl::setPlayerValue(QStringLiteral("speed"), speed);
        TestControl::setPlayerValue(QStringLiteral("isPauseLive"), sdkPauseLive);
        TestControl::clearJournal();
        LogCapture log;
        rig->tick();
        QTEST(TestControl::journal().contains(QStringLiteral("setSpeed(0)")), "paused");
        QVERIFY(!log.levelLines().join(QLatin1Char('\n')).contains(QLatin1String("secret"), Qt::CaseInsensitive));
    }

    // Unscripted, the SDK answers as a device does, on its own clock.
    void unscriptedOpensWhatItReaches_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("listening TCP port") << "tcp";
        QTest::newRow("transport stream file") << "file";
        QTest::newRow("multicast") << "igmp";
    }
    void unscriptedOpensWhatItReaches()
    {
        QFETCH(QString, kind);
        QTcpServer server;
        QTemporaryDir dir;
        QString url = QStringLiteral("igmp://239.1.1.1:1234");
        if (kind == QLatin1String("tcp")) {
            QVERIFY(server.listen(QHostAddress::LocalHost));
            url = QStringLiteral("rtsp://127.0.0.1:%1/live").arg(server.serverPort());
        } else if (kind == QLatin1String("file")) {
            QFile file(dir.filePath(QStringLiteral("film.ts")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(transportStream(12));
            url = QUrl::fromLocalFile(file.fileName()).toString();
        }
        TestControl::setScripted(false);
        TestControl::freezeClock();
        QSignalSpy firstPicture(rig->player.get(), &OrvPlayer::firstPictureDisplayed);
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        playStream(url);
        if (kind == QLatin1String("tcp"))
            QTRY_VERIFY(server.hasPendingConnections() || server.waitForNewConnection(0));
        TestControl::advanceClock(299);
        QCoreApplication::sendPostedEvents(rig->player.get(), QEvent::MetaCall);
        QCOMPARE(rig->player->state(), OrvPlayer::State_Stopped);
        QCOMPARE(firstPicture.size(), 0);

        TestControl::advanceClock(1);
        QTRY_COMPARE(rig->player->state(), OrvPlayer::State_Playing);
        QCOMPARE(firstPicture.size(), 1);
        QCOMPARE(countEvents(video, OrvPlayer::VideoError), 0);
        QCOMPARE(rig->player->position(), 0.0f);
        TestControl::advanceClock(2500);
        QCOMPARE(rig->player->position(), 2.5f);
        bool known = false;
        QCOMPARE(rig->player->duration(&known), kind == QLatin1String("file") ? 12.0f : 0.0f);
        QCOMPARE(known, kind == QLatin1String("file"));
        rig->player->stop();
        QCOMPARE(rig->player->state(), OrvPlayer::State_Stopped);
        TestControl::unfreezeClock();
    }

    void unscriptedReportsWhatItCannotReach_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("event");
        QTest::newRow("refused TCP port") << "tcp" << int(OrvPlayer::VideoError);
        QTest::newRow("missing file") << "file" << int(OrvPlayer::VideoNotFound);
    }
    void unscriptedReportsWhatItCannotReach()
    {
        QFETCH(QString, kind);
        QFETCH(int, event);
        QString url;
        QTemporaryDir dir;
        if (kind == QLatin1String("tcp")) {
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1/film.mp4").arg(server.serverPort());
        } else {
            url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.ts"))).toString();
        }
        TestControl::setScripted(false);
        TestControl::freezeClock();
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        QSignalSpy firstPicture(rig->player.get(), &OrvPlayer::firstPictureDisplayed);
        playStream(url);
        QTRY_COMPARE(countEvents(video, event), 1);
        if (event == OrvPlayer::VideoError)
            QCOMPARE(rig->player->lastErrorCode(), OrvPlayer::ErrorCode_FailedToStart);
        TestControl::advanceClock(60000);
        QCoreApplication::sendPostedEvents(rig->player.get(), QEvent::MetaCall);
        QCOMPARE(rig->player->state(), OrvPlayer::State_Stopped);
        QCOMPARE(firstPicture.size(), 0);
        QCOMPARE(countEvents(video, event), 1);
        TestControl::unfreezeClock();
    }

    void unscriptedEndsAtTheFilesDuration()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("film.ts")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(transportStream(20));
        file.close();
        TestControl::setScripted(false);
        TestControl::freezeClock();
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        OrvPlayer::PlayExArguments args;
        args.url = QUrl::fromLocalFile(file.fileName());
        args.offset = 5;
        rig->player->play(args);
        TestControl::advanceClock(300);
        QTRY_COMPARE(rig->player->state(), OrvPlayer::State_Playing);
        QCOMPARE(rig->player->position(), 5.0f);
        // Twice the speed: the remaining 15 s take 7.5 s of the clock.
        rig->player->setSpeed(2);
        QTRY_COMPARE(rig->player->state(), OrvPlayer::State_Forward);
        TestControl::advanceClock(7499);
        QCoreApplication::sendPostedEvents(rig->player.get(), QEvent::MetaCall);
        QCOMPARE(countEvents(video, OrvPlayer::VideoEndOfStream), 0);
        QCOMPARE(rig->player->position(), 19.998f);
        TestControl::advanceClock(1);
        QTRY_COMPARE(countEvents(video, OrvPlayer::VideoEndOfStream), 1);
        // The device stops the streams at the end of the file.
        QTRY_COMPARE(rig->player->state(), OrvPlayer::State_Stopped);
        QCOMPARE(Player::instance()->position(), 20.0);
        TestControl::unfreezeClock();
    }

    void signalQualitySamples()
    {
        ScriptedDvbManager dvb;
        rig->registry->setValue(QStringLiteral("spy.dvb.signalquality.treshold"), 50);
        rig->registry->setValue(QStringLiteral("spy.dvb.signalquality.poolsize"), 5);
        const quint32 session = startPlaying(QStringLiteral("igmp://239.1.1.1:1234"), OrvPlayer::StreamSource_Dvb);
        dvb.status.lockState = OrvDvbManager::Locked;
        dvb.status.signalLevel = 77;
        const unsigned long pushesBefore = Player::instance()->pushCount();
        for (int sample : {40, 60, 50, 70, 30}) {
            dvb.status.signalQuality = sample;
            rig->tick();
        }
        QCOMPARE(rig->linesOf(QStringLiteral("signal")).last(), QStringLiteral("signal %1 1 50 77").arg(session));
        // -1 at the first sample, 1 at the second.
        QCOMPARE(Player::instance()->pushCount() - pushesBefore, 2ul);

        dvb.status.signalQuality = 20;
        rig->tick();
        QCOMPARE(rig->linesOf(QStringLiteral("signal")).last(), QStringLiteral("signal %1 -1 46 77").arg(session));
        QCOMPARE(Player::instance()->pushCount() - pushesBefore, 3ul);
        rig->tick();
        QCOMPARE(Player::instance()->pushCount() - pushesBefore, 3ul);

        // Unlocked: nothing measured, the samples kept.
        dvb.status.lockState = 0;
        rig->tick();
        QCOMPARE(rig->linesOf(QStringLiteral("signal")).last(), QStringLiteral("signal %1 0 0 0").arg(session));
        QCOMPARE(rig->player->priv()->signalQualitySamples.size(), 5);
        QCOMPARE(dvb.askedUrls.last(), QUrl(QStringLiteral("igmp://239.1.1.1:1234")));
    }

    void bitrateSamples()
    {
        const quint32 session = startPlaying(QStringLiteral("http://127.0.0.1/live.m3u8"), OrvPlayer::StreamSource_Http);
        StreamStatistics statistics;
        statistics.hlsDownloadingBitrate = 2000000;
        TestControl::setStreamStatistics(statistics);
        const unsigned long pushesBefore = Player::instance()->pushCount();
        QSignalSpy video(rig->player.get(), &OrvPlayer::gotVideoEvent);
        rig->tick();
        rig->tick();
        QCOMPARE(rig->linesOf(QStringLiteral("bitrate")), QStringList{QStringLiteral("bitrate %1 2000000").arg(session)});
        QCOMPARE(Player::instance()->pushCount() - pushesBefore, 1ul);
        QCOMPARE(countEvents(video, OrvPlayer::VideoPlaying), 2);
        QVERIFY(rig->linesOf(QStringLiteral("signal")).isEmpty());
    }
};

QTEST_MAIN(tst_OrvBrcmPlayer)
#include "tst_orvbrcmplayer.moc"
