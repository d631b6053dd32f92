#include "operations/cardregistration.h"

#include "app/core/applicationcontrollerinterface.h"
#include "app/core/cardpaymentaccess.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdpapi.h"

#include <QtCore/QCoreApplication>

namespace {

const char kCardRegistrationModule[] = "ArbitraryCardPayment";

QString cardRegistrationText(const char *id)
{
    return QCoreApplication::translate("Zu::CardPayments::CardRegistration", id);
}

} // namespace

namespace Zu {
namespace CardPayments {

const char CardRegistration::OfferRegistrationNotificationId[] = "OfferRegistrationNotificationId";
const char CardRegistration::CardPerPaymentNotificationId[] = "CardPerPaymentNotificationId";

CardRegistration::CardRegistration(CardPaymentAccess *cards, QObject *parent) : OperationBase(parent), m_cards(cards)
{ }

CardPaymentAccess *CardRegistration::cards() const
{
    return m_cards ? m_cards : CardPaymentAccess::instance();
}

void CardRegistration::run()
{
    if (!m_paymentAtHand) {
        notifyCardPerPayment();
        return;
    }
    offerRegistration();
}

void CardRegistration::offerRegistration()
{
    auto *notification = new OrvNotification(cardRegistrationText("CARD_REGISTRATION"),
                                             cardRegistrationText("OFFER_REGISTRATION"), OrvNotification::Highest);
    notification->setId(QLatin1String(OfferRegistrationNotificationId));
    notification->addAction(cardRegistrationText("START_REGISTRATION"), this, "showOffer", true);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    addCancellableNotification(notification);
}

void CardRegistration::notifyCardPerPayment()
{
    // Cards are not kept: there is nothing to register ahead of a payment.
    auto *notification = new OrvNotification(cardRegistrationText("CARD_REGISTRATION"),
                                             cardRegistrationText("CARD_ENTERED_PER_PAYMENT"), OrvNotification::Highest);
    notification->setId(QLatin1String(CardPerPaymentNotificationId));
    addCancellableNotification(notification);
}

void CardRegistration::showOffer()
{
    ApplicationControllerInterface *controller = applicationController();
    if (!controller || !controller->openOfferBrowser(QStringLiteral("PAYMENT_OFFER"), OrvCallback(this, "onOfferResult")))
        warn() << "no offer browser: no card collected";
}

void CardRegistration::onOfferResult(bool accepted)
{
    if (!accepted)
        return;
    // The button text is a value of the instructions: encoded once.
    const QString instructions = OrvSDPAPI::fillRequest(QStringLiteral("?cmd=CollectBankInfo&confirmButtonText=%1"),
                                                        {cardRegistrationText("REGISTER")});
    activateModule(QLatin1String(kCardRegistrationModule), OrvCallback(this, "onCardInfoEntered"), instructions);
}

void CardRegistration::onCardInfoEntered(Sberbank::BankCardInfo card)
{
    // An invalid card is ignored: the user may enter it again.
    if (!card.isValid())
        return;
    CardPaymentAccess *service = cards();
    if (!service) {
        card.wipe();
        warn() << "no card payment service: card not held";
        return;
    }
    service->saveCardInfo(card);
    card.wipe();
    info() << "card held for the payment at hand";
    Q_EMIT success();
}

} // namespace CardPayments
} // namespace Zu

#include "moc_cardregistration.cpp"
