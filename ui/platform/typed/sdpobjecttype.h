#ifndef SDPOBJECTTYPE_H
#define SDPOBJECTTYPE_H

#include <QtCore/QString>

namespace Sdp {

// The kind of object a platform discriminator names: 1 movie, 2 content
// bundle (both in any letter case), 3 a service discriminator
// (OrvSdpServiceControl::isServiceDiscriminator()), 0 anything else.
int objectTypeFromDiscriminator(const QString &discriminator);

} // namespace Sdp

#endif // SDPOBJECTTYPE_H
