#ifndef ORVSCHEDULETASK_H
#define ORVSCHEDULETASK_H

#include <QtCore/QString>

#include <memory>

class OrvScheduledRunnable;
class OrvScheduleTaskPrivate;

// One entry of the task scheduler: a runnable (may be null), its due time in
// seconds since the epoch of application time, a period (0 for one-shot) and
// a repeat limit (0 for none). Deletes an auto-deleting runnable with itself.
class OrvScheduleTask
{
public:
    OrvScheduleTask(OrvScheduledRunnable *runnable, uint time);
    OrvScheduleTask(OrvScheduledRunnable *runnable, uint time, uint period);
    ~OrvScheduleTask();

    OrvScheduledRunnable *runnable() const;

    // The time of a queued task must not change.
    uint time() const;
    void setTime(uint time);
    uint period() const;
    void setPeriod(uint period);
    uint repeatCount() const;
    void setRepeatCount(uint count);
    uint runCount() const;
    QString name() const;
    void setName(const QString &name);

    bool isPeriodic() const;
    bool isDone() const;

    void run();
    void updateTimeToNextPeriod();

private:
    OrvScheduleTask(const OrvScheduleTask &) = delete;
    OrvScheduleTask &operator=(const OrvScheduleTask &) = delete;
    std::unique_ptr<OrvScheduleTaskPrivate> d;
};

#endif // ORVSCHEDULETASK_H
