#include "vodscreens/contentaccessdeniednotifier.h"

#include "app/core/notificationscollectionaccess.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "toolkit/orvuihelpers.h"
#include "vodscreens/contentaccessdenied.h"

#include <QtCore/QCoreApplication>

namespace Zu {
namespace Vod {
namespace Presentation {

ContentAccessDeniedNotifier::ContentAccessDeniedNotifier(NotificationsCollectionAccess *notifications)
    : m_notifications(notifications)
{
    vesk::DomainEventBus::instance()->subscribe(Domain::ContentAccessDenied::ClassId, this);
}

ContentAccessDeniedNotifier::~ContentAccessDeniedNotifier()
{
    vesk::DomainEventBus::instance()->unsubscribe(this);
}

void ContentAccessDeniedNotifier::handleDomainEvent(vesk::DomainEvent *event)
{
    if (event && event->classId() == Domain::ContentAccessDenied::ClassId)
        onContentAccessDenied(static_cast<Domain::ContentAccessDenied *>(event));
}

void ContentAccessDeniedNotifier::onContentAccessDenied(Domain::ContentAccessDenied *event)
{
    if (!event)
        return;
    switch (event->reason()) {
    case Domain::ContentAccessDenied::AccountBlocked:
        if (m_notifications)
            m_notifications->notifyAccountBlocked();
        return;
    case Domain::ContentAccessDenied::PurchaseDeniedInProfile:
        addNotification(QCoreApplication::translate("QObject", "VOD_PURCHASE_CAPTION"),
                        QCoreApplication::translate("Zu::Vod::Presentation::ContentAccessDeniedNotifier",
                                                    "PURCHASE_IS_DENIDED"));
        return;
    case Domain::ContentAccessDenied::HdmiRequired:
        if (m_notifications)
            m_notifications->notifyHdmiRequired();
        return;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "unhandled access denied reason:" << int(event->reason());
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu
