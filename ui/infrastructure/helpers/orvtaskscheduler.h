#ifndef ORVTASKSCHEDULER_H
#define ORVTASKSCHEDULER_H

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QByteArray;
class QDateTime;
class QTime;
class OrvScheduledRunnable;
class OrvScheduleTask;
class OrvTaskSchedulerPrivate;

// Runs tasks at moments of application time, once or periodically, from one
// queue ordered by due time and a single timer set to the nearest task.
// Times are seconds since the epoch of orv_currentDateTime().
class OrvTaskScheduler : public QObject
{
    Q_OBJECT
public:
    explicit OrvTaskScheduler(QObject *parent = nullptr);
    ~OrvTaskScheduler() override;

    // Queues a prepared task and takes ownership of it. A refused task (its
    // name already queued, or due in the past) stays with the caller.
    bool addTask(OrvScheduleTask *task);
    // The convenience forms own the task they make: a refused one is
    // deleted, with its runnable when that auto-deletes.
    bool addTask(OrvScheduledRunnable *runnable, uint time, uint period, uint repeatCount);
    bool addTask(OrvScheduledRunnable *runnable, uint time);
    bool addTask(OrvScheduledRunnable *runnable, const QDateTime &when);
    // Invokes the receiver's method by its bare name ("checkForNewFirmware").
    bool addTask(QObject *receiver, const QByteArray &slot, uint time, uint period, uint repeatCount);

    // First due one hour plus the offset from now, then every hour.
    bool addHourly(OrvScheduledRunnable *runnable, uint offset);
    bool addHourly(QObject *receiver, const QByteArray &slot, uint offset);
    // First due at the next occurrence of the time of day (now included),
    // then every 86400 seconds.
    bool addDaily(QObject *receiver, const QByteArray &slot, const QTime &at);

    OrvScheduleTask *taskByName(const QString &name) const;
    // The queued tasks, the next due first; still owned by the scheduler.
    QList<OrvScheduleTask *> tasks() const;
    void removeTask(OrvScheduleTask *task);
    void removeTask(const QString &name);
    void clear();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    Q_DISABLE_COPY(OrvTaskScheduler)
    std::unique_ptr<OrvTaskSchedulerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(OrvTaskScheduler)
};

#endif // ORVTASKSCHEDULER_H
