#include "orvzuwiring.h"

#include "app/programsdpparts.h"
#include "infrastructure/helpers/orvplatformclient.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"

namespace {

Zu::ProgramSdpParts g_sdpParts;

} // namespace

namespace Zu {

void installServices()
{
    // The client builds its parts on creation: the factory goes first.
    OrvSdpSubsystemFactory::setInstance(&g_sdpParts);
    OrvSDP *sdp = OrvSDP::instance();
    OrvSdpTransport::setInstance(sdp);
    OrvPlatformClient::setInstance(sdp);
}

void uninstallServices()
{
    OrvPlatformClient::setInstance(nullptr);
    OrvSdpTransport::setInstance(nullptr);
    OrvSdpSubsystemFactory::setInstance(nullptr);
}

} // namespace Zu
