#ifndef DRALOSDK_POWER_H
#define DRALOSDK_POWER_H

namespace DraloSdk {

// The device's power object. Profile 0 is the normal profile, 1 standby.
// Host layer: the profile is kept in memory; safe to use from any thread.
// One copy per process (the SDK is a shared library), so a plug-in sees the
// profile the device sets.
class Power
{
public:
    static Power *instance();

    int currentPowerProfile() const;
    void setPowerProfile(int profile);
    // What the device calls; recorded in the call journal.
    bool changePowerProfile(int profile);

    Power(const Power &) = delete;
    Power &operator=(const Power &) = delete;

private:
    Power();
    ~Power();

    struct Private;
    Private *d;
};

} // namespace DraloSdk

#endif // DRALOSDK_POWER_H
