#include "core/orvregistry.h"
#include "player/orvplayerstatisticswidget.h"
#include "player/orvplayerstatisticswidget_p.h"
#include "player/orvtrackinfo.h"
#include "testplayerbase.h"
#include "testplayerstatistics.h"
#include "teststbbase.h"

#include <QtCore/QScopedPointer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>

namespace {

QStringList lines(OrvPlayerStatisticsWidget &widget)
{
    QMetaObject::invokeMethod(&widget, "updateInfo");
    QStringList out;
    for (const auto &item : OrvPlayerStatisticsWidgetPrivate::get(&widget)->items)
        out << QString(item.indent, QLatin1Char(' ')) + item.text;
    return out;
}

OrvTrackInfo track(int pid, const QString &language, const QString &name)
{
    OrvTrackInfo info(pid, language, name, QString());
    info.codec = OrvTrackInfo::CodecType(0);
    info.channels = 2;
    info.bitrate = 128000;
    info.sampleRate = 48000;
    info.channelsLayout = OrvTrackInfo::Layout_None;
    return info;
}

} // namespace

class tst_OrvPlayerStatisticsWidget : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<OrvRegistry> registry;
    QScopedPointer<TestStbBase> stb;
    QScopedPointer<TestPlayerStatistics> statistics;
    QScopedPointer<TestPlayerBase> player;

private Q_SLOTS:
    void initTestCase() { registry.reset(new OrvRegistry); }
    void init()
    {
        stb.reset(new TestStbBase);
        statistics.reset(new TestPlayerStatistics);
        player.reset(new TestPlayerBase);
    }
    void cleanup()
    {
        player.reset();
        statistics.reset();
        stb.reset();
    }

    void humanReadableString_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0 bit/sec";
        QTest::newRow("1023") << 1023 << "1023 bit/sec";
        QTest::newRow("1024") << 1024 << "1 Kbit/sec";
        QTest::newRow("10485759") << 10485759 << "10239 Kbit/sec";
        QTest::newRow("10485760") << 10485760 << "10 Mbit/sec";
        QTest::newRow("negative") << -5 << "-5 bit/sec";
    }
    void humanReadableString()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(OrvPlayerStatisticsWidgetPrivate::humanReadableString(value), text);
    }

    void linesFollowThePlayer_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("streamType");
        QTest::addColumn<int>("frameRate");
        QTest::addColumn<QStringList>("expected");
        const QStringList tracks = {
            QStringLiteral("Track 101, eng, Main, English (Current)"),
            QStringLiteral("                              Unknown codec, 2 channels, 125 Kbit/sec bit rate, 48000 Hz"),
            QStringLiteral("Track 102"),
            QStringLiteral("                              Unknown codec, 2 channels, 125 Kbit/sec bit rate, 48000 Hz")};
        QTest::newRow("no statistics") << false << 0 << 0 << (QStringList{QString()} + tracks);
        QTest::newRow("multicast")
            << true << 1 << 25000
            << (QStringList{QString(), QStringLiteral("Input stream bitrate 12 Mbit/sec, Lost packets 3, Packets too late 0"),
                            QStringLiteral("Frame rate 25 Hz, Video buffer usage 40, Internal buffer usage 0")}
                + tracks);
        QTest::newRow("adaptive")
            << true << 4 << 29970
            << (QStringList{
                    QString(),
                    QStringLiteral(
                        "Playing bitrate 2048 Kbit/sec, Downloading bitrate 900 bit/sec, Lost packets 3, Packets too late 0"),
                    QStringLiteral("Frame rate 29.97 Hz, Video buffer usage 40, Internal buffer usage 0")}
                + tracks);
    }
    void linesFollowThePlayer()
    {
        QFETCH(bool, available);
        QFETCH(int, streamType);
        QFETCH(int, frameRate);
        QFETCH(QStringList, expected);
        player->statisticsAvailable = available;
        OrvPlayer::zeroStreamStatistics(&player->streamStatistics);
        OrvPlayer::StreamStatistics &s = player->streamStatistics;
        s.streamType = streamType;
        s.inputBitrate = 12 * 1048576;
        s.hls.playingBitrate = 2 * 1048576;
        s.hls.downloadingBitrate = 900;
        s.packetsLost = 3;
        s.packetsTooEarly = -1;
        s.packetsTooLate = 0;
        s.video.frameRate = frameRate;
        s.video.bufferUsage = 40;
        s.audio.bufferUsage = -1;
        s.subtitles.bufferUsage = -1;
        s.injector.bufferUsage = 0;
        player->tracks = {track(101, QStringLiteral("eng"), QStringLiteral("Main")), track(102, QString(), QString())};
        player->currentTrack = player->tracks.first();
        OrvPlayerStatisticsWidget widget;
        expected[0] = player->lastUrl();
        const QStringList actual = lines(widget);
        // The language name comes from the translation tables: compare the
        // heading's shape, the rest exactly.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            if (expected[i].startsWith(QLatin1String("Track 101")))
                QVERIFY2(actual[i].startsWith(QLatin1String("Track 101, eng, Main"))
                             && actual[i].endsWith(QLatin1String("(Current)")),
                         qPrintable(actual[i]));
            else if (expected[i].contains(QLatin1String("codec")))
                QVERIFY2(actual[i].startsWith(QString(30, QLatin1Char(' ')))
                             && actual[i].endsWith(QLatin1String("2 channels, 125 Kbit/sec bit rate, 48000 Hz")),
                         qPrintable(actual[i]));
            else
                QCOMPARE(actual[i], expected[i]);
        }
    }

    void refreshesOnlyWhileShown()
    {
        OrvPlayerStatisticsWidget widget;
        QVERIFY(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
        QTimer &timer = OrvPlayerStatisticsWidgetPrivate::get(&widget)->timer;
        QCOMPARE(timer.interval(), 500);
        QVERIFY(!timer.isActive());
        widget.show();
        QVERIFY(timer.isActive());
        QTRY_VERIFY(!OrvPlayerStatisticsWidgetPrivate::get(&widget)->items.isEmpty());
        widget.hide();
        QVERIFY(!timer.isActive());
        QCOMPARE(OrvPlayerStatisticsWidgetPrivate::get(&widget)->font.weight(), QFont::Normal);
    }

    void longAddressWrapsAndPushesTheNextLine()
    {
        player->tracks = {track(101, QString(), QString())};
        // Hyphens give the line breaker its chances.
        player->play(QStringLiteral("http://127.0.0.1/") + QStringLiteral("segment-").repeated(40) + QStringLiteral("end.ts"));
        OrvPlayerStatisticsWidget widget;
        widget.resize(640, 480);
        lines(widget);
        OrvPlayerStatisticsWidgetPrivate *d = OrvPlayerStatisticsWidgetPrivate::get(&widget);
        const QList<QRect> rects = d->layoutLines();
        QCOMPARE(rects.size(), 3);
        const int lineHeight = QFontMetrics(d->font).height();
        QVERIFY(rects[0].height() >= 2 * lineHeight);
        QCOMPARE(rects[0].top(), 50);
        QCOMPARE(rects[0].left(), 90);
        QVERIFY(rects[0].right() <= 640 - 1 - 90);
        QCOMPARE(rects[1].top(), 50 + rects[0].height() + d->lineSpacing);
        QCOMPARE(rects[2].left(), 90 + 30);
    }
};

QTEST_MAIN(tst_OrvPlayerStatisticsWidget)
#include "tst_orvplayerstatisticswidget.moc"
