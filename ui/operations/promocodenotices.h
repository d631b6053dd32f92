#ifndef ZU_PROMOCODENOTICES_H
#define ZU_PROMOCODENOTICES_H

namespace Sdp {
class PromoCodeInfo;
}

namespace Zu {

// What the operator's control messages ask of the promo-code service: to
// tell the user that a promo code was switched off on the platform. The
// promo-code service installs its implementation; while none is installed
// the notice cannot be shown. GUI thread only.
class PromoCodeNotices
{
public:
    virtual ~PromoCodeNotices();

    virtual void notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode) = 0;

    // Not owned; null until installed.
    static PromoCodeNotices *instance();
    static void setInstance(PromoCodeNotices *notices);
};

} // namespace Zu

#endif // ZU_PROMOCODENOTICES_H
