#include "fakeuptimeclock.h"
#include "storage/orvuptimeclock.h"
#include "toolkit/orvpauseabletimer.h"
#include "toolkit/orvstatemachine.h"

#include <QTest>
#include <QSignalSpy>
#include <QtWidgets/QWidget>

namespace {

using FakeClock = FakeUptimeClock;

} // namespace

class tst_OrvTimers : public QObject
{
    Q_OBJECT

    FakeClock clock;

private Q_SLOTS:
    void init() { OrvUptimeClock::setInstance(&clock); }
    void cleanup() { OrvUptimeClock::setInstance(nullptr); }

    void pauseKeepsTheRemainingTime()
    {
        OrvPauseableTimer timer;
        QVERIFY(!timer.pause());
        QVERIFY(!timer.resume());
        timer.start(10000);
        QVERIFY(timer.isActive());
        QVERIFY(!timer.resume());
        clock.now += 4000;
        QVERIFY(timer.pause());
        QVERIFY(timer.isPaused());
        QCOMPARE(timer.remainingTime(), 6000);
        QVERIFY(!timer.pause());
        clock.now += 60000; // paused time does not count
        QVERIFY(timer.resume());
        QCOMPARE(timer.remainingTime(), 6000);
        clock.now += 1000;
        QVERIFY(timer.pause());
        QCOMPARE(timer.remainingTime(), 5000);

        timer.setInterval(300);
        QCOMPARE(timer.remainingTime(), 5000);
        timer.stop();
        QVERIFY(!timer.isActive() && !timer.isPaused());
        timer.start();
        QCOMPARE(timer.remainingTime(), 300);
    }

    void firesOnce()
    {
        OrvPauseableTimer timer;
        QSignalSpy timeout(&timer, &OrvPauseableTimer::timeout);
        timer.start(20);
        QVERIFY(timeout.wait(5000));
        QCOMPARE(timeout.count(), 1);
        QVERIFY(!timer.isActive());
        QVERIFY(!timeout.wait(100));
    }

    void pauseWithNothingLeftStillTimesOut()
    {
        OrvPauseableTimer timer;
        QSignalSpy timeout(&timer, &OrvPauseableTimer::timeout);
        timer.start(10000);
        clock.now += 10000;
        QVERIFY(!timer.pause());
        QVERIFY(!timer.isActive());
        QVERIFY(!timer.isPaused());
        QCOMPARE(timeout.count(), 0); // queued, not from inside pause()
        QTRY_COMPARE(timeout.count(), 1);

        // A new run started before delivery drops the old run's timeout.
        timer.start(10000);
        clock.now += 12000;
        QVERIFY(!timer.pause());
        timer.start(10000);
        QCoreApplication::processEvents();
        QCOMPARE(timeout.count(), 1);
        timer.stop();
    }

    void stoppedAfterPauseWithNothingLeftNeverFires()
    {
        OrvPauseableTimer timer;
        QSignalSpy timeout(&timer, &OrvPauseableTimer::timeout);
        timer.start(10000);
        clock.now += 10000;
        QVERIFY(!timer.pause());
        timer.stop();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(timeout.count(), 0);

        // A later run still fires once, on its own time.
        timer.start(10);
        QVERIFY(timeout.wait(5000));
        QCOMPARE(timeout.count(), 1);
    }

    void stateMachineSignals()
    {
        OrvStateMachine machine;
        QStringList log;
        connect(&machine, &OrvStateMachine::stateExited, this, [&log](int s) { log << QStringLiteral("exit %1").arg(s); });
        connect(&machine, &OrvStateMachine::stateEntered, this, [&log](int s) { log << QStringLiteral("enter %1").arg(s); });
        connect(&machine, &OrvStateMachine::stateChanged, this, [&log](int s) { log << QStringLiteral("change %1").arg(s); });
        const Qt::Key back = Qt::Key_Escape;
        machine.addTransition(0, Qt::Key_K, 1);
        machine.addTransitionToPreviousState(1, back);
        machine.addAction(0, Qt::Key_A, 5);
        machine.addTransition(0, Qt::Key_S, 0);
        machine.addUnconditionalTransition(0, 0);

        // Previous state before any change: stays put.
        QVERIFY(!machine.processKey(Qt::Key_K));
        machine.setCurrentState(0);
        QCOMPARE(log, QStringList({"exit -1", "enter 0", "change 0"}));
        log.clear();
        machine.setCurrentState(0);
        QVERIFY(log.isEmpty());

        QWidget target;
        target.installEventFilter(&machine);
        QTest::keyClick(&target, 'k');
        QCOMPARE(machine.currentState(), 1);
        QTest::keyClick(&target, back);
        QCOMPARE(machine.currentState(), 0);
        QCOMPARE(log, QStringList({"exit 0", "enter 1", "change 1", "exit 1", "enter 0", "change 0"}));
        log.clear();

        // An action: into 5 and straight back to 0; 5 is then the previous.
        QVERIFY(machine.processKey(Qt::Key_A));
        QCOMPARE(machine.currentState(), 0);
        QCOMPARE(log, QStringList({"exit 0", "enter 5", "change 5", "exit 5", "enter 0", "change 0"}));
        log.clear();

        // A key to the current state: no signals, still handled.
        QVERIFY(machine.processKey(Qt::Key_S));
        QVERIFY(log.isEmpty());
        QVERIFY(!machine.processKey(Qt::Key_Z));

        OrvStateMachine fresh;
        fresh.addTransitionToPreviousState(-1, Qt::Key_B);
        QVERIFY(fresh.processKey(Qt::Key_B));
        QCOMPARE(fresh.currentState(), -1);
    }
};

QTEST_MAIN(tst_OrvTimers)
#include "tst_orvtimers.moc"
