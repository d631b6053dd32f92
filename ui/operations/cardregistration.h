#ifndef ZU_CARDPAYMENTS_CARDREGISTRATION_H
#define ZU_CARDPAYMENTS_CARDREGISTRATION_H

#include "commerce/sberbankbankcardinfo.h"
#include "operations/operationbase.h"

namespace Zu {

class CardPaymentAccess;

namespace CardPayments {

// Collects a bank card for the payment at hand: the user accepts the
// payment offer document and enters the card, which the card service holds
// for that payment only (no card is ever stored). Without a payment at hand
// (the account screens, an auto-payments offer) it only tells the user that
// a card is entered with each payment, and collects nothing.
class CardRegistration : public OperationBase
{
    Q_OBJECT
public:
    // A null service is asked for at use (CardPaymentAccess::instance()).
    explicit CardRegistration(CardPaymentAccess *cards, QObject *parent = nullptr);

    // Set by the paying operation that waits for success().
    void setPaymentAtHand(bool atHand) { m_paymentAtHand = atHand; }
    bool paymentAtHand() const { return m_paymentAtHand; }

    void run() override;

    static const char OfferRegistrationNotificationId[];
    static const char CardPerPaymentNotificationId[];

private Q_SLOTS:
    void offerRegistration();
    void showOffer();
    void onOfferResult(bool accepted);
    void onCardInfoEntered(Sberbank::BankCardInfo card);

private:
    void notifyCardPerPayment();
    CardPaymentAccess *cards() const;

    CardPaymentAccess *m_cards;
    bool m_paymentAtHand = false;
};

} // namespace CardPayments
} // namespace Zu

#endif // ZU_CARDPAYMENTS_CARDREGISTRATION_H
