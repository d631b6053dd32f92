#include "infrastructure/helpers/orvtaskscheduler.h"
#include "infrastructure/helpers/orvtaskscheduler_p.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvscheduledrunnable.h"
#include "infrastructure/helpers/orvscheduledslots.h"
#include "infrastructure/helpers/orvscheduletask.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtCore/QTimerEvent>

#include <limits>

namespace {

const uint HourSeconds = 3600;
const uint DaySeconds = 86400;

} // namespace

uint OrvTaskSchedulerPrivate::now()
{
    const qint64 seconds = orv_currentDateTime().toSecsSinceEpoch();
    if (seconds < 0)
        return 0;
    return seconds > qint64(std::numeric_limits<uint>::max()) ? std::numeric_limits<uint>::max() : uint(seconds);
}

void OrvTaskSchedulerPrivate::insert(OrvScheduleTask *task)
{
    queue.emplace_hint(queue.lower_bound(task->time()), task->time(), task);
}

void OrvTaskSchedulerPrivate::armTimer(qint64 seconds)
{
    const qint64 maxInt = std::numeric_limits<int>::max();
    seconds = qBound<qint64>(0, seconds, maxInt);
    // Far tasks are waited for in steps of the longest interval the timer
    // takes; the timer event re-arms for the rest.
    const qint64 msecs = qMin<qint64>(qint64(orv_applyFastTimeMultiplyer(int(seconds))) * 1000, maxInt);
    armedMsecs = int(msecs);
    ++armCount;
    timer.start(armedMsecs, q_ptr);
}

void OrvTaskSchedulerPrivate::armForNearest()
{
    if (queue.empty())
        return;
    armTimer(qint64(queue.begin()->first) - qint64(now()));
}

bool OrvTaskSchedulerPrivate::removeQueued(OrvScheduleTask *task)
{
    auto range = queue.equal_range(task->time());
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == task) {
            queue.erase(it);
            return true;
        }
    }
    // The time was changed while the task was queued.
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->second == task) {
            queue.erase(it);
            return true;
        }
    }
    return false;
}

OrvTaskScheduler::OrvTaskScheduler(QObject *parent) : QObject(parent), d_ptr(new OrvTaskSchedulerPrivate(this))
{ }

OrvTaskScheduler::~OrvTaskScheduler()
{
    Q_D(OrvTaskScheduler);
    d->timer.stop();
    clear();
}

bool OrvTaskScheduler::addTask(OrvScheduleTask *task)
{
    Q_D(OrvTaskScheduler);
    if (!task)
        return false;
    if (!task->name().isEmpty() && taskByName(task->name())) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "task with this name already exist and can't be scheduled." << task->name();
        return false;
    }
    if (task->time() < OrvTaskSchedulerPrivate::now()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Common)
            << "can't schedule task in the past (name =" << task->name() << ", time =" << task->time() << ")";
        return false;
    }
    const bool earliest = d->queue.empty() || task->time() < d->queue.begin()->first;
    d->insert(task);
    if (earliest)
        d->armForNearest();
    return true;
}

bool OrvTaskScheduler::addTask(OrvScheduledRunnable *runnable, uint time, uint period, uint repeatCount)
{
    OrvScheduleTask *task = new OrvScheduleTask(runnable, time, period);
    task->setRepeatCount(repeatCount);
    if (addTask(task))
        return true;
    delete task;
    return false;
}

bool OrvTaskScheduler::addTask(OrvScheduledRunnable *runnable, uint time)
{
    return addTask(runnable, time, 0, 0);
}

bool OrvTaskScheduler::addTask(OrvScheduledRunnable *runnable, const QDateTime &when)
{
    // An invalid or pre-epoch moment is in the past, not in 2106.
    const qint64 seconds = when.isValid() ? when.toSecsSinceEpoch() : 0;
    const uint time = seconds < 0 ? 0 : uint(qMin<qint64>(seconds, qint64(std::numeric_limits<uint>::max())));
    return addTask(runnable, time);
}

bool OrvTaskScheduler::addTask(QObject *receiver, const QByteArray &slot, uint time, uint period, uint repeatCount)
{
    return addTask(new OrvScheduledSlots(receiver, slot), time, period, repeatCount);
}

bool OrvTaskScheduler::addHourly(QObject *receiver, const QByteArray &slot, uint offset)
{
    return addHourly(new OrvScheduledSlots(receiver, slot), offset);
}

bool OrvTaskScheduler::addDaily(QObject *receiver, const QByteArray &slot, const QTime &at)
{
    if (!at.isValid()) {
        OrvLogMessage(OrvLog::Error, OrvLog::Common)
            << "bool OrvTaskScheduler::addDaily(QObject*, const QByteArray&, const QTime&)"
            << "invalid time of day";
        return false;
    }
    const QDateTime now = orv_currentDateTime();
    const QDate day = at < now.time() ? now.date().addDays(1) : now.date();
    const qint64 first = QDateTime(day, at).toSecsSinceEpoch();
    return addTask(new OrvScheduledSlots(receiver, slot), uint(qBound<qint64>(0, first, std::numeric_limits<uint>::max())),
                   DaySeconds, 0);
}

bool OrvTaskScheduler::addHourly(OrvScheduledRunnable *runnable, uint offset)
{
    const quint64 first = quint64(OrvTaskSchedulerPrivate::now()) + offset + HourSeconds;
    return addTask(runnable, uint(qMin<quint64>(first, std::numeric_limits<uint>::max())), HourSeconds, 0);
}

OrvScheduleTask *OrvTaskScheduler::taskByName(const QString &name) const
{
    Q_D(const OrvTaskScheduler);
    if (name.isEmpty())
        return nullptr;
    for (const auto &entry : d->queue) {
        if (entry.second->name() == name)
            return entry.second;
    }
    return nullptr;
}

QList<OrvScheduleTask *> OrvTaskScheduler::tasks() const
{
    Q_D(const OrvTaskScheduler);
    QList<OrvScheduleTask *> queued;
    for (const auto &entry : d->queue)
        queued << entry.second;
    return queued;
}

void OrvTaskScheduler::removeTask(OrvScheduleTask *task)
{
    Q_D(OrvTaskScheduler);
    if (!task)
        return;
    if (task == d->running) {
        // Deleted once its run returns instead of being queued again.
        d->runningRemoved = true;
        return;
    }
    if (!d->removeQueued(task)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void OrvTaskScheduler::removeTask(OrvScheduleTask*)"
                                                       << "task is not scheduled:" << task->name();
        return;
    }
    delete task;
}

void OrvTaskScheduler::removeTask(const QString &name)
{
    if (OrvScheduleTask *task = taskByName(name))
        removeTask(task);
}

void OrvTaskScheduler::clear()
{
    Q_D(OrvTaskScheduler);
    std::multimap<uint, OrvScheduleTask *> queue;
    queue.swap(d->queue);
    for (auto &entry : queue)
        delete entry.second;
}

void OrvTaskScheduler::timerEvent(QTimerEvent *event)
{
    Q_D(OrvTaskScheduler);
    if (event->timerId() != d->timer.timerId())
        return;
    d->timer.stop();
    QPointer<OrvTaskScheduler> alive(this);
    for (;;) {
        if (d->queue.empty()) {
            d->timer.stop();
            return;
        }
        const uint current = OrvTaskSchedulerPrivate::now();
        const qint64 delay = qint64(d->queue.begin()->first) - qint64(current);
        if (delay > 0) {
            d->armTimer(delay);
            return;
        }
        OrvScheduleTask *task = d->queue.begin()->second;
        d->queue.erase(d->queue.begin());
        d->running = task;
        d->runningRemoved = false;
        task->run();
        if (!alive) {
            // The scheduler was destroyed by the task itself.
            delete task;
            return;
        }
        d->running = nullptr;
        if (task->isPeriodic() && !task->isDone() && !d->runningRemoved) {
            // After a jump of the clock (or a long stall) a periodic task
            // runs once and continues at its next future time on its grid
            // instead of replaying every missed run.
            const quint64 period = task->period();
            quint64 next = quint64(task->time()) + period;
            const quint64 nowAfter = OrvTaskSchedulerPrivate::now();
            if (next <= nowAfter)
                next += ((nowAfter - next) / period + 1) * period;
            task->setTime(uint(qMin<quint64>(next, std::numeric_limits<uint>::max())));
            d->insert(task);
        } else {
            delete task;
        }
        d->runningRemoved = false;
    }
}

#include "moc_orvtaskscheduler.cpp"
