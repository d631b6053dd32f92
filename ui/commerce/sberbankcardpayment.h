#ifndef SBERBANKCARDPAYMENT_H
#define SBERBANKCARDPAYMENT_H

#include "commerce/sberbankbankcardinfo.h"
#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Sberbank {

class CardProcessingGateway;

// A payment's status: the bank's "payStatus", or one of the device's own.
// 1 and 3 are the bank's confirmed payments; other values are the bank's.
enum SBPaymentStatus : int {
    SBPaymentConfirmed = 1,
    SBPaymentConfirmedLater = 3,
    SBPaymentNoAnswer = -1000, // not answered yet
    SBPaymentFailed = -1001    // not sent, or the request or its answer failed
};

// The fields the device reads from the bank's answer.
struct CardPaymentAnswer
{
    static constexpr int Missing = -1000;

    int payStatus = Missing;
    int reqStatus = Missing;
    QString reqNote;

    bool hasPayStatus() const { return payStatus != Missing; }
    bool hasReqStatus() const { return reqStatus != Missing; }

    // The answer body (JSON, UTF-8; anything after a zero byte is ignored)
    // read into *answer; false when it holds no JSON object. A field that
    // is not an integer (or for "reqNote" not a text) counts as missing.
    static bool fromBody(const QByteArray &body, CardPaymentAnswer *answer);
};

// One payment by card at the bank: the card, the order and the amount go
// out once with requestToProcessing(); the answer sets the status. Every
// request ends with statusChanged(), whatever became of it.
class CardPayment : public QObject
{
    Q_OBJECT
public:
    explicit CardPayment(CardProcessingGateway *gateway, QObject *parent = nullptr);
    ~CardPayment() override;

    BankCardInfo card() const { return m_card; }
    void setCard(const BankCardInfo &card);
    int amount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }
    QString orderId() const { return m_orderId; }
    void setOrderId(const QString &orderId) { m_orderId = orderId; }

    int status() const { return m_status; }
    bool isConfirmed() const;
    int reqStatus() const { return m_answer.reqStatus; }
    QString reqNote() const { return m_answer.reqNote; }
    Orv::AsyncTaskResult *asyncTaskResult() { return &m_result; }

    void setStatus(int status);
    // The bank's "payStatus" when the answer has one, otherwise -1001.
    void setAnswer(const CardPaymentAnswer &answer);
    // Asks the gateway to send this payment.
    void requestToProcessing();
    // Wipes the card; the gateway calls it once the request is out (or was
    // refused), and cardReleased() tells whoever held the card for it.
    void releaseCard();

Q_SIGNALS:
    void statusChanged();
    void cardReleased();

private:
    QPointer<CardProcessingGateway> m_gateway;
    BankCardInfo m_card;
    QString m_orderId;
    int m_amount = 0;
    int m_status = SBPaymentNoAnswer;
    CardPaymentAnswer m_answer;
    Orv::AsyncTaskResult m_result;
};

} // namespace Sberbank

#endif // SBERBANKCARDPAYMENT_H
