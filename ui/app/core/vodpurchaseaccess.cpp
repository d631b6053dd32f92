#include "app/core/vodpurchaseaccess.h"

namespace {
Zu::VodPurchaseAccess *s_vodPurchaseAccess = nullptr;

Zu::VodPurchaseAccess::PreorderOfferingCreator &preorderOfferingCreator()
{
    static Zu::VodPurchaseAccess::PreorderOfferingCreator creator;
    return creator;
}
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

void VodPurchaseAccess::setPreorderOfferingCreator(const PreorderOfferingCreator &creator)
{
    preorderOfferingCreator() = creator;
}

QObject *VodPurchaseAccess::createPreorderOffering(const QVector<int> &movieIds, const QVector<int> &seasonIds,
                                                   QObject *parent)
{
    const PreorderOfferingCreator &creator = preorderOfferingCreator();
    return creator ? creator(movieIds, seasonIds, parent) : nullptr;
}

} // namespace Zu
