#include "operations/autopaymentactivation.h"

#include "app/core/cardpaymentaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sberbankbankcardinfo.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "models/sdpservicepresentation.h"
#include "operations/cardmask_p.h"
#include "operations/operationbusyscope_p.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

QString autoPaymentText(const char *id)
{
    return QCoreApplication::translate("Zu::CardPayments::AutoPaymentActivation", id);
}

} // namespace

namespace Zu {
namespace CardPayments {

const char AutoPaymentActivation::OfferEnableAutoPaymentNotificationId[] = "OfferEnableAutoPaymentNotificationId";

AutoPaymentActivation::AutoPaymentActivation(const Orv::SdpService &service, OrvSDP *sdp, CardPaymentAccess *cards,
                                             QObject *parent)
    : OperationBase(parent), m_sdp(sdp), m_service(service), m_cards(cards)
{ }

void AutoPaymentActivation::run()
{
    offerEnableAutoPayment();
}

void AutoPaymentActivation::offerEnableAutoPayment()
{
    CardPaymentAccess *cards = m_cards ? m_cards : CardPaymentAccess::instance();
    Sberbank::BankCardInfo card;
    if (cards)
        card = cards->loadCardInfo();
    // No card is kept between payments: without one held now, no number.
    const QString masked = card.isValid() ? maskedCardNumber(card.number) : QString();
    card.wipe();
    const QString text = autoPaymentText("AUTO_PAYMENT_TEXT_%1_%2_%3_%4")
                             .arg(Orv::SdpServicePresentation(m_service).name(),
                                  m_service.activeEndTime().toString(QStringLiteral("dd.MM.yyyy")),
                                  priceToText(m_service.price(), QLocale::ShortFormat, Nominative), masked);
    auto *notification = new OrvNotification(autoPaymentText("AUTO_PAYMENT_HEADER"), text, OrvNotification::Highest);
    notification->setId(QLatin1String(OfferEnableAutoPaymentNotificationId));
    notification->addAction(autoPaymentText("ENABLE_AUTO_PAYMENT"), this, "enableAutoPayment", true);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    addCancellableNotification(notification);
}

void AutoPaymentActivation::enableAutoPayment()
{
    auto *controller = m_sdp ? qobject_cast<OrvSDPServiceController *>(m_sdp->serviceController()) : nullptr;
    if (!controller) {
        warn() << "no service controller: auto payment not enabled";
        return;
    }
    const QPointer<AutoPaymentActivation> self(this);
    const QPointer<OrvSDP> sdp(m_sdp);
    bool enabled = false;
    {
        OperationBusyScope busy;
        enabled = controller->setAutoPaymentEnabled(m_service.id(), true);
    }
    // The request waited in an event loop: this operation may be gone.
    if (!self)
        return;
    if (enabled) {
        Q_EMIT success();
        return;
    }
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(QCoreApplication::translate("QObject", "SDP_ERROR"), sdp ? sdp->lastErrorMessage() : QString());
}

} // namespace CardPayments
} // namespace Zu

#include "moc_autopaymentactivation.cpp"
