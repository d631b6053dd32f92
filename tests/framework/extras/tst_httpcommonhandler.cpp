#include "extras/httpcommonhandler.h"
#include "extras/httpcontrolsettings.h"
#include "groupcall.h"
#include "recordingscript.h"
#include "testplayerbase.h"
#include "testsettingsstb.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

namespace {
class FramePlayer : public TestPlayerBase
{
public:
    QImage frame;
    QImage *captureFrame() override { return frame.isNull() ? nullptr : new QImage(frame); }
};
} // namespace

class tst_HttpCommonHandler : public QObject
{
    Q_OBJECT
private:
    TestSettingsStb *m_stb = nullptr;
    FramePlayer *m_player = nullptr;
    RecordingConnector m_connector;
    HttpCommonHandler *m_group = nullptr;

private Q_SLOTS:
    void init()
    {
        m_stb = new TestSettingsStb;
        m_player = new FramePlayer;
        m_connector.calls.clear();
        m_group = new HttpCommonHandler(&m_connector);
    }
    void cleanup()
    {
        delete m_group;
        delete m_player;
        delete m_stb;
        HttpControlSettings::reset();
    }

    void indexPage()
    {
        for (const QString &path : {QStringLiteral("/"), QStringLiteral("/index.html"), QStringLiteral("/helm_handlerp")}) {
            const GroupReply reply = callGroup(*m_group, path);
            QCOMPARE(reply.contentType, QStringLiteral("text/html"));
            QVERIFY(reply.body.startsWith("<html><body><table><tr><td>/</td><td>Index</td></tr>"));
            QVERIFY(reply.body.endsWith("<tr><td>/unmute</td><td>Unmute audio</td></tr></table></body></html>"));
            QCOMPARE(reply.body.count("<tr>"), 25);
        }
    }

    void commands_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("effect");

        QTest::newRow("unknown") << "/nope" << 0 << QByteArray("ERROR") << "";
        QTest::newRow("mac") << "/get_mac" << 200 << QByteArray("00:11:22:33:44:55") << "";
        QTest::newRow("empty board") << "/get_board_name" << 200 << QByteArray("OK") << "";
        QTest::newRow("firmware") << "/get_firmware_version" << 200 << QByteArray("1.0.0") << "";
        QTest::newRow("volume missing") << "/set_volume" << 400 << QByteArray("INVALID") << "volume 1";
        QTest::newRow("volume 150") << "/set_volume?value=150" << 200 << QByteArray("OK") << "volume 1";
        QTest::newRow("volume -5") << "/set_volume?value=-5" << 200 << QByteArray("OK") << "volume 0";
        QTest::newRow("volume 40") << "/set_volume?value=40" << 200 << QByteArray("OK") << "volume 0.4";
        QTest::newRow("downmix on") << "/set_downmix?all=3" << 200 << QByteArray("OK") << "downmix 2";
        QTest::newRow("downmix off") << "/set_downmix?all=0" << 200 << QByteArray("OK") << "downmix 1";
        QTest::newRow("downmix bad") << "/set_downmix?all=x" << 400 << QByteArray("INVALID") << "";
        QTest::newRow("letterbox only") << "/set_aspect?mode=letterbox" << 200 << QByteArray("OK") << "player aspect 40";
        QTest::newRow("output aspect") << "/set_aspect?output=16x9&mode=wide&combined_ratio=3" << 200 << QByteArray("OK")
                                       << "aspect 3";
        QTest::newRow("play without url") << "/play" << 200 << QByteArray("OK") << "";
        QTest::newRow("play") << "/play?url=http%3A%2F%2Fh%2Fs.m3u8&new_hls=1" << 200 << QByteArray("OK")
                              << "play http://h/s.m3u8 new_hls=true";
        QTest::newRow("play no hls") << "/play?url=u&new_hls=2" << 200 << QByteArray("OK") << "play u new_hls=false";
        QTest::newRow("enable ui") << "/enable_ui" << 200 << QByteArray("OK") << "ui 1";
        QTest::newRow("disable ui") << "/disable_ui" << 200 << QByteArray("OK") << "ui 0";
        QTest::newRow("reboot") << "/reboot" << 200 << QByteArray("OK") << "reboots 1;reboot";
        QTest::newRow("reset") << "/reset" << 200 << QByteArray("OK") << "resets 1";
        QTest::newRow("mute") << "/mute" << 200 << QByteArray("OK") << "muted";
        QTest::newRow("stats unknown key") << "/stats?key=nothing" << 200 << QByteArray("OK") << "";
    }
    void commands()
    {
        QFETCH(QString, target);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, effect);
        const GroupReply reply = callGroup(*m_group, target);
        QCOMPARE(reply.handled, status != 0);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);

        QStringList effects = m_connector.calls;
        if (m_player->volume != 1.0f)
            effects << QStringLiteral("volume %1").arg(double(m_player->volume));
        else if (target.startsWith(QLatin1String("/set_volume")))
            effects << QStringLiteral("volume 1");
        if (m_player->aspectRatio() != OrvPlayer::AspectRatio_Auto)
            effects << QStringLiteral("player aspect %1").arg(int(m_player->aspectRatio()));
        if (m_stb->reboots)
            effects << QStringLiteral("reboots %1").arg(m_stb->reboots);
        if (m_stb->resets)
            effects << QStringLiteral("resets %1").arg(m_stb->resets);
        if (m_player->isMuted())
            effects << QStringLiteral("muted");
        for (const QString &call : m_stb->calls)
            effects << call;
        QCOMPARE(effects.join(QLatin1Char(';')), effect);
    }

    void volumeReadBack_data()
    {
        QTest::addColumn<float>("level");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("half") << 0.5f << QByteArray("50");
        QTest::newRow("above one") << 1.7f << QByteArray("100");
        QTest::newRow("cut") << 0.339f << QByteArray("33");
    }
    void volumeReadBack()
    {
        QFETCH(float, level);
        QFETCH(QByteArray, body);
        m_player->volume = level;
        QCOMPARE(callGroup(*m_group, QStringLiteral("/get_volume")).body, body);
    }

    void outputModes()
    {
        m_stb->outputs = {OrvVideoOutput(OrvVideoOutput::HDMI), OrvVideoOutput(OrvVideoOutput::CVBS)};
        m_stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::Mode720p50, OrvStb::Mode1080i50});
        m_stb->supportedModes.insert(OrvVideoOutput::CVBS, {OrvStb::Pal, OrvStb::Ntsc});
        const QString hdmi = OrvVideoOutput(OrvVideoOutput::HDMI).displayName();
        const QString cvbs = OrvVideoOutput(OrvVideoOutput::CVBS).displayName();
        const QString hdmiModes = OrvStb::outputModeToString(OrvStb::Mode720p50) + QStringLiteral(", ")
                                  + OrvStb::outputModeToString(OrvStb::Mode1080i50);
        const QString cvbsModes =
            OrvStb::outputModeToString(OrvStb::Pal) + QStringLiteral(", ") + OrvStb::outputModeToString(OrvStb::Ntsc);

        QCOMPARE(QString::fromLatin1(callGroup(*m_group, QStringLiteral("/set_output_mode")).body),
                 hdmi + QStringLiteral(": Available modes: ") + hdmiModes + QLatin1Char('\n') + cvbs
                     + QStringLiteral(": Available modes: ") + cvbsModes + QLatin1Char('\n'));
        const QString ntsc = OrvStb::outputModeToString(OrvStb::Ntsc);
        QCOMPARE(QString::fromLatin1(callGroup(*m_group, QStringLiteral("/set_output_mode?sd=") + ntsc).body),
                 hdmi + QStringLiteral(": No operation\n") + cvbs + QStringLiteral(": OK\n"));
        QCOMPARE(m_stb->calls, QStringList{QStringLiteral("mode 32 3 1")});
        QCOMPARE(QString::fromLatin1(callGroup(*m_group, QStringLiteral("/set_output_mode?hd=bogus&sd=") + ntsc).body),
                 hdmi + QStringLiteral(": Invalid mode name. Available modes: ") + hdmiModes + QLatin1Char('\n') + cvbs
                     + QStringLiteral(": OK\n"));
        m_stb->outputAnswer = OrvStb::Failed;
        const QString pal = OrvStb::outputModeToString(OrvStb::Pal);
        const QString p1080 = OrvStb::outputModeToString(OrvStb::Mode1080p60);
        QCOMPARE(QString::fromLatin1(callGroup(*m_group, QStringLiteral("/set_output_mode?hd=%1&sd=%2").arg(p1080, pal)).body),
                 hdmi + QStringLiteral(": Unsupported mode. Available modes: ") + hdmiModes + QLatin1Char('\n') + cvbs
                     + QStringLiteral(": Failed to set mode ") + pal + QLatin1Char('\n'));
    }

    void captureFrame()
    {
        GroupReply reply = callGroup(*m_group, QStringLiteral("/capture_frame"));
        QCOMPARE(reply.contentType, QStringLiteral("image/bmp"));
        QCOMPARE(reply.body, QByteArray("OK"));

        m_player->frame = QImage(8, 4, QImage::Format_RGB32);
        m_player->frame.fill(Qt::red);
        reply = callGroup(*m_group, QStringLiteral("/capture_frame"));
        QCOMPARE(reply.contentType, QStringLiteral("image/bmp"));
        QVERIFY(reply.body.startsWith("BM"));
        QCOMPARE(QImage::fromData(reply.body, "BMP").size(), QSize(8, 4));
    }

    void stats()
    {
        m_player->statisticsAvailable = true;
        m_player->streamStatistics.streamType = 3;
        const QString all = QString::fromLatin1(callGroup(*m_group, QStringLiteral("/stats")).body);
        QVERIFY(all.endsWith(QLatin1Char('\n')));
        const QStringList lines = all.trimmed().split(QLatin1Char('\n'));
        QStringList sorted = lines;
        sorted.sort();
        QCOMPARE(lines, sorted);
        OrvPlayer::StreamStatistics probe;
        const QString firstKey = probe.toMap().firstKey();
        QVERIFY(lines.first().startsWith(firstKey + QLatin1Char('=')));
        const QString key = lines.first().section(QLatin1Char('='), 0, 0);
        QCOMPARE(callGroup(*m_group, QStringLiteral("/stats?key=") + key).body,
                 lines.first().section(QLatin1Char('='), 1).toLatin1());
    }

    void logsAndDmesg()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("messages"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("line one\nline two\n");
        file.close();
        HttpControlSettings::setSyslogPath(log);
        QCOMPARE(callGroup(*m_group, QStringLiteral("/show_syslog")).body, QByteArray("line one\nline two\n"));
        HttpControlSettings::setSyslogPath(dir.filePath(QStringLiteral("absent")));
        QCOMPARE(callGroup(*m_group, QStringLiteral("/show_syslog")).body, QByteArray("OK"));

        RecordingScript dmesg(QStringLiteral("dmesg"), "echo kernel says hi\n");
        QVERIFY(dmesg.isReady());
        HttpControlSettings::setDmesgProgram(dmesg.path());
        QCOMPARE(callGroup(*m_group, QStringLiteral("/show_dmesg")).body, QByteArray("kernel says hi\n"));
        HttpControlSettings::setDmesgProgram(dir.filePath(QStringLiteral("no-such-program")));
        QCOMPARE(callGroup(*m_group, QStringLiteral("/show_dmesg")).body, QByteArray("OK"));
    }
};

QTEST_MAIN(tst_HttpCommonHandler)
#include "tst_httpcommonhandler.moc"
