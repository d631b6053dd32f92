#include "platform/typed/sdpobjecttype.h"

#include "platform/client/orvsdpservicecontrol.h"

namespace Sdp {

int objectTypeFromDiscriminator(const QString &discriminator)
{
    if (discriminator.compare(QLatin1String(OrvSdpServiceControl::MovieDiscriminator), Qt::CaseInsensitive) == 0)
        return 1;
    if (discriminator.compare(QLatin1String(OrvSdpServiceControl::ContentBundleDiscriminator), Qt::CaseInsensitive) == 0)
        return 2;
    return OrvSdpServiceControl::isServiceDiscriminator(discriminator) ? 3 : 0;
}

} // namespace Sdp
