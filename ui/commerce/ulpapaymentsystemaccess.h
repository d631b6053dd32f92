#ifndef ULPAPAYMENTSYSTEMACCESS_H
#define ULPAPAYMENTSYSTEMACCESS_H

#include "app/core/paymentsystemaccess.h"

#include <QtCore/QPointer>

namespace Ulpa {

class CardPaymentGateway;

// Start-up's view of the payment-system gateway (not owned).
class PaymentSystemAccessAdapter : public Zu::PaymentSystemAccess
{
public:
    explicit PaymentSystemAccessAdapter(CardPaymentGateway *gateway);

    void checkAvailability() override;
    StatusPolling statusPolling() const override;
    void setStatusPolling(const StatusPolling &polling) override;
    CardPaymentGateway *cardPaymentGateway() const override { return m_gateway; }

private:
    QPointer<CardPaymentGateway> m_gateway;
};

} // namespace Ulpa

#endif // ULPAPAYMENTSYSTEMACCESS_H
