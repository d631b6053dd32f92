#ifndef CARDSERVICEDOUBLE_H
#define CARDSERVICEDOUBLE_H

// The card payment service as the card screens see it: payments made on a
// real card-processing gateway (the bank on loopback TLS in the tests), the
// card held only for the payment at hand. Installs itself while it lives.

#include "app/core/cardpaymentaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/sberbankcardpayment.h"
#include "commerce/sberbankcardprocessinggateway.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

class CardServiceDouble : public Zu::CardPaymentAccess
{
public:
    Sberbank::CardProcessingGateway *gateway = nullptr;
    // False: no payment can be made (no gateway can take it).
    bool available = true;
    Sberbank::BankCardInfo held;
    QList<QPointer<Sberbank::CardPayment>> payments;
    QList<int> amounts;
    QStringList orderIds;

    CardServiceDouble() { setInstance(this); }
    ~CardServiceDouble() override
    {
        held.wipe();
        if (instance() == this)
            setInstance(nullptr);
    }

    bool hasRegisteredCard() const override { return held.isValid(); }
    Sberbank::BankCardInfo loadCardInfo() const override { return held; }
    void saveCardInfo(const Sberbank::BankCardInfo &card) override { held = card; }
    void clearCardInfo() override { held.wipe(); }
    Sberbank::CardPayment *createPayment(int amount, const Sberbank::BankCardInfo &card, const QString &orderId) override
    {
        if (!available)
            return nullptr;
        auto *payment = new Sberbank::CardPayment(gateway);
        payment->setCard(card);
        payment->setAmount(amount);
        payment->setOrderId(orderId);
        payments << payment;
        amounts << amount;
        orderIds << orderId;
        return payment;
    }
    bool canPayForSubscriptionByCard() const override { return true; }
    bool shouldPayByCardFor(const Orv::PurchaseOption &) const override { return false; }
};

#endif // CARDSERVICEDOUBLE_H
