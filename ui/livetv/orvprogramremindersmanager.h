#ifndef ORVPROGRAMREMINDERSMANAGER_H
#define ORVPROGRAMREMINDERSMANAGER_H

#include "core/orvid.h"
#include "platform/client/remineditem.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>

class QTimer;

// Watches the clock for a set of reminders: tells which fall due
// (nearestReminders) and drops the ones that ran out (changeItems). Idle
// until start(); one single-shot timer aims at the next start or, with
// remove-by-finish on, the next end of a running programme. Times are
// application time; GUI thread only.
class OrvProgramRemindersManager : public QObject
{
    Q_OBJECT
public:
    explicit OrvProgramRemindersManager(QObject *parent = nullptr);
    ~OrvProgramRemindersManager() override;

    void start();
    void stop();
    bool isStarted() const { return m_started; }

    // Replaces the set; reminders already started count as shown.
    void setReminders(const QHash<OrvId, ReminedItem> &reminders);
    void insertReminder(const OrvId &id, const ReminedItem &item);
    void removeReminder(const OrvId &id);
    QHash<OrvId, ReminedItem> reminders() const { return m_reminders; }
    // A copy while reminders are kept past their start; otherwise taken out.
    ReminedItem itemFromReminders(const OrvId &id);

    void setRemoveByFinish(bool on);
    bool isRemoveByFinish() const { return m_removeByFinish; }
    // Kept reminders are never removed here.
    void setArchiveRemindersEnabled(bool on) { m_archive = on; }
    bool isArchiveRemindersEnabled() const { return m_archive; }
    void setLoadRemindersFromCache(bool on) { m_loadFromCache = on; }
    bool isLoadRemindersFromCache() const { return m_loadFromCache; }

    void updateShowed();
    void updateNextReminders();

    // For tests and the clock's owner: the armed interval (ms, -1 when
    // idle) and the programme ids due at the next event.
    int timerInterval() const;
    QList<OrvId> dueReminders() const { return m_due; }

Q_SIGNALS:
    void nearestReminders(QList<ReminedItem> items);
    void changeItems();

public Q_SLOTS:
    void onTimeout();

private:
    QTimer *m_timer = nullptr;
    QHash<OrvId, ReminedItem> m_reminders;
    QList<OrvId> m_due;
    bool m_started = false;
    bool m_removeByFinish = false;
    bool m_archive = false;
    bool m_loadFromCache = false;
};

#endif // ORVPROGRAMREMINDERSMANAGER_H
