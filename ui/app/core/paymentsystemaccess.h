#ifndef PAYMENTSYSTEMACCESS_H
#define PAYMENTSYSTEMACCESS_H

namespace Ulpa {
class CardPaymentGateway;
}

namespace Zu {

// What start-up asks of the operator's payment system gateway: an
// availability check when the data modules load, and the status polling
// that the configuration's "CardPaymentStatus" sets. The composition root
// installs the gateway; without one both steps are skipped.
class PaymentSystemAccess
{
public:
    // Milliseconds, a factor and a count; see the gateway.
    struct StatusPolling
    {
        int initialInterval = 0;
        int intervalMultiplier = 0;
        int maxAttempts = 0;
    };

    virtual ~PaymentSystemAccess() = default;

    virtual void checkAvailability() = 0;
    virtual StatusPolling statusPolling() const = 0;
    virtual void setStatusPolling(const StatusPolling &polling) = 0;
    // The gateway the top-up screen pays through; null when none.
    virtual Ulpa::CardPaymentGateway *cardPaymentGateway() const { return nullptr; }

    // Not owned; null until a gateway is installed.
    static PaymentSystemAccess *instance();
    static void setInstance(PaymentSystemAccess *access);
};

} // namespace Zu

#endif // PAYMENTSYSTEMACCESS_H
