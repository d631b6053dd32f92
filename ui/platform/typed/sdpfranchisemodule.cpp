#include "platform/typed/sdpfranchisemodule.h"

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpfranchisepurchased.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdpvodassettype.h"
#include "infrastructure/loaders/veskdomaineventbus.h"

#include <QtCore/QDebug>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Sdp {

namespace {
const char kPurchase[] = "Franchise/purchase_no_content?contentId=%1&dsc=%2&contentUsageRuleId=%3"
                         "&contentPackageId=%4&profileId=%5";
const char kFranchiseModuleTag[] = "SDP_FRANCHISE_MODULE:";
} // namespace

class FranchiseModulePrivate
{
public:
    // The target of one franchise load; it hands the franchises over when
    // the result is ready and deletes itself, the module gone or not.
    class Stage : public Orv::AsyncTaskResult::Listener
    {
    public:
        Stage(const QSharedPointer<FranchiseModulePrivate *> &owner, int generation) : owner(owner), generation(generation) { }
        void onReady(Orv::AsyncTaskResult *) override
        {
            FranchiseModulePrivate *d = *owner;
            if (d && generation == d->generation) {
                for (Franchise *franchise : std::as_const(franchises))
                    d->franchises.append(FranchisePtr(franchise));
                franchises.QVector<Franchise *>::clear();
                OrvLogMessage(OrvLog::Info, OrvLog::Core) << kFranchiseModuleTag << d->franchises.size() << "franchises loaded";
            }
            delete this;
        }

        QSharedPointer<FranchiseModulePrivate *> owner;
        int generation;
        vesk::OwnerVector<Franchise *> franchises;
    };

    BackendGateway *gateway = nullptr;
    PurchaseModule *purchases = nullptr;
    vesk::DomainEventBus *bus = nullptr;
    QVector<FranchisePtr> franchises;
    std::unique_ptr<PriceListStorage> priceLists;
    // Cleared when the module goes, so late answers find no module.
    QSharedPointer<FranchiseModulePrivate *> self;
    int generation = 0;
};

FranchiseModule::FranchiseModule(BackendGateway *gateway, PurchaseModule *purchases, vesk::DomainEventBus *bus)
    : d(new FranchiseModulePrivate)
{
    d->gateway = gateway;
    d->purchases = purchases;
    d->bus = bus ? bus : vesk::DomainEventBus::instance();
    d->priceLists.reset(new PriceListStorage(gateway));
    d->self.reset(new FranchiseModulePrivate *(d.get()));
}

FranchiseModule::~FranchiseModule()
{
    *d->self = nullptr;
}

void FranchiseModule::reload()
{
    d->franchises.clear();
    ++d->generation;
    PlatformClient *client = d->gateway->client();
    const QVector<int> packageIds = client->serviceIds(PlatformClient::FranchisePackageType);
    if (!packageIds.isEmpty()) {
        QStringList ids;
        for (int id : packageIds)
            ids << QString::number(id);
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kFranchiseModuleTag << "Reload franchises by packages" << ids.join(QLatin1Char(','));
        auto *stage = new FranchiseModulePrivate::Stage(d->self, d->generation);
        d->gateway->loadFranchises(packageIds, &stage->franchises)->setListener(stage);
    }
    d->priceLists->reload(client->services(PlatformClient::FranchisePackageType));
}

int FranchiseModule::count() const
{
    return d->franchises.size();
}

FranchisePtr FranchiseModule::franchise(int id) const
{
    for (const FranchisePtr &franchise : std::as_const(d->franchises)) {
        if (franchise->id == id)
            return franchise;
    }
    return FranchisePtr();
}

FranchisePtr FranchiseModule::firstFranchiseForMovie(int movieId) const
{
    for (const FranchisePtr &franchise : std::as_const(d->franchises)) {
        if (franchise->containsMovie(movieId))
            return franchise;
    }
    return FranchisePtr();
}

PriceList FranchiseModule::firstPriceListFor(const Franchise &franchise) const
{
    return d->priceLists->firstPriceListByPackages(franchise.packages);
}

bool FranchiseModule::purchaseFranchise(const Franchise &franchise, int priceListId, int profileId)
{
    const PriceList priceList = d->priceLists->priceList(priceListId);
    if (!priceList.isValid()) {
        // Sending it would ask the platform for usage rule and package 0.
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << kFranchiseModuleTag << "Purchase refused: unknown price list" << priceListId << "for franchise" << franchise.id;
        return false;
    }
    QString request = OrvSDPAPI::fillRequest(
        QString::fromLatin1(kPurchase), {QString::number(franchise.id), franchise.name, QString::number(priceList.usageRuleId()),
                                         QString::number(priceList.sourcePackageId()), QString::number(profileId)});
    OrvSDPAPI::appendSan(request);
    OrvSDPAPI::appendSerialNumber(request);
    PurchaseModule *purchases = d->purchases;
    PlatformClient *client = d->gateway->client();
    if (purchases) {
        GatedPurchase purchase;
        purchase.contentId = franchise.id;
        purchase.contentType = ContentFranchise;
        purchase.send = [client, request] { return client->execCommand(request) ? 0 : client->lastErrorCode(); };
        // The records hold the right after the reload: only the announcement.
        const QSharedPointer<FranchiseModulePrivate *> owner = d->self;
        const Franchise bought = franchise;
        purchase.announceListed = [owner, bought] {
            if (FranchiseModulePrivate *module = *owner)
                module->bus->post(new FranchisePurchased(bought));
        };
        if (purchases->passGate(purchase) != PurchaseBought)
            return false;
    } else if (!client->execCommand(request)) {
        return false;
    }

    PurchaseRecord::Builder builder;
    builder.contentId(franchise.id)
        .usageRuleId(priceList.usageRuleId())
        .contentType(ContentFranchise)
        .startTimeNow()
        .duration(priceList.duration())
        .isForever(priceList.isForever())
        .packageId(priceList.sourcePackageId());
    if (priceList.hasAssetType())
        builder.assetTypeSortOrder(priceList.assetType()->sortOrder());
    if (d->purchases)
        d->purchases->addRecord(builder.build());
    d->bus->post(new FranchisePurchased(franchise));
    return true;
}

void FranchiseModule::addFranchise(Franchise *franchise)
{
    if (franchise)
        d->franchises.append(FranchisePtr(franchise));
}

PriceListStorage *FranchiseModule::priceLists() const
{
    return d->priceLists.get();
}

} // namespace Sdp
