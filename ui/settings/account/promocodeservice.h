#ifndef ZU_PROMOCODESERVICE_H
#define ZU_PROMOCODESERVICE_H

#include "operations/promocodenotices.h"

#include <QtCore/QPointer>

class OrvSDPServiceController;

namespace Sdp {
class PromoCodeInfo;
class PurchaseModule;
} // namespace Sdp

namespace Zu {
namespace PromoCodes {
namespace Presentation {

// Refreshes the account data a promo code changes: after an activation,
// and when the platform withdraws a promo code, which the user is also
// told of. A null service controller or purchase module given to the
// constructor stands for the program's at the time of each call.
class PromoCodeService : public PromoCodeNotices
{
public:
    PromoCodeService(OrvSDPServiceController *serviceController, Sdp::PurchaseModule *purchases);
    ~PromoCodeService() override;

    // Services reload their states, content its purchase records; the
    // purchase history is then out of date. Nothing for an unknown type.
    void reloadStatusOfPromotedObject(const Sdp::PromoCodeInfo &promoCode);
    // A notification naming the object; nothing for an unknown type.
    void notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode) override;
    void reloadPurchasedAndNotifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode);

private:
    PromoCodeService(const PromoCodeService &) = delete;
    PromoCodeService &operator=(const PromoCodeService &) = delete;
    OrvSDPServiceController *serviceController() const;
    Sdp::PurchaseModule *purchases() const;

    // Given ones are guarded: once gone they are not asked.
    QPointer<OrvSDPServiceController> m_serviceController;
    QPointer<Sdp::PurchaseModule> m_purchases;
    bool m_serviceControllerGiven;
    bool m_purchasesGiven;
};

} // namespace Presentation
} // namespace PromoCodes
} // namespace Zu

#endif // ZU_PROMOCODESERVICE_H
