#ifndef ORVSDPSERVICEDISCOUNTCONTROLLER_H
#define ORVSDPSERVICEDISCOUNTCONTROLLER_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QString>

class OrvSdpServiceControl;

// Follows the discount services of the service matrix ("DISCOUNTPACKAGE",
// each lowering the price of the package its "packageId" names): which
// packages have an active discount, at what price, and which changed
// since the last report. Reports through the controller's signals.
class OrvSDPServiceDiscountController
{
public:
    // The controller is not owned.
    explicit OrvSDPServiceDiscountController(OrvSdpServiceControl *services);

    void invalidateDiscountState();
    // Exactly one active discount is recorded for the package.
    bool serviceHasActiveDiscount(OrvId packageId);
    // -1 without an active discount or without a price.
    int discountedPriceForServiceId(OrvId packageId);
    // Empty without an active discount.
    QString activeDiscountIdForService(OrvId packageId) const;
    // "0" when there is none.
    QString availableDiscountIdForService(OrvId packageId) const;
    bool serviceHasAvailableDiscount(OrvId packageId) const;
    void postUpdatedEventsIfNessesary();

    QList<OrvId> changedPackages() const { return m_changed; }

private:
    OrvSdpServiceControl *m_services;
    QMultiHash<OrvId, OrvId> m_active;
    QMultiHash<OrvId, OrvId> m_available;
    QList<OrvId> m_changed;
};

#endif // ORVSDPSERVICEDISCOUNTCONTROLLER_H
