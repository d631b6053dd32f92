// The money side of the matrix: account prices, bundle positions,
// discounts, promotions and pay-per-view prices.

#include "commerce/orvsdpservicecontroller.h"

#include "account/orvsdpservicediscountcontroller.h"
#include "account/orvsdpservicepromotioncontroller.h"
#include "commerce/orvsdpservicecontroller_p.h"
#include "core/orvlogmessage.h"

#include <limits>

namespace {

int listPrice(const OrvDataStorageItem &record)
{
    const int price = record.valueAsInt("price", -1);
    return price < 0 ? -1 : price;
}

// The "ppv_price" items of a pay-per-view package, in order.
QList<OrvDataStorageItem> ppvPrices(const OrvDataStorageItem &service)
{
    QList<OrvDataStorageItem> prices;
    for (const OrvDataStorageItem &entry : service.valueAsItemsList("ppv_prices")) {
        const QList<OrvDataStorageItem> nested = entry.valueAsItemsList("ppv_price");
        if (!nested.isEmpty())
            prices += nested;
        else if (entry.contains("externalId"))
            prices << entry;
    }
    return prices;
}

} // namespace

int OrvSDPServiceController::priceForService(const OrvDataStorageItem &service, bool asSubscribed) const
{
    if (service.isEmpty())
        return -1;
    const OrvId id = serviceId(service);
    if (d->promotions->isServicePromoted(id))
        return 0;
    if (service.contains("bundledGrp")) {
        const QList<Sdp::ServiceStateInAccount> active = activeServicesForBundleGroup(service.valueAsString("bundledGrp"));
        int position = int(active.size());
        if (asSubscribed) {
            position = -1;
            for (int i = 0; i < active.size(); ++i) {
                if (active.at(i).id() == int(id.value())) {
                    position = i;
                    break;
                }
            }
        }
        if (d->discounts->serviceHasActiveDiscount(id)) {
            const OrvDataStorageItem discount = serviceById(OrvId(d->discounts->activeDiscountIdForService(id)));
            if (discount.contains("bundle_prices"))
                return bundlePriceForService(discount, position + 1);
            return listPrice(discount);
        }
        return bundlePriceForService(service, position + 1);
    }
    if (d->discounts->serviceHasActiveDiscount(id))
        return d->discounts->discountedPriceForServiceId(id);
    return listPrice(service);
}

int OrvSDPServiceController::priceForService(const OrvDataStorageItem &service) const
{
    return priceForService(service, false);
}

int OrvSDPServiceController::priceForService(OrvId serviceId) const
{
    return priceForService(serviceById(serviceId), false);
}

int OrvSDPServiceController::bundlePriceForService(const OrvDataStorageItem &service, int position) const
{
    for (const OrvDataStorageItem &entry : service.valueAsItemsList("bundle_prices")) {
        const QList<OrvDataStorageItem> prices = entry.valueAsItemsList("bundle_price");
        for (const OrvDataStorageItem &price : prices.isEmpty() ? QList<OrvDataStorageItem>{entry} : prices) {
            if (price.valueAsInt("seq_num", 0) == position)
                return price.valueAsInt("price", -1);
        }
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "int bundlePriceForService(const OrvDataStorageItem&, int)"
                                                 << "Configuration error of bundle prices";
    return -1;
}

OrvDataStorageItem OrvSDPServiceController::minPriceService(const QList<OrvDataStorageItem> &services) const
{
    OrvDataStorageItem cheapest;
    int lowest = std::numeric_limits<int>::max();
    for (const OrvDataStorageItem &record : services) {
        const int price = priceForService(record, false);
        if (price == -1)
            continue;
        if (price < lowest) {
            lowest = price;
            cheapest = record;
        }
    }
    return cheapest;
}

int OrvSDPServiceController::totalSubscriptionFeeForActiveServices() const
{
    if (d->totalFee < 0) {
        d->totalFee = 0;
        // Every active service is billed, shown or not.
        for (const OrvDataStorageItem &record : activeServices(QString(), false)) {
            const Orv::SdpService service(record);
            if (service.isPriceIgnoredForTotal())
                continue;
            const int price = service.priceForAccount();
            if (price != -1)
                d->totalFee += price;
        }
    }
    return d->totalFee;
}

QList<Sdp::ServiceStateInAccount> OrvSDPServiceController::activeServicesForBundleGroup(const QString &group) const
{
    QList<OrvDataStorageItem> members;
    for (const OrvDataStorageItem &record : d->services.selectData(
             QStringLiteral("type != %1 AND bundledGrp = %2"), {QVariant(QLatin1String(DiscountServiceType)), QVariant(group)})) {
        if (isActive(record))
            members << record;
    }
    return d->states.statesForServices(members);
}

void OrvSDPServiceController::reExtractPriceFromAllPPVServices()
{
    d->ppvPrices.clear();
    for (const OrvDataStorageItem &record : activeServices(QLatin1String(PpvServiceType), false))
        extractPriceFromPPVService(record);
}

void OrvSDPServiceController::extractPriceFromPPVService(const OrvDataStorageItem &service)
{
    for (const OrvDataStorageItem &price : ppvPrices(service)) {
        const QString externalId = price.valueAsString("externalId");
        if (!externalId.isEmpty())
            d->ppvPrices.insert(externalId, price.valueAsInt("price", 0));
    }
}

bool OrvSDPServiceController::isPriceAvailableForPpvProgram(const QString &externalId) const
{
    return d->ppvPrices.contains(externalId);
}

int OrvSDPServiceController::priceForPpvProgram(const QString &externalId) const
{
    return d->ppvPrices.value(externalId, -1);
}

int OrvSDPServiceController::ppvPackageIdForPrice(const QString &externalId) const
{
    if (externalId.isEmpty())
        return 0;
    for (const OrvDataStorageItem &record : activeServices(QLatin1String(PpvServiceType), false)) {
        for (const OrvDataStorageItem &price : ppvPrices(record)) {
            if (price.valueAsString("externalId") == externalId)
                return record.valueAsInt("id", 0);
        }
    }
    return 0;
}

bool OrvSDPServiceController::isProgramAvailableInPpvAbonement(const QString &externalId) const
{
    const int package = ppvPackageIdForPrice(externalId);
    if (package == 0)
        return false;
    for (const OrvDataStorageItem &record : activeServices(QLatin1String(PpvAbonementServiceType), false)) {
        if (record.valueAsInt("packageId", 0) == package)
            return true;
    }
    return false;
}

QString OrvSDPServiceController::displayableName(const OrvDataStorageItem &service) const
{
    const OrvId id = serviceId(service);
    return d->promotions->isServicePromoted(id) ? d->promotions->promotionNameForServiceId(id) : service.valueAsString("name");
}

QString OrvSDPServiceController::displayableDescription(const OrvDataStorageItem &service) const
{
    const OrvId id = serviceId(service);
    return d->promotions->isServicePromoted(id) ? d->promotions->promotionDescriptionForServiceId(id)
                                                : service.valueAsString("description");
}

bool OrvSDPServiceController::hasAvailableDiscount(OrvId serviceId) const
{
    return d->discounts->serviceHasAvailableDiscount(serviceId);
}

bool OrvSDPServiceController::hasActiveDiscount(OrvId serviceId) const
{
    return d->discounts->serviceHasActiveDiscount(serviceId);
}

bool OrvSDPServiceController::hasActivePromotion(OrvId serviceId) const
{
    return d->promotions->isServicePromoted(serviceId);
}

QString OrvSDPServiceController::availableDiscountIdForService(OrvId serviceId) const
{
    return d->discounts->availableDiscountIdForService(serviceId);
}

OrvDataStorageItem OrvSDPServiceController::activeDiscountForService(int serviceId) const
{
    const QString id = d->discounts->activeDiscountIdForService(OrvId(qint64(serviceId)));
    if (id.isEmpty())
        return OrvDataStorageItem();
    return serviceById(OrvId(id));
}
