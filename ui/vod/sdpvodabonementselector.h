#ifndef SDPVODABONEMENTSELECTOR_H
#define SDPVODABONEMENTSELECTOR_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QVector>

class OrvSdpServiceControl;

namespace Sdp {

// The VOD subscriptions ("VODABONEMENT" services) of the service
// controller: displayable, active and available ones, the one covering a
// movie, and the lists shown once per package.
class VodAbonementSelector
{
public:
    // Not owned; null answers nothing.
    explicit VodAbonementSelector(OrvSdpServiceControl *services = nullptr) : m_services(services) { }
    void setServiceController(OrvSdpServiceControl *services) { m_services = services; }

    QList<OrvDataStorageItem> allVodAbonements() const;
    QList<OrvDataStorageItem> activeVodAbonements() const;
    // Those of the two lists above whose package is one of the ids, in
    // their order.
    QList<OrvDataStorageItem> vodAbonementsForPackages(const QVector<int> &packageIds, bool activeOnly) const;
    QList<Orv::SdpService> availableSubscriptions() const;
    QList<Orv::SdpService> availableActiveSubscriptions() const;
    // The first available subscription covering the movie; invalid when none.
    Orv::SdpService availableSubscription(const OrvDataStorageItem &movie) const;
    QList<Orv::SdpService> deduplicatedAvailableSubscriptions() const;
    QList<Orv::SdpService> deduplicatedDisplayableSubscriptions() const;
    // A package shows its first active subscription only; one without an
    // active subscription its priority-visible ones, else all of them.
    QList<Orv::SdpService> deduplicateVodSubscriptionsForPackages(const QList<Orv::SdpService> &subscriptions) const;
    bool subscriptionPassesDeduplication(const Orv::SdpService &subscription, const QMap<int, int> &chosen,
                                         const QSet<int> &priorityPackages) const;

private:
    OrvSdpServiceControl *m_services;
};

} // namespace Sdp

#endif // SDPVODABONEMENTSELECTOR_H
