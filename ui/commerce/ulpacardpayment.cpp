#include "commerce/ulpacardpayment.h"

#include "commerce/ulpacardpaymentgateway.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <limits>

namespace {

const char UlpaPaymentTag[] = "CARD_PAYMENTS:";

} // namespace

namespace Ulpa {

CardPayment::CardPayment(CardPaymentGateway *gateway) : m_gateway(gateway), m_timer(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CardPayment::getStatusAndRescheduleIfNotStable);
}

CardPayment::~CardPayment() = default;

bool CardPayment::create()
{
    m_timer.stop();
    const bool ok = m_gateway && m_gateway->createPayment(m_amount, &m_id);
    if (!ok) {
        m_status = PaymentRequestFailed;
        return false;
    }
    startGettingStableStatus();
    return true;
}

bool CardPayment::confirm(int code)
{
    m_timer.stop();
    const bool ok = m_gateway && m_gateway->confirmPayment(m_id, code);
    if (!ok) {
        m_status = PaymentRequestFailed;
        return false;
    }
    startGettingStableStatus();
    return true;
}

bool CardPayment::isStatusFinal(int status)
{
    return status == PaymentAccepted || status == PaymentAbandoned || status == PaymentDenied;
}

bool CardPayment::isStatusStable(int status)
{
    return status == PaymentWaitingForCode || isStatusFinal(status);
}

void CardPayment::startGettingStableStatus()
{
    m_remainingRequests = m_gateway->paramsForGetStatus().maxAttempts;
    scheduleStatusRequest(m_gateway->paramsForGetStatus().initialInterval);
}

void CardPayment::scheduleStatusRequest(int interval)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << UlpaPaymentTag << "Start timer for getStatus. Interval" << interval << "msec";
    m_interval = interval;
    m_timer.start(qMax(0, orv_applyFastTimeMultiplyer(interval)));
}

void CardPayment::getStatusAndRescheduleIfNotStable()
{
    if (!m_gateway)
        return;
    m_status = m_gateway->getPaymentStatus(m_id);
    --m_remainingRequests;
    if (isStatusStable(m_status) || m_remainingRequests <= 0) {
        Q_EMIT stableStatusReached();
        return;
    }
    // A configured multiplier may be anything: the delay stays within a timer's reach.
    const qint64 next = qint64(m_interval) * m_gateway->paramsForGetStatus().intervalMultiplier;
    scheduleStatusRequest(int(qBound(qint64(0), next, qint64(std::numeric_limits<int>::max()))));
}

} // namespace Ulpa

#include "moc_ulpacardpayment.cpp"
