#ifndef ORVRCUREBOOTER_H
#define ORVRCUREBOOTER_H

// Restarts the device. Every reboot of the keyboard plug-in goes through this one
// seam; tests hand in their own.
class OrvRcuRebooter
{
public:
    virtual ~OrvRcuRebooter();

    // Runs the platform's forced reboot and waits for it; the result is not used,
    // because the device either goes down or keeps running and may try again.
    virtual void reboot() = 0;

    // The forced reboot of the platform ("/sbin/reboot -f").
    static OrvRcuRebooter *system();
};

#endif // ORVRCUREBOOTER_H
