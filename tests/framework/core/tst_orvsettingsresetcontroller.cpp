#include "core/orvsettingsresetcontroller.h"
#include "testdoubles.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvSettingsResetController : public QObject
{
    Q_OBJECT

    static void waitUntil(const QElapsedTimer &clock, qint64 ms) { QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= ms, 10000); }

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
        QElapsedTimer clock;
        clock.start();
        OrvSettingsResetController controller({QStringLiteral("favorites")}, 100, 1500, 200);
        QSignalSpy started(&controller, &OrvSettingsResetController::startWaitResetKey);
        QSignalSpy reset(&controller, &OrvSettingsResetController::resetSettings);
        QSignalSpy stopped(&controller, &OrvSettingsResetController::stopWaitResetKey);
        controller.keyPressed(Qt::Key_Favorites, false); // before the window: ignored
        waitUntil(clock, 150);
        QTRY_COMPARE(started.count(), 1);
        controller.keyPressed(Qt::Key_Favorites, false);
        controller.keyPressed(Qt::Key_Menu, true); // not a reset key
        controller.keyPressed(Qt::Key_Favorites, true);
        QCOMPARE(reset.count(), 0);
        waitUntil(clock, 380);
        controller.keyPressed(Qt::Key_Favorites, true);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(stb.resetCount, 1);
        QCOMPARE(stopped.count(), 1);
        controller.keyPressed(Qt::Key_Favorites, true);
        QCOMPARE(reset.count(), 1);
        // The queued window end still comes.
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 2, 5000);
    }

    void pressBeforeWindowCountsFromZero()
    {
        TestStb stb;
        QElapsedTimer clock;
        clock.start();
        OrvSettingsResetController controller({QStringLiteral("settings")}, 300, 2000, 200);
        controller.keyPressed(0x01010002, false); // before the window
        waitUntil(clock, 320);
        controller.keyPressed(0x01010002, true);
        QCOMPARE(stb.resetCount, 1);
    }

    void releaseRestartsTheHold()
    {
        TestStb stb;
        OrvSettingsResetController controller({QStringLiteral("ok")}, 0, 5000, 150);
        QElapsedTimer clock;
        clock.start();
        controller.keyPressed(Qt::Key_Return, false);
        waitUntil(clock, 100);
        controller.keyPressed(Qt::Key_Return, false); // release
        waitUntil(clock, 200);
        controller.keyPressed(Qt::Key_Return, true);
        QCOMPARE(stb.resetCount, 0);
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
