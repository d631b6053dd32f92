#include "infrastructure/helpers/orvscheduletask.h"

#include "infrastructure/helpers/orvscheduledrunnable.h"

OrvScheduledRunnable::~OrvScheduledRunnable() = default;

void OrvScheduledRunnable::onPeriodicTaskComplete()
{ }

class OrvScheduleTaskPrivate
{
public:
    OrvScheduledRunnable *runnable = nullptr;
    uint time = 0;
    uint period = 0;
    uint repeatCount = 0;
    uint runCount = 0;
    QString name;
};

OrvScheduleTask::OrvScheduleTask(OrvScheduledRunnable *runnable, uint time) : OrvScheduleTask(runnable, time, 0)
{ }

OrvScheduleTask::OrvScheduleTask(OrvScheduledRunnable *runnable, uint time, uint period) : d(new OrvScheduleTaskPrivate)
{
    d->runnable = runnable;
    d->time = time;
    d->period = period;
}

OrvScheduleTask::~OrvScheduleTask()
{
    if (d->runnable && d->runnable->autoDelete())
        delete d->runnable;
}

OrvScheduledRunnable *OrvScheduleTask::runnable() const
{
    return d->runnable;
}
uint OrvScheduleTask::time() const
{
    return d->time;
}
void OrvScheduleTask::setTime(uint time)
{
    d->time = time;
}
uint OrvScheduleTask::period() const
{
    return d->period;
}
void OrvScheduleTask::setPeriod(uint period)
{
    d->period = period;
}
uint OrvScheduleTask::repeatCount() const
{
    return d->repeatCount;
}
void OrvScheduleTask::setRepeatCount(uint count)
{
    d->repeatCount = count;
}
uint OrvScheduleTask::runCount() const
{
    return d->runCount;
}
QString OrvScheduleTask::name() const
{
    return d->name;
}
void OrvScheduleTask::setName(const QString &name)
{
    d->name = name;
}

bool OrvScheduleTask::isPeriodic() const
{
    return d->period != 0;
}

bool OrvScheduleTask::isDone() const
{
    return d->repeatCount != 0 && d->runCount >= d->repeatCount;
}

void OrvScheduleTask::run()
{
    if (d->runnable)
        d->runnable->run();
    ++d->runCount;
    if (isPeriodic() && isDone() && d->runnable)
        d->runnable->onPeriodicTaskComplete();
}

void OrvScheduleTask::updateTimeToNextPeriod()
{
    d->time += d->period;
}
