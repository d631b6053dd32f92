#ifndef POWERKEYD_HOLDDETECTOR_H
#define POWERKEYD_HOLDDETECTOR_H

#include <cstdint>

namespace powerkeyd {

// Measures how long one source has shown the power key held, on a monotonic
// millisecond clock. A repeat counts only after a press seen by this detector.
class HoldDetector
{
public:
    explicit HoldDetector(int timeoutSeconds) : timeoutMs(int64_t(timeoutSeconds) * 1000) { }

    void press(int64_t nowMs)
    {
        pressed = true;
        start = nowMs;
    }

    // True when the key has been held for the whole timeout.
    bool repeat(int64_t nowMs) const { return pressed && nowMs - start >= timeoutMs; }

    int64_t heldMs(int64_t nowMs) const { return pressed ? nowMs - start : 0; }

    void reset() { pressed = false; }

private:
    int64_t timeoutMs;
    bool pressed = false;
    int64_t start = 0;
};

} // namespace powerkeyd

#endif // POWERKEYD_HOLDDETECTOR_H
