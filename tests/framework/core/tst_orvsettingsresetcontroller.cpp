#include "core/orvsettingsresetcontroller.h"
#include "testdoubles.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The controller on a clock the test steps, so a loaded machine cannot
// stretch a hold; the window's start and end still come from real timers.
class SteppedController : public OrvSettingsResetController
{
public:
    using OrvSettingsResetController::OrvSettingsResetController;
    qint64 now = 0;

protected:
    qint64 elapsedMs() const override { return now; }
};

} // namespace

class tst_OrvSettingsResetController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("power") << "power" << 0x01000093;
        QTest::newRow("0") << "0" << 0x30;
        QTest::newRow("channel_prev") << "channel_prev" << 0x01010007;
        QTest::newRow("media_fastbackward") << "media_fastbackward" << 0x01000061;
        QTest::newRow("cursor_up") << "cursor_up" << 0x01000013;
        QTest::newRow("vod2") << "vod2" << 0x01010005;
        QTest::newRow("red") << "red" << 0x01100000;
        QTest::newRow("back") << "back" << 0x0101000C;
        QTest::newRow("case matters") << "Power" << 0x01FFFFFF;
        QTest::newRow("empty") << "" << 0x01FFFFFF;
    }
    void parseKey()
    {
        QFETCH(QString, name);
        QFETCH(int, code);
        QCOMPARE(OrvSettingsResetController::parseKey(name), code);
    }

    void holdInsideWindowResetsOnce()
    {
        TestStb stb;
        SteppedController controller({QStringLiteral("favorites")}, 100, 3000, 200);
        QSignalSpy started(&controller, &OrvSettingsResetController::startWaitResetKey);
        QSignalSpy reset(&controller, &OrvSettingsResetController::resetSettings);
        QSignalSpy stopped(&controller, &OrvSettingsResetController::stopWaitResetKey);
        controller.now = 50;
        controller.keyPressed(Qt::Key_Favorites, false); // before the window: ignored
        QTRY_COMPARE(started.count(), 1);
        controller.now = 150;
        controller.keyPressed(Qt::Key_Favorites, false);
        controller.keyPressed(Qt::Key_Menu, true); // not a reset key
        controller.now = 349;
        controller.keyPressed(Qt::Key_Favorites, true);
        QCOMPARE(reset.count(), 0);
        controller.now = 350;
        controller.keyPressed(Qt::Key_Favorites, true);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(stb.resetCount, 1);
        QCOMPARE(stopped.count(), 1);
        controller.keyPressed(Qt::Key_Favorites, true);
        QCOMPARE(reset.count(), 1);
        // The queued window end still comes.
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 2, 10000);
    }

    void pressBeforeWindowCountsFromZero()
    {
        TestStb stb;
        SteppedController controller({QStringLiteral("settings")}, 300, 2000, 200);
        controller.now = 10;
        controller.keyPressed(0x01010002, false); // before the window
        controller.now = 320;
        controller.keyPressed(0x01010002, true);
        QCOMPARE(stb.resetCount, 1);
    }

    void releaseRestartsTheHold()
    {
        TestStb stb;
        SteppedController controller({QStringLiteral("ok")}, 0, 5000, 150);
        controller.keyPressed(Qt::Key_Return, false);
        controller.now = 100;
        controller.keyPressed(Qt::Key_Return, false); // release
        controller.now = 200;
        controller.keyPressed(Qt::Key_Return, true);
        QCOMPARE(stb.resetCount, 0);
        controller.now = 250;
        controller.keyPressed(Qt::Key_Return, true);
        QCOMPARE(stb.resetCount, 1);
    }

    void unknownNamesNeverReset()
    {
        TestStb stb;
        OrvSettingsResetController controller({QStringLiteral("foo"), QStringLiteral("bar")}, 0, 5000, 0);
        QVERIFY(controller.resetKeys().isEmpty());
        controller.keyPressed(Qt::Key_unknown, false);
        controller.keyPressed(Qt::Key_unknown, true);
        QCOMPARE(stb.resetCount, 0);
    }

    void afterWindowNothing()
    {
        TestStb stb;
        OrvSettingsResetController controller({QStringLiteral("menu")}, 0, 50, 0);
        QSignalSpy stopped(&controller, &OrvSettingsResetController::stopWaitResetKey);
        QTRY_COMPARE(stopped.count(), 1);
        controller.keyPressed(Qt::Key_Menu, false);
        controller.keyPressed(Qt::Key_Menu, true);
        QCOMPARE(stb.resetCount, 0);
    }
};

QTEST_MAIN(tst_OrvSettingsResetController)
#include "tst_orvsettingsresetcontroller.moc"
