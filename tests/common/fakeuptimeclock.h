#ifndef FAKEUPTIMECLOCK_H
#define FAKEUPTIMECLOCK_H

#include "storage/orvuptimeclock.h"

// An uptime clock that only moves when the test moves it. Installed for its
// lifetime; the built-in clock comes back when it goes.
class FakeUptimeClock : public OrvUptimeClock
{
public:
    explicit FakeUptimeClock(qint64 start = 1000) : now(start) { OrvUptimeClock::setInstance(this); }
    ~FakeUptimeClock() override { OrvUptimeClock::setInstance(nullptr); }
    FakeUptimeClock(const FakeUptimeClock &) = delete;
    FakeUptimeClock &operator=(const FakeUptimeClock &) = delete;

    qint64 appMsUptime() const override { return now; }
    void advance(qint64 milliseconds) { now += milliseconds; }

    qint64 now;
};

#endif // FAKEUPTIMECLOCK_H
