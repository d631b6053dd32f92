#ifndef ZU_NETWORKSETTINGSMODULEACCESS_H
#define ZU_NETWORKSETTINGSMODULEACCESS_H

class OrvNetworkController;

namespace Zu {

// What the shell asks of the network settings screen ("NetworkSettings"):
// the network controller it presents, and when to start following that
// controller's events. The screen implements it; the shell keeps the
// module it made.
class NetworkSettingsModuleAccess
{
public:
    virtual ~NetworkSettingsModuleAccess() = default;

    // Not owned; replaces the previous controller and its connections.
    virtual void setNetworkController(OrvNetworkController *controller) = 0;
    // Follows the medium changes, scan results and join results; each
    // connection is made once however often this is called.
    virtual void enableNetworkControllerConnections() = 0;
};

} // namespace Zu

#endif // ZU_NETWORKSETTINGSMODULEACCESS_H
