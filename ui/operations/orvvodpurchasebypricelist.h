#ifndef ORVVODPURCHASEBYPRICELIST_H
#define ORVVODPURCHASEBYPRICELIST_H

#include "operations/orvbasevodpurchase.h"
#include "platform/typed/sdppricelist.h"

namespace Orv {

// A purchase of content by one of its price lists.
class VodPurchaseByPriceList : public BaseVodPurchase
{
public:
    VodPurchaseByPriceList(OrvSDP *sdp, OrvSDPVodModule *vodModule);

    const Sdp::PriceList &priceList() const { return m_priceList; }
    void setPriceList(const Sdp::PriceList &priceList) { m_priceList = priceList; }

    PurchaseOption purchaseOption() const override;

protected:
    ~VodPurchaseByPriceList() = default;
    VodPurchaseByPriceList(const VodPurchaseByPriceList &) = default;
    VodPurchaseByPriceList &operator=(const VodPurchaseByPriceList &) = default;

private:
    Sdp::PriceList m_priceList;
};

} // namespace Orv

#endif // ORVVODPURCHASEBYPRICELIST_H
