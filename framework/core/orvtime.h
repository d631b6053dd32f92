#ifndef ORVTIME_H
#define ORVTIME_H

#include <QtCore/QDateTime>

// Application time: every component asks for "now" here, so that the clock
// can be shifted, frozen to a demo date or run faster for demonstrations and
// tests without touching the device clock.

extern quint32 orv_cachedCurrentTime;

void orv_initializeApplicationTime();
QDateTime orv_currentDateTime();
QDate orv_currentDate();
QTime orv_currentTime();
void orv_setDemoTime(const QDate &date);
void orv_setTestDateTime(const QDateTime &dateTime);
int orv_fastTimeMultiplyer();
void orv_setFastTimeMultiplyer(int multiplyer);
int orv_applyFastTimeMultiplyer(int interval);
qint64 orv_clockGetTimeEx();
void orv_saveCurrentTime();
void orv_setCurrentDateTime(const QDateTime &dateTime);

#endif // ORVTIME_H
