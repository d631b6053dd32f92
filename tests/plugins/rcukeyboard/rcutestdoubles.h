#ifndef RCUTESTDOUBLES_H
#define RCUTESTDOUBLES_H

#include "orvrcuclock.h"
#include "orvrcuinputsource.h"
#include "orvrcurebooter.h"
#include "orvrcutimer.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QQueue>
#include <QtCore/QWaitCondition>

#include <atomic>

class ManualClock;

class ManualTimer : public OrvRcuTimer
{
public:
    ManualTimer(ManualClock *clock, QObject *parent);
    ~ManualTimer() override;

    void start(int msec) override;
    void stop() override { active = false; }
    bool isActive() const override { return active; }

    void fire()
    {
        active = false;
        Q_EMIT timeout();
    }

    bool active = false;
    qint64 due = 0;
    int interval = 0;

private:
    ManualClock *clock;
};

// Time moves only when the test says so; due timers fire in order of due time.
class ManualClock : public OrvRcuClock
{
public:
    qint64 nowMs() const override { return now; }
    OrvRcuTimer *createTimer(QObject *parent) override { return new ManualTimer(this, parent); }

    void advanceTo(qint64 target)
    {
        for (;;) {
            ManualTimer *next = nullptr;
            for (ManualTimer *timer : std::as_const(timers)) {
                if (timer->active && timer->due <= target && (!next || timer->due < next->due))
                    next = timer;
            }
            if (!next)
                break;
            now = next->due;
            next->fire();
        }
        now = target;
    }

    qint64 now = 1000; // not 0, so that "start of time" is not special
    QList<ManualTimer *> timers;
};

inline ManualTimer::ManualTimer(ManualClock *clock, QObject *parent) : OrvRcuTimer(parent), clock(clock)
{
    clock->timers.append(this);
}

inline ManualTimer::~ManualTimer()
{
    clock->timers.removeAll(this);
}

inline void ManualTimer::start(int msec)
{
    active = true;
    interval = msec;
    due = clock->now + msec;
}

// Events pushed by the test, handed to the input thread one by one.
class ScriptedInputSource : public OrvRcuInputSource
{
public:
    bool open(QString *error) override
    {
        if (failOpen && error)
            *error = QStringLiteral("scripted failure");
        return !failOpen;
    }

    WaitResult waitForEvent(OrvRcuInputEvent *event) override
    {
        QMutexLocker locker(&mutex);
        while (events.isEmpty() && !woken)
            changed.wait(&mutex);
        if (woken) {
            woken = false;
            return Interrupted;
        }
        *event = events.dequeue();
        return GotEvent;
    }

    void wakeUp() override
    {
        QMutexLocker locker(&mutex);
        woken = true;
        changed.wakeAll();
    }

    void close() override { closed = true; }

    void push(const OrvRcuInputEvent &event)
    {
        QMutexLocker locker(&mutex);
        events.enqueue(event);
        changed.wakeAll();
    }

    bool failOpen = false;
    std::atomic<bool> closed{false};

private:
    QMutex mutex;
    QWaitCondition changed;
    QQueue<OrvRcuInputEvent> events;
    bool woken = false;
};

class RecordingRebooter : public OrvRcuRebooter
{
public:
    void reboot() override { ++reboots; }
    std::atomic<int> reboots{0};
};

inline OrvRcuInputEvent press(quint32 code, quint32 flags = 0)
{
    OrvRcuInputEvent event;
    event.type = OrvRcuInputEvent::KeyPress;
    event.flags = flags;
    event.keyCode = code;
    return event;
}

inline OrvRcuInputEvent release(quint32 code = 0)
{
    OrvRcuInputEvent event;
    event.type = OrvRcuInputEvent::KeyRelease;
    event.keyCode = code;
    return event;
}

#endif // RCUTESTDOUBLES_H
