#include "vod/sdpvodabonementselector.h"

#include "platform/client/orvsdpservicecontrol.h"
#include "vod/orvsdpmoviehelper.h"

namespace Sdp {

namespace {
const char kVodAbonementSelectorType[] = "VODABONEMENT";

QList<Orv::SdpService> vodAbonementSelectorServices(const QList<OrvDataStorageItem> &records)
{
    QList<Orv::SdpService> services;
    for (const OrvDataStorageItem &record : records)
        services << Orv::SdpService(record);
    return services;
}
} // namespace

QList<OrvDataStorageItem> VodAbonementSelector::allVodAbonements() const
{
    return m_services ? m_services->displayableServices(QLatin1String(kVodAbonementSelectorType)) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> VodAbonementSelector::activeVodAbonements() const
{
    return m_services ? m_services->activeServices(QLatin1String(kVodAbonementSelectorType), false) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> VodAbonementSelector::vodAbonementsForPackages(const QVector<int> &packageIds, bool activeOnly) const
{
    if (!m_services)
        return QList<OrvDataStorageItem>();
    const QString type = QLatin1String(kVodAbonementSelectorType);
    return activeOnly ? m_services->activeServicesForPackages(type, packageIds)
                      : m_services->displayableServicesForPackages(type, packageIds);
}

QList<Orv::SdpService> VodAbonementSelector::availableSubscriptions() const
{
    QList<Orv::SdpService> result;
    if (!m_services)
        return result;
    for (const OrvDataStorageItem &record : m_services->services(QLatin1String(kVodAbonementSelectorType))) {
        const Orv::SdpService service(record);
        if (service.isAvailableSubscription())
            result << service;
    }
    return result;
}

QList<Orv::SdpService> VodAbonementSelector::availableActiveSubscriptions() const
{
    QList<Orv::SdpService> result;
    for (const Orv::SdpService &service : availableSubscriptions()) {
        if (m_services->isActive(service.item()))
            result << service;
    }
    return result;
}

Orv::SdpService VodAbonementSelector::availableSubscription(const OrvDataStorageItem &movie) const
{
    const QVector<int> packages = OrvSdpMovieHelper::packageIds(movie);
    for (const Orv::SdpService &service : availableSubscriptions()) {
        if (packages.contains(service.packageId()))
            return service;
    }
    return Orv::SdpService();
}

QList<Orv::SdpService> VodAbonementSelector::deduplicatedAvailableSubscriptions() const
{
    return deduplicateVodSubscriptionsForPackages(availableSubscriptions());
}

QList<Orv::SdpService> VodAbonementSelector::deduplicatedDisplayableSubscriptions() const
{
    return deduplicateVodSubscriptionsForPackages(vodAbonementSelectorServices(allVodAbonements()));
}

QList<Orv::SdpService> VodAbonementSelector::deduplicateVodSubscriptionsForPackages(const QList<Orv::SdpService> &subscriptions) const
{
    QMap<int, int> chosen;
    QSet<int> priorityPackages;
    for (const Orv::SdpService &service : subscriptions) {
        if (m_services && m_services->isActive(service.item()) && !chosen.contains(service.packageId()))
            chosen.insert(service.packageId(), service.id());
        if (service.isPriorityVisibleAmongInactive())
            priorityPackages.insert(service.packageId());
    }
    QList<Orv::SdpService> kept;
    for (const Orv::SdpService &service : subscriptions) {
        if (subscriptionPassesDeduplication(service, chosen, priorityPackages))
            kept << service;
    }
    return kept;
}

bool VodAbonementSelector::subscriptionPassesDeduplication(const Orv::SdpService &subscription, const QMap<int, int> &chosen,
                                                           const QSet<int> &priorityPackages) const
{
    const int chosenId = chosen.value(subscription.packageId(), -1);
    if (chosenId != -1 && chosenId != subscription.id())
        return false;
    if (chosenId == -1 && priorityPackages.contains(subscription.packageId()))
        return subscription.isPriorityVisibleAmongInactive();
    return true;
}

} // namespace Sdp
