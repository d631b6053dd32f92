#include "app/core/vodpurchaseaccess.h"

namespace {
Zu::VodPurchaseAccess *s_vodPurchaseAccess = nullptr;
} // namespace

namespace Zu {

VodPurchaseAccess *VodPurchaseAccess::instance()
{
    return s_vodPurchaseAccess;
}

void VodPurchaseAccess::setInstance(VodPurchaseAccess *access)
{
    s_vodPurchaseAccess = access;
}

} // namespace Zu
