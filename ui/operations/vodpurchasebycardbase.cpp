#include "operations/vodpurchasebycardbase.h"

#include "app/core/applicationcontext.h"
#include "app/core/cardpaymentaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "core/orvapplication.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/bankstatusguard.h"
#include "operations/notificationscollection.h"
#include "operations/operationresultrelay_p.h"
#include "platform/client/orvsdp.h"
#include "operations/vodpurchasebase.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdppurchasemodule.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtGlobal>

namespace {

int g_vodCardRegistrationRetryInterval = Zu::VodPurchaseByCardBase::DefaultRegistrationRetryIntervalMsecs;

QString vodCardBaseText(const char *id)
{
    return QCoreApplication::translate("QObject", id);
}

} // namespace

namespace Zu {

VodPurchaseByCardBase::VodPurchaseByCardBase(ApplicationContext *context, QObject *parent)
    : OperationBase(parent),
      m_sdp(context ? context->sdp() : nullptr),
      m_vodModule(context ? context->vodModule() : nullptr),
      m_gateway(m_sdp ? m_sdp->gateway() : nullptr),
      m_cardService(CardPaymentAccess::instance()),
      m_notifications(context ? context->notificationsCollection() : nullptr),
      m_purchase(m_sdp, m_vodModule),
      m_guard(new BankStatusGuard(this))
{
    if (m_cardService) {
        m_card = m_cardService->loadCardInfo();
        m_cardService->clearCardInfo();
    }
    connect(m_guard, &BankStatusGuard::settled, this, [this] { onCardPaymentStatus(); });
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(g_vodCardRegistrationRetryInterval);
    connect(&m_retryTimer, &QTimer::timeout, this, &VodPurchaseByCardBase::retryRegistration);
}

VodPurchaseByCardBase::~VodPurchaseByCardBase()
{
    // Never leave the box locked behind a purchase that is gone, nor its card.
    m_card.wipe();
    leaveBusy();
    releasePurchaseGate();
}

int VodPurchaseByCardBase::registrationRetryInterval()
{
    return g_vodCardRegistrationRetryInterval;
}

void VodPurchaseByCardBase::setRegistrationRetryInterval(int msecs)
{
    g_vodCardRegistrationRetryInterval = qMax(0, msecs);
}

void VodPurchaseByCardBase::setPurchaseOption(const Orv::PurchaseOption &option)
{
    m_option = option;
    m_priceList = m_vodModule ? m_vodModule->priceListById(option.id()) : Sdp::PriceList();
}

void VodPurchaseByCardBase::setContentType(Sdp::ContentType type)
{
    m_purchase.setContentType(type);
}

void VodPurchaseByCardBase::setLinkSource(Orv::VodLink::Source source)
{
    m_purchase.setLinkSource(source);
}

void VodPurchaseByCardBase::setContentId(int id)
{
    m_contentId = id;
}

void VodPurchaseByCardBase::setContentName(const QString &name)
{
    m_contentName = name;
}

void VodPurchaseByCardBase::setMovieToPlay(const OrvDataStorageItem &movie)
{
    m_movieToPlay = movie;
}

void VodPurchaseByCardBase::createContentPayment()
{
    // One order per operation: a second "OK" must not charge twice.
    if (m_ordered)
        return;
    if (!m_gateway) {
        warn() << "no platform gateway: nothing ordered";
        finish();
        return;
    }
    Sdp::PurchaseModule *gate = Sdp::PurchaseModule::instance();
    const Sdp::ContentType type = m_purchase.contentType();
    m_gateToken = gate ? gate->holdGate(m_contentId, type) : 0;
    if (gate && m_gateToken == 0) {
        warn() << "content" << m_contentId << "not ordered: another purchase waits or this one is being checked";
        if (gate->isPurchaseBeingChecked(m_contentId, type))
            VodPurchaseBase::notifyPurchaseBeingChecked();
        onPurchaseAbandoned();
        finish();
        return;
    }
    m_purchaseGate = gate;
    m_ordered = true;
    enterBusy();
    m_orderIdAnswer = std::make_shared<QString>();
    Orv::AsyncTaskResult *result = m_gateway->createContentPayment(
        m_contentId, m_priceList.sourcePackageId(), m_priceList.usageRuleId(), m_contentName, m_orderIdAnswer.get());
    OperationResultRelay::listen(result, this, this, m_orderIdAnswer);
}

void VodPurchaseByCardBase::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError()) {
        leaveBusy();
        queueNotice(vodCardBaseText("SDP_ERROR"), result->errorString());
        onPurchaseAbandoned();
        finish();
        return;
    }
    m_orderId = m_orderIdAnswer ? *m_orderIdAnswer : QString();
    if (!createPayment()) {
        // Nothing was sent to the bank: no card is held for it.
        leaveBusy();
        if (m_notifications)
            m_notifications->notifyPaymentFailed(Sberbank::SBPaymentFailed, Sberbank::CardPaymentAnswer::Missing, QString());
        onPurchaseAbandoned();
        finish();
    }
}

Sberbank::CardPayment *VodPurchaseByCardBase::createPayment()
{
    info() << "Payment created with orderId" << QStringLiteral("\"%1\"").arg(m_orderId);
    if (!m_cardService) {
        warn() << "no card payment service";
        return nullptr;
    }
    if (!m_card.isValid()) {
        warn() << "no card held for the payment";
        return nullptr;
    }
    Sberbank::CardPayment *payment = m_cardService->createPayment(m_priceList.price(), m_card, m_orderId);
    // The card served this payment only; the payment wipes its own copy once
    // its request is out.
    m_card.wipe();
    if (!payment)
        return nullptr;
    payment->setParent(this);
    m_payment = payment;
    // Watched before it is sent: a refusal may come back at once.
    m_guard->watch(payment);
    payment->requestToProcessing();
    return payment;
}

bool VodPurchaseByCardBase::purchaseMovieAlreadyPaidByCard()
{
    m_purchase.setContentId(m_contentId);
    m_purchase.setContentName(m_contentName);
    m_purchase.setPriceList(m_priceList);
    m_purchase.setOrderId(m_orderId);
    // Performed on a copy: the request waits in an event loop, during which
    // this operation may be deleted.
    Orv::VodPurchaseByCard purchase = m_purchase;
    return purchase.perform();
}

void VodPurchaseByCardBase::registerPaidPurchase()
{
    ++m_registrationAttempts;
    const QPointer<VodPurchaseByCardBase> self(this);
    const bool done = purchaseMovieAlreadyPaidByCard();
    // The request waited in an event loop: the owner may have gone.
    if (!self)
        return;
    if (done) {
        releasePurchaseGate();
        onPurchaseRegistered(true);
        return;
    }
    if (m_registrationAttempts <= RegistrationRetries) {
        warn() << "Purchase for orderId" << m_orderId << "not registered, attempt" << m_registrationAttempts;
        enterBusy();
        m_retryTimer.start();
        return;
    }
    leaveBusy();
    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
        << logTag() << "Card charged but purchase not registered, orderId" << m_orderId << "content" << m_contentId;
    queueNotice(vodCardBaseText("SDP_ERROR"), vodCardBaseText("CARD_PURCHASE_NOT_REGISTERED_ORDER_%1").arg(m_orderId));
    releasePurchaseGate();
    onPurchaseRegistered(false);
}

void VodPurchaseByCardBase::retryRegistration()
{
    registerPaidPurchase();
}

void VodPurchaseByCardBase::notifyPaymentFailed()
{
    Sberbank::CardPayment *failed = m_payment.data();
    if (!m_notifications || !failed)
        return;
    m_notifications->notifyPaymentFailed(failed->status(), failed->reqStatus(), failed->reqNote());
}

void VodPurchaseByCardBase::releasePurchaseGate()
{
    if (m_purchaseGate)
        m_purchaseGate->releaseGate(m_gateToken);
    m_gateToken = 0;
}

void VodPurchaseByCardBase::finish()
{
    m_card.wipe();
    m_retryTimer.stop();
    m_guard->stop();
    leaveBusy();
    releasePurchaseGate();
    Q_EMIT finished();
}

void VodPurchaseByCardBase::enterBusy()
{
    if (m_busy)
        return;
    if (OrvApplication *application = OrvApplication::instance()) {
        application->enterHourGlassState();
        m_busy = true;
    }
}

void VodPurchaseByCardBase::leaveBusy()
{
    if (!m_busy)
        return;
    m_busy = false;
    if (OrvApplication *application = OrvApplication::instance())
        application->leaveHourGlassState();
}

void VodPurchaseByCardBase::queueNotice(const QString &header, const QString &text)
{
    if (OrvNotificationEngine *engine = notificationEngine())
        engine->addNotification(header, text);
}

} // namespace Zu

#include "moc_vodpurchasebycardbase.cpp"
