#include "vodscreens/preordercancelation.h"

#include "account/orvprofileerrornotifier.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdppurchasemodule.h"

#include <QtCore/QCoreApplication>

namespace {

// The error context of a VOD purchase in the platform's error notices.
const int CancelationErrorContext = 1;

OrvLogMessage cancelationLog(OrvLog::Level level)
{
    OrvLogMessage message(level, OrvLog::Vod);
    message << "PREORDER_CANCELATION:";
    return message;
}

} // namespace

namespace Zu {
namespace Vod {
namespace Presentation {

const char PreorderCancelation::NotificationId[] = "OfferCancelPreorderNotificationId";

PreorderCancelation::PreorderCancelation(int contentId, Sdp::ContentType contentType,
                                         Sdp::PurchaseModule *purchaseModule, QObject *parent)
    : OperationBase(parent), m_contentId(contentId), m_contentType(contentType), m_purchaseModule(purchaseModule)
{
}

PreorderCancelation::~PreorderCancelation() = default;

void PreorderCancelation::run()
{
    auto *notification = new OrvNotification(
        QCoreApplication::translate("QObject", "INFORMATION"),
        QCoreApplication::translate("Zu::Vod::Presentation::PreorderCancelation", "CANCEL_PREORDER_TEXT"),
        OrvNotification::Highest);
    notification->setId(QLatin1String(NotificationId));
    notification->addAction(QCoreApplication::translate("QObject", "CONTINUE"), this, "cancelPreorder", false);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), true);
    addCancellableNotification(notification);
}

void PreorderCancelation::cancelPreorder()
{
    if (isDisposed() || !m_purchaseModule)
        return;
    if (m_purchaseModule->cancelContentPreorder(m_contentId, m_contentType)) {
        cancelationLog(OrvLog::Info) << "preorder of" << m_contentId << "cancelled";
        Q_EMIT success();
        return;
    }
    cancelationLog(OrvLog::Warning) << "cancellation of preorder" << m_contentId << "refused";
    OrvSDP *sdp = OrvSDP::instance();
    OrvProfileErrorNotifier *notifier = OrvProfileErrorNotifier::instance();
    if (sdp && notifier)
        notifier->addSdpErrorNotification(CancelationErrorContext, sdp->lastError());
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_preordercancelation.cpp"
