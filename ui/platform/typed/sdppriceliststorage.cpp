#include "platform/typed/sdppriceliststorage.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpplatformclient.h"

namespace Sdp {

namespace {
QList<QVariant> intoVariant(const QVector<int> &ids)
{
    QList<QVariant> values;
    values.reserve(ids.size());
    for (int id : ids)
        values.append(QString::number(id));
    return values;
}

QList<PriceList> wrap(const QList<OrvDataStorageItem> &items)
{
    QList<PriceList> lists;
    lists.reserve(items.size());
    for (const OrvDataStorageItem &item : items)
        lists.append(PriceList(item));
    return lists;
}
} // namespace

class PriceListStoragePrivate
{
public:
    BackendGateway *gateway = nullptr;
    OrvDataStorage storage;
};

PriceListStorage::PriceListStorage(BackendGateway *gateway) : d(new PriceListStoragePrivate)
{
    d->gateway = gateway;
    d->storage.setPrimaryKey("id");
    d->storage.createIndexForKey("cur_packageId");
    d->storage.createIndexForKey("cur_assetTypeExt");
}

PriceListStorage::~PriceListStorage() = default;

int PriceListStorage::size() const
{
    return d->storage.count();
}

PriceList PriceListStorage::priceList(int id) const
{
    const OrvDataStorageItem item = d->storage.data(id);
    return PriceList(item);
}

QList<PriceList> PriceListStorage::priceListsByPackages(const QVector<int> &packageIds) const
{
    return wrap(d->storage.selectData(QStringLiteral("cur_packageId IN %1"), QVariant(intoVariant(packageIds))));
}

QList<PriceList> PriceListStorage::priceListsByPackages(const QVector<int> &packageIds, const QVector<int> &assetTypeIds) const
{
    return wrap(d->storage.selectData(QStringLiteral("cur_packageId IN %1 AND cur_assetTypeExt IN %2"),
                                      QList<QVariant>{QVariant(intoVariant(packageIds)), QVariant(intoVariant(assetTypeIds))}));
}

PriceList PriceListStorage::firstPriceListByPackages(const QVector<int> &packageIds) const
{
    const QList<PriceList> lists = priceListsByPackages(packageIds);
    return lists.isEmpty() ? PriceList() : lists.first();
}

void PriceListStorage::reload(const QList<ServiceInfo> &services)
{
    d->storage.clear();
    for (const ServiceInfo &service : services)
        d->gateway->loadPriceLists(service.id, service, &d->storage);
}

void PriceListStorage::loadDiscountedPriceLists(const QList<ServiceInfo> &services)
{
    PlatformClient *client = d->gateway->client();
    for (const ServiceInfo &service : services) {
        if (!client->hasAvailableDiscount(service.id))
            continue;
        bool ok = false;
        const int discountId = client->availableDiscountIdForService(service.id).toInt(&ok, 10);
        if (ok)
            d->gateway->loadPriceLists(discountId, service, &d->storage);
    }
}

OrvDataStorage *PriceListStorage::storage() const
{
    return &d->storage;
}

int PriceListStorage::removePriceListsWithoutPrice()
{
    QList<int> ids;
    for (const OrvDataStorageItem &item : d->storage.selectData()) {
        if (!PriceList(item).hasPrice())
            ids << item.valueAsInt("id", 0);
    }
    if (!ids.isEmpty())
        d->storage.remove(ids);
    return ids.size();
}

} // namespace Sdp
