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
}

ServicePaymentByCard::~ServicePaymentByCard()
{
    // Deleted while waiting: the box must not stay busy.
    leaveBusyState();
}

void ServicePaymentByCard::setBankStatusTimeout(int msecs)
{
    m_guard->setTimeout(msecs);
}

void ServicePaymentByCard::run()
{
    OrvSDP *client = paymentByCardClient(m_context);
    Sdp::BackendGateway *gateway = client ? client->gateway() : nullptr;
    if (!m_silent && !m_busy && OrvApplication::instance()) {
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
    if (!cards || !cards->hasRegisteredCard()) {
        warn() << "no card held for the payment";
        // Nothing to pay with: the user learns why the payment ends.
        leaveBusyState();
        if (!m_silent && notificationEngine())
            notificationEngine()->addNotification(OrvNotificationPtr(new OrvNotification(
                QCoreApplication::translate("QObject", "WARNING"), tr("NO_BANK_CARD_FOR_PAYMENT"), OrvNotification::Highest)));
        return nullptr;
    }
    Sberbank::BankCardInfo card = cards->loadCardInfo();
    Sberbank::CardPayment *payment = cards->createPayment(m_service.price(), card, m_orderId);
    card.wipe();
    // The card served this payment only; the payment wipes its own copy
    // once its request is out.
    cards->clearCardInfo();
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
    OrvSDP *client = paymentByCardClient(m_context);
    auto *controller = client ? qobject_cast<OrvSDPServiceController *>(client->serviceController()) : nullptr;
    if (!controller) {
        warn() << "no service controller: paid order" << m_orderId << "not subscribed";
        leaveBusyState();
        finish(false);
        return;
    }
    const QPointer<ServicePaymentByCard> self(this);
    const bool subscribed = controller->subscribeByCard(m_service, m_orderId);
    if (!self)
        return;
    leaveBusyState();
    if (isDisposed())
        return;
    finish(subscribed);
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
    leaveBusyState();
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished(subscribed);
}

} // namespace Zu

#include "moc_servicepaymentbycard.cpp"
