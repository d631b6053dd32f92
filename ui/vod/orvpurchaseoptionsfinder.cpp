#include "vod/orvpurchaseoptionsfinder.h"

#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpvodassettype.h"

#include <algorithm>

namespace Orv {

QList<PurchaseOption> PurchaseOptionsFinder::allOptionsForMovie() const
{
    QList<PurchaseOption> all;
    for (const Sdp::PriceList &priceList : m_moviePriceLists)
        all << PurchaseOption(priceList);
    for (const BonusOption &bonus : m_movieBonuses)
        all << PurchaseOption(bonus, Sdp::ContentMovie);
    if (m_franchise) {
        if (m_franchisePurchaseLevel == Sdp::NotPurchasedLevel)
            all << PurchaseOption(m_franchisePriceList, m_franchise->id);
        else if (!m_movieHasBeenPurchasedByFranchise)
            all << PurchaseOption::fromFranchise(m_franchise, m_franchisePurchaseLevel);
    }
    // Without a provider nothing is known of subscriptions.
    if (!m_provider)
        return all;
    const SdpService active = m_provider->activeAbonementForMovie(m_movie);
    if (active.isValid() && !m_provider->isReplayDenied(m_movie, active) && m_moviePurchaseLevel == Sdp::NotPurchasedLevel) {
        all << PurchaseOption::forMovieBySubscription(active);
    } else if (m_serviceForSubscription.isValid() && !m_provider->isReplayDenied(m_movie, m_serviceForSubscription)
               && !m_serviceForSubscription.isActive()) {
        all << PurchaseOption::forSubscription(m_serviceForSubscription);
    }
    return all;
}

PurchaseOption PurchaseOptionsFinder::freeOptionWithMaxPurchaseLevel(const QList<PurchaseOption> &options) const
{
    PurchaseOption best;
    for (const PurchaseOption &option : options) {
        if (option.isFree() && option.type() != PurchaseOption::SubscribeToService
            && option.purchaseLevel() > best.purchaseLevel())
            best = option;
    }
    return best;
}

QList<PurchaseOption> PurchaseOptionsFinder::betterOptionsForMovie() const
{
    int bar = qMax(int(m_moviePurchaseLevel), int(m_seasonPurchaseLevel));
    const QList<PurchaseOption> all = allOptionsForMovie();
    QList<PurchaseOption> better;
    const PurchaseOption free = freeOptionWithMaxPurchaseLevel(all);
    if (free.isValid() && int(free.purchaseLevel()) > bar) {
        better << free;
        bar = free.purchaseLevel();
    }
    for (const PurchaseOption &option : all) {
        const int sortOrder = option.hasAssetType() ? option.assetType()->sortOrder() : 0;
        const int level = option.purchaseLevel();
        if (level < bar || (level == bar && sortOrder <= m_moviePurchaseAssetSortOrder))
            continue;
        if (m_allowedToPurchaseSingleMovie || option.isFree())
            better << option;
    }
    return better;
}

QList<PurchaseOption> PurchaseOptionsFinder::allOptionsForSeason() const
{
    QList<PurchaseOption> all;
    for (const Sdp::PriceList &priceList : m_seasonPriceLists)
        all << PurchaseOption(priceList);
    for (const BonusOption &bonus : m_seasonBonuses)
        all << PurchaseOption(bonus, Sdp::ContentSeason);
    return all;
}

QList<PurchaseOption> PurchaseOptionsFinder::betterOptionsForSeason() const
{
    QList<PurchaseOption> better;
    for (const PurchaseOption &option : allOptionsForSeason()) {
        if (option.purchaseLevel() > m_seasonPurchaseLevel)
            better << option;
    }
    return better;
}

QList<PurchaseOption> PurchaseOptionsFinder::options() const
{
    return betterOptionsForMovie() + betterOptionsForSeason();
}

QList<PurchaseOption> PurchaseOptionsFinder::selectBonusAndPriceListOptions(const QList<PurchaseOption> &options)
{
    QList<PurchaseOption> selected;
    for (const PurchaseOption &option : options) {
        if (option.type() == PurchaseOption::ByPriceList || option.type() == PurchaseOption::ByBonus)
            selected << option;
    }
    return selected;
}

PurchaseOption PurchaseOptionsFinder::selectDefaultOptionFrom(const QList<PurchaseOption> &options)
{
    if (options.isEmpty())
        return PurchaseOption();
    // The least by rank and price; the first of equals.
    return *std::min_element(options.cbegin(), options.cend(), PurchaseOptionLess());
}

} // namespace Orv
