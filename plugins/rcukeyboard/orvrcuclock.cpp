#include "orvrcuclock.h"
#include "orvrcutimer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

namespace {

class SystemTimer : public OrvRcuTimer
{
public:
    explicit SystemTimer(QObject *parent) : OrvRcuTimer(parent)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, &OrvRcuTimer::timeout);
    }

    void start(int msec) override { timer.start(msec); }
    void stop() override { timer.stop(); }
    bool isActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};

class SystemClock : public OrvRcuClock
{
public:
    SystemClock() { reference.start(); }

    qint64 nowMs() const override { return reference.elapsed(); }
    OrvRcuTimer *createTimer(QObject *parent) override { return new SystemTimer(parent); }

private:
    QElapsedTimer reference; // monotonic where the platform has such a clock
};

} // namespace

OrvRcuClock::~OrvRcuClock() = default;

OrvRcuClock *OrvRcuClock::system()
{
    static SystemClock clock;
    return &clock;
}
