#include "models/vodbanneraccess.h"

namespace {
Zu::VodBannerAccess *s_vodBanners = nullptr;
} // namespace

namespace Zu {

VodBannerAccess *VodBannerAccess::instance()
{
    return s_vodBanners;
}

void VodBannerAccess::setInstance(VodBannerAccess *access)
{
    s_vodBanners = access;
}

} // namespace Zu
