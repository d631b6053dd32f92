#include "operations/orvvodpurchasebypricelist.h"

#include "vod/orvpurchaseoption.h"

namespace Orv {

VodPurchaseByPriceList::VodPurchaseByPriceList(OrvSDP *sdp, OrvSDPVodModule *vodModule) : BaseVodPurchase(sdp, vodModule)
{ }

PurchaseOption VodPurchaseByPriceList::purchaseOption() const
{
    return PurchaseOption(m_priceList);
}

} // namespace Orv
