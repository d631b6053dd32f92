#include "orvmonotonicclock.h"

#include <atomic>
#include <ctime>

namespace {

class SystemMonotonicClock : public OrvMonotonicClock
{
public:
    qint64 microseconds() const override
    {
        timespec now;
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    }
};

std::atomic<OrvMonotonicClock *> installed{nullptr};

} // namespace

OrvMonotonicClock::~OrvMonotonicClock() = default;

OrvMonotonicClock *OrvMonotonicClock::instance()
{
    static SystemMonotonicClock system;
    OrvMonotonicClock *clock = installed.load();
    return clock ? clock : &system;
}

void OrvMonotonicClock::setInstance(OrvMonotonicClock *clock)
{
    installed = clock;
}
