#ifndef ZU_CONTROLMESSAGEACTIONS_H
#define ZU_CONTROLMESSAGEACTIONS_H

#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdppromocodeinfo.h"

#include <QtCore/QVector>

namespace Zu {

// What the operator's control messages make the program tell the user:
// the standard notices of preorders and the promo-code service's notice.
// The standard notifications collection and the promo-code service carry
// these out; the handler calls them and nothing else.
class ControlMessageActions
{
public:
    virtual ~ControlMessageActions();

    virtual void notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds) = 0;
    virtual void notifyPreorderPurchaseFailed(int code, int contentId, Sdp::ContentType contentType) = 0;
    virtual void notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode) = 0;
};

} // namespace Zu

#endif // ZU_CONTROLMESSAGEACTIONS_H
