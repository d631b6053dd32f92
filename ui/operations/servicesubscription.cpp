#include "operations/servicesubscription.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "models/sdpservicepresentation.h"
#include "operations/cardoperationsfactory.h"
#include "operations/cardregistration.h"
#include "operations/murlaoffer.h"
#include "operations/servicepaymentbycard.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QCoreApplication>

namespace {

QString serviceSubscriptionText(const char *id)
{
    return QCoreApplication::translate("Zu::ServiceSubscription", id);
}

// The card registration that collects a card for this payment, as a child
// of the subscription; null while the program has none.
Zu::OperationBase *serviceSubscriptionCardRegistration(QObject *parent)
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    Zu::CardPayments::OperationsFactory *factory = services ? services->cardOperationsFactory() : nullptr;
    Zu::CardPayments::CardRegistration *registration = factory ? factory->createCardRegistration() : nullptr;
    if (!registration)
        return nullptr;
    registration->setPaymentAtHand(true);
    registration->setParent(parent);
    return registration;
}

} // namespace

namespace Zu {

const char ServiceSubscription::OfferSubscribeByCardNotificationId[] = "OfferSubscribeByCardNotificationId";

ServiceSubscription::ServiceSubscription(const Orv::SdpService &service, const QString &serviceCardModule, QObject *parent)
    : ServiceSubscriptionBase(service, serviceCardModule, parent), m_context(appContext())
{
    setLogTag("SERVICE_SUBSCRIPTION:");
}

ServiceSubscription::~ServiceSubscription() = default;

int ServiceSubscription::price() const
{
    return service().price();
}

QString ServiceSubscription::priceDurationText() const
{
    return ::servicePriceDurationText(service());
}

bool ServiceSubscription::executeSubscription() const
{
    OrvSDPServiceController *controller = serviceController();
    if (!controller) {
        warn() << "no service controller: not subscribed";
        return false;
    }
    return controller->subscribe(OrvId(service().id()), nullptr);
}

QString ServiceSubscription::textForConfirmation() const
{
    const QString text = textFromServiceAndAboutIncompatible();
    if (!text.isEmpty())
        return text;
    if (m_noGenericConfirmation)
        return QString();
    return serviceSubscriptionText("SUBSRCIBE_ON_INFO");
}

void ServiceSubscription::askConfirmationToSubscribe()
{
    const QString text = textForConfirmation();
    if (text.isEmpty())
        checkPaymentOptionsAndSubscribeIfWeCan();
    else
        addConfirmNotification(text, "checkPaymentOptionsAndSubscribeIfWeCan");
}

void ServiceSubscription::checkPaymentOptionsAndSubscribeIfWeCan()
{
    if (sdp() && sdp()->account().hasFinancialAccount()) {
        subscribe();
        return;
    }
    if (offerPaymentOptionsWhenNoFinancialAccount())
        return;
    addPlainNotice(serviceSubscriptionText("PAYMENT_HEADER"), serviceSubscriptionText("NOT_AVAILABLE_SUBSCRIPTION_TEXT"));
}

bool ServiceSubscription::offerPaymentOptionsWhenNoFinancialAccount()
{
    CardPaymentAccess *cards = CardPaymentAccess::instance();
    const bool canPayByCard = cards && cards->canPayForSubscriptionByCard();
    if (sdp() && sdp()->isOtt() && !sdp()->murlaBound()) {
        auto *offer = new MurlaOffer(sdp(), this);
        connect(offer, &MurlaOffer::payByCardSelected, this,
                &ServiceSubscription::notifyIfServiceRequiresAutopaymentsAndProceedToSubscribe);
        offer->setCanPayByCard(canPayByCard);
        offer->setContentName(service().name());
        offer->run();
        return true;
    }
    if (canPayByCard) {
        notifyIfServiceRequiresAutopaymentsAndProceedToSubscribe();
        return true;
    }
    return false;
}

void ServiceSubscription::notifyIfServiceRequiresAutopaymentsAndProceedToSubscribe()
{
    if (service().requiresPeriodicPayments())
        offerSubscribeByCardWithAutoPayment();
    else
        registerCardOrSubscribeByCard();
}

void ServiceSubscription::offerSubscribeByCardWithAutoPayment()
{
    const QString text = serviceSubscriptionText("OFFER_SUBSCRIBE_BY_CARD_%1_%2_%3")
                             .arg(Orv::SdpServicePresentation(service()).name(),
                                  ::priceToText(service().price(), QLocale::ShortFormat, Nominative),
                                  ::durationToText(service().duration(), QLocale::LongFormat, Nominative));
    auto *notification = new OrvNotification(QCoreApplication::translate("QObject", "INFORMATION"), text,
                                             OrvNotification::Highest);
    notification->setId(QLatin1String(OfferSubscribeByCardNotificationId));
    notification->addAction(QCoreApplication::translate("QObject", "ACCEPT"), this, "registerCardOrSubscribeByCard", false);
    notification->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), true);
    addCancellableNotification(notification);
}

void ServiceSubscription::registerCardOrSubscribeByCard()
{
    CardPaymentAccess *cards = CardPaymentAccess::instance();
    if (cards && cards->hasRegisteredCard()) {
        subscribeByCard();
        return;
    }
    // The card is collected for this payment only.
    OperationBase *registration = serviceSubscriptionCardRegistration(this);
    if (!registration) {
        warn() << "no card registration available: not subscribed by card";
        return;
    }
    connect(registration, &OperationBase::success, this, &ServiceSubscription::subscribeByCard);
    registration->run();
}

void ServiceSubscription::subscribeByCard()
{
    auto *payment = new ServicePaymentByCard(service(), m_context, this);
    connect(payment, &ServicePaymentByCard::finished, this, &ServiceSubscription::onOperationFinished);
    payment->run();
}

} // namespace Zu

#include "moc_servicesubscription.cpp"
