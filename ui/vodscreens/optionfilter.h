#ifndef ZU_OPTIONFILTER_H
#define ZU_OPTIONFILTER_H

#include "vod/orvpurchaseoption.h"

namespace Zu {
namespace Vod {
namespace Presentation {

// Which purchase options the filter buttons of the options window leave:
// a currency, a content type, a purchase level and an asset type (by its
// external id). A dimension that is not set lets every option through.
class OptionFilter
{
public:
    OptionFilter() = default;

    // The option's own values; its asset type's id, or -1 without one.
    static OptionFilter createFrom(const Orv::PurchaseOption &option);

    // A set asset type does not exclude bonus options: bonuses buy every format.
    bool matches(const Orv::PurchaseOption &option) const;

    Sdp::Currency currency() const { return m_currency; }
    void setCurrency(Sdp::Currency currency) { m_currency = currency; }
    bool hasCurrency() const { return m_currency != Sdp::NoCurrency; }

    Sdp::ContentType contentType() const { return m_contentType; }
    void setContentType(Sdp::ContentType contentType) { m_contentType = contentType; }
    bool hasContentType() const { return m_contentType != Sdp::ContentUnknown; }

    Sdp::PurchaseLevel purchaseLevel() const { return m_purchaseLevel; }
    void setPurchaseLevel(Sdp::PurchaseLevel level) { m_purchaseLevel = level; }
    bool hasPurchaseLevel() const { return m_purchaseLevel != Sdp::NotPurchasedLevel; }

    int assetTypeExternalId() const { return m_assetTypeExternalId; }
    void setAssetTypeExternalId(int id) { m_assetTypeExternalId = id; }
    bool hasAssetType() const { return m_assetTypeExternalId != -1; }

private:
    Sdp::Currency m_currency = Sdp::NoCurrency;
    Sdp::ContentType m_contentType = Sdp::ContentUnknown;
    Sdp::PurchaseLevel m_purchaseLevel = Sdp::NotPurchasedLevel;
    int m_assetTypeExternalId = -1;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_OPTIONFILTER_H
