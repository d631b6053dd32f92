#include "storage/orvuptimeclock.h"

#include <QtCore/QElapsedTimer>

#include <atomic>

namespace {

class MonotonicClock : public OrvUptimeClock
{
public:
    MonotonicClock() { m_timer.start(); }
    qint64 appMsUptime() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

std::atomic<OrvUptimeClock *> g_clock{nullptr};

OrvUptimeClock *builtInClock()
{
    static MonotonicClock clock;
    return &clock;
}

} // namespace

OrvUptimeClock::~OrvUptimeClock()
{
    OrvUptimeClock *self = this;
    g_clock.compare_exchange_strong(self, nullptr);
}

OrvUptimeClock *OrvUptimeClock::instance()
{
    OrvUptimeClock *clock = g_clock.load();
    return clock ? clock : builtInClock();
}

void OrvUptimeClock::setInstance(OrvUptimeClock *clock)
{
    g_clock.store(clock);
}
