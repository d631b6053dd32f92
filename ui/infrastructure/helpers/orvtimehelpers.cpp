#include "infrastructure/helpers/orvtimehelpers.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QTimer>

#include <limits>

int secsTo(const QTime &from, const QTime &to)
{
    const int seconds = from.secsTo(to);
    return seconds < 0 ? seconds + 86400 : seconds;
}

qint64 msecsTo(const QDateTime &from, const QDateTime &to)
{
    return from.msecsTo(to);
}

int minsToSecs(int minutes)
{
    return minutes * 60;
}

int secsToMsecs(int seconds)
{
    return seconds * 1000;
}

int minToMsec(int minutes)
{
    return secsToMsecs(minsToSecs(minutes));
}

int msecToSec(int msecs)
{
    return msecs / 1000;
}

int secsToHours(int seconds)
{
    return seconds / 3600;
}

QString toISOTime(QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDateTime utc = dateTime.toUTC();
    const QDateTime relabelled(utc.date(), utc.time(), Qt::LocalTime);
    const qint64 offset = relabelled.secsTo(dateTime);
    const qint64 magnitude = offset < 0 ? -offset : offset;
    return QStringLiteral("%1%2%3:%4")
        .arg(dateTime.toString(Qt::ISODate), offset < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             QStringLiteral("%1").arg(magnitude / 3600, 2, 10, QLatin1Char('0')),
             QStringLiteral("%1").arg((magnitude % 3600) / 60, 2, 10, QLatin1Char('0')));
}

QDate dateFromUnixTime(unsigned int time)
{
    if (time == 0)
        return QDate();
    return QDateTime::fromSecsSinceEpoch(qint64(time)).date();
}

QDateTime orv_nextDaytime()
{
    return orv_currentDateTime().addSecs(43200);
}

QDate orv_nextDay()
{
    return orv_nextDaytime().date();
}

bool timeInRange(const QDateTime &begin, const QDateTime &time, const QDateTime &end)
{
    return begin.isValid() && end.isValid() && begin <= time && time <= end;
}

void orv_startToTime(QTimer *timer, unsigned int time)
{
    if (!timer)
        return;
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    const qint64 seconds = qMax<qint64>(0, qint64(time) - now);
    const int applied = orv_applyFastTimeMultiplyer(int(qMin<qint64>(seconds, std::numeric_limits<int>::max())));
    // A moment already past fires at once. One beyond the longest timer
    // interval cannot be waited for with one timer: refuse it rather than
    // fire early or wrap around.
    if (applied > std::numeric_limits<int>::max() / 1000) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void orv_startToTime(QTimer*, unsigned int)"
                                                       << "time too far ahead:" << time;
        return;
    }
    timer->start(secsToMsecs(applied));
}
