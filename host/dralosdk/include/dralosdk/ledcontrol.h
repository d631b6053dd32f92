#ifndef DRALOSDK_LEDCONTROL_H
#define DRALOSDK_LEDCONTROL_H

namespace DraloSdk {

// The device's front-panel LEDs.
// Host layer: the host has no front panel, so a blink is only counted per LED
// (blinkCount), which lets the host see what the device would show. Safe to use
// from any thread.
class LedControl
{
public:
    enum Led {
        StatusLed = 0,
        FrontLed = 1,
        LedCount
    };

    static LedControl *instance();

    // Blinks the LED once; an unknown LED is ignored.
    void blink(Led led);

    unsigned long blinkCount(Led led) const;

    LedControl(const LedControl &) = delete;
    LedControl &operator=(const LedControl &) = delete;

private:
    LedControl();
    ~LedControl();

    struct Private;
    Private *d;
};

} // namespace DraloSdk

#endif // DRALOSDK_LEDCONTROL_H
