#ifndef ULPACARDPAYMENT_H
#define ULPACARDPAYMENT_H

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

namespace Ulpa {

class CardPaymentGateway;

// One card top-up through the operator's payment system: created for an
// amount, then its status is polled until it is stable (final, or waiting
// for the SMS code) or the requests of the round are used up; either way
// stableStatusReached() ends the round. The gateway is not owned.
class CardPayment : public QObject
{
    Q_OBJECT
public:
    explicit CardPayment(CardPaymentGateway *gateway);
    ~CardPayment() override;

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    int amount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }
    int status() const { return m_status; }

    // Create or confirm, then poll; false (status -2, no polling) when the
    // platform refused the request.
    bool create();
    bool confirm(int code);

    static bool isStatusFinal(int status);
    static bool isStatusStable(int status);

Q_SIGNALS:
    void stableStatusReached();

public Q_SLOTS:
    void getStatusAndRescheduleIfNotStable();

private:
    void startGettingStableStatus();
    void scheduleStatusRequest(int interval);

    QPointer<CardPaymentGateway> m_gateway;
    QString m_id;
    int m_amount = 0;
    int m_status = -1;
    int m_remainingRequests = 0;
    // The delay as configured; the timer runs it through fast time.
    int m_interval = 0;
    QTimer m_timer; // a child, destroyed before the base part

};

} // namespace Ulpa

#endif // ULPACARDPAYMENT_H
