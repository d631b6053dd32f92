// The player of programs without a screen.
#include "core/orvlog.h"
#include "linux/orvlinuxplayer.h"

#include <QTest>

class tst_OrvLinuxPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void aspectRatio_data();
    void aspectRatio();
    void idle();
};

void tst_OrvLinuxPlayer::initTestCase()
{
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(QStringLiteral("all"));
}

void tst_OrvLinuxPlayer::aspectRatio_data()
{
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("refused");
    QTest::newRow("none set") << QList<int>() << 0 << 0;
    QTest::newRow("16:9 stretch") << QList<int>{64} << 64 << 0;
    QTest::newRow("4:3 fullscreen refused") << QList<int>{64, 4} << 64 << 1;
    QTest::newRow("auto refused") << QList<int>{1} << 0 << 1;
    QTest::newRow("last supported wins") << QList<int>{2, 8, 16, 32, 128} << 128 << 0;
}

void tst_OrvLinuxPlayer::aspectRatio()
{
    QFETCH(QList<int>, requests);
    QFETCH(int, result);
    QFETCH(int, refused);
    OrvLinuxPlayer player(true);
    for (int i = 0; i < refused; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unsupported aspect ratio"));
    for (int ratio : std::as_const(requests))
        player.setAspectRatio(OrvPlayer::AspectRatio(ratio));
    QCOMPARE(int(player.aspectRatio()), result);
    QCOMPARE(player.supportedAspectRatios(),
             (QList<OrvPlayer::AspectRatio>{OrvPlayer::AspectRatio_Source, OrvPlayer::AspectRatio_4x3_Letterbox,
                                            OrvPlayer::AspectRatio_4x3_PanAndScan, OrvPlayer::AspectRatio_16x9_Pillar,
                                            OrvPlayer::AspectRatio_16x9_Stretch, OrvPlayer::AspectRatio_16x9_Zoom}));
}

void tst_OrvLinuxPlayer::idle()
{
    OrvLinuxPlayer player(true);
    player.pause();
    player.setSpeed(4);
    player.setPosition(10.0f);
    player.muteAudio();
    QCOMPARE(player.speed(), 1);
    QCOMPARE(player.position(), 0.0f);
    QCOMPARE(player.duration(), 0.0f);
    bool ok = true;
    QVERIFY(player.audioTracks(&ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(player.audioTracks().isEmpty());
    ok = true;
    QCOMPARE(player.currentAudioTrack(&ok).pid, -1);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(player.currentAudioChannels(&ok), OrvPlayer::AudioChannels());
    QVERIFY(!ok);
    QVERIFY(player.waitForCommand(1000));
    QVERIFY(!player.isMuted());
    QVERIFY(!player.needRebootForAspectRatio(OrvPlayer::AspectRatio_Source));
    player.forward();
    player.setRect(QRect(0, 0, 10, 10));
    QCOMPARE(player.speed(), 1);
}

QTEST_GUILESS_MAIN(tst_OrvLinuxPlayer)
#include "tst_orvlinuxplayer.moc"
