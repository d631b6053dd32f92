#ifndef ORVMONOTONICCLOCK_H
#define ORVMONOTONICCLOCK_H

#include "orvframework_export.h"

#include <QtCore/QtGlobal>

// A steady microsecond clock for pacing and watchdogs: it never steps when
// the wall clock is set. The built-in one reads CLOCK_MONOTONIC; tests
// install their own for the lifetime of a test.
class ORVFRAMEWORK_EXPORT OrvMonotonicClock
{
public:
    virtual ~OrvMonotonicClock();

    virtual qint64 microseconds() const = 0;

    // The installed clock, else the built-in one; never null.
    static OrvMonotonicClock *instance();
    // nullptr brings the built-in clock back; not owned.
    static void setInstance(OrvMonotonicClock *clock);
};

#endif // ORVMONOTONICCLOCK_H
