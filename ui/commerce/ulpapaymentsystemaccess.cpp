#include "commerce/ulpapaymentsystemaccess.h"

#include "commerce/ulpacardpaymentgateway.h"

namespace Ulpa {

PaymentSystemAccessAdapter::PaymentSystemAccessAdapter(CardPaymentGateway *gateway) : m_gateway(gateway)
{ }

void PaymentSystemAccessAdapter::checkAvailability()
{
    if (m_gateway)
        m_gateway->checkAvailability();
}

Zu::PaymentSystemAccess::StatusPolling PaymentSystemAccessAdapter::statusPolling() const
{
    const MultiRequestParams params = m_gateway ? m_gateway->paramsForGetStatus() : MultiRequestParams();
    StatusPolling polling;
    polling.initialInterval = params.initialInterval;
    polling.intervalMultiplier = params.intervalMultiplier;
    polling.maxAttempts = params.maxAttempts;
    return polling;
}

void PaymentSystemAccessAdapter::setStatusPolling(const StatusPolling &polling)
{
    if (!m_gateway)
        return;
    MultiRequestParams params;
    params.initialInterval = polling.initialInterval;
    params.intervalMultiplier = polling.intervalMultiplier;
    params.maxAttempts = polling.maxAttempts;
    m_gateway->setParamsForGetStatus(params);
}

} // namespace Ulpa
