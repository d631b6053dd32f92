#ifndef ZU_RADIOMODULEACCESS_H
#define ZU_RADIOMODULEACCESS_H

class OrvDataStorageItem;

namespace Zu {

// What the controller asks of the radio screen ("RadioPoints"), which
// exists on radio devices only. The screen installs it; without one a
// station switch is ignored.
class RadioModuleAccess
{
public:
    virtual ~RadioModuleAccess() = default;

    virtual void playRadioChannel(const OrvDataStorageItem &station) = 0;

    // Not owned; null until the radio screen exists.
    static RadioModuleAccess *instance();
    static void setInstance(RadioModuleAccess *access);
};

} // namespace Zu

#endif // ZU_RADIOMODULEACCESS_H
