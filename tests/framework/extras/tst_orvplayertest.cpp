#include "extras/orvplayertest.h"
#include "groupcall.h"
#include "testplayerbase.h"

#include <QtTest/QTest>

namespace {
// Keeps its aspect ratio unless the value is one it supports.
class PickyPlayer : public TestPlayerBase
{
public:
    QStringList log;
    float factor = 0.5f;
    void setAspectRatio(AspectRatio r) override
    {
        log << QStringLiteral("aspect %1").arg(int(r));
        if (r != AspectRatio(999))
            ratio = r;
    }
    void setCombinedAspectFactor(float f) override { factor = f; }
    float combinedAspectFactor() const override { return factor; }
    void pause() override { log << QStringLiteral("pause"); }
    void resume() override { log << QStringLiteral("resume"); }
};
} // namespace

class tst_OrvPlayerTest : public QObject
{
    Q_OBJECT
private:
    PickyPlayer *m_player = nullptr;
    RecordingConnector m_connector;
    OrvPlayerTest m_group{&m_connector};

    GroupReply call(const QString &query) { return callGroup(m_group, QStringLiteral("/player?command=") + query); }

private Q_SLOTS:
    void init()
    {
        m_player = new PickyPlayer;
        m_connector.calls.clear();
    }
    void cleanup() { delete m_player; }

    void commands_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("effects");

        QTest::newRow("letterbox") << "setAspectRatio&aspect=LETTERBOX" << 200 << QByteArray("err=0\r\n") << "aspect 40";
        QTest::newRow("kept") << "setAspectRatio&aspect=999" << 200 << QByteArray("err=-1\r\n") << "aspect 999";
        QTest::newRow("stretch") << "setAspectRatio&aspect=stretch" << 400 << QByteArray("The parameter is incorrect: aspect")
                                 << "";
        QTest::newRow("read") << "aspectRatio" << 200 << QByteArray("aspect=1\r\n") << "";
        QTest::newRow("none supported") << "supportedAspectRatios" << 200 << QByteArray() << "";
        QTest::newRow("play") << "play&url=udp://239.0.0.1:1234" << 200 << QByteArray()
                              << "play udp://239.0.0.1:1234 new_hls=true";
        QTest::newRow("play empty url") << "play&url=" << 200 << QByteArray() << "play  new_hls=true";
        QTest::newRow("play without url") << "play" << 400 << QByteArray("Parameter is not specified: url") << "";
        QTest::newRow("position") << "position&offset=42" << 200 << QByteArray() << "setPosition 42";
        QTest::newRow("position bad") << "position&offset=x" << 400 << QByteArray("The parameter is incorrect: offset") << "";
        QTest::newRow("speed") << "speed&val=4" << 200 << QByteArray() << "setSpeed 4";
        QTest::newRow("pause") << "pause" << 200 << QByteArray() << "pause";
        QTest::newRow("resume") << "resume" << 200 << QByteArray() << "resume";
        QTest::newRow("text") << "aspectRatioToString&aspect=40" << 200
                              << ("aspect=" + OrvPlayer::aspectRatioToString(OrvPlayer::AspectRatio_Letterbox).toLatin1()
                                  + "\r\n")
                              << "";
    }
    void commands()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, effects);
        const GroupReply reply = call(query);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
        QCOMPARE((m_player->log + m_player->calls + m_connector.calls).join(QLatin1Char(';')), effects);
    }

    void readBack()
    {
        call(QStringLiteral("setAspectRatio&aspect=fullscreen"));
        QCOMPARE(call(QStringLiteral("aspectRatio")).body, QByteArray("aspect=68\r\n"));
        m_player->ratios = {OrvPlayer::AspectRatio_Letterbox, OrvPlayer::AspectRatio_Auto};
        QCOMPARE(call(QStringLiteral("supportedAspectRatios")).body, QByteArray("aspect=40,1\r\n"));

        // The printed factor reads back as the same value.
        call(QStringLiteral("setCombinedAspectFactor&factor=0.3"));
        const QByteArray printed = call(QStringLiteral("combinedAspectFactor")).body;
        QVERIFY(printed.startsWith("factor="));
        m_player->factor = 0;
        call(QStringLiteral("setCombinedAspectFactor&factor=") + QString::fromLatin1(printed.mid(7).trimmed()));
        QCOMPARE(m_player->factor, 0.3f);
    }
};

QTEST_GUILESS_MAIN(tst_OrvPlayerTest)
#include "tst_orvplayertest.moc"
