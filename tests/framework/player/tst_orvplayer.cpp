#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvregistry.h"
#include "core/orvsubtitles.h"
#include "player/orvdummypipplayer.h"
#include "player/orvplayer.h"
#include "player/orvvideoinfo.h"
#include "logcapture.h"
#include "testplayerbase.h"
#include "testplayerstatistics.h"
#include "teststbbase.h"
#include "tspackets.h"

#include <QtCore/QFile>
#include <QtCore/QScopedPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QRegion>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

namespace {

OrvPlayer::PlayExArguments request(const QString &url)
{
    OrvPlayer::PlayExArguments args;
    args.url = QUrl(url);
    return args;
}

QTimer *wakeUpTimerOf(OrvPlayer &player)
{
    return player.findChild<QTimer *>(QStringLiteral("wakeUpTimer"));
}

OrvVideoInfo lastInfo(const QSignalSpy &spy)
{
    return spy.last().at(0).value<OrvVideoInfo>();
}

// Writes a TS file whose PCR runs from 0 to `seconds`, a PAT and a PCR
// packet every tenth of a second.
void writeTsFile(const QString &path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int tenth = 0; tenth <= seconds * 10; ++tenth) {
        file.write(TsPackets::pat(tenth));
        file.write(TsPackets::pcr(qint64(tenth) * 9000));
        for (int i = 0; i < 40; ++i)
            file.write(TsPackets::null());
    }
}

void resetNetworkConfig()
{
    for (const char *key : {"fake_multicast", "fake_vod", "fake_pip_multicast", "multicast[0].fromFile", "multicast[0].toUrl"})
        OrvConfig::instance()->insert(QStringLiteral("Network"), QLatin1String(key), QString());
}

} // namespace

class tst_OrvPlayer : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<OrvRegistry> registry;
    QScopedPointer<TestStbBase> stb;
    QScopedPointer<TestPlayerStatistics> statistics;

private Q_SLOTS:
    void initTestCase()
    {
        registry.reset(new OrvRegistry);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xFF));
    }

    void init()
    {
        qunsetenv("ORV_MEDIA_URL");
        resetNetworkConfig();
        stb.reset(new TestStbBase);
        statistics.reset(new TestPlayerStatistics);
    }

    void cleanup()
    {
        statistics.reset();
        stb.reset();
    }

    void names_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ratio 4100") << OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(4100)) << "Test 5";
        QTest::newRow("ratio 4105") << OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(4105)) << "Test 10";
        QTest::newRow("ratio 184") << OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio_Combined) << "Combined";
        QTest::newRow("ratio 3") << OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio(3)) << "Unknown";
        QTest::newRow("state 6") << OrvPlayer::videoStateToString(6) << "State_Unknown";
        QTest::newRow("state 7") << OrvPlayer::videoStateToString(OrvPlayer::State_NoData) << "State_NoData";
        QTest::newRow("event 14") << OrvPlayer::videoEventToString(OrvPlayer::VideoCodecNotSupported) << "VideoCodecNotSupported";
        QTest::newRow("event 2") << OrvPlayer::videoEventToString(OrvPlayer::VideoEvent(2)) << "Unknown 2";
        QTest::newRow("error 11") << OrvPlayer::errorCodeToString(OrvPlayer::ErrorCode_InvalidUrl) << "ErrorCode_InvalidUrl";
        QTest::newRow("error 42") << OrvPlayer::errorCodeToString(OrvPlayer::ErrorCode(42)) << "42";
        QTest::newRow("artwork 17") << OrvPlayer::artworkTypeToString(OrvPlayer::ArtworkType_ColouredFish)
                                    << "ArtworkType_ColouredFish";
        QTest::newRow("artwork 21") << OrvPlayer::artworkTypeToString(OrvPlayer::ArtworkType(21)) << "ArtworkType_#21";
        QTest::newRow("stereo 64") << OrvPlayer::streamStereoModeToString(OrvPlayer::StreamStereoMode_2D) << "2D";
        QTest::newRow("stereo 256") << OrvPlayer::streamStereoModeToString(OrvPlayer::StreamStereoMode_Default) << "Default";
        QTest::newRow("stereo 3") << OrvPlayer::streamStereoModeToString(OrvPlayer::StreamStereoMode(3)) << "Default";
        QTest::newRow("order 2") << OrvPlayer::streamStereoFrameOrderToString(OrvPlayer::StreamStereoFrameOrder_RightLeft)
                                 << "RightLeft";
        QTest::newRow("order 9") << OrvPlayer::streamStereoFrameOrderToString(OrvPlayer::StreamStereoFrameOrder(9))
                                 << "Unspecified";
    }

    void names()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void valueTypes()
    {
        QCOMPARE(OrvPlayer::artworkTypes().size(), 21);
        QCOMPARE(OrvPlayer::artworkTypes().last(), OrvPlayer::ArtworkType_Publisher);

        const OrvPlayer::PlayExArguments args;
        QCOMPARE(args.audioPid, -1);
        QCOMPARE(args.subtitlesPid, -1);
        QCOMPARE(args.videoPid, -1);
        QCOMPARE(args.durationHint, -1.0);
        QCOMPARE(args.channelId, -1);
        QCOMPARE(args.sdpMediaId, -1);
        QCOMPARE(args.statisticsValue1, -1);
        QCOMPARE(args.offset + args.contentType + args.outerTransport + args.innerTransport + args.startTimeout
                     + args.statisticsValue2 + args.statisticsValue3,
                 0.0f);

        OrvPlayer::StreamStatistics s;
        s.inputBitrate = 5;
        s.video.width = 720;
        s.hls.bitrates << 1 << 2;
        s.hls.playlistUrl = QUrl(QStringLiteral("http://h/p.m3u8"));
        s.hls.chunkIp = QStringLiteral("10.0.0.1");
        OrvPlayer::zeroStreamStatistics(&s);
        OrvPlayer::zeroStreamStatistics(nullptr);
        const QVariantMap map = s.toMap();
        QCOMPARE(map.size(), 21);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            QVERIFY2(it.value().toDouble() == 0, qPrintable(it.key()));
        QCOMPARE(map.value(QStringLiteral("hls.bufferDuration")).typeId(), QMetaType::Double);
        QCOMPARE(map.value(QStringLiteral("video.width")).typeId(), QMetaType::Int);
        QVERIFY(s.hls.bitrates.isEmpty());
        QCOMPARE(s.hls.playlistUrl, QUrl(QStringLiteral("http://h/p.m3u8")));
        QCOMPARE(s.hls.chunkIp, QStringLiteral("10.0.0.1"));

        OrvVideoInfo info;
        info.videoEvent = OrvPlayer::VideoError;
        info.errorCode = OrvPlayer::ErrorCode_InvalidUrl;
        info.state = OrvPlayer::State_Playing;
        info.prevState = OrvPlayer::State_Stopped;
        info.errorText = QStringLiteral("bad");
        QString text;
        QDebug(&text) << info;
        QCOMPARE(text.trimmed(), QStringLiteral("video event VideoError prev state State_Stopped state State_Playing "
                                                "video error ErrorCode_InvalidUrl : bad"));
    }

    void urlConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("back");
        const QString film = QStringLiteral("/media/My Films/фильм #1.ts");
        QTest::newRow("absolute path") << film << QUrl::fromLocalFile(film) << QStringLiteral("file://") + film;
        QTest::newRow("padded path") << QStringLiteral("  /media/a.ts \n") << QUrl::fromLocalFile(QStringLiteral("/media/a.ts"))
                                     << QStringLiteral("file:///media/a.ts");
        QTest::newRow("file text") << QStringLiteral("file:///media/a b.ts")
                                   << QUrl::fromLocalFile(QStringLiteral("/media/a b.ts"))
                                   << QStringLiteral("file:///media/a b.ts");
        QTest::newRow("encoded") << QStringLiteral("rtsp://h:554/a%20b?x=1") << QUrl::fromEncoded("rtsp://h:554/a%20b?x=1")
                                 << QStringLiteral("rtsp://h:554/a%20b?x=1");
        QTest::newRow("escaped hash stays in the path")
            << QStringLiteral("http://h:8200/a%23b.mp4") << QUrl::fromEncoded("http://h:8200/a%23b.mp4")
            << QStringLiteral("http://h:8200/a%23b.mp4");
        QTest::newRow("unencoded Cyrillic") << QStringLiteral("http://h/медиа/фильм.mp4")
                                            << QUrl(QStringLiteral("http://h/медиа/фильм.mp4"))
                                            << QStringLiteral(
                                                   "http://h/%D0%BC%D0%B5%D0%B4%D0%B8%D0%B0/%D1%84%D0%B8%D0%BB%D1%8C%D0%BC.mp4");
        QTest::newRow("multicast") << QStringLiteral("igmp://239.1.1.1:1234") << QUrl(QStringLiteral("igmp://239.1.1.1:1234"))
                                   << QStringLiteral("igmp://239.1.1.1:1234");
    }

    void urlConversion()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, url);
        QFETCH(QString, back);
        QCOMPARE(OrvPlayer::strToUrl(text), url);
        QCOMPARE(OrvPlayer::urlToStr(OrvPlayer::strToUrl(text)), back);
    }

    // The base's answers for what a back-end leaves out, and which of them
    // leave the "TODO" line.
    void baseDefaults()
    {
        TestPlayerBase player;
        struct Row
        {
            const char *name;
            std::function<QVariant(TestPlayerBase &)> call;
            QVariant expected;
            bool reports;
        };
        const QList<Row> rows = {
            {"combinedAspectFactor", [](TestPlayerBase &p) { return QVariant(p.combinedAspectFactor()); }, 0.5f, true},
            {"streamAspectRatio", [](TestPlayerBase &p) { return QVariant(int(p.streamAspectRatio())); }, 0, true},
            {"streamStereoMode", [](TestPlayerBase &p) { return QVariant(int(p.streamStereoMode())); }, 256, true},
            {"streamStereoFrameOrder", [](TestPlayerBase &p) { return QVariant(int(p.streamStereoFrameOrder())); }, 0, true},
            {"supportedStreamStereoModes",
             [](TestPlayerBase &p) {
                 return QVariant(p.supportedStreamStereoModes()
                                 == QList<OrvPlayer::StreamStereoMode>{OrvPlayer::StreamStereoMode_Default});
             },
             true, false},
            {"subtitlesTracks",
             [](TestPlayerBase &p) {
                 bool ok = true;
                 return QVariant(p.subtitlesTracks(&ok).isEmpty() && !ok);
             },
             true, true},
            {"currentSubtitlesTrack",
             [](TestPlayerBase &p) {
                 bool ok = true;
                 return QVariant(p.currentSubtitlesTrack(&ok).pid == -1 && !ok);
             },
             true, true},
            {"getSubtitles", [](TestPlayerBase &p) { return QVariant(p.getSubtitles().kind()); }, 0, true},
            {"areSubtitlesEnabled", [](TestPlayerBase &p) { return QVariant(p.areSubtitlesEnabled()); }, false, true},
            {"setSubtitlesTextCodec", [](TestPlayerBase &p) { return QVariant(p.setSubtitlesTextCodec(QByteArray("UTF-8"))); },
             false, true},
            {"isMimeTypeSupported",
             [](TestPlayerBase &p) { return QVariant(p.isMimeTypeSupported(QStringLiteral("video/mp2t"))); }, true, true},
            {"getZOrder", [](TestPlayerBase &p) { return QVariant(int(p.getZOrder())); }, 0, true},
            {"getTransparentRegion", [](TestPlayerBase &p) { return QVariant(p.getTransparentRegion().isEmpty()); }, true, true},
            {"supportedMimeTypes", [](TestPlayerBase &p) { return QVariant(p.supportedMimeTypes().isEmpty()); }, true, true},
            {"codecSupported", [](TestPlayerBase &p) { return QVariant(p.codecSupported(QStringLiteral("h264"))); }, true, true},
            {"canSetPosition", [](TestPlayerBase &p) { return QVariant(p.canSetPosition()); }, false, true},
            {"bufferPositionInBytes", [](TestPlayerBase &p) { return QVariant(p.bufferPositionInBytes()); }, quint64(0), true},
            {"captureFrame", [](TestPlayerBase &p) { return QVariant(p.captureFrame() == nullptr); }, true, true},
            {"videoTrackInfo",
             [](TestPlayerBase &p) {
                 OrvTrackInfo track(7, QStringLiteral("eng"), QString(), QString());
                 return QVariant(!p.videoTrackInfo(track) && track.pid == 7);
             },
             true, true},
            {"duration(ok)",
             [](TestPlayerBase &p) {
                 p.setDuration(12.5f);
                 bool ok = true;
                 return QVariant(p.duration(&ok) == 12.5f && !ok);
             },
             true, false},
            {"rtspServerTimeout", [](TestPlayerBase &p) { return QVariant(p.getRTSPServerTimeout()); }, 60, false},
            {"isFileExtensionSupported",
             [](TestPlayerBase &p) { return QVariant(p.isFileExtensionSupported(QStringLiteral("xyz"))); }, true, false},
            {"supportedStreamSources",
             [](TestPlayerBase &p) {
                 return QVariant(
                     p.supportedStreamSources()
                     == QList<OrvPlayer::StreamSource>{OrvPlayer::StreamSource_Multicast, OrvPlayer::StreamSource_Rtsp});
             },
             true, false},
            {"getCurrentTeletextPage",
             [](TestPlayerBase &p) {
                 uchar magazine = 1, page = 2;
                 return QVariant(!p.getCurrentTeletextPage(&magazine, &page) && magazine == 255 && page == 255);
             },
             true, false},
            {"renderTeletextPage",
             [](TestPlayerBase &p) { return QVariant(p.renderTeletextPage(1, 100, {}, nullptr) == nullptr); }, true, false},
            {"deblockingMode", [](TestPlayerBase &p) { return QVariant(int(p.deblockingMode())); }, -1, false},
            {"currentAudioChannels",
             [](TestPlayerBase &p) {
                 bool ok = true;
                 return QVariant(p.currentAudioChannels(&ok) == OrvPlayer::AudioChannels() && ok);
             },
             true, false},
            {"acquireStreamStatistics",
             [](TestPlayerBase &p) {
                 OrvPlayer::StreamStatistics s;
                 s.inputBitrate = 3;
                 return QVariant(p.OrvPlayer::acquireStreamStatistics(&s) && s.inputBitrate == 3
                                 && !p.OrvPlayer::acquireStreamStatistics(nullptr));
             },
             true, false},
            {"readArtwork",
             [](TestPlayerBase &p) {
                 const OrvPlayer::Artwork artwork = p.readArtwork(OrvPlayer::ArtworkType_Logo, 0);
                 return QVariant(artwork.index == 0 && artwork.size == 0 && artwork.mimeType.isEmpty());
             },
             true, false},
            {"setSubtitlesTrack",
             [](TestPlayerBase &p) {
                 p.setSubtitlesTrack(0x100);
                 return QVariant(true);
             },
             true, true},
        };
        for (const Row &row : rows) {
            LogCapture log;
            const QVariant actual = row.call(player);
            QVERIFY2(actual == row.expected, row.name);
            QVERIFY2(log.contains(QStringLiteral("TODO: implement me !!!")) == row.reports, row.name);
        }

        QSignalSpy loaded(&player, &OrvPlayer::externalSubtitlesLoaded);
        QVERIFY(!player.loadExternalSubtitles(QUrl(QStringLiteral("http://h/s.srt"))));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(QByteArray(player.playerTypeName()), QByteArray("player"));
        QCOMPARE(registry->value(QStringLiteral("spy.dvb.signalquality.treshold")).toInt(), 50);
    }

    void stateEvents()
    {
        TestPlayerBase player;
        QSignalSpy events(&player, &OrvPlayer::gotVideoEvent);
        QSignalSpy extended(&player, &OrvPlayer::gotExtendedVideoEvent);

        player.play(request(QStringLiteral("igmp://239.1.1.1:1234")));
        player.setState(OrvPlayer::State_Playing);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.last(), (QList<QVariant>{int(OrvPlayer::VideoStateChanged), 1, 0}));
        OrvVideoInfo info = lastInfo(extended);
        QCOMPARE(info.state, OrvPlayer::State_Playing);
        QCOMPARE(info.prevState, OrvPlayer::State_Stopped);
        QCOMPARE(info.url, QUrl(QStringLiteral("igmp://239.1.1.1:1234")));
        QCOMPARE(statistics->eventsOf(QStringLiteral("state")).size(), 1);

        // The same state twice: nothing.
        player.setState(OrvPlayer::State_Playing);
        QCOMPARE(events.size(), 1);
        QCOMPARE(statistics->eventsOf(QStringLiteral("state")).size(), 1);

        for (OrvPlayer::State s :
             {OrvPlayer::State_Forward, OrvPlayer::State_Backward, OrvPlayer::State_Paused, OrvPlayer::State_NoData}) {
            player.setState(s);
            QVERIFY(player.isPlaying());
        }
        // The back-ends pass the address the event concerns as its text.
        player.setState(OrvPlayer::State_EOF, QStringLiteral("igmp://239.1.1.1:1234?end"));
        QVERIFY(!player.isPlaying());
        QCOMPARE(lastInfo(extended).url, QUrl(QStringLiteral("igmp://239.1.1.1:1234?end")));
        QCOMPARE(player.prevState(), OrvPlayer::State_NoData);

        player.emitError(OrvPlayer::ErrorCode_ConnectionTimeout, QStringLiteral("late"));
        QCOMPARE(events.last().at(0).toInt(), int(OrvPlayer::VideoError));
        info = lastInfo(extended);
        QCOMPARE(info.errorCode, OrvPlayer::ErrorCode_ConnectionTimeout);
        QCOMPARE(info.errorText, QStringLiteral("late"));
        QCOMPARE(info.url, QUrl(QStringLiteral("igmp://239.1.1.1:1234")));
        // The error stays on every later event; the stopped state ends the
        // address of the playback.
        player.setState(OrvPlayer::State_Stopped);
        player.emitVideoEvent(OrvPlayer::VideoPositionChanged);
        info = lastInfo(extended);
        QCOMPARE(info.errorCode, OrvPlayer::ErrorCode_ConnectionTimeout);
        QVERIFY(info.url.isEmpty());
        QCOMPARE(player.lastErrorCode(), OrvPlayer::ErrorCode_ConnectionTimeout);
        QCOMPARE(player.lastErrorText(), QStringLiteral("late"));
        QCOMPARE(events.size(), extended.size());
    }

    // The extended event crosses threads as a registered type.
    void queuedDelivery()
    {
        TestPlayerBase player;
        QObject receiver;
        QList<OrvVideoInfo> received;
        connect(
            &player, &OrvPlayer::gotExtendedVideoEvent, &receiver, [&](const OrvVideoInfo &info) { received << info; },
            Qt::QueuedConnection);
        player.setState(OrvPlayer::State_Paused);
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().state, OrvPlayer::State_Paused);

        QVERIFY(QMetaObject::invokeMethod(&player, "play", Qt::QueuedConnection,
                                          Q_ARG(OrvPlayer::PlayExArguments, request(QStringLiteral("igmp://239.0.0.9:1")))));
        QVERIFY(player.plays.isEmpty());
        QTRY_COMPARE(player.plays.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(&player, "play", Qt::QueuedConnection,
                                          Q_ARG(QString, QStringLiteral("igmp://239.0.0.8:1")),
                                          Q_ARG(OrvPlayer::PlayOptions, OrvPlayer::PlayOption_PauseOnStart)));
        QTRY_COMPARE(player.plays.size(), 2);
        QCOMPARE(player.playExArgs().playOptions, OrvPlayer::PlayOptions(OrvPlayer::PlayOption_PauseOnStart));
    }

    void wakeUpTimer()
    {
        TestPlayerBase player;
        QTimer *timer = wakeUpTimerOf(player);
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 30000);

        player.play(QStringLiteral("/media/usb1/films/a.ts"));
        player.setState(OrvPlayer::State_Paused);
        QVERIFY(timer->isActive());
        QVERIFY(QMetaObject::invokeMethod(&player, "wakeUpHardDrive"));
        player.setState(OrvPlayer::State_Playing);
        QVERIFY(!timer->isActive());
        player.setState(OrvPlayer::State_Paused);
        QVERIFY(timer->isActive());
        player.stop();
        QVERIFY(!timer->isActive());

        player.play(QStringLiteral("igmp://239.1.1.1:1234"));
        player.setState(OrvPlayer::State_Playing);
        player.setState(OrvPlayer::State_Paused);
        QVERIFY(!timer->isActive());
    }

    void volume_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("up");
        QTest::addColumn<float>("expected");
        QTest::newRow("up to the top") << 0.995f << true << 1.0f;
        QTest::newRow("up at the top") << 1.0f << true << 1.0f;
        QTest::newRow("down to zero") << 0.005f << false << 0.0f;
        QTest::newRow("up a step") << 0.5f << true << 0.51f;
    }

    void volume()
    {
        QFETCH(float, level);
        QFETCH(bool, up);
        QFETCH(float, expected);
        TestPlayerBase player;
        player.volume = level;
        if (up)
            player.volumeUp();
        else
            player.volumeDown();
        QCOMPARE(player.volume, expected);
    }

    void speedStepping_data()
    {
        QTest::addColumn<QList<int>>("speeds"); // empty: the base's list
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected"); // 0: no step
        const QList<int> base;
        const QList<int> five = {2, 4, 8, -2, -4};
        QTest::newRow("base, playing, forward") << base << 1 << true << 8;
        QTest::newRow("base, at 8, forward wraps") << base << 8 << true << 8;
        QTest::newRow("base, playing, backward") << base << 1 << false << -8;
        QTest::newRow("base, paused, forward") << base << 0 << true << 8;
        QTest::newRow("five, playing, forward") << five << 1 << true << 2;
        QTest::newRow("five, at 2, forward") << five << 2 << true << 4;
        QTest::newRow("five, at 8, forward wraps") << five << 8 << true << 2;
        QTest::newRow("five, rewinding, forward") << five << -4 << true << 2;
        QTest::newRow("five, at -2, backward") << five << -2 << false << -4;
        QTest::newRow("five, at -4, backward wraps") << five << -4 << false << -2;
        QTest::newRow("five, at 4, backward") << five << 4 << false << -2;
        QTest::newRow("rewind only, forward") << QList<int>{-2, -4} << 1 << true << 0;
        QTest::newRow("forward only, backward") << QList<int>{2, 4} << 1 << false << 0;
    }

    void speedStepping()
    {
        QFETCH(QList<int>, speeds);
        QFETCH(int, speed);
        QFETCH(bool, forward);
        QFETCH(int, expected);
        TestPlayerBase player;
        if (!speeds.isEmpty())
            player.speeds = speeds;
        player.play(QStringLiteral("rtsp://vod/film"));
        const quint32 session = player.playSessionId();
        player.currentSpeed = speed;
        player.calls.clear();
        if (forward)
            player.forward();
        else
            player.backward();
        if (expected == 0) {
            QVERIFY(player.calls.isEmpty());
            QVERIFY(statistics->eventsOf(QStringLiteral("trick")).isEmpty());
        } else {
            QCOMPARE(player.calls, QStringList{QStringLiteral("setSpeed %1").arg(expected)});
            QCOMPARE(statistics->eventsOf(QStringLiteral("trick")),
                     QStringList{QStringLiteral("trick %1 %2").arg(session).arg(expected)});
        }
    }

    void transportControls()
    {
        TestPlayerBase player;
        player.play(request(QStringLiteral("http://cdn/film.mp4")));
        const quint32 s = player.playSessionId();
        player.currentPosition = 10;
        player.backward(30);
        player.forward(5);
        player.currentSpeed = -4;
        player.resume();
        player.currentSpeed = 0;
        player.resume();
        player.pause();
        player.freeze();
        player.updateProgramme(77);
        QVERIFY(player.updatePlayArg(OrvPlayer::PlayArgument_ProgrammeId, 4242));
        QCOMPARE(player.playExArgs().statisticsValue1, 4242);
        QVERIFY(!player.updatePlayArg(OrvPlayer::PlayArgument(9), 1));
        player.userStop();
        const QStringList expected = {
            QStringLiteral("skip %1 -30 -20").arg(s),
            QStringLiteral("skip %1 5 -15").arg(s),
            QStringLiteral("resumeWound %1 -15").arg(s),
            QStringLiteral("resumePaused %1").arg(s),
            QStringLiteral("pause %1").arg(s),
            QStringLiteral("pause %1").arg(s),
            QStringLiteral("programme %1 77").arg(s),
            QStringLiteral("arg %1 3 4242").arg(s),
            QStringLiteral("stop %1").arg(s),
        };
        QStringList reported = statistics->events;
        reported.removeFirst(); // the play record
        QCOMPARE(reported, expected);
        QCOMPARE(player.calls.mid(1),
                 (QStringList{QStringLiteral("setPosition -20"), QStringLiteral("setPosition -15"), QStringLiteral("setSpeed 1"),
                              QStringLiteral("setSpeed 1"), QStringLiteral("setSpeed 0"), QStringLiteral("setSpeed 0"),
                              QStringLiteral("stop")}));

        // An RTSP playback's user stop is a VOD stop request.
        player.play(request(QStringLiteral("rtsp://vod/film")));
        const quint32 rtsp = player.playSessionId();
        player.userStop();
        QCOMPARE(statistics->events.mid(statistics->events.size() - 2),
                 (QStringList{QStringLiteral("vodStop %1").arg(rtsp), QStringLiteral("stop %1").arg(rtsp)}));
    }

    void sessions()
    {
        TestPlayerBase player;
        QCOMPARE(player.playSessionId(), 0u);
        const quint32 next = player.peekNextPlaySessionId();
        QVERIFY(next != 0);
        player.play(QStringLiteral("igmp://239.1.1.1:1"));
        const quint32 first = player.playSessionId();
        QCOMPARE(first, next);
        player.play(QStringLiteral("igmp://239.1.1.2:1"));
        const quint32 second = player.playSessionId();
        QCOMPARE(second, first + 1 == 0 ? 1u : first + 1);
        player.stop();
        player.stop();
        QCOMPARE(player.playSessionId(), 0u);
        QCOMPARE(statistics->eventsOf(QStringLiteral("stop")),
                 (QStringList{QStringLiteral("stop %1").arg(first), QStringLiteral("stop %1").arg(second)}));
        QCOMPARE(player.stops, 2);
        // State reports carry the raw number even without an open session.
        player.setState(OrvPlayer::State_Playing);
        QCOMPARE(statistics->eventsOf(QStringLiteral("state")).last(), QStringLiteral("state %1 1").arg(second));
        QCOMPARE(player.newPlaySession(), second + 1 == 0 ? 1u : second + 1);
        QCOMPARE(player.playSessionId(), 0u);
    }

    void filling_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("serverType");
        QTest::addColumn<QList<int>>("given"); // outer, inner, content
        QTest::addColumn<QList<int>>("expected");
        const QList<int> unset = {0, 0, 0};
        QTest::newRow("rtsp") << "rtsp://vod/a"
                              << "" << unset << QList<int>{2, 1, 0};
        QTest::newRow("rtsp raw/tcp") << "rtsp://vod/a"
                                      << "srv RAW/TCP 2" << unset << QList<int>{2, 2, 0};
        QTest::newRow("rtsp raw/tcp lower") << "rtsp://vod/a"
                                            << "raw/tcp" << unset << QList<int>{2, 1, 0};
        QTest::newRow("rtsp given outer") << "rtsp://vod/a"
                                          << "" << QList<int>{5, 0, 0} << QList<int>{5, 1, 0};
        QTest::newRow("igmp") << "igmp://239.1.1.1:1"
                              << "" << unset << QList<int>{1, 1, 0};
        QTest::newRow("udp") << "udp://239.1.1.1:1"
                             << "" << unset << QList<int>{1, 1, 0};
        QTest::newRow("hls") << "http://cdn/live.m3u8"
                             << "" << unset << QList<int>{3, 2, 0};
        QTest::newRow("hls upper") << "http://cdn/live.M3U8"
                                   << "" << unset << QList<int>{3, 0, 0};
        QTest::newRow("http") << "http://cdn/film.mp4"
                              << "" << unset << QList<int>{3, 0, 0};
        QTest::newRow("file") << "file:///media/a.ts"
                              << "" << unset << QList<int>{4, 1, 12};
        QTest::newRow("file given content") << "file:///media/a.ts"
                                            << "" << QList<int>{0, 0, 5} << QList<int>{4, 1, 5};
        QTest::newRow("dvb") << "dvb://12.34.56"
                             << "" << unset << QList<int>{5, 1, 2};
        QTest::newRow("https") << "https://cdn/live.m3u8"
                               << "" << unset << unset;
    }

    void filling()
    {
        QFETCH(QString, url);
        QFETCH(QString, serverType);
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, expected);
        TestPlayerBase player;
        player.setRTSPServerType(serverType);
        OrvPlayer::PlayExArguments args = request(url);
        args.outerTransport = given.at(0);
        args.innerTransport = given.at(1);
        args.contentType = given.at(2);
        player.play(args);
        const OrvPlayer::PlayExArguments &stored = player.playExArgs();
        QCOMPARE((QList<int>{stored.outerTransport, stored.innerTransport, stored.contentType}), expected);
        QCOMPARE(statistics->playRecords.size(), 1);
        const OrvPlayMediaData &record = statistics->playRecords.first();
        QCOMPARE((QList<int>{record.outerTransport, record.innerTransport, record.contentType}), expected);
        QCOMPARE(player.plays.size(), 1);
    }

    void playRecord()
    {
        TestPlayerBase player;
        OrvPlayer::PlayExArguments args = request(QStringLiteral("igmp://239.1.1.1:1234"));
        args.offset = 2.5f;
        args.channelId = 17;
        args.sdpMediaId = 900;
        args.extraData = "xyz";
        args.statisticsValue1 = 11;
        args.statisticsValue2 = 22;
        args.statisticsValue3 = 33;
        QSignalSpy requested(&player, &OrvPlayer::playRequested);
        player.play(args);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toUrl(), args.url);
        QCOMPARE(statistics->playRecords.size(), 1);
        const OrvPlayMediaData &r = statistics->playRecords.first();
        QCOMPARE(r.url, QStringLiteral("igmp://239.1.1.1:1234"));
        QCOMPARE(r.playSessionId, player.playSessionId());
        QCOMPARE(r.offset, 2.5);
        QCOMPARE(r.channelId, 17);
        QCOMPARE(r.sdpMediaId, 900);
        QCOMPARE(r.extraData, QByteArray("xyz"));
        QCOMPARE(r.programmeId, 11u);
        QCOMPARE(r.playOption32, 22u);
        QCOMPARE(r.playOption16, quint16(33));
        QVERIFY(r.time.isValid());
        QCOMPARE(player.plays.first().offset, 2.5f);
        QCOMPARE(player.plays.first().audioPid, -1);
        QCOMPARE(player.lastUrl(), QStringLiteral("igmp://239.1.1.1:1234"));
        QCOMPARE(player.lastUsedUrl(), args.url);
    }

    void standby()
    {
        TestPlayerBase player;
        player.play(QStringLiteral("igmp://239.1.1.1:1"));
        const quint32 open = player.playSessionId();
        const quint32 next = player.peekNextPlaySessionId();
        stb->power = OrvStb::Standby;
        QSignalSpy requested(&player, &OrvPlayer::playRequested);
        LogCapture log;
        player.play(request(QStringLiteral("rtsp://user:secret@vod/film")));
        QCOMPARE(requested.size(), 0);
        QCOMPARE(player.plays.size(), 1);
        QCOMPARE(player.playSessionId(), 0u);
        QCOMPARE(player.peekNextPlaySessionId(), next + 1 == 0 ? 1u : next + 1);
        QCOMPARE(statistics->eventsOf(QStringLiteral("stop")), QStringList{QStringLiteral("stop %1").arg(open)});
        QCOMPARE(player.playExArgs().url, QUrl(QStringLiteral("igmp://239.1.1.1:1")));
        QVERIFY(log.contains(QStringLiteral("refusing play \"rtsp://vod/film\" in Standby")));
        QVERIFY(!log.contains(QStringLiteral("secret")));
    }

    void invalidUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("valid");
        QTest::newRow("rtsp without host") << "rtsp:///film" << false;
        QTest::newRow("igmp without host") << "igmp://:1234" << false;
        QTest::newRow("not a url") << "http://[::1" << false;
        QTest::newRow("file without host") << "file:///media/a.ts" << true;
        QTest::newRow("dvd without host") << "dvd:///dev/sr0" << true;
    }

    void invalidUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, valid);
        TestPlayerBase player;
        QSignalSpy extended(&player, &OrvPlayer::gotExtendedVideoEvent);
        QSignalSpy requested(&player, &OrvPlayer::playRequested);
        OrvPlayer::PlayExArguments args;
        args.url = QUrl(url);
        player.play(args);
        if (valid) {
            QCOMPARE(requested.size(), 1);
            QCOMPARE(player.plays.size(), 1);
            return;
        }
        QCOMPARE(requested.size(), 0);
        QVERIFY(player.plays.isEmpty());
        QCOMPARE(player.calls, QStringList{QStringLiteral("stop")});
        QCOMPARE(extended.size(), 1);
        const OrvVideoInfo info = lastInfo(extended);
        QCOMPARE(info.videoEvent, OrvPlayer::VideoError);
        QCOMPARE(info.errorCode, OrvPlayer::ErrorCode_InvalidUrl);
        QCOMPARE(info.errorText, QStringLiteral("Invalid stream URL"));
        QCOMPARE(player.playSessionId(), 0u);
        QVERIFY(statistics->playRecords.isEmpty());
        // The refused request stays as the stored one.
        QCOMPARE(player.playExArgs().url, args.url);
    }

    void urlsLoggedWithoutPassword()
    {
        TestPlayerBase player;
        LogCapture log;
        OrvPlayer::PlayExArguments args = request(QStringLiteral("rtsp://user:secret@vod.example/film?x=1"));
        args.plcStream = QUrl(QStringLiteral("udp://fec:secret@239.1.1.1:5400"));
        player.play(args);
        player.setState(OrvPlayer::State_Playing);
        player.stop();
        player.setState(OrvPlayer::State_Stopped);
        QVERIFY(log.contains(QStringLiteral("Stream \"rtsp://vod.example/film?x=1\" playback required with params:")));
        QVERIFY(log.contains(QStringLiteral("Started playing \"rtsp://vod.example/film?x=1\" with player")));
        QVERIFY(log.contains(QStringLiteral("Stopped playing \"rtsp://vod.example/film?x=1\" with player")));
        QVERIFY(log.contains(QStringLiteral("PLC stream   : \"udp://239.1.1.1:5400\"")));
        QVERIFY(!log.contains(QStringLiteral("secret")));
        QVERIFY(!log.contains(QStringLiteral("user")));
        // So does the play record; the back-end still gets the whole address.
        QCOMPARE(statistics->playRecords.first().url, QStringLiteral("rtsp://vod.example/film?x=1"));
        QCOMPARE(player.plays.first().url, QStringLiteral("rtsp://user:secret@vod.example/film?x=1"));
    }

    void pauseLiveOffset()
    {
        TestPlayerBase player;
        OrvPlayer::PlayExArguments args = request(QStringLiteral("http://cdn/pl.m3u8"));
        args.pauseLive = true;
        args.offset = 30;
        player.play(args);
        QCOMPARE(player.plays.last().offset, -1.0f);
        player.setPauseLiveOffset(100);
        player.play(args);
        QCOMPARE(player.plays.last().offset, 30.0f);
        player.setPauseLiveOffset(12);
        player.play(args);
        QCOMPARE(player.plays.last().offset, 12.0f);
        args.url = QUrl(QStringLiteral("rtsp://vod/pl"));
        player.play(args);
        QCOMPARE(player.plays.last().offset, 30.0f);
    }

    void mediaUrlOverride()
    {
        TestPlayerBase player;
        qputenv("ORV_MEDIA_URL", "igmp://239.9.9.9:9999");
        player.play(QStringLiteral("rtsp://vod/film"));
        qunsetenv("ORV_MEDIA_URL");
        QCOMPARE(player.plays.last().url, QStringLiteral("igmp://239.9.9.9:9999"));
        QCOMPARE(player.playExArgs().outerTransport, 1);
        player.play(QStringLiteral("rtsp://vod/film"));
        QCOMPARE(player.plays.last().url, QStringLiteral("rtsp://vod/film"));
        // A broken override is refused like any invalid address.
        qputenv("ORV_MEDIA_URL", "http://[::1");
        QSignalSpy extended(&player, &OrvPlayer::gotExtendedVideoEvent);
        player.play(QStringLiteral("rtsp://vod/film"));
        qunsetenv("ORV_MEDIA_URL");
        QCOMPARE(player.plays.size(), 2);
        QCOMPARE(lastInfo(extended).errorCode, OrvPlayer::ErrorCode_InvalidUrl);
    }

    void fecPortOnShortPlay()
    {
        TestPlayerBase player;
        player.play(QStringLiteral("igmp://239.1.1.1:1234"));
        QVERIFY(player.playExArgs().plcStream.isEmpty());
        player.setFECPort(5555);
        player.play(QStringLiteral("igmp://239.1.1.1:1234"), 3.0f, 0x101);
        QCOMPARE(player.playExArgs().plcStream, QUrl(QStringLiteral("igmp://239.1.1.1:5555")));
        QCOMPARE(player.plays.last().audioPid, 0x101);
        QCOMPARE(player.plays.last().offset, 3.0f);
        // Without a group there is nothing to join.
        player.play(QStringLiteral("http://cdn/a.mp4"));
        player.setFECPort(0);
        player.play(QStringLiteral("http://cdn/a.mp4"));
        QVERIFY(!player.joinToFECStream());
        QVERIFY(player.leaveFECStream());
    }

    void fakeStreams()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.cfg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Network]\n"
                   "fake_multicast = igmp://239.0.0.1:1  igmp://239.0.0.2:2\n"
                   "fake_vod = rtsp://fake/vod\n");
        file.close();
        OrvConfig::init(path);

        TestPlayerBase player;
        for (const char *url : {"igmp://239.1.1.1:1", "igmp://239.1.1.2:1", "igmp://239.1.1.1:1", "igmp://239.1.1.3:1"})
            player.play(QLatin1String(url));
        player.play(QStringLiteral("rtsp://vod/film"));
        player.play(QStringLiteral("udp://239.1.1.1:1"));
        QStringList played;
        for (const auto &call : player.plays)
            played << call.url;
        QCOMPARE(played, (QStringList{QStringLiteral("igmp://239.0.0.1:1"), QStringLiteral("igmp://239.0.0.2:2"),
                                      QStringLiteral("igmp://239.0.0.1:1"), QStringLiteral("igmp://239.0.0.1:1"),
                                      QStringLiteral("rtsp://fake/vod"), QStringLiteral("udp://239.1.1.1:1")}));
        // Statistics see the requested address; speeds are asked for the
        // substituted one without binding it to another fake stream.
        QCOMPARE(statistics->playRecords.at(1).url, QStringLiteral("igmp://239.1.1.2:1"));
        player.play(QStringLiteral("igmp://239.1.1.2:1"));
        player.forward();
        player.play(QStringLiteral("igmp://239.1.1.4:1"));
        QCOMPARE(player.plays.last().url, QStringLiteral("igmp://239.0.0.2:2"));
        resetNetworkConfig();
    }

    void dummyPipPlayer()
    {
        OrvDummyPipPlayer pip;
        QCOMPARE(OrvPlayer::pipPlayer(), &pip);
        pip.setFakeMulticastStreams({QStringLiteral("igmp://239.0.0.7:7")});
        QSignalSpy requested(&pip, &OrvPlayer::playRequested);
        QSignalSpy extended(&pip, &OrvPlayer::gotExtendedVideoEvent);
        LogCapture log;
        pip.play(QStringLiteral("igmp://239.1.1.1:1"));
        QCOMPARE(requested.size(), 1);
        QCOMPARE(extended.size(), 1);
        const OrvVideoInfo info = lastInfo(extended);
        QCOMPARE(info.videoEvent, OrvPlayer::VideoError);
        QCOMPARE(info.url, QUrl(QStringLiteral("igmp://239.0.0.7:7")));
        QCOMPARE(pip.state(), OrvPlayer::State_Stopped);
        QVERIFY(log.contains(QStringLiteral("failed to start play")));
        QVERIFY(statistics->playRecords.isEmpty());
        const quint32 session = pip.playSessionId();
        QVERIFY(session != 0);
        pip.stop();
        QCOMPARE(extended.size(), 1);
        QCOMPARE(statistics->eventsOf(QStringLiteral("stop")), QStringList{QStringLiteral("stop %1").arg(session)});
        QVERIFY(pip.waitForCommand(10));
        QCOMPARE(pip.speed(), 0);
    }

    void dlna()
    {
        TestPlayerBase player;
        LogCapture log;
        player.playDlna(nullptr);
        QVERIFY(log.contains(QStringLiteral("null UPNP item")));
        QVERIFY(player.plays.isEmpty());
        QVERIFY(statistics->events.isEmpty());

        UpnpItemRes item;
        item.url = QStringLiteral("http://192.168.1.5:8200/MediaItems/12.mkv");
        item.size = 1234567890123;
        item.duration = 61.5f;
        player.playDlna(&item, 4.0f, 0x44);
        QCOMPARE(player.plays.size(), 1);
        const TestPlayerBase::PlayCall call = player.plays.first();
        QCOMPARE(call.url, item.url);
        QCOMPARE(call.sourceSize, item.size);
        QCOMPARE(call.offset, 4.0f);
        QCOMPARE(call.audioPid, 0x44);
        QVERIFY(!call.httpPlaying);
        QVERIFY(player.isHttpPlaying());
        QCOMPARE(player.duration(), 61.5f);
        QCOMPARE(player.playExArgs().contentType, 11);
        QCOMPARE(player.playExArgs().outerTransport, 3);
        QCOMPARE(player.playExArgs().innerTransport, 1);
        QCOMPARE(statistics->playRecords.first().duration, 61.5);
        player.play(QStringLiteral("igmp://239.1.1.1:1"));
        QVERIFY(!player.isHttpPlaying());
        QCOMPARE(player.duration(), 0.0f);

        item.clear();
        QCOMPARE(item.resolution, QSize(0, 0));
        QCOMPARE(UpnpItemRes().resolution, QSize(-1, -1));
    }

    // A configured local TS file plays for its stream address; over RTSP the
    // player takes the file's duration from its index.
    void addedStream()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("ch1.ts"));
        writeTsFile(ts, 10);
        OrvConfig::instance()->insert(QStringLiteral("Network"), QStringLiteral("multicast[0].fromFile"), ts);
        OrvConfig::instance()->insert(QStringLiteral("Network"), QStringLiteral("multicast[0].toUrl"),
                                      QStringLiteral("rtsp://local/ch1"));
        TestPlayerBase player;
        resetNetworkConfig();
        player.addStream(ts, QStringLiteral("igmp://239.2.2.2:1"));

        player.currentPosition = 3;
        player.play(QStringLiteral("rtsp://local/ch1"));
        QCOMPARE(player.duration(), 10.0f);
        QCOMPARE(statistics->playRecords.last().duration, 10.0);
        QCOMPARE(player.plays.last().url, QStringLiteral("rtsp://local/ch1"));
        QCOMPARE(player.plays.last().sourceSize, 0);

        LogCapture log;
        player.setSpeed(2);
        QVERIFY(log.contains(QStringLiteral("Calc index parameters. mediaName= \"%1\"").arg(ts)));
        QVERIFY(!log.contains(QStringLiteral("offset= 0 ")));

        // Multicast requests of an added stream take no index.
        player.play(QStringLiteral("igmp://239.2.2.2:1"));
        QCOMPARE(player.duration(), 0.0f);
        // A file too short for a whole second gets no offset query.
        const QString shortTs = dir.filePath(QStringLiteral("short.ts"));
        writeTsFile(shortTs, 0);
        QFile file(shortTs);
        QVERIFY(file.open(QIODevice::Append));
        file.write(TsPackets::pat());
        file.write(TsPackets::pcr(45000));
        file.close();
        player.addStream(shortTs, QStringLiteral("rtsp://local/short"));
        player.play(QStringLiteral("rtsp://local/short"));
        QCOMPARE(player.duration(), 0.5f);
        player.setSpeed(2);
    }
};

QTEST_GUILESS_MAIN(tst_OrvPlayer)
#include "tst_orvplayer.moc"
