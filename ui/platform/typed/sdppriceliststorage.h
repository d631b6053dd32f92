#ifndef SDPPRICELISTSTORAGE_H
#define SDPPRICELISTSTORAGE_H

#include "platform/typed/sdppricelist.h"

#include <QtCore/QList>
#include <QtCore/QVector>

#include <memory>

class OrvDataStorage;

namespace Sdp {

class BackendGateway;
class PriceListStoragePrivate;
struct ServiceInfo;

// The price lists of the account's packages, filled per service through
// the VOD loader and queried by package and asset type.
class PriceListStorage
{
public:
    explicit PriceListStorage(BackendGateway *gateway);
    ~PriceListStorage();

    int size() const;
    PriceList priceList(int id) const;
    QList<PriceList> priceListsByPackages(const QVector<int> &packageIds) const;
    QList<PriceList> priceListsByPackages(const QVector<int> &packageIds, const QVector<int> &assetTypeIds) const;
    PriceList firstPriceListByPackages(const QVector<int> &packageIds) const;

    void reload(const QList<ServiceInfo> &services);
    void loadDiscountedPriceLists(const QList<ServiceInfo> &services);

    OrvDataStorage *storage() const;
    // Drops the rules that name no price; returns how many went.
    int removePriceListsWithoutPrice();

private:
    PriceListStorage(const PriceListStorage &) = delete;
    PriceListStorage &operator=(const PriceListStorage &) = delete;
    std::unique_ptr<PriceListStoragePrivate> d;
};

} // namespace Sdp

#endif // SDPPRICELISTSTORAGE_H
