#ifndef PROGRAMSDPPARTS_H
#define PROGRAMSDPPARTS_H

#include "platform/client/orvsdpsubsystemfactory.h"

namespace Zu {

// The parts of the platform client that live in other subsystems of the
// program. A part whose subsystem is not in the program yet is null; the
// client logs and skips what it would have asked of it.
class ProgramSdpParts : public OrvSdpSubsystemFactory
{
public:
    OrvSdpServiceControl *createServiceController(OrvSDP *client) override;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override;
    OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *account, OrvSDP *client) override;
    OrvSdpRemoteActions *createRemoteDevices(OrvSDP *client) override;
    // The account groups through the client's typed gateway.
    OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *client) override;
    // The statistics server settings on the framework's statistics facade.
    OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *client) override;
    OrvSdpTypedLayer *createTypedLayer(OrvSDP *client) override;
};

} // namespace Zu

#endif // PROGRAMSDPPARTS_H
