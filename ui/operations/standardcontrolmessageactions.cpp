#include "operations/standardcontrolmessageactions.h"

#include "operations/notificationscollection.h"
#include "operations/promocodenotices.h"

#include "core/orvlogmessage.h"

namespace Zu {

namespace {
PromoCodeNotices *g_promoCodeNotices = nullptr;
constexpr char s_controlActionsTag[] = "CONTROL_MESSAGE_HANDLER:";
} // namespace

PromoCodeNotices::~PromoCodeNotices()
{
    if (g_promoCodeNotices == this)
        g_promoCodeNotices = nullptr;
}

PromoCodeNotices *PromoCodeNotices::instance()
{
    return g_promoCodeNotices;
}

void PromoCodeNotices::setInstance(PromoCodeNotices *notices)
{
    g_promoCodeNotices = notices;
}

StandardControlMessageActions::StandardControlMessageActions(NotificationsCollection *collection) : m_collection(collection)
{ }

void StandardControlMessageActions::notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds)
{
    if (m_collection)
        m_collection->notifyPreorderPurchased(movieIds, seasonIds);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << s_controlActionsTag << "no notifications: preorder purchase not told";
}

void StandardControlMessageActions::notifyPreorderPurchaseFailed(int code, int contentId, Sdp::ContentType contentType)
{
    if (m_collection)
        m_collection->notifyPreorderPurchaseFailed(code, contentId, int(contentType));
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << s_controlActionsTag << "no notifications: preorder failure not told";
}

void StandardControlMessageActions::notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode)
{
    if (PromoCodeNotices *notices = PromoCodeNotices::instance())
        notices->notifyPromoCodeDeactivated(promoCode);
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << s_controlActionsTag << "no promo-code service: deactivation of the promo code for object" << promoCode.objectId
            << "not told";
}

} // namespace Zu
