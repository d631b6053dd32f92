#include "operations/orvvodpurchasebycard.h"

#include "platform/client/orvsdpapi.h"

namespace Orv {

VodPurchaseByCard::VodPurchaseByCard(OrvSDP *sdp, OrvSDPVodModule *vodModule) : VodPurchaseByPriceList(sdp, vodModule)
{ }

QString VodPurchaseByCard::purchaseCommand() const
{
    return contentType() == Sdp::ContentSeason ? purchaseCommandForSeason() : purchaseCommandForMovie();
}

QString VodPurchaseByCard::purchaseCommandForMovie() const
{
    // The description repeats the name.
    return OrvSDPAPI::VodPackage::purchaseByCard(contentName(), contentName(), contentId(), priceList().sourcePackageId(),
                                                 priceList().usageRuleId(), san(), profileId(), int(linkSource()),
                                                 m_orderId);
}

QString VodPurchaseByCard::purchaseCommandForSeason() const
{
    return OrvSDPAPI::VodPackage::purchaseSeasonByCard(contentId(), priceList().sourcePackageId(),
                                                       priceList().usageRuleId(), san(), profileId(), contentName(),
                                                       m_orderId);
}

} // namespace Orv
