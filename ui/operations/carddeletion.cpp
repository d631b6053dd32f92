#include "operations/carddeletion.h"

#include "app/core/cardpaymentaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "operations/operationresultrelay_p.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QCoreApplication>

namespace {

QString cardDeletionText(const char *id)
{
    return QCoreApplication::translate("Zu::CardPayments::CardDeletion", id);
}

QString cardDeletionGeneralText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

} // namespace

namespace Zu {
namespace CardPayments {

const char CardDeletion::OfferDeleteNotificationId[] = "OfferDeleteNotificationId";
const char CardDeletion::ConfirmDeleteNotificationId[] = "ConfirmDeleteNotificationId";

CardDeletion::CardDeletion(Sdp::BackendGateway *gateway, CardPaymentAccess *cards, OrvSDPServiceController *controller,
                           QObject *parent)
    : OperationBase(parent)
    , m_gateway(gateway)
    , m_cards(cards)
    , m_controller(controller)
{
    setLogTag("CARD_DELETION:");
}

void CardDeletion::run()
{
    offerDelete();
}

void CardDeletion::offerDelete()
{
    auto *notification = new OrvNotification(cardDeletionText("CARD_DELETION"), cardDeletionText("OFFER_DELETION"),
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(OfferDeleteNotificationId));
    notification->addAction(cardDeletionGeneralText("DELETE"), this, "confirmDelete", false);
    notification->addAction(cardDeletionGeneralText("CANCEL"), QString(), true);
    addCancellableNotification(notification);
}

void CardDeletion::confirmDelete()
{
    auto *notification = new OrvNotification(cardDeletionText("CARD_DELETION"), cardDeletionText("CONFIRM_DELETION"),
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(ConfirmDeleteNotificationId));
    notification->addAction(cardDeletionGeneralText("YES"), this, "deleteCardAndDisableAllAutoPayments", false);
    notification->addAction(cardDeletionGeneralText("NO"), QString(), true);
    addCancellableNotification(notification);
}

void CardDeletion::deleteCardAndDisableAllAutoPayments()
{
    // Forgotten at once, whatever the platform answers.
    if (CardPaymentAccess *cards = m_cards ? m_cards : CardPaymentAccess::instance())
        cards->clearCardInfo();
    Q_EMIT cardForgotten();
    if (!m_gateway) {
        warn() << "no platform gateway: auto payments not switched off";
        return;
    }
    OperationResultRelay::listen(m_gateway->disableAllAutoPayments(), this, this);
}

void CardDeletion::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError()) {
        warn() << "Failed to disable all auto payments";
        if (OrvNotificationEngine *engine = notificationEngine())
            engine->addNotification(cardDeletionGeneralText("SDP_ERROR"), result->errorString());
        return;
    }
    if (m_controller)
        m_controller->reloadServiceStates();
    Q_EMIT success();
}

} // namespace CardPayments
} // namespace Zu

#include "moc_carddeletion.cpp"
