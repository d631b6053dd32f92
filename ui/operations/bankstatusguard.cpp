#include "operations/bankstatusguard.h"

#include "commerce/sberbankcardpayment.h"
#include "core/orvlogmessage.h"

#include <QtCore/QtGlobal>

namespace {

int g_bankStatusGuardDefaultTimeout = Zu::BankStatusGuard::DefaultTimeoutMsecs;

} // namespace

namespace Zu {

BankStatusGuard::BankStatusGuard(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(g_bankStatusGuardDefaultTimeout);
    connect(&m_timer, &QTimer::timeout, this, &BankStatusGuard::onTimeout);
}

BankStatusGuard::~BankStatusGuard()
{
    disconnectPayment();
}

int BankStatusGuard::defaultTimeout()
{
    return g_bankStatusGuardDefaultTimeout;
}

void BankStatusGuard::setDefaultTimeout(int msecs)
{
    g_bankStatusGuardDefaultTimeout = qMax(1, msecs);
}

int BankStatusGuard::timeout() const
{
    return m_timer.interval();
}

void BankStatusGuard::setTimeout(int msecs)
{
    m_timer.setInterval(qMax(1, msecs));
}

void BankStatusGuard::watch(Sberbank::CardPayment *payment)
{
    stop();
    if (!payment)
        return;
    m_expired = false;
    m_payment = payment;
    m_statusConnection = connect(payment, &Sberbank::CardPayment::statusChanged, this, &BankStatusGuard::onStatusChanged);
    // A payment deleted while awaited leaves nothing to wait for.
    m_destroyedConnection = connect(payment, &QObject::destroyed, this, &BankStatusGuard::stop);
    m_timer.start();
}

void BankStatusGuard::stop()
{
    m_timer.stop();
    disconnectPayment();
}

bool BankStatusGuard::isWaiting() const
{
    return m_timer.isActive();
}

void BankStatusGuard::onStatusChanged()
{
    stop();
    Q_EMIT settled();
}

void BankStatusGuard::onTimeout()
{
    Sberbank::CardPayment *payment = m_payment.data();
    disconnectPayment();
    if (!payment)
        return;
    m_expired = true;
    // The order id lets support match a charge the bank reports later.
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "BANK_STATUS_GUARD:"
                                                 << "No bank status within" << timeout() << "ms for orderId"
                                                 << payment->orderId();
    const QPointer<BankStatusGuard> self(this);
    payment->setStatus(Sberbank::SBPaymentFailed);
    // Others hear the status too and may end the guard's owner.
    if (self)
        Q_EMIT settled();
}

void BankStatusGuard::disconnectPayment()
{
    disconnect(m_statusConnection);
    disconnect(m_destroyedConnection);
    m_payment.clear();
}

} // namespace Zu

#include "moc_bankstatusguard.cpp"
