#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/helpers/orvtaskscheduler_p.h"

#include "orvlogcapture.h"
#include "infrastructure/helpers/orvscheduledrunnable.h"
#include "infrastructure/helpers/orvscheduledslots.h"
#include "infrastructure/helpers/orvscheduletask.h"
#include "core/orvtime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QTimerEvent>
#include <QtTest/QTest>

#include <functional>
#include <limits>

namespace {

// What the runnables of one test did, in order.
struct Journal
{
    QStringList events;
    int destroyed = 0;
};

class TestRunnable : public OrvScheduledRunnable
{
public:
    TestRunnable(Journal *journal, const QString &name, std::function<void()> action = {})
        : m_journal(journal)
        , m_name(name)
        , m_action(std::move(action))
    { }
    ~TestRunnable() override { ++m_journal->destroyed; }
    void run() override
    {
        m_journal->events << m_name;
        if (m_action)
            m_action();
    }
    void onPeriodicTaskComplete() override { m_journal->events << m_name + QStringLiteral(":complete"); }

private:
    Journal *m_journal;
    QString m_name;
    std::function<void()> m_action;
};

const uint T0 = 1700000000; // 2023-11-14, a fixed start for every test

void setClock(uint seconds)
{
    orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(seconds));
}

uint appNow()
{
    return uint(orv_currentDateTime().toSecsSinceEpoch());
}

OrvTaskSchedulerPrivate *priv(OrvTaskScheduler &s)
{
    return OrvTaskSchedulerPrivate::get(&s);
}

// Delivers the scheduler's own timer event now, as if its timer had expired.
void fire(OrvTaskScheduler &s)
{
    QVERIFY(priv(s)->timer.isActive());
    QTimerEvent event(priv(s)->timer.timerId());
    QCoreApplication::sendEvent(&s, &event);
}

OrvScheduleTask *namedTask(OrvScheduledRunnable *r, uint time, uint period, const QString &name)
{
    auto *task = new OrvScheduleTask(r, time, period);
    task->setName(name);
    return task;
}

// A receiver of scheduled slots.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
public Q_SLOTS:
    void checkForNewFirmware() { calls << QStringLiteral("check"); }
    void done() { calls << QStringLiteral("done"); }
};

// What OrvCallback offers the slot runnable.
struct CallbackLike
{
    QObject *receiver() const { return object; }
    QByteArray slotName() const { return name; }
    QObject *object;
    QByteArray name;
};

} // namespace

class tst_OrvTaskScheduler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void dueNowRunsAtNextTimerEvent();
    void armsOnlyForEarlierTasks();
    void refusals();
    void repeatLimits_data();
    void repeatLimits();
    void clockJumpRunsOnce_data();
    void clockJumpRunsOnce();
    void farTaskDoesNotOverflow();
    void fastTimeShortensTimer();
    void hourly();
    void removeDuringRun();
    void removeRunningTask();
    void clearAndAddDuringRun();
    void taskWithoutRunnable();
    void destruction();
    void slotTasks();
    void daily_data();
    void daily();
};

void tst_OrvTaskScheduler::init()
{
    orv_setFastTimeMultiplyer(0);
    setClock(T0);
}

void tst_OrvTaskScheduler::cleanup()
{
    orv_setFastTimeMultiplyer(0);
    orv_initializeApplicationTime();
}

void tst_OrvTaskScheduler::dueNowRunsAtNextTimerEvent()
{
    Journal j;
    OrvTaskScheduler s;
    QVERIFY(s.addTask(new TestRunnable(&j, "now"), appNow()));
    QVERIFY(j.events.isEmpty());
    QCOMPARE(priv(s)->armedMsecs, 0);
    QTRY_COMPARE(j.events, QStringList({"now"}));
    QCOMPARE(j.destroyed, 1);
    QVERIFY(!priv(s)->timer.isActive());
}

void tst_OrvTaskScheduler::armsOnlyForEarlierTasks()
{
    Journal j;
    OrvTaskScheduler s;
    for (int attempt = 0; attempt < 3; ++attempt) {
        setClock(T0);
        s.clear();
        priv(s)->armCount = 0;
        QVERIFY(s.addTask(new TestRunnable(&j, "a"), T0 + 100));
        QVERIFY(s.addTask(new TestRunnable(&j, "b"), T0 + 100));
        QVERIFY(s.addTask(new TestRunnable(&j, "c"), T0 + 50));
        if (appNow() == T0)
            break; // the real second did not roll over while adding
    }
    QCOMPARE(priv(s)->armCount, 2);
    QCOMPARE(priv(s)->armedMsecs, 50000);

    setClock(T0 + 100);
    fire(s);
    // Earlier time first; among equal times the one added last first.
    QCOMPARE(j.events, QStringList({"c", "b", "a"}));
    QVERIFY(!priv(s)->timer.isActive());
}

void tst_OrvTaskScheduler::refusals()
{
    OrvLogCapture log;
    Journal j;
    OrvTaskScheduler s;
    QVERIFY(s.addTask(namedTask(new TestRunnable(&j, "first"), T0 + 10, 0, "job")));
    OrvScheduleTask *second = namedTask(new TestRunnable(&j, "second"), T0 + 20, 0, "job");
    QVERIFY(!s.addTask(second));
    QVERIFY(log.contains("task with this name already exist and can't be scheduled. \"job\""));
    QCOMPARE(s.taskByName("job")->time(), T0 + 10);
    // A refused prepared task stays with the caller.
    QCOMPARE(j.destroyed, 0);
    delete second;
    QCOMPARE(j.destroyed, 1);

    auto *past = namedTask(new TestRunnable(&j, "past"), appNow() - 1, 0, "old");
    QVERIFY(!s.addTask(past));
    QVERIFY(log.contains(QStringLiteral("can't schedule task in the past (name = \"old\" , time = %1 )").arg(past->time())));
    QVERIFY(!s.taskByName("old"));
    delete past;

    // The convenience forms release what they made.
    QVERIFY(!s.addTask(new TestRunnable(&j, "late"), appNow() - 1));
    QCOMPARE(j.destroyed, 3);
    QVERIFY(!s.addTask(new TestRunnable(&j, "invalid"), QDateTime()));
    QVERIFY(!s.addTask(new TestRunnable(&j, "1960"), QDateTime(QDate(1960, 1, 1), QTime(0, 0))));
    QCOMPARE(j.destroyed, 5);
    QVERIFY(s.addTask(new TestRunnable(&j, "when"), QDateTime::fromSecsSinceEpoch(T0 + 30)));

    QVERIFY(!s.taskByName(QString()));
    QVERIFY(!s.taskByName("JOB"));
    s.removeTask("job");
    QVERIFY(!s.taskByName("job"));
    QCOMPARE(j.destroyed, 6);
    s.removeTask("nothing");
}

void tst_OrvTaskScheduler::repeatLimits_data()
{
    QTest::addColumn<uint>("period");
    QTest::addColumn<uint>("repeat");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("three runs then complete") << 10u << 3u << QStringList({"p", "p", "p", "p:complete"});
    QTest::newRow("no limit never completes") << 10u << 0u << QStringList({"p", "p", "p", "p", "p"});
    QTest::newRow("one-shot ignores the limit") << 0u << 5u << QStringList({"p"});
}

void tst_OrvTaskScheduler::repeatLimits()
{
    QFETCH(uint, period);
    QFETCH(uint, repeat);
    QFETCH(QStringList, events);

    Journal j;
    OrvTaskScheduler s;
    QVERIFY(s.addTask(new TestRunnable(&j, "p"), T0 + 10, period, repeat));
    for (uint k = 1; k <= 5 && priv(s)->timer.isActive(); ++k) {
        setClock(T0 + 10 * k);
        fire(s);
    }
    QCOMPARE(j.events, events);
    if (repeat == 0 && period != 0) {
        QCOMPARE(j.destroyed, 0);
        QVERIFY(priv(s)->timer.isActive());
    } else {
        QCOMPARE(j.destroyed, 1);
        QVERIFY(!priv(s)->timer.isActive());
    }
}

void tst_OrvTaskScheduler::clockJumpRunsOnce_data()
{
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("period");
    QTest::addColumn<uint>("jumpTo");

    QTest::newRow("timer silent for three hours") << T0 << 3600u << T0 + 3 * 3600 + 3600 + 5;
    QTest::newRow("boot in 1970, then network time") << 1000u << 60u << T0;
    QTest::newRow("late by exactly one period") << T0 << 60u << T0 + 60 + 60;
}

void tst_OrvTaskScheduler::clockJumpRunsOnce()
{
    QFETCH(uint, start);
    QFETCH(uint, period);
    QFETCH(uint, jumpTo);

    setClock(start);
    Journal j;
    OrvTaskScheduler s;
    OrvScheduleTask *task = namedTask(new TestRunnable(&j, "tick"), start + period, period, "tick");
    QVERIFY(s.addTask(task));
    setClock(jumpTo);
    fire(s);
    QCOMPARE(j.events, QStringList({"tick"}));
    // It continues on its own grid at the first time after now.
    QVERIFY(task->time() > jumpTo);
    QVERIFY(task->time() <= jumpTo + period);
    QCOMPARE((task->time() - start) % period, 0u);
    QCOMPARE(task->runCount(), 1u);
    QVERIFY(priv(s)->timer.isActive());
    QVERIFY(priv(s)->armedMsecs > 0);
}

void tst_OrvTaskScheduler::farTaskDoesNotOverflow()
{
    Journal j;
    OrvTaskScheduler s;
    const uint thirtyDays = 30 * 86400;
    QVERIFY(s.addTask(new TestRunnable(&j, "far"), T0 + thirtyDays));
    QCOMPARE(priv(s)->armedMsecs, std::numeric_limits<int>::max());

    // The timer expires after 24.8 days: not yet due, armed for the rest.
    for (int attempt = 0; attempt < 3; ++attempt) {
        setClock(T0 + 25 * 86400);
        fire(s);
        if (appNow() == T0 + 25 * 86400)
            break;
    }
    QVERIFY(j.events.isEmpty());
    QCOMPARE(priv(s)->armedMsecs, 5 * 86400 * 1000);

    setClock(T0 + thirtyDays);
    fire(s);
    QCOMPARE(j.events, QStringList({"far"}));
}

void tst_OrvTaskScheduler::fastTimeShortensTimer()
{
    Journal j;
    OrvTaskScheduler s;
    orv_setFastTimeMultiplyer(60);
    for (int attempt = 0; attempt < 3; ++attempt) {
        s.clear();
        setClock(T0);
        QVERIFY(s.addTask(new TestRunnable(&j, "fast"), T0 + 600));
        if (appNow() == T0)
            break;
    }
    QCOMPARE(priv(s)->armedMsecs, 10000);
}

void tst_OrvTaskScheduler::hourly()
{
    Journal j;
    OrvTaskScheduler s;
    for (int attempt = 0; attempt < 3; ++attempt) {
        s.clear();
        setClock(T0);
        QVERIFY(s.addHourly(new TestRunnable(&j, "h"), 600));
        if (appNow() == T0)
            break;
    }
    QCOMPARE(priv(s)->armedMsecs, 4200 * 1000);
    setClock(T0 + 4200);
    fire(s);
    QCOMPARE(j.events, QStringList({"h"}));
    setClock(T0 + 4200 + 3600);
    fire(s);
    QCOMPARE(j.events, QStringList({"h", "h"}));
}

void tst_OrvTaskScheduler::removeDuringRun()
{
    Journal j;
    OrvTaskScheduler s;
    QVERIFY(s.addTask(namedTask(new TestRunnable(&j, "victim"), T0 + 20, 0, "victim")));
    QVERIFY(s.addTask(namedTask(new TestRunnable(&j, "remover",
                                                 [&] {
                                                     s.removeTask("victim");
                                                     // Its own name is not queued while it runs.
                                                     QVERIFY(!s.taskByName("remover"));
                                                     s.removeTask("remover");
                                                 }),
                                T0 + 10, 10, "remover")));
    setClock(T0 + 10);
    fire(s);
    QCOMPARE(j.events, QStringList({"remover"}));
    QCOMPARE(j.destroyed, 1);
    QVERIFY(s.taskByName("remover"));
    setClock(T0 + 20);
    fire(s);
    QCOMPARE(j.events, QStringList({"remover", "remover"}));
}

void tst_OrvTaskScheduler::removeRunningTask()
{
    // A periodic task that removes itself through its pointer is deleted
    // once, after its run, and not queued again.
    Journal j;
    OrvTaskScheduler s;
    OrvScheduleTask *self = nullptr;
    self = namedTask(new TestRunnable(&j, "self", [&] { s.removeTask(self); }), T0 + 10, 10, "self");
    QVERIFY(s.addTask(self));
    setClock(T0 + 10);
    fire(s);
    QCOMPARE(j.events, QStringList({"self"}));
    QCOMPARE(j.destroyed, 1);
    QVERIFY(!s.taskByName("self"));

    // A pointer that is not queued is left alone.
    OrvLogCapture log;
    OrvScheduleTask stray(nullptr, T0 + 50);
    s.removeTask(&stray);
    QVERIFY(log.contains("task is not scheduled"));
}

void tst_OrvTaskScheduler::clearAndAddDuringRun()
{
    Journal j;
    OrvTaskScheduler s;
    QVERIFY(s.addTask(new TestRunnable(&j, "other"), T0 + 100));
    QVERIFY(s.addTask(namedTask(new TestRunnable(&j, "clearer",
                                                 [&] {
                                                     s.clear();
                                                     // Added during the run and already due: runs in the same event.
                                                     s.addTask(new TestRunnable(&j, "added"), appNow());
                                                 }),
                                T0 + 10, 10, "clearer")));
    setClock(T0 + 10);
    fire(s);
    QCOMPARE(j.events, QStringList({"clearer", "added"}));
    QCOMPARE(j.destroyed, 2);
    // The running periodic task survived the clear.
    QVERIFY(s.taskByName("clearer"));
}

void tst_OrvTaskScheduler::taskWithoutRunnable()
{
    OrvTaskScheduler s;
    auto *task = new OrvScheduleTask(nullptr, T0 + 10, 10);
    task->setRepeatCount(2);
    QVERIFY(s.addTask(task));
    setClock(T0 + 10);
    fire(s);
    QCOMPARE(task->runCount(), 1u);
    setClock(T0 + 20);
    fire(s);
    QVERIFY(!priv(s)->timer.isActive());
}

void tst_OrvTaskScheduler::destruction()
{
    Journal j;
    auto *kept = new TestRunnable(&j, "kept");
    kept->setAutoDelete(false);
    {
        OrvTaskScheduler s;
        QVERIFY(s.addTask(new TestRunnable(&j, "a"), T0 + 10));
        QVERIFY(s.addTask(kept, T0 + 20));
        s.removeTask(static_cast<OrvScheduleTask *>(nullptr));
    }
    // Queued tasks go with the scheduler; a runnable without autoDelete stays.
    QCOMPARE(j.destroyed, 1);
    delete kept;

    // A task may destroy the scheduler that runs it.
    auto *s = new OrvTaskScheduler;
    QVERIFY(s->addTask(new TestRunnable(&j, "killer", [&] { delete s; }), T0 + 10, 10, 0));
    QVERIFY(s->addTask(new TestRunnable(&j, "later"), T0 + 10));
    setClock(T0 + 10);
    j.events.clear();
    fire(*s);
    QCOMPARE(j.events, QStringList({"later", "killer"}));
}

void tst_OrvTaskScheduler::slotTasks()
{
    Receiver receiver;
    OrvTaskScheduler s;
    QVERIFY(s.addTask(&receiver, "checkForNewFirmware", T0 + 10, 10, 2));
    auto *slotRunnable = new OrvScheduledSlots(CallbackLike{&receiver, "checkForNewFirmware"});
    slotRunnable->setSlotOnPeriodicTaskComplete(CallbackLike{&receiver, "done"});
    QVERIFY(s.addTask(slotRunnable, T0 + 15, 5, 1));
    for (uint t : {T0 + 10, T0 + 15, T0 + 20}) {
        setClock(t);
        fire(s);
    }
    QCOMPARE(receiver.calls, QStringList({"check", "check", "done", "check"}));
    QVERIFY(!priv(s)->timer.isActive());

    // A receiver destroyed before its time is not called.
    auto *gone = new Receiver;
    QVERIFY(s.addHourly(gone, "checkForNewFirmware", 600));
    delete gone;
    setClock(T0 + 20 + 4200);
    fire(s);
    QVERIFY(priv(s)->timer.isActive()); // the hourly task goes on
}

void tst_OrvTaskScheduler::daily_data()
{
    QTest::addColumn<QTime>("at");
    QTest::addColumn<QDateTime>("first");

    QTest::newRow("earlier: tomorrow") << QTime(11, 0) << QDateTime(QDate(2024, 3, 11), QTime(11, 0));
    QTest::newRow("later: today") << QTime(13, 0) << QDateTime(QDate(2024, 3, 10), QTime(13, 0));
    QTest::newRow("midnight: tomorrow") << QTime(0, 0) << QDateTime(QDate(2024, 3, 11), QTime(0, 0));
}

void tst_OrvTaskScheduler::daily()
{
    QFETCH(QTime, at);
    QFETCH(QDateTime, first);
    Receiver receiver;
    OrvTaskScheduler s;
    orv_setTestDateTime(QDateTime(QDate(2024, 3, 10), QTime(12, 0, 0)));
    QVERIFY(s.addDaily(&receiver, "checkForNewFirmware", at));
    const uint due = uint(first.toSecsSinceEpoch());
    setClock(due - 1);
    fire(s);
    QVERIFY(receiver.calls.isEmpty());
    setClock(due);
    fire(s);
    QCOMPARE(receiver.calls, QStringList({"check"}));
    setClock(due + 86400);
    fire(s);
    QCOMPARE(receiver.calls.size(), 2);

    OrvLogCapture log;
    QVERIFY(!s.addDaily(&receiver, "checkForNewFirmware", QTime()));
}

QTEST_GUILESS_MAIN(tst_OrvTaskScheduler)
#include "tst_orvtaskscheduler.moc"
