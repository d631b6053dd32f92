// The read side of the matrix: lookups, lists, relations and lock access.

#include "commerce/orvsdpservicecontroller.h"

#include "commerce/orvservicefilter.h"
#include "commerce/orvsdpservicecontroller_p.h"
#include "core/orvlogmessage.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <limits>

namespace {

const char *const PlaybackLabels[] = {"TV_CONTROL_24", "TV_CONTROL_48", "TV_CONTROL"};

QList<Orv::SdpService> asServices(const QList<OrvDataStorageItem> &records)
{
    QList<Orv::SdpService> result;
    result.reserve(records.size());
    for (const OrvDataStorageItem &record : records)
        result << Orv::SdpService(record);
    return result;
}

template<typename Predicate>
QList<Orv::SdpService> scan(const OrvDataStorage &storage, Predicate predicate)
{
    QList<OrvDataStorageItem> records = storage.selectData();
    QList<Orv::SdpService> result;
    for (const OrvDataStorageItem &record : records) {
        const Orv::SdpService service(record);
        if (predicate(service))
            result << service;
    }
    return result;
}

} // namespace

// ---------------------------------------------------------------------------
// Lookups

OrvDataStorageItem OrvSDPServiceController::serviceById(OrvId serviceId) const
{
    const qint64 id = serviceId.value();
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max() || !d->services.contains(int(id)))
        return OrvDataStorageItem();
    return d->services.data(int(id));
}

OrvDataStorageItem OrvSDPServiceController::service(int serviceId) const
{
    return serviceById(OrvId(qint64(serviceId)));
}

QList<OrvDataStorageItem> OrvSDPServiceController::servicesByIds(const QVector<int> &ids) const
{
    QList<OrvDataStorageItem> result;
    for (int id : ids) {
        const OrvDataStorageItem record = service(id);
        if (!record.isEmpty())
            result << record;
    }
    return result;
}

OrvId OrvSDPServiceController::serviceId(const OrvDataStorageItem &service)
{
    bool ok = false;
    const int id = service.value("id").toInt(&ok);
    return OrvId(qint64(ok ? id : 0));
}

int OrvSDPServiceController::durationForService(const OrvDataStorageItem &service)
{
    return service.valueAsInt("duration", 0);
}

bool OrvSDPServiceController::isActive(const OrvDataStorageItem &service) const
{
    return Orv::SdpService(service).isActive();
}

bool OrvSDPServiceController::isActive(OrvId serviceId) const
{
    return Orv::SdpService(serviceById(serviceId)).isActive();
}

bool OrvSDPServiceController::isSubscribeActionAvailable(const OrvDataStorageItem &service)
{
    return Orv::SdpService(service).subscriptionMode() != 0;
}

Orv::SdpService OrvSDPServiceController::serviceByExternalId(const QString &externalId) const
{
    for (const Orv::SdpService &service : services(Orv::ExternalVodServiceType)) {
        if (service.externalId() == externalId)
            return service;
    }
    return Orv::SdpService();
}

Orv::SdpService OrvSDPServiceController::activeServiceByExternalId(const QString &externalId) const
{
    for (const OrvDataStorageItem &record : activeServices(QLatin1String(ExternalVodServiceType), false)) {
        const Orv::SdpService service(record);
        if (service.externalId() == externalId)
            return service;
    }
    return Orv::SdpService();
}

OrvDataStorageItem OrvSDPServiceController::firstActive(const QList<OrvDataStorageItem> &services) const
{
    for (const OrvDataStorageItem &record : services) {
        if (isActive(record))
            return record;
    }
    return OrvDataStorageItem();
}

bool OrvSDPServiceController::containsActive(const QList<OrvDataStorageItem> &services) const
{
    return !firstActive(services).isEmpty();
}

QList<Orv::SdpService> OrvSDPServiceController::selectActive(const QList<Orv::SdpService> &services) const
{
    QList<Orv::SdpService> result;
    for (const Orv::SdpService &service : services) {
        if (service.isActive())
            result << service;
    }
    return result;
}

QDateTime OrvSDPServiceController::activeEndTime(OrvId serviceId) const
{
    const Orv::SdpService service(serviceById(serviceId));
    if (!service.isActive() || !service.serviceState().isValid())
        return QDateTime();
    return service.activeEndTime();
}

// ---------------------------------------------------------------------------
// Lists

void OrvSDPServiceController::sort(QList<OrvDataStorageItem> *services)
{
    std::stable_sort(services->begin(), services->end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return a.valueAsInt("sortOrder", 0) < b.valueAsInt("sortOrder", 0);
    });
}

QList<OrvDataStorageItem> OrvSDPServiceController::services(const QString &type) const
{
    if (!d->valid)
        return {};
    QList<OrvDataStorageItem> result =
        type.isEmpty() ? d->services.selectData() : d->services.selectData(QStringLiteral("type = %1"), QVariant(type));
    sort(&result);
    return result;
}

QList<Orv::SdpService> OrvSDPServiceController::services(Orv::SdpServiceType type) const
{
    const QString name = Orv::SdpService::typeString(type);
    const QList<Orv::SdpService> result = name.isEmpty() ? QList<Orv::SdpService>() : asServices(services(name));
    QString found;
    for (const Orv::SdpService &service : result)
        found += QStringLiteral("%1 (%2), ").arg(service.name()).arg(service.id());
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "Found services for type" << name << ":" << found;
    return result;
}

QList<Orv::SdpService> OrvSDPServiceController::services(const QList<Orv::SdpServiceType> &types) const
{
    QList<Orv::SdpService> result;
    for (Orv::SdpServiceType type : types)
        result += services(type);
    return result;
}

QVector<int> OrvSDPServiceController::serviceIds(Orv::SdpServiceType type) const
{
    return serviceIds(QList<Orv::SdpServiceType>{type});
}

QVector<int> OrvSDPServiceController::serviceIds(const QList<Orv::SdpServiceType> &types) const
{
    QVector<int> ids;
    for (const Orv::SdpService &service : services(types))
        ids << service.id();
    return ids;
}

QList<OrvDataStorageItem> OrvSDPServiceController::activeServices(const QString &type, bool displayableOnly) const
{
    if (!d->valid)
        return {};
    const QList<OrvDataStorageItem> all =
        type.isEmpty() ? d->services.selectData() : d->services.selectData(QStringLiteral("type == %1"), QVariant(type));
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : all) {
        const Orv::SdpService service(record);
        if (service.isActive() && (!displayableOnly || service.isDisplayable()))
            result << record;
    }
    sort(&result);
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::displayableServices(const QString &type) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : services(type)) {
        if (Orv::SdpService(record).isDisplayable())
            result << record;
    }
    return result;
}

QList<Orv::SdpService> OrvSDPServiceController::displayableServices(Orv::SdpServiceType type) const
{
    const QString name = Orv::SdpService::typeString(type);
    return name.isEmpty() ? QList<Orv::SdpService>() : asServices(displayableServices(name));
}

QList<OrvDataStorageItem> OrvSDPServiceController::displayableServices(const Orv::ServiceFilter &filter) const
{
    if (!d->valid)
        return {};
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : d->services.selectData()) {
        if (Orv::SdpService(record).isDisplayable())
            result << record;
    }
    Orv::eraseIf(result, filter);
    sort(&result);
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::loadableServices(const QString &type) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : d->services.selectData(QStringLiteral("type = %1"), QVariant(type))) {
        if (Orv::SdpService(record).isLoadable())
            result << record;
    }
    sort(&result);
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::specialOffers(bool active) const
{
    Orv::ServiceFilter filter;
    filter.active = active ? Orv::ServiceFilter::MustBeTrue : Orv::ServiceFilter::MustBeFalse;
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : displayableServices(filter)) {
        if (Orv::SdpService(record).isSpecialOffer())
            result << record;
    }
    return result;
}

bool OrvSDPServiceController::hasKaraokePackages() const
{
    return !services(QLatin1String(KaraokePackageType)).isEmpty();
}

bool OrvSDPServiceController::hasActiveFileQuotaForBonuses() const
{
    for (const OrvDataStorageItem &record : services(QLatin1String(QuotaServiceType))) {
        const Orv::SdpService service(record);
        if (service.isSubscribedForBonuses() && service.isActive())
            return true;
    }
    return false;
}

QList<Orv::SdpService> OrvSDPServiceController::servicesOfferedForAutoPayments() const
{
    return scan(d->services, [](const Orv::SdpService &service) {
        return service.isAutoPaymentsAvailable() && !service.isAutoPaymentsEnabled() && service.isActive()
               && service.isDisplayable();
    });
}

QList<Orv::SdpService> OrvSDPServiceController::servicesWithEnabledAutoPayments() const
{
    return scan(d->services, [](const Orv::SdpService &service) { return service.isAutoPaymentsEnabled(); });
}

QList<Orv::SdpService> OrvSDPServiceController::servicesWhichRequireResubscription() const
{
    return scan(d->services, [](const Orv::SdpService &service) { return service.isResubscriptionRequired(); });
}

QList<OrvDataStorageItem> OrvSDPServiceController::vodAbonementsByLabel(const QString &label) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record :
         d->services.selectData(QStringLiteral("type = %1"), QVariant(QLatin1String(VodAbonementServiceType)))) {
        if (record.valueAsString("ssType") == label)
            result << record;
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::abonementsDenyingReplay() const
{
    QList<OrvDataStorageItem> result;
    for (auto it = d->services.constBegin(); it != d->services.constEnd(); ++it) {
        const OrvDataStorageItem record = *it;
        if (record.valueAsBool("replayDenied") && record.valueAsString("type") == QLatin1String(VodAbonementServiceType))
            result << record;
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::abonementsForPackages(const QVector<int> &packageIds,
                                                                         const QString &type) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : services(type)) {
        if (packageIds.contains(record.valueAsInt("packageId", 0)))
            result << record;
    }
    return result;
}

const OrvSDPServiceControllerPrivate::PackageIndex *
OrvSDPServiceControllerPrivate::packageIndex(const OrvSDPServiceController *controller, const QString &type) const
{
    if (servicesLoading || type.isEmpty())
        return nullptr;
    auto it = packageIndexes.find(type);
    if (it == packageIndexes.end()) {
        PackageIndex index;
        index.records = controller->services(type);
        for (int i = 0; i < index.records.size(); ++i)
            index.positions[index.records.at(i).valueAsInt("packageId", 0)] << i;
        it = packageIndexes.insert(type, index);
    }
    return &it.value();
}

QList<OrvDataStorageItem> OrvSDPServiceControllerPrivate::recordsForPackages(const PackageIndex &index,
                                                                             const QVector<int> &packageIds)
{
    QVector<int> positions;
    for (int packageId : packageIds)
        positions += index.positions.value(packageId);
    // In the order of the list, each once however often its package came.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    QList<OrvDataStorageItem> result;
    result.reserve(positions.size());
    for (int position : std::as_const(positions))
        result << index.records.at(position);
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::displayableServicesForPackages(const QString &type,
                                                                                  const QVector<int> &packageIds) const
{
    const OrvSDPServiceControllerPrivate::PackageIndex *index = d->packageIndex(this, type);
    if (!index)
        return OrvSdpServiceControl::displayableServicesForPackages(type, packageIds);
    QList<OrvDataStorageItem> result = OrvSDPServiceControllerPrivate::recordsForPackages(*index, packageIds);
    Orv::eraseIf(result, [](const OrvDataStorageItem &record) { return !Orv::SdpService(record).isDisplayable(); });
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::activeServicesForPackages(const QString &type,
                                                                             const QVector<int> &packageIds) const
{
    const OrvSDPServiceControllerPrivate::PackageIndex *index = d->packageIndex(this, type);
    if (!index)
        return OrvSdpServiceControl::activeServicesForPackages(type, packageIds);
    // Filtering keeps the order of the stable sort, so this equals sorting
    // the active ones.
    QList<OrvDataStorageItem> result = OrvSDPServiceControllerPrivate::recordsForPackages(*index, packageIds);
    Orv::eraseIf(result, [](const OrvDataStorageItem &record) { return !Orv::SdpService(record).isActive(); });
    return result;
}

QSet<int> OrvSDPServiceController::hiddenVodPackageIds() const
{
    QSet<int> hiding;
    QSet<int> showing;
    for (const OrvDataStorageItem &record :
         d->services.selectData(QStringLiteral("type = %1"), QVariant(QLatin1String(VodAbonementServiceType)))) {
        const Orv::SdpService service(record);
        (service.hidesLinkedPackage() ? hiding : showing).insert(service.packageId());
    }
    return hiding.subtract(showing);
}

// ---------------------------------------------------------------------------
// Relations

QList<OrvDataStorageItem> OrvSDPServiceController::childrenForService(int serviceId) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : services(QString())) {
        if (record.valueAsIntVector("parent").contains(serviceId))
            result << record;
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::parentsAvailForSubscription(const Orv::SdpService &service) const
{
    QList<OrvDataStorageItem> result;
    for (const Orv::SdpService &parent : service.parents()) {
        if (parent.isAvailForSubscription())
            result << parent.item();
    }
    return result;
}

QList<OrvDataStorageItem>
OrvSDPServiceController::selectServicesOrParentsAvailForSubscription(const QList<OrvDataStorageItem> &services) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : services) {
        const Orv::SdpService service(record);
        if (service.isAvailForSubscription())
            result << record;
        else if (service.hasParents())
            result += parentsAvailForSubscription(service);
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::selectServicesOrParentsAvailForSubscription(const QVector<int> &ids) const
{
    QList<OrvDataStorageItem> records;
    for (int id : ids) {
        const OrvDataStorageItem record = service(id);
        if (!record.isEmpty())
            records << record;
    }
    QList<OrvDataStorageItem> result = selectServicesOrParentsAvailForSubscription(records);
    sort(&result);
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::servicesByRequiredId(OrvId serviceId) const
{
    return d->services.selectData(QStringLiteral("required/id == %1"), QVariant(int(serviceId.value())));
}

QList<OrvDataStorageItem> OrvSDPServiceController::activeServicesWhichHaveRequired(OrvId serviceId) const
{
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &record : servicesByRequiredId(serviceId)) {
        if (isActive(record))
            result << record;
    }
    return result;
}

QList<Orv::SdpService> OrvSDPServiceController::requiredServicesFor(const Orv::SdpService &service) const
{
    QList<Orv::SdpService> missing;
    for (int id : service.requiredIds()) {
        const Orv::SdpService required(this->service(id));
        if (!required.isValid())
            continue;
        if (required.isActive())
            return {};
        missing << required;
    }
    return missing;
}

bool OrvSDPServiceController::hasRequiredServices(const Orv::SdpService &service) const
{
    return !requiredServicesFor(service).isEmpty();
}

QVector<int> OrvSDPServiceController::incompatibleServiceIds(int packageId, const OrvDataStorage &relations)
{
    QVector<int> ids;
    for (auto it = relations.constBegin(); it != relations.constEnd(); ++it) {
        const OrvDataStorageItem record = *it;
        if (record.valueAsInt("id", 0) != packageId)
            continue;
        for (const char *list : {"incompatible_packages", "exclusive_packages"}) {
            for (const OrvDataStorageItem &item : record.valueAsItemsList(list)) {
                if (item.contains("id")) {
                    ids << item.valueAsInt("id", 0);
                    continue;
                }
                // Items wrapped in an element of their own ("<item><id>").
                for (const QByteArray &key : item.keys()) {
                    for (const OrvDataStorageItem &inner : item.valueAsItemsList(key.constData())) {
                        if (inner.contains("id"))
                            ids << inner.valueAsInt("id", 0);
                    }
                }
            }
        }
        break;
    }
    return ids;
}

QList<OrvDataStorageItem> OrvSDPServiceController::activeIncompatibleServices(int packageId, const OrvDataStorage &relations) const
{
    const QVector<int> ids = incompatibleServiceIds(packageId, relations);
    QList<OrvDataStorageItem> result;
    if (ids.isEmpty())
        return result;
    for (const OrvDataStorageItem &record : activeServices(QString(), false)) {
        if (ids.contains(record.valueAsInt("id", 0)))
            result << record;
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPServiceController::activeIncompatibleServices(int packageId) const
{
    return activeIncompatibleServices(packageId, d->incompatible);
}

QList<OrvDataStorageItem> OrvSDPServiceController::activeExclusiveServices(int packageId) const
{
    return activeIncompatibleServices(packageId, d->exclusive);
}

bool OrvSDPServiceController::serviceExclusiveToActiveServices(int packageId) const
{
    const QVector<int> ids = incompatibleServiceIds(packageId, d->exclusive);
    if (ids.isEmpty())
        return false;
    for (auto it = d->services.constBegin(); it != d->services.constEnd(); ++it) {
        const OrvDataStorageItem record = *it;
        if (record.valueAsBool("notRecomExclusive") && ids.contains(record.valueAsInt("id", 0)) && isActive(record))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Lock access and playback management

QSet<OrvId> OrvSDPServiceController::accessableByLockServices() const
{
    return d->lockAccessible;
}

void OrvSDPServiceController::addFirstNSubscribedTvPackagesToUnblocked()
{
    // Rebuilt from the current states each time, so a package unsubscribed
    // since does not stay usable while the account is locked.
    d->lockAccessible = d->lockByOffer;
    const int n = d->services.isEmpty() ? 0 : d->services.findFirst().valueAsInt("nonBlockedPacksInBundle", 0);
    if (n <= 0)
        return;
    int counted = 0;
    for (const Sdp::ServiceStateInAccount &state : d->states.subscribedTvPackages()) {
        const OrvDataStorageItem record = service(state.id());
        if (record.isEmpty() || record.valueAsString("bundledGrp").isEmpty() || record.valueAsBool("mandatory"))
            continue;
        d->lockAccessible.insert(OrvId(qint64(state.id())));
        if (++counted >= n)
            break;
    }
}

Orv::SdpService OrvSDPServiceController::checkPlaybackManagementService(PlaybackServiceTime kind) const
{
    const int index = int(kind);
    if (index < 0 || index > 2)
        return Orv::SdpService();
    const QString label = QLatin1String(PlaybackLabels[index]);
    QSet<int> skipped;
    for (;;) {
        OrvDataStorageItem found;
        for (auto it = d->services.constBegin(); it != d->services.constEnd(); ++it) {
            const OrvDataStorageItem record = *it;
            if (record.valueAsString("ssType") == label && !record.valueAsBool("isInvisible")
                && !skipped.contains(record.valueAsInt("id", 0))) {
                found = record;
                break;
            }
        }
        if (found.isEmpty())
            return Orv::SdpService();
        const int id = found.valueAsInt("id", 0);
        if (d->states.serviceState(id).state() != Sdp::ServiceStateInAccount::SetAside)
            return Orv::SdpService(found);
        skipped.insert(id);
    }
}

Orv::SdpService OrvSDPServiceController::playbackManagementService(PlaybackServiceTime kind) const
{
    const Orv::SdpService service = checkPlaybackManagementService(kind);
    return service.isValid() ? service : checkPlaybackManagementService(TimeDefault);
}
