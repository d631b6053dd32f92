#ifndef ORVPROFILEERRORNOTIFIER_H
#define ORVPROFILEERRORNOTIFIER_H

class OrvSdpAnswer;

// Where the profile engine queues the platform's error notice for a
// refused request (the notification subsystem implements it). Without one
// the engine only logs.
class OrvProfileErrorNotifier
{
public:
    virtual ~OrvProfileErrorNotifier() = default;
    virtual void addSdpErrorNotification(int context, const OrvSdpAnswer &answer) = 0;
};

#endif // ORVPROFILEERRORNOTIFIER_H
