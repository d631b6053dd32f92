#ifndef ZU_STANDARDCONTROLMESSAGEACTIONS_H
#define ZU_STANDARDCONTROLMESSAGEACTIONS_H

#include "operations/controlmessageactions.h"

#include <QtCore/QPointer>

namespace Zu {

class NotificationsCollection;

// The program's answers to the operator's control messages: the preorder
// notices of the standard notifications collection given here (not owned;
// none shows nothing), and the promo-code notice of the installed
// PromoCodeNotices, asked when the command arrives. What cannot be shown
// is logged.
class StandardControlMessageActions : public ControlMessageActions
{
public:
    explicit StandardControlMessageActions(NotificationsCollection *collection);

    void notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds) override;
    void notifyPreorderPurchaseFailed(int code, int contentId, Sdp::ContentType contentType) override;
    void notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode) override;

    NotificationsCollection *collection() const { return m_collection.data(); }

private:
    QPointer<NotificationsCollection> m_collection;
};

} // namespace Zu

#endif // ZU_STANDARDCONTROLMESSAGEACTIONS_H
