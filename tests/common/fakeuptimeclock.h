#ifndef FAKEUPTIMECLOCK_H
#define FAKEUPTIMECLOCK_H

// An uptime clock that moves only when the test sets it.

#include "storage/orvuptimeclock.h"

class FakeUptimeClock : public OrvUptimeClock
{
public:
    qint64 now = 1000;
    qint64 appMsUptime() const override { return now; }
};

#endif // FAKEUPTIMECLOCK_H
