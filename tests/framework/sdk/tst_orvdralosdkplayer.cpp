// The SDK player's tracks, teletext, window, picture, volume and statistics
// mappings, and the SDK recorder and URL-creator adapters.

#include "logcapture.h"
#include "sdkplayerrig.h"

#include "player/orvurlcreator.h"
#include "sdk/orvdralosdkrecorder.h"
#include "sdk/orvdralosdkurlcreator.h"

#include <dralosdk/testcontrol.h>
#include <dralosdk/urlcreatordelegate.h>

#include "core/orvsubtitles.h"

#include <QtCore5Compat/QTextCodec>
#include <QSignalSpy>
#include <QTest>

#include <thread>

using namespace DraloSdk;

namespace {

TrackInfo track(quint16 pid, int codec, const QString &language)
{
    TrackInfo info;
    info.pid = pid;
    info.codecType = codec;
    info.language = language;
    info.name = language + QStringLiteral(" name");
    info.description = language + QStringLiteral(" description");
    return info;
}

QSharedPointer<TeletextPage> textPage(const QStringList &rows)
{
    auto page = QSharedPointer<TeletextPage>::create(25, 40);
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size() && column < 40; ++column)
            page->set(row, column, TeletextChar(Qt::white, Qt::black, 0, false, false, rows.at(row).at(column)));
    }
    return page;
}

// Records what the SDK asks and answers from fields; counts its own deletion.
class ScriptedUrlCreator : public OrvUrlCreator
{
public:
    explicit ScriptedUrlCreator(int *deletions, int ownTimeout = -1) : deletions(deletions), ownTimeout(ownTimeout) { }
    ~ScriptedUrlCreator() override { ++*deletions; }
    void setUrl(const QUrl &url) override { calls << QStringLiteral("setUrl ") + url.toString(); }
    bool urlAccepted() const override { return true; }
    bool isPauseLive() const override { return true; }
    bool modifyUrl(double from, double to) override
    {
        calls << QStringLiteral("modify %1 %2").arg(from).arg(to);
        return true;
    }
    bool modifyUrl(const QDateTime &, const QDateTime &) override { return true; }
    QUrl waitForUrl(int timeout) override
    {
        waited << timeout;
        return QUrl(QStringLiteral("http://127.0.0.1/next"));
    }
    int waitForUrlTimeout() const override { return ownTimeout; }

    int *deletions;
    int ownTimeout;
    QStringList calls;
    QList<int> waited;
};

} // namespace

class tst_OrvDraloSdkPlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SdkPlayerRig> rig;
    OrvDraloSdkPlayer *player() const { return rig->player.get(); }

private Q_SLOTS:
    void init() { rig = std::make_unique<SdkPlayerRig>(); }
    void cleanup() { rig.reset(); }

    void audioTracks()
    {
        TrackInfo english = track(101, 0x1004, QStringLiteral("eng"));
        english.bitrate = 384000;
        english.channels = 6;
        english.sampleRate = 48000;
        english.channelLayout = 9;
        TrackInfo russian = track(102, 0x1000, QStringLiteral("rus"));
        russian.channelLayout = 16;
        TrackInfo video = track(100, 0x2003, QString());
        TestControl::setTracks({{100, video}, {101, english}, {102, russian}}, {}, {}, true);
        bool ok = false;
        const QList<OrvTrackInfo> tracks = player()->audioTracks(&ok);
        QVERIFY(ok);
        QCOMPARE(tracks.size(), 2);
        QCOMPARE(tracks.at(0).pid, 101);
        QCOMPARE(tracks.at(0).codec, OrvTrackInfo::Codec_Audio_AC3);
        QCOMPARE(tracks.at(0).name, QStringLiteral("eng name"));
        QCOMPARE(tracks.at(0).channels, 6);
        QCOMPARE(tracks.at(0).bitrate, 384000);
        QCOMPARE(tracks.at(0).sampleRate, 48000);
        QCOMPARE(tracks.at(0).channelsLayout, OrvTrackInfo::Layout_5_1);
        QCOMPARE(tracks.at(1).channelsLayout, OrvTrackInfo::Layout_None);

        TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 102);
        QCOMPARE(player()->currentAudioTrack(&ok).language, QStringLiteral("rus"));
        QVERIFY(ok);
        TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 555);
        QCOMPARE(player()->currentAudioTrack(&ok).pid, -1);
        QVERIFY(!ok);
        TestControl::setTracks({{101, english}}, {}, {}, false);
        player()->currentAudioTrack(&ok);
        QVERIFY(!ok);
    }

    void teletextSubtitleTracks()
    {
        TrackInfo dvb = track(300, 0x3000, QStringLiteral("fin"));
        TrackInfo teletext = track(0x1FF, 0x4000, QStringLiteral("deu"));
        teletext.teletextPOIs = {
            {QStringLiteral("deu"), 2, 8, 0x88}, {QStringLiteral("eng"), 5, 1, 0x50}, {QStringLiteral("swe"), 1, 1, 0x00}};
        TestControl::setTracks({}, {{300, dvb}}, {{0x1FF, teletext}}, false);
        bool ok = false;
        QCOMPARE(player()->subtitlesTracks(&ok).size(), 1);
        QVERIFY(ok); // whatever the SDK said

        QSignalSpy updated(player(), &OrvPlayer::tracksUpdated);
        player()->setDetectSubtitlesInTeletext(OrvPlayer::DetectSubtitlesInTeletext_AsText);
        player()->setDetectSubtitlesInTeletext(OrvPlayer::DetectSubtitlesInTeletext_AsText);
        QCOMPARE(updated.size(), 1);
        const QList<OrvTrackInfo> tracks = player()->subtitlesTracks(&ok);
        QCOMPARE(tracks.size(), 3);
        QCOMPARE(tracks.at(1).pid, (8 << 24) | (0x88 << 16) | 0x1FF);
        QCOMPARE(tracks.at(1).codec, OrvTrackInfo::Codec_Subtitles_Teletext);
        QCOMPARE(tracks.at(1).extraValue2, 0);
        QCOMPARE(tracks.at(2).pid, (1 << 24) | (0x50 << 16) | 0x1FF);
        QCOMPARE(tracks.at(2).codec, OrvTrackInfo::Codec_Subtitles_TeletextHearingImpaired);
        QCOMPARE(tracks.at(2).extraValue2, 1);
        QCOMPARE(tracks.at(2).language, QStringLiteral("eng"));

        // Selected while teletext is open: the open page stays decoded.
        player()->setTeletextPage(1, 0x00);
        TestControl::clearJournal();
        player()->setSubtitlesTrack(tracks.at(2).pid);
        QCOMPARE(TestControl::journal(), QStringList{QStringLiteral("setSubtitlesTrack(-1)")});
        QCOMPARE(player()->currentSubtitlesTrack(&ok).pid, tracks.at(2).pid);
        QVERIFY(ok);
        // Closing teletext hands the SDK the subtitle page.
        player()->setTeletextPage(255, 255);
        QCOMPARE(TestControl::journal().last(), QStringLiteral("setTeletextPage(1,80)"));
        uchar magazine = 0;
        QVERIFY(!player()->getCurrentTeletextPage(&magazine, nullptr));
        QCOMPARE(magazine, uchar(255));

        // Back to ordinary subtitles: decoding stops since no page is shown.
        TestControl::clearJournal();
        player()->setSubtitlesTrack(-1);
        QCOMPARE(TestControl::journal(),
                 (QStringList{QStringLiteral("setTeletextPage(255,255)"), QStringLiteral("setSubtitlesTrack(-1)")}));

        // Text mode: the page's lines.
        player()->setSubtitlesTrack(tracks.at(2).pid);
        TestControl::setTeletextPage(1, 0x50, textPage({QString(), QStringLiteral("  Hello\x01 "), QStringLiteral("world")}));
        const OrvSubtitles subtitles = player()->getSubtitles();
        QCOMPARE(subtitles.lines(), (QStringList{QStringLiteral("Hello"), QStringLiteral("world")}));
    }

    void preferredLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("rus") << "rus" << true;
        QTest::newRow("chi") << "chi" << true;
        QTest::newRow("zho") << "zho" << true;
        QTest::newRow("scc") << "scc" << true;
        QTest::newRow("ru") << "ru" << false;
        QTest::newRow("RUS") << "RUS" << false;
        QTest::newRow("xxx") << "xxx" << false;
    }

    void preferredLanguages()
    {
        QFETCH(QString, language);
        QFETCH(bool, accepted);
        LogCapture log;
        QCOMPARE(player()->setPreferredAudioLanguage(language), accepted);
        QCOMPARE(player()->setPreferredSubtitlesLanguage(language), accepted);
        QCOMPARE(player()->preferredAudioLanguage(), accepted ? language : QStringLiteral("eng"));
        QCOMPARE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("is not supported. Use one of following:")),
                 !accepted);
        const QStringList codes = player()->listOfSupportedPreferedAudioLanguages();
        QCOMPARE(codes.indexOf(QStringLiteral("chi")), codes.indexOf(QStringLiteral("zho")) + 1);
    }

    void teletextRendering_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("rendered");
        const QString search = QStringLiteral(" P1X.00 SEARCHING ...").leftJustified(40);
        QTest::newRow("empty page, skip empty") << QStringList{QStringLiteral("   \x01  ")} << 4 << false;
        QTest::newRow("empty page") << QStringList{QStringLiteral("   ")} << 0 << true;
        QTest::newRow("text, skip empty") << QStringList{QString(), QStringLiteral("  x")} << 4 << true;
        QTest::newRow("search header, skip search") << QStringList{search} << 8 << false;
        QTest::newRow("russian header, skip search")
            << QStringList{(QStringLiteral(" 100.00 ") + QString::fromUtf8("ПОИСК") + QStringLiteral(" ...")).leftJustified(40)}
            << 8 << false;
        QTest::newRow("search header") << QStringList{search} << 0 << true;
        QTest::newRow("other page, skip search")
            << QStringList{QStringLiteral(" P100.00 SEARCHING ...").leftJustified(40)} << 8 << true;
        QTest::newRow("last column differs") << QStringList{search.left(39) + QLatin1Char('x')} << 8 << true;
    }

    void teletextRendering()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, flags);
        TestControl::setTeletextPage(1, 0x00, textPage(rows));
        QRect rect;
        QImage *image = player()->renderTeletextPage(1, 0x00, OrvPlayer::TeletextRenderFlags(flags), &rect);
        QTEST(image != nullptr, "rendered");
        QVERIFY(!player()->renderTeletextPage(2, 0x00, {}, &rect));
    }

    void teletextLinks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("followed");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("5") << 5 << true;
        QTest::newRow("unset") << 3 << false;
        QTest::newRow("6") << 6 << false;
        QTest::newRow("-1") << -1 << false;
    }

    void teletextLinks()
    {
        QFETCH(int, index);
        auto page = textPage({QStringLiteral("index")});
        page->setLink(0, 0x0123);
        page->setLink(5, 0x0899);
        TestControl::setTeletextPage(1, 0x00, page);
        QVERIFY(!player()->gotoTeletextLink(0)); // no page shown
        player()->setTeletextPage(1, 0x00);
        QTEST(player()->gotoTeletextLink(index), "followed");
        uchar magazine = 0;
        uchar number = 0;
        player()->getCurrentTeletextPage(&magazine, &number);
        QFETCH(bool, followed);
        QCOMPARE(int(magazine), followed ? page->link(index) >> 8 : 1);
        QCOMPARE(int(number), followed ? page->link(index) & 0xFF : 0);
    }

    void aspectRatios_data()
    {
        QTest::addColumn<int>("sdk");
        QTest::addColumn<int>("player");
        QTest::newRow("auto") << 1 << 1;
        QTest::newRow("combined") << 69 << 184;
        QTest::newRow("zoom") << 128 << 128;
        QTest::newRow("nonlinear") << 256 << 256;
        QTest::newRow("unknown") << 184 << 0;
        QTest::newRow("zero") << 0 << 0;
    }

    void aspectRatios()
    {
        QFETCH(int, sdk);
        QFETCH(int, player);
        TestControl::setPlayerValue(QStringLiteral("aspectRatio"), sdk);
        QCOMPARE(int(this->player()->aspectRatio()), player);
        TestControl::setSupportedAspectRatios({sdk, 2});
        const QList<OrvPlayer::AspectRatio> supported = this->player()->supportedAspectRatios();
        QCOMPARE(supported.contains(OrvPlayer::AspectRatio(player)), player != 0);
        QCOMPARE(supported.size(), player ? 2 : 1);
        TestControl::clearJournal();
        if (player) {
            this->player()->setAspectRatio(OrvPlayer::AspectRatio(player));
            QCOMPARE(TestControl::journal(), QStringList{QStringLiteral("setAspectRatio(%1)").arg(sdk)});
        }
        LogCapture log;
        this->player()->setAspectRatio(OrvPlayer::AspectRatio_16x9_Stretch);
        QVERIFY(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("unsupported aspect ratio: \"16:9 Stretch\"")));
        QVERIFY(!TestControl::journal().contains(QStringLiteral("setAspectRatio(64)")));
    }

    void pictureMappings()
    {
        // Z-order.
        player()->setZOrder(OrvPlayer::ZOrder_AboveGraphics);
        QCOMPARE(player()->getZOrder(), OrvPlayer::ZOrder_AboveGraphics);
        player()->setZOrder(OrvPlayer::ZOrder_BelowGraphics);
        QVERIFY(TestControl::journal().contains(QStringLiteral("setMainVideoZOrder(1)")));
        QCOMPARE(player()->getZOrder(), OrvPlayer::ZOrder_BelowGraphics);

        // Stereo flags.
        const QList<QPair<int, QList<OrvPlayer::StreamStereoMode>>> stereo = {
            {0, {OrvPlayer::StreamStereoMode_2D}},
            {256, {OrvPlayer::StreamStereoMode_Default}},
            {512, {OrvPlayer::StreamStereoMode_Default}},
            {8 | 16 | 768,
             {OrvPlayer::StreamStereoMode_SideBySide, OrvPlayer::StreamStereoMode_TopBottom, OrvPlayer::StreamStereoMode_Default,
              OrvPlayer::StreamStereoMode_Default}},
        };
        for (const auto &row : stereo) {
            TestControl::setPlayerValue(QStringLiteral("supportedStreamStereoModes"), row.first);
            QCOMPARE(player()->supportedStreamStereoModes(), row.second);
        }
        player()->setStreamStereoMode(OrvPlayer::StreamStereoMode_SideBySide, OrvPlayer::StreamStereoFrameOrder_RightLeft);
        QVERIFY(TestControl::journal().contains(QStringLiteral("setStreamStereoMode(8,3)")));
        QCOMPARE(player()->streamStereoFrameOrder(), OrvPlayer::StreamStereoFrameOrder_RightLeft);
        player()->setStreamAspectRatio(OrvPlayer::StreamAspectRatio_Unknown);
        QCOMPARE(player()->streamAspectRatio(), OrvPlayer::StreamAspectRatio_Unknown);
        QVERIFY(TestControl::journal().contains(QStringLiteral("setStreamAspectRatio(1)")));

        // Deblocking and filters.
        for (int sdkMode : {0, 3, 4, -1}) {
            TestControl::setPostProcessing(sdkMode, {{2, 3}, {3, 9}});
            QCOMPARE(int(player()->deblockingMode()), sdkMode >= 0 && sdkMode <= 3 ? sdkMode : -1);
        }
        QCOMPARE(player()->currentIQIFilterPreset(OrvPlayer::IQIFilter_2), OrvPlayer::IQIFilterPreset_3);
        QCOMPARE(player()->currentIQIFilterPreset(OrvPlayer::IQIFilter_3), OrvPlayer::IQIFilterPreset_None);
        QCOMPARE(player()->currentIQIFilterPreset(OrvPlayer::IQIFilter_None), OrvPlayer::IQIFilterPreset_None);
        TestControl::clearJournal();
        player()->setDeblockingMode(OrvPlayer::DeblockingMode_Unknown);
        player()->setIQIFilterPreset(OrvPlayer::IQIFilter_None, OrvPlayer::IQIFilterPreset_1);
        player()->setIQIFilterPreset(OrvPlayer::IQIFilter_4, OrvPlayer::IQIFilterPreset_2);
        QCOMPARE(TestControl::journal(), QStringList{QStringLiteral("setIQIFilterPreset(4,2)")});

        // Volume.
        for (float level : {0.000001f, -0.000001f}) {
            TestControl::clearJournal();
            player()->setVolumeLevel(level);
            QCOMPARE(TestControl::journal(), QStringList{QStringLiteral("setVolumeLevel(0)")});
        }
        player()->setVolumeLevel(0.5f);
        QCOMPARE(player()->volumeLevel(), 0.5f);
    }

    void combinedAspectFactor_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0.0f << true;
        QTest::newRow("1") << 1.0f << true;
        QTest::newRow("0.25") << 0.25f << true;
        QTest::newRow("1.5") << 1.5f << false;
        QTest::newRow("-0.1") << -0.1f << false;
    }

    void combinedAspectFactor()
    {
        QFETCH(float, factor);
        QFETCH(bool, accepted);
        // The constructor applied the default.
        QCOMPARE(rig->registry->value(QStringLiteral("player.video.combined_aspect_factor")).toFloat(), 0.5f);
        player()->setCombinedAspectFactor(factor);
        const float expected = accepted ? factor : 0.5f;
        QCOMPARE(rig->registry->value(QStringLiteral("player.video.combined_aspect_factor")).toFloat(), expected);
        QCOMPARE(player()->combinedAspectFactor(), expected);
    }

    void windowMoves()
    {
        TestControl::setPlayerValue(QStringLiteral("mainWindow"), QRect(100, 50, 640, 360));
        TestControl::clearJournal();
        player()->moveRectDelayed(QSize(10, 0));
        player()->moveRectDelayed(QSize(10, 5));
        QVERIFY(TestControl::journal().isEmpty());
        QVERIFY(player()->applyRectMoveChecked());
        QCOMPARE(TestControl::journal(), QStringList{QStringLiteral("setMainWindow(120,55 640x360)")});

        // A setRect in between discards the pending move.
        player()->moveRectDelayed(QSize(10, 0));
        player()->setRect(QRect(0, 0, 320, 180));
        QVERIFY(!player()->applyRectMoveChecked());
        player()->setFullScreen();
        QCOMPARE(TestControl::journal().last(), QStringLiteral("setMainWindow(0,0 0x0)"));

        // No valid window: nothing is moved.
        TestControl::clearJournal();
        QVERIFY(!player()->moveRectChecked(QSize(5, 5)));
        player()->moveRectDelayed(QSize(5, 5));
        QVERIFY(!player()->applyRectMoveChecked());
        QVERIFY(TestControl::journal().isEmpty());
    }

    void streamStatistics()
    {
        QVERIFY(!player()->acquireStreamStatistics(nullptr));
        QVERIFY(!TestControl::journal().contains(QStringLiteral("acquireStreamStatistics()")));
        StreamStatistics sdk;
        sdk.streamType = 9;
        sdk.hlsDownloadingBitrate = 3000;
        sdk.hlsBitrates = {1000, 3000};
        sdk.hlsBufferDuration = 4.5;
        sdk.hlsChunkUrl = QUrl(QStringLiteral("http://127.0.0.1/c.ts"));
        sdk.videoFrameRate = 25;
        sdk.videoBufferUsage = 61;
        sdk.videoHeight = 1080;
        sdk.injectorBufferUsage = 7;
        TestControl::setStreamStatistics(sdk);
        OrvPlayer::StreamStatistics stats;
        QVERIFY(player()->acquireStreamStatistics(&stats));
        QCOMPARE(stats.streamType, 0);
        QCOMPARE(stats.hls.downloadingBitrate, 3000);
        QCOMPARE(stats.hls.bitrates, (QList<int>{1000, 3000}));
        QCOMPARE(stats.hls.bufferDuration, 4.5);
        QCOMPARE(stats.hls.chunkUrl, sdk.hlsChunkUrl);
        QCOMPARE(stats.video.frameRate, 25);
        QCOMPARE(stats.video.streamFrameRate, -1);
        QCOMPARE(stats.video.bufferUsage, 61);
        QCOMPARE(stats.video.height, 1080);
        QCOMPARE(stats.injector.bufferUsage, 7);
        sdk.streamType = 8;
        TestControl::setStreamStatistics(sdk);
        QVERIFY(player()->acquireStreamStatistics(&stats));
        QCOMPARE(stats.streamType, 8);

        TestControl::setRequestErrors({{3, QUrl(QStringLiteral("http://127.0.0.1/b")), QStringLiteral("second")},
                                       {1, QUrl(QStringLiteral("http://127.0.0.1/a")), QStringLiteral("first")}});
        const QList<OrvPlayer::RequestError> errors = player()->requestErrors();
        QCOMPARE(errors.size(), 2);
        QCOMPARE(errors.at(0).timestamp, 3ull);
        QCOMPARE(errors.at(1).description, QStringLiteral("first"));
        player()->resetStreamErrors();
        QVERIFY(player()->requestErrors().isEmpty());

        TestControl::setErrorCounters({1, 2, 3, 4, 5, 6, 7});
        QCOMPARE(player()->syncLoss(), 1ull);
        QCOMPARE(player()->pmtError(), 5ull);
        QCOMPARE(player()->continuityCount(), 7ull);
        const QList<OrvPlayer::StreamSource> sources = player()->supportedStreamSources();
        QCOMPARE(sources.size(), 6);
        QCOMPARE(int(sources.at(2)), 6);
    }

    void subtitleSettings()
    {
        QVERIFY(!player()->setSubtitlesTextCodec(QByteArray("no-such-codec")));
        QVERIFY(player()->setSubtitlesTextCodec(QByteArray("KOI8-R")));
        QVERIFY(TestControl::subtitlesTextCodec());
        QCOMPARE(TestControl::subtitlesTextCodec()->name(), QByteArray("KOI8-R"));
        player()->setSubtitlesFont(QStringLiteral("Sans"), 20, 75, true);
        QCOMPARE(TestControl::subtitlesFont().weight(), int(QFont::Bold));
        QVERIFY(TestControl::subtitlesFont().italic());
        player()->setSubtitlesFont(QStringLiteral("Sans"), 20, 50, false);
        QCOMPARE(TestControl::subtitlesFont().weight(), int(QFont::Normal));
        QSignalSpy loaded(player(), &OrvPlayer::externalSubtitlesLoaded);
        TestControl::setPlayerValue(QStringLiteral("loadExternalSubtitles"), false);
        QVERIFY(!player()->loadExternalSubtitles(QUrl(QStringLiteral("file:///media/a.srt"))));
        TestControl::setPlayerValue(QStringLiteral("loadExternalSubtitles"), true);
        QVERIFY(player()->loadExternalSubtitles(QUrl(QStringLiteral("file:///media/a.srt"))));
        QCOMPARE(loaded.size(), 1);
    }

    void recorder_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("sdkFlags");
        QTest::addColumn<int>("sdkResult");
        QTest::addColumn<int>("result");
        QTest::newRow("started") << 4 << 4 << 3 << 3;
        QTest::newRow("all device flags") << 7 << 7 << 0 << 0;
        QTest::newRow("higher flags dropped") << (8 | 16 | 2) << 2 << 1 << 1;
        QTest::newRow("refused") << 4 << 4 << -17 << -1;
    }

    void recorder()
    {
        OrvDraloSdkRecorder recorder;
        QCOMPARE(OrvRecorder::instance(), &recorder);
        QFETCH(int, sdkResult);
        TestControl::setRecorderStartResult(sdkResult);
        OrvRecorder::StartArguments args;
        args.url = QUrl(QStringLiteral("igmp://239.1.1.1:1234"));
        args.outputFile = QStringLiteral("/media/usb/rec.ts");
        QFETCH(int, flags);
        args.flags = flags;
        args.param1 = 11;
        args.param2 = 12;
        args.duration = 3600;
        QTEST(recorder.start(args), "result");
        const Recorder::StartArguments sdk = TestControl::recordings().last();
        QCOMPARE(sdk.url, args.url);
        QCOMPARE(sdk.fileName, args.outputFile);
        QTEST(sdk.flags, "sdkFlags");
        QCOMPARE(sdk.param1, 11);
        QCOMPARE(sdk.param2, 12);
        QCOMPARE(sdk.duration, 3600.0);
    }

    void recorderSignals()
    {
        OrvDraloSdkRecorder recorder;
        QSignalSpy started(&recorder, &OrvRecorder::started);
        QSignalSpy stopped(&recorder, &OrvRecorder::stopped);
        std::thread sdkThread([] {
            TestControl::emitRecorderStarted(4);
            for (int reason : {0, 1, 5, 6})
                TestControl::emitRecorderStopped(4, reason);
        });
        sdkThread.join();
        QTRY_COMPARE(stopped.size(), 4);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.at(0).at(0).toInt(), 4);
        QList<int> reasons;
        for (const QList<QVariant> &args : stopped)
            reasons << args.at(1).value<OrvRecorder::StopReason>();
        QCOMPARE(reasons, (QList<int>{0, 1, 5, 0}));
    }

    void urlCreator_data()
    {
        QTest::addColumn<int>("ownTimeout");
        QTest::addColumn<int>("waited");
        QTest::newRow("caller's time-out") << -1 << 5000;
        QTest::newRow("own time-out") << 2000 << 2000;
        QTest::newRow("own zero") << 0 << 0;
    }

    void urlCreator()
    {
        QFETCH(int, ownTimeout);
        int deletions = 0;
        auto *creator = new ScriptedUrlCreator(&deletions, ownTimeout);
        QVERIFY(player()->setUrlCreatorDelegate(creator));
        UrlCreatorDelegate *delegate = TestControl::urlCreatorDelegate();
        QVERIFY(delegate);
        // Called as the SDK calls it.
        delegate->setUrl(QUrl(QStringLiteral("http://127.0.0.1/a")));
        QVERIFY(delegate->modifyUrl(10.0, 20.0));
        QVERIFY(delegate->isPauseLive());
        QCOMPARE(delegate->waitForUrl(5000), QUrl(QStringLiteral("http://127.0.0.1/next")));
        QTEST(creator->waited.value(0), "waited");
        QCOMPARE(creator->calls, (QStringList{QStringLiteral("setUrl http://127.0.0.1/a"), QStringLiteral("modify 10 20")}));

        // Replaced by a null creator: the SDK's own answers, the old creator
        // gone, and the registered delegate is the live adapter.
        QVERIFY(player()->setUrlCreatorDelegate(nullptr));
        QCOMPARE(deletions, 1);
        delegate = TestControl::urlCreatorDelegate();
        QVERIFY(delegate);
        QVERIFY(!delegate->isPauseLive());
        QCOMPARE(delegate->waitForUrl(5000), QUrl());

        // The player takes its adapter with it.
        player()->setUrlCreatorDelegate(new ScriptedUrlCreator(&deletions));
        rig->player.reset();
        QCOMPARE(deletions, 2);
        QVERIFY(!TestControl::urlCreatorDelegate());
    }
};

QTEST_MAIN(tst_OrvDraloSdkPlayer)
#include "tst_orvdralosdkplayer.moc"
