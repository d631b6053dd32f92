#include "livetv/orvprogramremindersmanager.h"
#include "core/orvtime.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const QDateTime Base(QDate(2024, 3, 1), QTime(19, 0), Qt::UTC);

quint32 at(int hour, int minute)
{
    return quint32(QDateTime(QDate(2024, 3, 1), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch());
}

ReminedItem reminder(int id, quint32 start, quint32 end)
{
    ReminedItem item;
    item.programId = id;
    item.channelId = 3;
    item.startTime = start;
    item.endTime = end;
    return item;
}

void setNow(int hour, int minute)
{
    orv_freezeTime(QDateTime(QDate(2024, 3, 1), QTime(hour, minute), Qt::UTC));
}

// Programme ids of one signal; -1 marks a raised reminder not shown.
QList<int> ids(const QSignalSpy &spy, int call)
{
    QList<int> result;
    for (const ReminedItem &item : spy.at(call).first().value<QList<ReminedItem>>())
        result << (item.shown ? item.programId : -1);
    return result;
}

} // namespace

class tst_OrvProgramRemindersManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(0);
        setNow(19, 0);
    }
    void cleanup() { orv_unfreezeTime(); }

    void idleUntilStarted()
    {
        OrvProgramRemindersManager manager;
        manager.insertReminder(OrvId(1), reminder(1, at(20, 0), at(21, 0)));
        QCOMPARE(manager.timerInterval(), -1);
        manager.start();
        QCOMPARE(manager.timerInterval(), 3600 * 1000);
        manager.stop();
        QCOMPARE(manager.timerInterval(), -1);
        QCOMPARE(manager.reminders().size(), 1);
    }

    void raisesInTurnWithoutRemoveByFinish()
    {
        OrvProgramRemindersManager manager;
        QSignalSpy raised(&manager, &OrvProgramRemindersManager::nearestReminders);
        QSignalSpy changed(&manager, &OrvProgramRemindersManager::changeItems);
        manager.start();
        manager.insertReminder(OrvId(1), reminder(1, at(20, 0), at(21, 0)));
        manager.insertReminder(OrvId(2), reminder(2, at(21, 0), at(22, 0)));
        manager.insertReminder(OrvId(3), reminder(3, at(20, 0), at(20, 30)));
        QCOMPARE(manager.dueReminders(), (QList<OrvId>{OrvId(1), OrvId(3)}));
        setNow(20, 0);
        manager.onTimeout();
        QCOMPARE(raised.size(), 1);
        QCOMPARE(ids(raised, 0), (QList<int>{1, 3}));
        // Raised ones are taken out; that is no change of the set.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(manager.reminders().keys(), (QList<OrvId>{OrvId(2)}));
        QCOMPARE(manager.timerInterval(), 3600 * 1000);
    }

    void removeByFinishKeepsUntilTheEnd()
    {
        OrvProgramRemindersManager manager;
        QSignalSpy raised(&manager, &OrvProgramRemindersManager::nearestReminders);
        QSignalSpy changed(&manager, &OrvProgramRemindersManager::changeItems);
        setNow(19, 45);
        manager.setRemoveByFinish(true);
        manager.start();
        QHash<OrvId, ReminedItem> set;
        set.insert(OrvId(1), reminder(1, at(19, 30), at(20, 30)));
        set.insert(OrvId(2), reminder(2, at(20, 0), at(21, 0)));
        manager.setReminders(set);
        QVERIFY(manager.reminders().value(OrvId(1)).shown);
        QCOMPARE(manager.timerInterval(), 15 * 60 * 1000);
        setNow(20, 0);
        manager.onTimeout();
        QCOMPARE(ids(raised, 0), (QList<int>{2}));
        QCOMPARE(manager.reminders().size(), 2);
        QCOMPARE(manager.timerInterval(), 30 * 60 * 1000);
        QVERIFY(manager.dueReminders().isEmpty());
        setNow(20, 30);
        manager.onTimeout();
        QCOMPARE(raised.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(manager.reminders().keys(), (QList<OrvId>{OrvId(2)}));
        QCOMPARE(manager.timerInterval(), 30 * 60 * 1000);
    }

    void archiveKeepsEverything()
    {
        OrvProgramRemindersManager manager;
        QSignalSpy changed(&manager, &OrvProgramRemindersManager::changeItems);
        manager.setArchiveRemindersEnabled(true);
        manager.start();
        manager.insertReminder(OrvId(1), reminder(1, at(19, 30), at(19, 50)));
        manager.insertReminder(OrvId(2), reminder(2, at(19, 10), at(19, 20)));
        setNow(19, 30);
        manager.onTimeout();
        QCOMPARE(changed.size(), 0);
        QCOMPARE(manager.reminders().size(), 2);
        QVERIFY(manager.reminders().value(OrvId(2)).shown);
    }

    void lateReminderIsNeverRaised()
    {
        OrvProgramRemindersManager manager;
        QSignalSpy raised(&manager, &OrvProgramRemindersManager::nearestReminders);
        QSignalSpy changed(&manager, &OrvProgramRemindersManager::changeItems);
        manager.start();
        QHash<OrvId, ReminedItem> set;
        set.insert(OrvId(1), reminder(1, at(18, 59), at(20, 0)));
        set.insert(OrvId(2), reminder(2, at(19, 10), at(20, 0)));
        manager.setReminders(set);
        QCOMPARE(manager.dueReminders(), (QList<OrvId>{OrvId(2)}));
        setNow(19, 10);
        manager.onTimeout();
        QCOMPARE(ids(raised, 0), (QList<int>{2}));
        QCOMPARE(changed.size(), 1);
        QVERIFY(manager.reminders().isEmpty());
        QCOMPARE(manager.timerInterval(), -1);
    }

    void fastTimeAndFarFuture()
    {
        OrvProgramRemindersManager manager;
        manager.start();
        orv_setFastTimeMultiplyer(60);
        manager.insertReminder(OrvId(1), reminder(1, at(20, 0), at(21, 0)));
        QCOMPARE(manager.timerInterval(), 60 * 1000);
        orv_setFastTimeMultiplyer(0);
        // Beyond what a timer holds: armed at the cap, nothing due then.
        manager.setReminders({{OrvId(2), reminder(2, 0xFFFFFFF0u, 0xFFFFFFFFu)}});
        QVERIFY(manager.timerInterval() > 0);
        QVERIFY(manager.dueReminders().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvProgramRemindersManager)
#include "tst_orvprogramremindersmanager.moc"
