#include "toolkit/orvpauseabletimer.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QTimerEvent>

OrvPauseableTimer::OrvPauseableTimer(QObject *parent) : QObject(parent)
{ }

OrvPauseableTimer::~OrvPauseableTimer()
{
    if (timer.isActive())
        timer.stop();
}

void OrvPauseableTimer::start()
{
    ++run;
    lastStart = OrvUptimeClock::instance()->appMsUptime();
    timer.start(intervalMs, this);
    remaining = intervalMs;
    state = Active;
}

void OrvPauseableTimer::start(int msec)
{
    intervalMs = msec;
    start();
}

void OrvPauseableTimer::stop()
{
    // Ends the run, so a timeout queued by pause() is dropped as well.
    ++run;
    timer.stop();
    state = Inactive;
}

bool OrvPauseableTimer::pause()
{
    if (!timer.isActive() || state != Active)
        return false;
    timer.stop();
    const qint64 elapsed = OrvUptimeClock::instance()->appMsUptime() - lastStart;
    remaining = int(qMax<qint64>(0, qint64(remaining) - elapsed));
    if (remaining > 0) {
        state = Paused;
        return true;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "PAUSEABLE_TIMER:"
                                                << "can't pause timer";
    state = Inactive;
    // The time is up: the run still ends with its timeout.
    const quint64 endedRun = run;
    QMetaObject::invokeMethod(
        this,
        [this, endedRun] {
            if (run == endedRun && state == Inactive)
                Q_EMIT timeout();
        },
        Qt::QueuedConnection);
    return false;
}

bool OrvPauseableTimer::resume()
{
    if (timer.isActive() || state != Paused)
        return false;
    if (remaining > 0) {
        lastStart = OrvUptimeClock::instance()->appMsUptime();
        state = Active;
        timer.start(remaining, this);
        return true;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "PAUSEABLE_TIMER:"
                                                << "can't resume timer";
    state = Inactive;
    return false;
}

void OrvPauseableTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    stop();
    Q_EMIT timeout();
}

#include "moc_orvpauseabletimer.cpp"
