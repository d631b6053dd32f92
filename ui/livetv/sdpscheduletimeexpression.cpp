#include "livetv/sdpscheduletimeexpression.h"

#include "core/orvtime.h"

#include <QtCore/QDate>

namespace Sdp {
namespace Schedule {

QTime TimeExpression::time() const
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return QTime();
    return QTime(hour, minute, 0, 0);
}

bool TimeExpression::isToday() const
{
    const QDate today = orv_currentDate();
    if (boundedToDayOfWeek())
        return daysOfWeek.contains(Qt::DayOfWeek(today.dayOfWeek()));
    if (boundedToDayOfMonth())
        return today.day() == dayOfMonth && today.month() == month;
    return false;
}

} // namespace Schedule
} // namespace Sdp
