#include "vodscreens/optionfilter.h"

#include "platform/typed/sdpvodassettype.h"

namespace Zu {
namespace Vod {
namespace Presentation {

namespace {
int assetTypeIdOf(const Orv::PurchaseOption &option)
{
    return option.hasAssetType() ? option.assetType()->externalId() : -1;
}
} // namespace

OptionFilter OptionFilter::createFrom(const Orv::PurchaseOption &option)
{
    OptionFilter filter;
    filter.setCurrency(option.currency());
    filter.setContentType(option.contentType());
    filter.setPurchaseLevel(option.purchaseLevel());
    filter.setAssetTypeExternalId(assetTypeIdOf(option));
    return filter;
}

bool OptionFilter::matches(const Orv::PurchaseOption &option) const
{
    if (hasCurrency() && m_currency != option.currency())
        return false;
    if (hasContentType() && m_contentType != option.contentType())
        return false;
    if (hasPurchaseLevel() && m_purchaseLevel != option.purchaseLevel())
        return false;
    if (!hasAssetType() || option.currency() == Sdp::BonusPoints)
        return true;
    return assetTypeIdOf(option) == m_assetTypeExternalId;
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu
