#ifndef FAKEMONOTONICCLOCK_H
#define FAKEMONOTONICCLOCK_H

#include "player/orvmonotonicclock.h"

#include <atomic>

// A monotonic clock that only moves when the test moves it. Installed for
// its lifetime; the built-in clock comes back when it goes.
class FakeMonotonicClock : public OrvMonotonicClock
{
public:
    explicit FakeMonotonicClock(qint64 start = 1000000) : now(start) { OrvMonotonicClock::setInstance(this); }
    ~FakeMonotonicClock() override { OrvMonotonicClock::setInstance(nullptr); }
    FakeMonotonicClock(const FakeMonotonicClock &) = delete;
    FakeMonotonicClock &operator=(const FakeMonotonicClock &) = delete;

    qint64 microseconds() const override { return now; }
    void advance(qint64 us) { now += us; }

    std::atomic<qint64> now;
};

#endif // FAKEMONOTONICCLOCK_H
