#include "orvzuwiring.h"

#include "app/programsdpparts.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorageadapter.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"

namespace {

Zu::ProgramSdpParts g_sdpParts;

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
