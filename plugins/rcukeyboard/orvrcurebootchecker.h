#ifndef ORVRCUREBOOTCHECKER_H
#define ORVRCUREBOOTCHECKER_H

#include <memory>

class OrvRcuClock;
class OrvRcuRebooter;

// Reboots the device once the standby key has been held for more than 5000 ms.
// Presses come from the input thread, auto-repeats from the repeat timer's
// thread, so the hold state is guarded.
class OrvRCURebootChecker
{
public:
    static constexpr int HoldTimeMs = 5000;

    // Null arguments mean the system clock and the system's forced reboot.
    explicit OrvRCURebootChecker(OrvRcuRebooter *rebooter = nullptr, const OrvRcuClock *clock = nullptr);
    ~OrvRCURebootChecker();

    void keyPressed(int key, bool autoRepeat);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVRCUREBOOTCHECKER_H
