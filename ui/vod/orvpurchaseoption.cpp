#include "vod/orvpurchaseoption.h"

#include "infrastructure/helpers/orvunithelpers.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpvodassettype.h"

namespace Orv {

PurchaseOption::PurchaseOption(const Sdp::PriceList &priceList)
{
    initFrom(priceList);
}

PurchaseOption::PurchaseOption(const Sdp::PriceList &priceList, int franchiseId)
    : m_franchiseId(franchiseId)
{
    initFrom(priceList);
}

void PurchaseOption::initFrom(const Sdp::PriceList &priceList)
{
    m_type = ByPriceList;
    m_id = priceList.id();
    m_price = priceList.price();
    m_duration = priceList.duration();
    m_contentType = priceList.contentType();
    m_assetType = priceList.assetType();
    m_purchaseLevel = priceList.isForever() ? Sdp::ForeverLevel : Sdp::RentLevel;
}

PurchaseOption::PurchaseOption(const BonusOption &option, Sdp::ContentType contentType)
    : m_type(ByBonus)
    , m_id(option.bonusId)
    , m_price(option.price)
    , m_duration(option.duration)
    , m_purchaseLevel(option.forever ? Sdp::ForeverLevel : Sdp::RentLevel)
    , m_contentType(contentType)
{
}

PurchaseOption PurchaseOption::fromFranchise(const Sdp::Franchise *franchise, Sdp::PurchaseLevel level)
{
    PurchaseOption option;
    option.m_type = ByFranchise;
    option.m_price = 0;
    option.m_contentType = Sdp::ContentMovie;
    option.m_purchaseLevel = level;
    if (franchise) {
        option.m_id = franchise->usageRule;
        option.m_duration = franchise->duration;
        option.m_franchiseId = franchise->id;
    }
    return option;
}

PurchaseOption PurchaseOption::forSubscription(const SdpService &service)
{
    PurchaseOption option;
    option.m_type = SubscribeToService;
    option.m_id = service.id();
    option.m_price = service.price();
    option.m_duration = service.duration();
    option.m_purchaseLevel = Sdp::RentLevel;
    option.m_contentType = Sdp::ContentMovie;
    return option;
}

PurchaseOption PurchaseOption::forMovieBySubscription(const SdpService &service)
{
    PurchaseOption option;
    option.m_type = MovieBySubscription;
    option.m_id = service.id();
    option.m_duration = service.duration();
    option.m_price = service.isUnlimited() ? 0 : 1;
    option.m_purchaseLevel = Sdp::RentLevel;
    option.m_contentType = Sdp::ContentMovie;
    return option;
}

PurchaseOption PurchaseOption::forPurchaseData(Sdp::PurchaseLevel level, int duration)
{
    PurchaseOption option;
    option.m_purchaseLevel = level;
    option.m_duration = duration;
    return option;
}

Sdp::Currency PurchaseOption::currency() const
{
    switch (m_type) {
    case ByPriceList: return Sdp::Money;
    case ByBonus: return Sdp::BonusPoints;
    default: return Sdp::NoCurrency;
    }
}

int PurchaseOption::rubPrice() const
{
    return rublesFromCopeck(m_price);
}

int PurchaseOptionLess::sortOrderOf(const PurchaseOption &option) const
{
    if (option.isFree())
        return 1;
    if (option.type() == PurchaseOption::MovieBySubscription)
        return 2;
    if (option.contentType() == Sdp::ContentFranchise)
        return 4;
    if (option.type() == PurchaseOption::SubscribeToService)
        return 3;
    if (option.type() == PurchaseOption::ByPriceList) {
        const Sdp::Vod::AssetType::Format format =
            option.hasAssetType() ? option.assetType()->format() : Sdp::Vod::AssetType::UnknownFormat;
        if (format == Sdp::Vod::AssetType::HD)
            return 5;
        if (format == Sdp::Vod::AssetType::SD)
            return 6;
        return 7;
    }
    if (option.type() == PurchaseOption::ByBonus)
        return 8;
    return 9;
}

bool PurchaseOptionLess::operator()(const PurchaseOption &a, const PurchaseOption &b) const
{
    const int orderA = sortOrderOf(a);
    const int orderB = sortOrderOf(b);
    if (orderA != orderB)
        return orderA < orderB;
    return a.price() < b.price();
}

} // namespace Orv
