#include "app/core/vodplaybackaccess.h"

namespace {
Zu::VodPlaybackAccess *s_vodPlaybackAccess = nullptr;
} // namespace

namespace Zu {

VodPlaybackAccess *VodPlaybackAccess::instance()
{
    return s_vodPlaybackAccess;
}

void VodPlaybackAccess::setInstance(VodPlaybackAccess *access)
{
    s_vodPlaybackAccess = access;
}

} // namespace Zu
