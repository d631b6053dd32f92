#include <dralosdk/ledcontrol.h>

#include <atomic>

namespace DraloSdk {

struct LedControl::Private
{
    std::atomic<unsigned long> blinks[LedCount] = {};
};

LedControl::LedControl() : d(new Private)
{ }

LedControl::~LedControl()
{
    delete d;
}

LedControl *LedControl::instance()
{
    static LedControl control;
    return &control;
}

void LedControl::blink(Led led)
{
    if (led < 0 || led >= LedCount)
        return;
    d->blinks[led].fetch_add(1);
}

unsigned long LedControl::blinkCount(Led led) const
{
    if (led < 0 || led >= LedCount)
        return 0;
    return d->blinks[led].load();
}

} // namespace DraloSdk
