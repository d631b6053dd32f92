#ifndef ORVTIME_H
#define ORVTIME_H

#include "orvframework_export.h"

#include <QtCore/QDateTime>

// Application time: every component asks for "now" here, so that the clock
// can be shifted, frozen to a demo date or run faster for demonstrations and
// tests without touching the device clock.

extern quint32 orv_cachedCurrentTime;

ORVFRAMEWORK_EXPORT void orv_initializeApplicationTime();
ORVFRAMEWORK_EXPORT QDateTime orv_currentDateTime();
// orv_currentDateTime() as seconds since 1970 (UTC), without the local-time
// conversion that a QDateTime pays on every reading: for code that asks the
// time per record.
ORVFRAMEWORK_EXPORT qint64 orv_currentSecsSinceEpoch();
ORVFRAMEWORK_EXPORT QDate orv_currentDate();
ORVFRAMEWORK_EXPORT QTime orv_currentTime();
ORVFRAMEWORK_EXPORT void orv_setDemoTime(const QDate &date);
ORVFRAMEWORK_EXPORT void orv_setTestDateTime(const QDateTime &dateTime);
ORVFRAMEWORK_EXPORT int orv_fastTimeMultiplyer();
ORVFRAMEWORK_EXPORT void orv_setFastTimeMultiplyer(int multiplyer);
ORVFRAMEWORK_EXPORT int orv_applyFastTimeMultiplyer(int interval);
ORVFRAMEWORK_EXPORT qint64 orv_clockGetTimeEx();
ORVFRAMEWORK_EXPORT void orv_saveCurrentTime();
ORVFRAMEWORK_EXPORT void orv_setCurrentDateTime(const QDateTime &dateTime);

// For tests: application time stops at dateTime and moves only when
// stepped, so a stamped time can be compared with an expected one.
ORVFRAMEWORK_EXPORT void orv_freezeTime(const QDateTime &dateTime);
ORVFRAMEWORK_EXPORT void orv_stepFrozenTime(qint64 msecs);
ORVFRAMEWORK_EXPORT void orv_unfreezeTime();
ORVFRAMEWORK_EXPORT bool orv_isTimeFrozen();

#endif // ORVTIME_H
