#ifndef ORVVODPURCHASEBYCARD_H
#define ORVVODPURCHASEBYCARD_H

#include "operations/orvvodpurchasebypricelist.h"

#include <QtCore/QString>

namespace Orv {

// A movie or season paid by bank card: registered at the platform under the
// order id the platform issued before the payment. Seasons (content type 2)
// take the season request, everything else the movie request.
class VodPurchaseByCard final : public VodPurchaseByPriceList
{
public:
    VodPurchaseByCard(OrvSDP *sdp, OrvSDPVodModule *vodModule);

    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId) { m_orderId = orderId; }

    QString purchaseCommand() const override;

private:
    QString purchaseCommandForMovie() const;
    QString purchaseCommandForSeason() const;

    QString m_orderId;
};

} // namespace Orv

#endif // ORVVODPURCHASEBYCARD_H
