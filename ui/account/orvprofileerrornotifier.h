#ifndef ORVPROFILEERRORNOTIFIER_H
#define ORVPROFILEERRORNOTIFIER_H

class OrvSdpAnswer;

// Where the profile engine queues the platform's error notice for a
// refused request (the notification subsystem implements it). Without one
// the engine only logs. The program installs its notifier with
// setInstance(); one set on an engine wins over the installed one.
class OrvProfileErrorNotifier
{
public:
    virtual ~OrvProfileErrorNotifier() = default;
    virtual void addSdpErrorNotification(int context, const OrvSdpAnswer &answer) = 0;

    // Not owned; null until installed.
    static OrvProfileErrorNotifier *instance();
    static void setInstance(OrvProfileErrorNotifier *notifier);
};

#endif // ORVPROFILEERRORNOTIFIER_H
