#include "core/orvtime.h"

#include "core/orvlogmessage.h"

#include <sys/time.h>

quint32 orv_cachedCurrentTime = 0;

namespace {

quint32 g_startTime = 0;
// Seconds; 64 bits, so that a date decades away does not wrap.
qint64 g_offset = 0;
QDate g_demoDate;
QDateTime g_frozenTime;
qint64 g_frozenSeconds = 0; // g_frozenTime's, kept beside it

int multiplierFromEnvironment()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ORVFASTTIME", &ok);
    return ok ? value : 0;
}

int g_multiplier = multiplierFromEnvironment();

qint64 realSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

void orv_initializeApplicationTime()
{
    g_startTime = quint32(realSeconds());
    g_offset = 0;
    const QByteArray debugDate = qgetenv("ORV_DEBUG_DATETIME");
    if (debugDate.isEmpty())
        return;
    const QDateTime moment = QDateTime::fromString(QString::fromLatin1(debugDate), Qt::ISODate);
    if (!moment.isValid()) {
        // A value that does not parse leaves the clock on real time.
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void orv_initializeApplicationTime()"
                                                       << "ORV_DEBUG_DATETIME is not an ISO date and time:" << debugDate;
        return;
    }
    g_offset = moment.toSecsSinceEpoch() - qint64(g_startTime);
}

QDateTime orv_currentDateTime()
{
    if (g_frozenTime.isValid())
        return g_frozenTime;
    if (g_demoDate.isValid())
        return QDateTime(g_demoDate, QTime::currentTime());
    if (g_multiplier <= 0) {
        const QDateTime now = QDateTime::currentDateTime();
        return g_offset ? now.addSecs(g_offset) : now;
    }
    const qint64 now = realSeconds();
    // Fast time before the clock was started runs from the first reading,
    // not from 1970.
    if (g_startTime == 0)
        g_startTime = quint32(now);
    const qint64 start = qint64(g_startTime);
    const qint64 seconds = g_offset + start + (now - start) * qint64(g_multiplier);
    return QDateTime::fromSecsSinceEpoch(seconds);
}

qint64 orv_currentSecsSinceEpoch()
{
    if (g_frozenTime.isValid())
        return g_frozenSeconds;
    if (g_demoDate.isValid())
        return orv_currentDateTime().toSecsSinceEpoch();
    const qint64 now = realSeconds();
    if (g_multiplier <= 0)
        return now + g_offset;
    if (g_startTime == 0)
        g_startTime = quint32(now);
    const qint64 start = qint64(g_startTime);
    return g_offset + start + (now - start) * qint64(g_multiplier);
}

QDate orv_currentDate()
{
    return orv_currentDateTime().date();
}

QTime orv_currentTime()
{
    return orv_currentDateTime().time();
}

void orv_setDemoTime(const QDate &date)
{
    g_demoDate = date;
}

void orv_setTestDateTime(const QDateTime &dateTime)
{
    g_startTime = quint32(realSeconds());
    g_offset = dateTime.toSecsSinceEpoch() - qint64(g_startTime);
}

int orv_fastTimeMultiplyer()
{
    return g_multiplier;
}

void orv_setFastTimeMultiplyer(int multiplyer)
{
    g_multiplier = multiplyer;
}

int orv_applyFastTimeMultiplyer(int interval)
{
    if (g_multiplier <= 0)
        return interval;
    const int quotient = interval / g_multiplier;
    return (quotient == 0 && interval != 0) ? 1 : quotient;
}

qint64 orv_clockGetTimeEx()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return qint64(tv.tv_sec) * 1000000 + tv.tv_usec;
}

void orv_saveCurrentTime()
{
    orv_cachedCurrentTime = quint32(orv_currentDateTime().toSecsSinceEpoch());
}

void orv_freezeTime(const QDateTime &dateTime)
{
    g_frozenTime = dateTime;
    g_frozenSeconds = dateTime.isValid() ? dateTime.toSecsSinceEpoch() : 0;
}

void orv_stepFrozenTime(qint64 msecs)
{
    if (g_frozenTime.isValid())
        orv_freezeTime(g_frozenTime.addMSecs(msecs));
}

void orv_unfreezeTime()
{
    g_frozenTime = QDateTime();
}

bool orv_isTimeFrozen()
{
    return g_frozenTime.isValid();
}

void orv_setCurrentDateTime(const QDateTime &)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void orv_setCurrentDateTime(const QDateTime&)"
                                                   << "DEPRECATED !!!";
}
