#include "orvzuwiring.h"

#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorageadapter.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpclienttypedlayer.h"

namespace {

// The parts the platform client owns that live in other subsystems. A part
// whose subsystem is not in the program yet is null; the client logs and
// skips what it would have asked of it.
class ProgramSdpParts : public OrvSdpSubsystemFactory
{
public:
    OrvSdpServiceControl *createServiceController(OrvSDP *) override { return nullptr; }
    OrvSdpProfileSource *createProfiles(OrvSDP *) override { return nullptr; }
    OrvSdpAccountWatcher *createAccountMonitor(OrvSDPAccount *, OrvSDP *) override { return nullptr; }
    OrvSdpRemoteActions *createRemoteDevices(OrvSDP *) override { return nullptr; }
    OrvSdpAccountGroupSource *createAccountGroupSource(OrvSDP *) override { return nullptr; }
    OrvSdpStatisticsSink *createStatisticsSink(OrvSDP *) override { return nullptr; }
    OrvSdpTypedLayer *createTypedLayer(OrvSDP *client) override { return new Sdp::ClientTypedLayer(client); }
};

ProgramSdpParts g_sdpParts;

// Never freed, like the manager behind it; it reaches the manager only when
// a disk helper first asks.
OrvMassStorageAdapter *massStorage()
{
    static OrvMassStorageAdapter *const adapter = new OrvMassStorageAdapter;
    return adapter;
}

} // namespace

namespace Zu {

void installServices()
{
    // The client builds its parts on creation: the factory goes first.
    OrvSdpSubsystemFactory::setInstance(&g_sdpParts);
    OrvSDP *sdp = OrvSDP::instance();
    OrvSdpTransport::setInstance(sdp);
    OrvPlatformClient::setInstance(sdp);
    Helpers::setMassStorage(massStorage());
}

void uninstallServices()
{
    Helpers::setMassStorage(nullptr);
    OrvPlatformClient::setInstance(nullptr);
    OrvSdpTransport::setInstance(nullptr);
    OrvSdpSubsystemFactory::setInstance(nullptr);
}

} // namespace Zu
