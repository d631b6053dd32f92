#ifndef ZU_BANKSTATUSGUARD_H
#define ZU_BANKSTATUSGUARD_H

#include "commerce/sberbankcardpayment.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace Zu {

// Bounds the wait for the bank's answer about one card payment. A card
// operation waits for it in the busy state with remote-control input
// suspended; a status that never comes would keep the box locked. The
// operation listens to settled() instead of the payment's statusChanged():
// it comes once per watch, on the payment's first status change or, when
// none came within timeout(), after the guard has marked the payment failed
// (-1001), so it reads as not confirmed. Anything the bank says later is
// not passed on. GUI thread only.
class BankStatusGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMsecs = 120000;

    explicit BankStatusGuard(QObject *parent = nullptr);
    ~BankStatusGuard() override;

    // Taken by each new guard; DefaultTimeoutMsecs unless set (tests
    // shorten it for operations whose guard they cannot reach).
    static int defaultTimeout();
    static void setDefaultTimeout(int msecs);

    int timeout() const;
    // Applies from the next watch(); values below 1 ms count as 1 ms.
    void setTimeout(int msecs);

    // Starts waiting for the payment's status; a payment watched before is
    // let go. Null does nothing.
    void watch(Sberbank::CardPayment *payment);
    // Stops waiting; settled() will not come for this watch.
    void stop();
    bool isWaiting() const;
    // True once the last watch ended by the time-out.
    bool hasExpired() const { return m_expired; }

Q_SIGNALS:
    void settled();

private:
    void onStatusChanged();
    void onTimeout();
    void disconnectPayment();

    QTimer m_timer;
    QPointer<Sberbank::CardPayment> m_payment;
    QMetaObject::Connection m_statusConnection;
    QMetaObject::Connection m_destroyedConnection;
    bool m_expired = false;
};

} // namespace Zu

#endif // ZU_BANKSTATUSGUARD_H
