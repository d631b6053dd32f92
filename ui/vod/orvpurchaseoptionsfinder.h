#ifndef ORVPURCHASEOPTIONSFINDER_H
#define ORVPURCHASEOPTIONSFINDER_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QList>

namespace Sdp {
class Franchise;
}

namespace Orv {

// Decides which options a movie (and the season it belongs to) offers
// now: what gives more than is already owned, a higher level or the same
// level in a better picture quality. Made on the stack, filled, asked once
// (options()) and dropped; the provider and the franchise are not owned
// and must outlive it.
class PurchaseOptionsFinder
{
public:
    // What the finder asks about subscriptions.
    class IProvider
    {
    public:
        virtual ~IProvider() = default;
        // The active subscription containing the movie; invalid when none.
        virtual SdpService activeAbonementForMovie(const OrvDataStorageItem &movie) const = 0;
        virtual bool isReplayDenied(const OrvDataStorageItem &movie, const SdpService &service) const = 0;
    };

    PurchaseOptionsFinder() = default;

    void setProvider(const IProvider *provider) { m_provider = provider; }
    void setMovie(const OrvDataStorageItem &movie) { m_movie = movie; }
    void setPriceListsForMovie(const QList<Sdp::PriceList> &priceLists) { m_moviePriceLists = priceLists; }
    void setBonusesForMovie(const QList<BonusOption> &bonuses) { m_movieBonuses = bonuses; }
    void setServiceForSubscription(const SdpService &service) { m_serviceForSubscription = service; }
    void setPriceListsForSeason(const QList<Sdp::PriceList> &priceLists) { m_seasonPriceLists = priceLists; }
    void setBonusesForSeason(const QList<BonusOption> &bonuses) { m_seasonBonuses = bonuses; }
    void setMoviePurchaseLevel(Sdp::PurchaseLevel level) { m_moviePurchaseLevel = level; }
    void setSeasonPurchaseLevel(Sdp::PurchaseLevel level) { m_seasonPurchaseLevel = level; }
    void setFranchisePurchaseLevel(Sdp::PurchaseLevel level) { m_franchisePurchaseLevel = level; }
    // The highest asset sort order among the movie's unexpired records;
    // -1 when it has none (the value before it is set).
    void setMoviePurchaseAssetSortOrder(int order) { m_moviePurchaseAssetSortOrder = order; }
    void setAllowedToPurchaseSingleMovie(bool allowed) { m_allowedToPurchaseSingleMovie = allowed; }
    void setMovieHasBeenPurchasedByFranchise(bool purchased) { m_movieHasBeenPurchasedByFranchise = purchased; }
    void setFranchisePriceList(const Sdp::PriceList &priceList) { m_franchisePriceList = priceList; }
    void setFranchiseForMovie(const Sdp::Franchise *franchise) { m_franchise = franchise; }

    QList<PurchaseOption> allOptionsForMovie() const;
    QList<PurchaseOption> betterOptionsForMovie() const;
    QList<PurchaseOption> allOptionsForSeason() const;
    QList<PurchaseOption> betterOptionsForSeason() const;
    // The movie's better options, then the season's.
    QList<PurchaseOption> options() const;
    // The free option (not a subscription offer) of the highest level;
    // invalid when there is none.
    PurchaseOption freeOptionWithMaxPurchaseLevel(const QList<PurchaseOption> &options) const;

    static QList<PurchaseOption> selectBonusAndPriceListOptions(const QList<PurchaseOption> &options);
    // Invalid for an empty list.
    static PurchaseOption selectDefaultOptionFrom(const QList<PurchaseOption> &options);

private:
    const IProvider *m_provider = nullptr;
    OrvDataStorageItem m_movie;
    QList<Sdp::PriceList> m_moviePriceLists;
    QList<BonusOption> m_movieBonuses;
    SdpService m_serviceForSubscription;
    QList<Sdp::PriceList> m_seasonPriceLists;
    QList<BonusOption> m_seasonBonuses;
    Sdp::PurchaseLevel m_moviePurchaseLevel = Sdp::NotPurchasedLevel;
    Sdp::PurchaseLevel m_seasonPurchaseLevel = Sdp::NotPurchasedLevel;
    Sdp::PurchaseLevel m_franchisePurchaseLevel = Sdp::NotPurchasedLevel;
    int m_moviePurchaseAssetSortOrder = -1;
    bool m_allowedToPurchaseSingleMovie = true;
    bool m_movieHasBeenPurchasedByFranchise = false;
    Sdp::PriceList m_franchisePriceList;
    const Sdp::Franchise *m_franchise = nullptr;
};

} // namespace Orv

#endif // ORVPURCHASEOPTIONSFINDER_H
