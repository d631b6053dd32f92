#ifndef ORVTASKSCHEDULER_P_H
#define ORVTASKSCHEDULER_P_H

#include "infrastructure/helpers/orvtaskscheduler.h"

#include <QtCore/QBasicTimer>

#include <map>

class OrvTaskSchedulerPrivate
{
public:
    explicit OrvTaskSchedulerPrivate(OrvTaskScheduler *q) : q_ptr(q) { }

    static OrvTaskSchedulerPrivate *get(OrvTaskScheduler *q) { return q->d_func(); }

    static uint now();
    void insert(OrvScheduleTask *task);
    void armTimer(qint64 seconds);
    void armForNearest();
    bool removeQueued(OrvScheduleTask *task);

    OrvTaskScheduler *q_ptr;
    // Ascending due time; among equal times the task added last comes first.
    std::multimap<uint, OrvScheduleTask *> queue;
    QBasicTimer timer;
    // The task taken out of the queue while it runs.
    OrvScheduleTask *running = nullptr;
    bool runningRemoved = false;
    // What the timer was last armed with, for diagnostics and tests.
    int armedMsecs = -1;
    int armCount = 0;
};

#endif // ORVTASKSCHEDULER_P_H
