#ifndef SDPCONTENTACCESS_H
#define SDPCONTENTACCESS_H

#include "platform/client/orvplayeraccess.h"

#include <QtCore/QList>

namespace Sdp {

// An access verdict for one piece of content with the conditions (a PIN
// prompt, say) that must each be met before it plays.
class ContentAccess
{
public:
    ContentAccess() = default;
    explicit ContentAccess(Orv::PlayerAccess access) : access(access) { }

    bool permissionAllowsAccess() const { return access == Orv::AllowedAsSubscribed || access == Orv::AllowedAsPreview; }
    bool isRejected() const { return !permissionAllowsAccess(); }
    bool hasConditions() const { return !conditions.isEmpty(); }

    Orv::PlayerAccess access = Orv::AllowedAsSubscribed;
    QList<Orv::PlayerAccess> conditions;
};

} // namespace Sdp

#endif // SDPCONTENTACCESS_H
