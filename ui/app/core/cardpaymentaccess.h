#ifndef ZU_CARDPAYMENTACCESS_H
#define ZU_CARDPAYMENTACCESS_H

#include <QtCore/QString>

namespace Sberbank {
class BankCardInfo;
class CardPayment;
} // namespace Sberbank

namespace Orv {
class PurchaseOption;
}

namespace Zu {

// What the operations ask of the bank-card payment service. Cards are never
// stored: a card is held only for the payment it was entered for, so "a
// registered card" means one held now. The composition root installs the
// service; without one no payment by card is offered.
class CardPaymentAccess
{
public:
    virtual ~CardPaymentAccess() = default;

    // A valid card is held now for the payment at hand.
    virtual bool hasRegisteredCard() const = 0;
    // The held card; an invalid one when none is held.
    virtual Sberbank::BankCardInfo loadCardInfo() const = 0;
    // Holds the card for the payment at hand only.
    virtual void saveCardInfo(const Sberbank::BankCardInfo &card) = 0;
    virtual void clearCardInfo() = 0;
    // A new payment without parent for the amount in kopecks, the card and
    // the order id, not yet sent; the caller takes it over. Null when no
    // gateway can take it.
    virtual Sberbank::CardPayment *createPayment(int amount, const Sberbank::BankCardInfo &card, const QString &orderId) = 0;
    // The configured permission to pay subscriptions by card.
    virtual bool canPayForSubscriptionByCard() const = 0;
    // Whether content bought by the option is to be paid by card: only for
    // an account without a financial account, with content payment by card
    // enabled, and a price-list option of a movie or season that is not free.
    virtual bool shouldPayByCardFor(const Orv::PurchaseOption &option) const = 0;
    // Asks the platform again which payments by card it allows; the
    // answers come later. One that asks nobody keeps the answers it has.
    virtual void checkAvailability() { }

    // Not owned; null until installed.
    static CardPaymentAccess *instance();
    static void setInstance(CardPaymentAccess *access);
};

} // namespace Zu

#endif // ZU_CARDPAYMENTACCESS_H
