#ifndef ZU_SERVICEPAYMENTBYCARD_H
#define ZU_SERVICEPAYMENTBYCARD_H

#include "commerce/sberbankbankcardinfo.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <memory>

namespace Sberbank {
class CardPayment;
}

namespace Zu {

class ApplicationContext;
class BankStatusGuard;

// Pays for one service with the card entered for this payment, then
// subscribes the account with the order: the payment system opens the
// order, the bank charges the card, the service controller subscribes. A
// bank that never answers ends the wait after the guard's time-out as not
// confirmed. Not silent, it waits in the busy state and reports failures;
// silent, it shows nothing.
//
// run() takes the held card over: from then on only this payment has it,
// and it is wiped on every end (sent, failed, refused, deleted). A silent
// payment has had no card entered for it, so it orders nothing and ends
// unsubscribed. A subscription the platform refuses after the bank charged
// the card is tried again as often as a content purchase's registration;
// when all fail the user gets a notice with the order id. GUI thread only.
class ServicePaymentByCard : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    ServicePaymentByCard(const Orv::SdpService &service, ApplicationContext *context, QObject *parent = nullptr);
    ~ServicePaymentByCard() override;

    void setSilent(bool silent) { m_silent = silent; }
    // Milliseconds the bank may take to answer; 120 s unless set.
    void setBankStatusTimeout(int msecs);
    QString orderId() const { return m_orderId; }

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;

Q_SIGNALS:
    // True once the account is subscribed after a confirmed payment.
    void finished(bool subscribed);

protected:
    Sberbank::CardPayment *createPayment();

private Q_SLOTS:
    void onCardPaymentStatusChanged();

private:
    void subscribePaidOrder();
    void leaveBusyState();
    void finish(bool subscribed);

    Sberbank::BankCardInfo m_card;
    QTimer m_retryTimer;
    int m_subscriptionAttempts = 0;
    bool m_silent = false;
    bool m_busy = false;
    bool m_finished = false;
    QString m_orderId;
    Orv::SdpService m_service;
    std::shared_ptr<QString> m_pendingOrderId;
    QPointer<Sberbank::CardPayment> m_cardPayment;
    ApplicationContext *m_context;
    BankStatusGuard *m_guard;
};

} // namespace Zu

#endif // ZU_SERVICEPAYMENTBYCARD_H
