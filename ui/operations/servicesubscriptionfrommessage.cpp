#include "operations/servicesubscriptionfrommessage.h"

#include "app/core/applicationcontrollerinterface.h"
#include "commerce/analyticslogger.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/servicesubscription.h"
#include "platform/typed/sdppromotionlink.h"

#include <QtCore/QCoreApplication>

namespace Zu {

const char ServiceSubscriptionFromMessage::ConfirmNotificationId[] = "ServiceSubscriptionFromMessage_ConfirmNotificationId";

ServiceSubscriptionFromMessage::ServiceSubscriptionFromMessage(const Orv::SDPMessage &message,
                                                               const Orv::SdpService &service, QObject *parent)
    : OperationBase(parent), m_message(message), m_service(service)
{
}

ServiceSubscriptionFromMessage::~ServiceSubscriptionFromMessage() = default;

void ServiceSubscriptionFromMessage::run()
{
    QString text = m_message.confirmationText();
    if (text.isEmpty())
        text = QCoreApplication::translate("Zu::ServiceSubscriptionFromMessage", "DEFAULT_CONFIRMATION_TEXT");
    if (m_service.hasOffer())
        text += QLatin1Char('\n') + QCoreApplication::translate("Zu::ServiceSubscriptionFromMessage", "OFFER_WARNING_TEXT");
    auto *notification = new OrvNotification(QCoreApplication::translate("Zu::ServiceSubscriptionBase", "SUBSCRIPTION"),
                                             text, OrvNotification::Highest);
    notification->setId(QLatin1String(ConfirmNotificationId));
    notification->addAction(QCoreApplication::translate("QObject", "CONFIRM"), this, "subscribe", false);
    if (m_service.hasOffer())
        notification->addAction(QCoreApplication::translate("Zu::ServiceSubscriptionFromMessage", "READ_OFFER"), this,
                                "showOffer", false);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), true);
    addCancellableNotification(notification);
}

void ServiceSubscriptionFromMessage::showOffer()
{
    ApplicationControllerInterface *controller = applicationController();
    if (!controller || !controller->openOfferBrowser(m_service.offerId(), OrvCallback(this, "subscribeIfAccepted")))
        warn() << "offer of service" << m_service.id() << "not shown";
}

void ServiceSubscriptionFromMessage::subscribeIfAccepted(bool accepted)
{
    if (accepted)
        subscribe();
}

void ServiceSubscriptionFromMessage::subscribe()
{
    if (m_subscription)
        m_subscription->dispose();
    auto *subscription = new ServiceSubscription(m_service, QStringLiteral("ServiceCard"), this);
    m_subscription = subscription;
    connect(subscription, &ServiceOperationBase::finished, this, &ServiceSubscriptionFromMessage::onSubscriptionFinished);
    subscription->setNoGenericConfirmation(true);
    subscription->run();
}

void ServiceSubscriptionFromMessage::onSubscriptionFinished(ServiceOperationBase *)
{
    Analytics::Logger::logInPlacePurchaseFinished(Sdp::Analytics::PromotionLink(m_message));
    Q_EMIT success();
}

} // namespace Zu

#include "moc_servicesubscriptionfrommessage.cpp"
