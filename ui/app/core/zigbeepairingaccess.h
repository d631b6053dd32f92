#ifndef ZU_ZIGBEEPAIRINGACCESS_H
#define ZU_ZIGBEEPAIRINGACCESS_H

namespace Zu {

// What the controller hands the radio remote's pairing screen
// ("ZigbeePairing") before it opens it: the three keys the remote asks the
// user to press. The screen installs it; without one the screen opens
// without keys.
class ZigbeePairingAccess
{
public:
    virtual ~ZigbeePairingAccess() = default;

    virtual void setInitialKeys(int key1, int key2, int key3) = 0;

    // Not owned; null until the pairing screen exists.
    static ZigbeePairingAccess *instance();
    static void setInstance(ZigbeePairingAccess *access);
};

} // namespace Zu

#endif // ZU_ZIGBEEPAIRINGACCESS_H
