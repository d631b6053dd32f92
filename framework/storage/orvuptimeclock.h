#ifndef ORVUPTIMECLOCK_H
#define ORVUPTIMECLOCK_H

#include "orvframework_export.h"

#include <QtCore/QtGlobal>

// Milliseconds since the application started, on a monotonic clock. The
// device registers itself as the clock of the process; until one is
// registered, a monotonic clock started at first use answers. Used to pace
// progress reports, so only differences matter.
class ORVFRAMEWORK_EXPORT OrvUptimeClock
{
public:
    virtual ~OrvUptimeClock();
    virtual qint64 appMsUptime() const = 0;

    // Never null.
    static OrvUptimeClock *instance();
    // The clock does not take ownership; null restores the built-in clock.
    static void setInstance(OrvUptimeClock *clock);
};

#endif // ORVUPTIMECLOCK_H
