#ifndef SDPPREAUTHHEADERS_H
#define SDPPREAUTHHEADERS_H

#include "platform/client/sdphttpheader.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace Sdp {

// The headers of a pre-authorization answer that may go with every platform
// request: the name an HTTP token, the value free of CR, LF and NUL, and
// never a header the client sets itself (Host, Content-Length, Cookie,
// Authorization, or clientHeader, the device's own header; names compared
// without case). Each refused header is logged by name only.
QList<HttpHeader> acceptedPreauthHeaders(const QList<HttpHeader> &headers, const QByteArray &clientHeader);

} // namespace Sdp

#endif // SDPPREAUTHHEADERS_H
