#ifndef SDPSCHEDULETIMEEXPRESSION_H
#define SDPSCHEDULETIMEEXPRESSION_H

#include <QtCore/QTime>
#include <QtCore/QVector>

namespace Sdp {
namespace Schedule {

// When a scheduled entry starts: a time of day on given days of the week,
// or on one day of one month every year. -1 marks an absent field.
class TimeExpression
{
public:
    int hour = -1;
    int minute = -1;
    int month = -1;
    int dayOfMonth = -1;
    QVector<Qt::DayOfWeek> daysOfWeek;

    // Invalid when the hour or the minute is absent or out of range.
    QTime time() const;
    bool boundedToDayOfWeek() const { return !daysOfWeek.isEmpty(); }
    bool boundedToDayOfMonth() const { return dayOfMonth != -1 && month != -1; }
    // Days of the week win over the day of month; an expression with
    // neither is never expected.
    bool isToday() const;
    bool isExpectedToday() const { return isToday(); }
};

} // namespace Schedule
} // namespace Sdp

#endif // SDPSCHEDULETIMEEXPRESSION_H
