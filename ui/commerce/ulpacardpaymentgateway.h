#ifndef ULPACARDPAYMENTGATEWAY_H
#define ULPACARDPAYMENTGATEWAY_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvSDP;

namespace Ulpa {

// How a payment's status is polled: the first request after
// initialInterval ms, each further one after the previous delay times
// intervalMultiplier, at most maxAttempts requests (always at least one).
struct MultiRequestParams
{
    int initialInterval = 1000;
    int intervalMultiplier = 2;
    int maxAttempts = 3;
};

// A payment's status as the payment system reports it in "status", plus the
// device's own -2 and -1. Any value not named here means "in progress".
enum PaymentStatus {
    PaymentRequestFailed = -2, // a request failed, or its answer held no status
    PaymentStatusUnknown = -1, // a new payment
    PaymentAccepted = 2,
    PaymentAbandoned = 3,
    PaymentDenied = 4,
    PaymentWaitingForCode = 101, // the SMS code is to be confirmed
    PaymentHung = 102,
    PaymentHungLong = 103
};

class CardPaymentGatewayPrivate;

// The operator's payment system, reached through the service platform: a
// card top-up of the account is created there, its status read and, when it
// waits for the code sent by SMS, confirmed. The platform client is not
// owned and must outlive the gateway. GUI thread only; createPayment,
// getPaymentStatus and confirmPayment are synchronous exchanges.
class CardPaymentGateway : public QObject
{
    Q_OBJECT
public:
    explicit CardPaymentGateway(OrvSDP *sdp, QObject *parent = nullptr);
    ~CardPaymentGateway() override;

    // Asks the platform whether card payments are open to the account;
    // availabilityChecked() follows once the answer (or a failure) is in.
    void checkAvailability();
    // False until a check succeeded.
    bool paymentsAvailable() const;

    // Creates a payment for amount kopecks; true with its identifier in *id.
    bool createPayment(int amount, QString *id);
    // The payment's status, PaymentRequestFailed on failure.
    int getPaymentStatus(const QString &id);
    // Sends the code the user typed (as a form, never in an address).
    bool confirmPayment(const QString &id, int code);

    MultiRequestParams paramsForGetStatus() const;
    void setParamsForGetStatus(const MultiRequestParams &params);

Q_SIGNALS:
    void availabilityChecked();

private:
    friend class CardPaymentGatewayPrivate;
    std::unique_ptr<CardPaymentGatewayPrivate> d;
};

} // namespace Ulpa

#endif // ULPACARDPAYMENTGATEWAY_H
