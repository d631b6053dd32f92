#include "operations/servicepaymentbycard.h"

#include "app/core/applicationcontext.h"
#include "app/core/cardpaymentaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvnotification.h"
#include "operations/bankstatusguard.h"
#include "operations/notificationscollection.h"
#include "operations/operationresultrelay_p.h"
#include "operations/vodpurchasebycardbase.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QCoreApplication>

namespace {

OrvSDP *paymentByCardClient(Zu::ApplicationContext *context)
{
    if (context && context->sdp())
        return context->sdp();
    return OrvSDP::instance();
}

} // namespace

namespace Zu {

ServicePaymentByCard::ServicePaymentByCard(const Orv::SdpService &service, ApplicationContext *context, QObject *parent)
    : OperationBase(parent), m_service(service), m_context(context), m_guard(new BankStatusGuard(this))
{
    setLogTag("SERVICE_PAYMENT_BY_CARD");
    connect(m_guard, &BankStatusGuard::settled, this, &ServicePaymentByCard::onCardPaymentStatusChanged);
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(VodPurchaseByCardBase::registrationRetryInterval());
    connect(&m_retryTimer, &QTimer::timeout, this, &ServicePaymentByCard::subscribePaidOrder);
}

ServicePaymentByCard::~ServicePaymentByCard()
{
    // Deleted while waiting: the box must not stay busy, nor the card kept.
    m_card.wipe();
    leaveBusyState();
}

void ServicePaymentByCard::setBankStatusTimeout(int msecs)
{
    m_guard->setTimeout(msecs);
}

void ServicePaymentByCard::run()
{
    // Ends without an order come back later, as every other end does, so
    // the caller never sees finished() from inside run().
    if (m_silent) {
        // Nobody entered a card for a silent payment: none is charged.
        warn() << "no card entered for a silent payment: not ordered";
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    CardPaymentAccess *cards = CardPaymentAccess::instance();
    if (cards) {
        m_card = cards->loadCardInfo();
        cards->clearCardInfo();
    }
    if (!m_card.isValid()) {
        warn() << "no card held for the payment: not ordered";
        // Nothing to pay with: the user learns why the payment ends.
        const QString text = tr("NO_BANK_CARD_FOR_PAYMENT");
        if (notificationEngine())
            notificationEngine()->addNotification(OrvNotificationPtr(
                new OrvNotification(QCoreApplication::translate("QObject", "WARNING"), text, OrvNotification::Highest)));
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    OrvSDP *client = paymentByCardClient(m_context);
    Sdp::BackendGateway *gateway = client ? client->gateway() : nullptr;
    if (!m_busy && OrvApplication::instance()) {
        OrvApplication::instance()->enterHourGlassState();
        m_busy = true;
    }
    if (!gateway) {
        warn() << "no platform gateway: no order";
        finish(false);
        return;
    }
    // The answer is written into a target the request keeps, and handed on
    // only while this operation lives.
    auto orderId = std::make_shared<QString>();
    auto *result = gateway->createSubscribePayment(QString::number(m_service.id()), orderId.get());
    if (!result) {
        finish(false);
        return;
    }
    m_pendingOrderId = orderId;
    OperationResultRelay::listen(result, this, this, orderId);
}

void ServicePaymentByCard::onReady(Orv::AsyncTaskResult *result)
{
    if (m_pendingOrderId)
        m_orderId = *m_pendingOrderId;
    m_pendingOrderId.reset();
    if (isDisposed()) {
        leaveBusyState();
        return;
    }
    if (result->hasError()) {
        const QString error = result->errorString();
        warn() << "order request failed:" << error;
        leaveBusyState();
        if (!m_silent && notificationEngine())
            notificationEngine()->addNotification(OrvNotificationPtr(
                new OrvNotification(QCoreApplication::translate("QObject", "SDP_ERROR"), error, OrvNotification::Highest)));
        finish(false);
        return;
    }
    if (!createPayment())
        finish(false);
}

Sberbank::CardPayment *ServicePaymentByCard::createPayment()
{
    info() << "Payment created with orderId" << m_orderId;
    CardPaymentAccess *cards = CardPaymentAccess::instance();
    if (!cards || !m_card.isValid()) {
        warn() << "no card held for the payment";
        m_card.wipe();
        return nullptr;
    }
    Sberbank::CardPayment *payment = cards->createPayment(m_service.price(), m_card, m_orderId);
    // The card served this payment only; the payment wipes its own copy
    // once its request is out.
    m_card.wipe();
    if (!payment) {
        warn() << "no card payment could be made";
        return nullptr;
    }
    payment->setParent(this);
    m_cardPayment = payment;
    m_guard->watch(payment);
    payment->requestToProcessing();
    return payment;
}

void ServicePaymentByCard::onCardPaymentStatusChanged()
{
    Sberbank::CardPayment *payment = m_cardPayment.data();
    if (!payment || m_finished || isDisposed())
        return;
    if (!payment->isConfirmed()) {
        warn() << "payment not confirmed, status" << payment->status();
        leaveBusyState();
        if (!m_silent) {
            NotificationsCollection *notices = m_context ? m_context->notificationsCollection() : nullptr;
            if (notices)
                notices->notifyPaymentFailed(payment->status(), payment->reqStatus(), payment->reqNote());
        }
        finish(false);
        return;
    }
    subscribePaidOrder();
}

void ServicePaymentByCard::subscribePaidOrder()
{
    ++m_subscriptionAttempts;
    OrvSDP *client = paymentByCardClient(m_context);
    auto *controller = client ? qobject_cast<OrvSDPServiceController *>(client->serviceController()) : nullptr;
    const QPointer<ServicePaymentByCard> self(this);
    const bool subscribed = controller && controller->subscribeByCard(m_service, m_orderId);
    // The request waited in an event loop: the owner may have gone.
    if (!self || isDisposed()) {
        if (self)
            leaveBusyState();
        return;
    }
    if (subscribed) {
        finish(true);
        return;
    }
    if (controller && m_subscriptionAttempts <= VodPurchaseByCardBase::RegistrationRetries) {
        warn() << "paid order" << m_orderId << "not subscribed, attempt" << m_subscriptionAttempts;
        m_retryTimer.start();
        return;
    }
    leaveBusyState();
    // The card was charged: the order id lets the charge be settled.
    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
        << logTag() << "Card charged but service not subscribed, orderId" << m_orderId << "service" << m_service.id();
    if (notificationEngine())
        notificationEngine()->addNotification(OrvNotificationPtr(
            new OrvNotification(QCoreApplication::translate("QObject", "SDP_ERROR"),
                                QCoreApplication::translate("QObject", "CARD_PURCHASE_NOT_REGISTERED_ORDER_%1").arg(m_orderId),
                                OrvNotification::Highest)));
    finish(false);
}

void ServicePaymentByCard::leaveBusyState()
{
    if (!m_busy)
        return;
    m_busy = false;
    if (OrvApplication *application = OrvApplication::instance())
        application->leaveHourGlassState();
}

void ServicePaymentByCard::finish(bool subscribed)
{
    m_retryTimer.stop();
    m_guard->stop();
    m_card.wipe();
    leaveBusyState();
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished(subscribed);
}

} // namespace Zu

#include "moc_servicepaymentbycard.cpp"
