#ifndef SDPFRANCHISEMODULE_H
#define SDPFRANCHISEMODULE_H

#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdppricelist.h"

#include <QtCore/QList>

#include <memory>

namespace vesk {
class DomainEventBus;
}

namespace Sdp {

class BackendGateway;
class FranchiseModulePrivate;
class PriceListStorage;
class PurchaseModule;

// The franchises of the account's franchise packages with their price
// lists, and the purchase of a franchise. Franchises are handed out as
// shared handles that stay valid across reloads.
class FranchiseModule
{
public:
    FranchiseModule(BackendGateway *gateway, PurchaseModule *purchases, vesk::DomainEventBus *bus = nullptr);
    ~FranchiseModule();

    void reload();
    int count() const;
    FranchisePtr franchise(int id) const;
    FranchisePtr firstFranchiseForMovie(int movieId) const;
    PriceList firstPriceListFor(const Franchise &franchise) const;
    // False without a request when the price list id is unknown.
    bool purchaseFranchise(const Franchise &franchise, int priceListId, int profileId);
    // Takes ownership.
    void addFranchise(Franchise *franchise);
    PriceListStorage *priceLists() const;

private:
    FranchiseModule(const FranchiseModule &) = delete;
    FranchiseModule &operator=(const FranchiseModule &) = delete;
    std::unique_ptr<FranchiseModulePrivate> d;
};

} // namespace Sdp

#endif // SDPFRANCHISEMODULE_H
