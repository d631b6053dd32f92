#include "infrastructure/helpers/orvmealymachine.h"

#include <QtTest/QTest>

namespace {

// Records the machine's signals in order, with the state seen at each.
class Recorder : public QObject
{
public:
    explicit Recorder(OrvMealyMachine *machine) : m(machine)
    {
        connect(m, &OrvMealyMachine::stateExited, this,
                [this](int s) { events << QStringLiteral("exit:%1@%2").arg(s).arg(m->currentState()); });
        connect(m, &OrvMealyMachine::stateEntered, this,
                [this](int s) { events << QStringLiteral("enter:%1@%2").arg(s).arg(m->currentState()); });
        connect(m, &OrvMealyMachine::output, this,
                [this](int o) { events << QStringLiteral("out:%1@%2").arg(o).arg(m->currentState()); });
    }
    OrvMealyMachine *m;
    QStringList events;
};

} // namespace

class tst_OrvMealyMachine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newMachine();
    void setCurrentState();
    void transitions_data();
    void transitions();
    void laterTransitionReplaces();
    void backToPreviousState();
    void backWithoutPreviousState();
    void enqueueFromHandler();
    void keysAndListForm();
    void deletedInsideHandler();
};

void tst_OrvMealyMachine::newMachine()
{
    OrvMealyMachine m;
    Recorder r(&m);
    QCOMPARE(m.currentState(), -1);
    QVERIFY(!m.processKey(1));
    m.enqueueKey(1);
    QVERIFY(r.events.isEmpty());
}

void tst_OrvMealyMachine::setCurrentState()
{
    OrvMealyMachine m;
    Recorder r(&m);
    m.setCurrentState(1);
    QCOMPARE(r.events, QStringList({"exit:-1@-1", "enter:1@1"}));
    m.setCurrentState(2);
    r.events.clear();
    m.setCurrentState(2);
    QVERIFY(r.events.isEmpty());
    // The previous state is still 1: the repeated set did not touch it.
    m.addTransitionToPreviousState(2, 9, -1);
    QVERIFY(m.processKey(9));
    QCOMPARE(m.currentState(), 1);
}

void tst_OrvMealyMachine::transitions_data()
{
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("events");

    // Output first, seen in the old state; then exit and enter.
    QTest::newRow("state and output") << 2 << 7 << 2 << QStringList({"out:7@1", "exit:1@1", "enter:2@2"});
    QTest::newRow("no output") << 2 << -1 << 2 << QStringList({"exit:1@1", "enter:2@2"});
    QTest::newRow("output only") << 1 << 7 << 1 << QStringList({"out:7@1"});
    QTest::newRow("nothing") << 1 << -1 << 1 << QStringList();
}

void tst_OrvMealyMachine::transitions()
{
    QFETCH(int, next);
    QFETCH(int, out);
    QFETCH(int, state);
    QFETCH(QStringList, events);

    OrvMealyMachine m;
    m.setCurrentState(0);
    m.setCurrentState(1); // previous state 0
    Recorder r(&m);
    if (next == 1)
        m.addOutput(1, 5, out);
    else
        m.addTransition(1, 5, next, out);
    QVERIFY(m.processKey(5));
    QCOMPARE(m.currentState(), state);
    QCOMPARE(r.events, events);
    QVERIFY(!m.processKey(6));
    // An output-only transition keeps the previous state (0).
    if (next == 1) {
        m.addTransitionToPreviousState(1, 8, -1);
        QVERIFY(m.processKey(8));
        QCOMPARE(m.currentState(), 0);
    }
}

void tst_OrvMealyMachine::laterTransitionReplaces()
{
    OrvMealyMachine m;
    m.setCurrentState(1);
    m.addTransition(1, 5, 2, 10);
    m.addTransition(1, 5, 3, 11);
    Recorder r(&m);
    QVERIFY(m.processKey(5));
    QCOMPARE(m.currentState(), 3);
    QCOMPARE(r.events.first(), QStringLiteral("out:11@1"));
}

void tst_OrvMealyMachine::backToPreviousState()
{
    // One step of memory, not a stack: A -> B -> A, then back goes to B.
    OrvMealyMachine m;
    m.addTransition(1, 0, 2, -1);
    m.addTransitionToPreviousState(2, 1, -1);
    m.addTransitionToPreviousState(1, 1, 42);
    m.setCurrentState(1);
    QVERIFY(m.processKey(0));
    QCOMPARE(m.currentState(), 2);
    QVERIFY(m.processKey(1));
    QCOMPARE(m.currentState(), 1);
    Recorder r(&m);
    QVERIFY(m.processKey(1));
    QCOMPARE(m.currentState(), 2);
    QCOMPARE(r.events, QStringList({"out:42@1", "exit:1@1", "enter:2@2"}));
}

void tst_OrvMealyMachine::backWithoutPreviousState()
{
    OrvMealyMachine m;
    m.addTransitionToPreviousState(-1, 3, -1);
    m.addTransition(-1, 4, 5, -1);
    m.addTransitionToPreviousState(5, 3, -1);
    // From the start state the previous state is -1 too: back stays at -1.
    QTest::ignoreMessage(QtWarningMsg, "bool OrvMealyMachine::processKey(int) Previous state is invalid!");
    QVERIFY(m.processKey(3));
    QCOMPARE(m.currentState(), -1);

    // Leaving -1 remembers -1 as previous: going back warns and lands on -1.
    QVERIFY(m.processKey(4));
    Recorder r(&m);
    QTest::ignoreMessage(QtWarningMsg, "bool OrvMealyMachine::processKey(int) Previous state is invalid!");
    QVERIFY(m.processKey(3));
    QCOMPARE(m.currentState(), -1);
    QCOMPARE(r.events, QStringList({"exit:5@5", "enter:-1@-1"}));
}

void tst_OrvMealyMachine::enqueueFromHandler()
{
    OrvMealyMachine m;
    m.setCurrentState(1);
    m.addTransition(1, 10, 2, 100);
    m.addTransition(2, 11, 3, 101);
    m.addTransition(3, 12, 4, 102);
    Recorder r(&m);
    bool queued = false;
    connect(&m, &OrvMealyMachine::output, &m, [&](int out) {
        if (out == 100 && !queued) {
            queued = true;
            m.enqueueKey(11);
            m.enqueueKey(12);
            // Not processed yet: the current input is still being handled.
            QCOMPARE(m.currentState(), 1);
        }
    });
    m.enqueueKey(10);
    QCOMPARE(m.currentState(), 4);
    QCOMPARE(r.events, QStringList({"out:100@1", "exit:1@1", "enter:2@2", "out:101@2", "exit:2@2", "enter:3@3", "out:102@3",
                                    "exit:3@3", "enter:4@4"}));
    // The drain has ended: a new input is processed at once.
    m.addTransition(4, 13, 5, -1);
    m.enqueueKey(13);
    QCOMPARE(m.currentState(), 5);
}

void tst_OrvMealyMachine::keysAndListForm()
{
    QCOMPARE(keys(1, 2, 3), QList<int>({1, 2, 3}));
    QCOMPARE(keys(4, 5), QList<int>({4, 5}));
    OrvMealyMachine m;
    m.setCurrentState(0);
    m.addTransition(0, keys(1, 2), 7, -1);
    QVERIFY(m.processKey(2));
    QCOMPARE(m.currentState(), 7);
    m.setCurrentState(0);
    QVERIFY(m.processKey(1));
    QCOMPARE(m.currentState(), 7);
    m.setCurrentState(0);
    QVERIFY(!m.processKey(3));
}

void tst_OrvMealyMachine::deletedInsideHandler()
{
    // A screen that closes itself on an output destroys its machine while
    // the machine is still in its drain.
    auto *m = new OrvMealyMachine;
    m->setCurrentState(1);
    m->addTransition(1, 1, 2, 9);
    connect(m, &OrvMealyMachine::output, this, [m] { delete m; });
    m->enqueueKey(1);
    auto *n = new OrvMealyMachine;
    n->setCurrentState(1);
    n->addTransition(1, 1, 2, -1);
    connect(n, &OrvMealyMachine::stateExited, this, [n] { delete n; });
    QVERIFY(n->processKey(1));
}

QTEST_GUILESS_MAIN(tst_OrvMealyMachine)
#include "tst_orvmealymachine.moc"
