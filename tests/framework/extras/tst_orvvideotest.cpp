#include "extras/orvvideotest.h"
#include "groupcall.h"
#include "testsettingsstb.h"

#include <QtTest/QTest>

using P = OrvVideoTest::Processor;

class tst_OrvVideoTest : public QObject
{
    Q_OBJECT
private:
    TestSettingsStb *m_stb = nullptr;
    OrvVideoTest m_group{nullptr};

    GroupReply call(const QString &query) { return callGroup(m_group, QStringLiteral("/settopbox?command=") + query); }

private Q_SLOTS:
    void init() { m_stb = new TestSettingsStb; }
    void cleanup() { delete m_stb; }

    void typeNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("HDMI") << 64 << "HDMI";
        QTest::newRow("two flags") << 96 << "Composite|HDMI";
        QTest::newRow("no flag") << 4096 << "";
    }
    void typeNames()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(P::orv_video_type_string.toString(OrvVideoOutput::Type(value)), name);
    }

    void typeValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("small letters") << "hdmi" << 64 << true;
        QTest::newRow("two") << "HDMI|SCART" << 80 << true;
        QTest::newRow("one unknown") << "HDMI|bogus" << 0 << false;
        QTest::newRow("lone bar") << "|" << 0 << false;
    }
    void typeValues()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(bool, ok);
        bool found = !ok;
        QCOMPARE(int(P::orv_video_type_string.fromString(name, &found)), value);
        QCOMPARE(found, ok);
    }

    void modeValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("PAL") << "PAL" << 1 << true;
        QTest::newRow("ntsc") << "ntsc" << 3 << true;
        QTest::newRow("1080I50") << "1080I50" << 20 << true;
        QTest::newRow("secam") << "secam" << 0 << false;
    }
    void modeValues()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(bool, ok);
        bool found = !ok;
        QCOMPARE(int(P::orv_output_mode_string.fromString(name, &found)), value);
        QCOMPARE(found, ok);
    }

    void commands_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("calls");

        QTest::newRow("outputs") << "availableOutputInterfacesWithAdjustableModes" << 200 << QByteArray("type=HDMI,Composite\r\n")
                                 << "";
        QTest::newRow("modes") << "supportedOutputModes&type=64" << 200 << QByteArray("mode=1080i50,1080p60\r\n") << "";
        QTest::newRow("no modes") << "supportedOutputModes&type=32" << 200 << QByteArray() << "";
        QTest::newRow("current") << "currentOutputMode&type=64" << 200 << QByteArray("mode=720p50\r\n") << "";
        QTest::newRow("current unnamed") << "currentOutputMode&type=32" << 200 << QByteArray("mode=\r\n") << "";
        QTest::newRow("current by name") << "currentOutputMode&type=HDMI" << 400 << QByteArray("The parameter is incorrect: type")
                                         << "";
        QTest::newRow("set by number") << "setOutputMode&type=64&mode=2" << 200 << QByteArray("err=0\r\n") << "mode 64 2 0";
        QTest::newRow("set by names") << "setOutputMode&type=hdmi|bogus&mode=1080P60" << 200 << QByteArray("err=0\r\n")
                                      << "mode 64 30 0";
        QTest::newRow("set two types") << "setOutputMode&type=HDMI|Composite&mode=pal" << 200 << QByteArray("err=0\r\n")
                                       << "mode 96 1 0";
        QTest::newRow("set unknown type") << "setOutputMode&type=bogus&mode=pal" << 400
                                          << QByteArray("The parameter is incorrect: type") << "";
        QTest::newRow("set secam") << "setOutputMode&type=64&mode=secam" << 400 << QByteArray("The parameter is incorrect: mode")
                                   << "";
        QTest::newRow("set without mode") << "setOutputMode&type=64" << 400 << QByteArray("Parameter is not specified: mode")
                                          << "";
        QTest::newRow("hdmi") << "hdmiStatus" << 200 << QByteArray("device=2&power=3&source=4&status=1\r\n") << "";
        QTest::newRow("ratios") << "supportedOutputAspectRatios" << 200 << QByteArray("ratio=2,3,4\r\n") << "";
        QTest::newRow("ratio 16X9") << "setOutputAspectRatio&ratio=16X9" << 200 << QByteArray("err=0\r\n") << "aspect 3";
        QTest::newRow("ratio number") << "setOutputAspectRatio&ratio=7" << 200 << QByteArray("err=0\r\n") << "aspect 7";
        QTest::newRow("ratio 21x9") << "setOutputAspectRatio&ratio=21x9" << 400 << QByteArray("The parameter is incorrect: ratio")
                                    << "";
        QTest::newRow("ratio read") << "outputAspectRatio" << 200 << QByteArray("ratio=0\r\n") << "";
        QTest::newRow("ratio text") << "outputAspectRatioToString&ratio=3" << 200
                                    << ("ratio=" + OrvStb::outputAspectRatioToString(OrvStb::Aspect16x9).toLatin1() + "\r\n")
                                    << "";
        QTest::newRow("unknown") << "nope" << 0 << QByteArray() << "";
    }
    void commands()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, calls);
        m_stb->outputs = {OrvVideoOutput(OrvVideoOutput::HDMI), OrvVideoOutput(4096), OrvVideoOutput(OrvVideoOutput::CVBS)};
        m_stb->supportedModes.insert(OrvVideoOutput::HDMI, {OrvStb::Mode1080i50, OrvStb::Secam, OrvStb::Mode1080p60});
        m_stb->outputModes.insert(OrvVideoOutput::HDMI, OrvStb::Mode720p50);
        m_stb->outputModes.insert(OrvVideoOutput::CVBS, OrvStb::Secam);
        m_stb->hdmi.state = 1;
        m_stb->hdmi.secondState = 2;
        m_stb->hdmi.reserved1 = 3;
        m_stb->hdmi.reserved2 = 4;
        const GroupReply reply = call(query);
        QCOMPARE(reply.handled, status != 0);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
        QCOMPARE(m_stb->calls.join(QLatin1Char(';')), calls);
    }

    void deviceErrorIsReported()
    {
        m_stb->outputAnswer = OrvStb::UnsupportedValue;
        QCOMPARE(call(QStringLiteral("setOutputMode&type=64&mode=3")).body, QByteArray("err=-3\r\n"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvVideoTest)
#include "tst_orvvideotest.moc"
