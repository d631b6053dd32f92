#ifndef ORVTIMEHELPERS_H
#define ORVTIMEHELPERS_H

#include <QtCore/QDateTime>
#include <QtCore/QString>

class QTimer;

// Time units and time texts shared by the screens. All "now" comes from
// application time.

// Seconds from the first time of day forward to the second; a span across
// midnight counts forward (23:00 to 01:00 is 7200).
int secsTo(const QTime &from, const QTime &to);
qint64 msecsTo(const QDateTime &from, const QDateTime &to);
int minsToSecs(int minutes);
int secsToMsecs(int seconds);
int minToMsec(int minutes);
int msecToSec(int msecs);
int secsToHours(int seconds);

// ISO 8601 text followed by the local offset from UTC, "+04:00".
QString toISOTime(QDateTime &dateTime);
// A null date for 0, otherwise the local date of that Unix time.
QDate dateFromUnixTime(unsigned int time);

// Application time twelve hours from now, and its date.
QDateTime orv_nextDaytime();
QDate orv_nextDay();

// Both bounds valid and begin <= time <= end.
bool timeInRange(const QDateTime &begin, const QDateTime &time, const QDateTime &end);

// Starts the timer so that it fires at that application time (Unix seconds).
void orv_startToTime(QTimer *timer, unsigned int time);

#endif // ORVTIMEHELPERS_H
