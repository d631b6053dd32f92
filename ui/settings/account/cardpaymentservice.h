#ifndef ZU_CARDPAYMENTSERVICE_H
#define ZU_CARDPAYMENTSERVICE_H

#include "app/core/cardpaymentaccess.h"
#include "commerce/sberbankbankcardinfo.h"
#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QString>

#include <memory>

class OrvRegistry;
class OrvSDP;
class QNetworkProxy;
class QSslConfiguration;

namespace Sberbank {
class CardPayment;
class CardPersistenter;
class CardProcessingGateway;
} // namespace Sberbank

namespace Zu {

template<typename Target> class DetachableRequest;

// Whether bank-card payments are possible for this account, the payment
// rules the purchase and subscription flows ask, the card entered for the
// payment at hand, and the payments on the bank's card processing.
//
// The platform is asked once per checkAvailability() whether content and
// subscriptions may be paid by card; until it has said yes no payment by
// card is offered. Nobody is told of new answers: users read them when
// they need them.
//
// No card is ever stored: the card keeper holds it in memory for the
// payment it was entered for, and a card record that an earlier release
// left in the "sberbank" key chain is removed, unread, when the service is
// made. GUI thread only; one instance for the life of the program.
class CardPaymentService : public CardPaymentAccess, public Orv::AsyncTaskResult::Listener
{
public:
    // The key chain and the key an earlier release kept the card under.
    static const char LegacyKeyChainName[];
    static const char LegacyCardsKey[];
    // The task ids of the two availability requests.
    enum CheckId {
        ContentCheck = 0,
        SubscriptionCheck = 1
    };

    // The client is not owned and may be null (nothing is then asked).
    // The legacy card record is removed from the program's registry.
    explicit CardPaymentService(OrvSDP *sdp);
    // The same with the registry and the folder of its key files given;
    // a null registry removes nothing.
    CardPaymentService(OrvSDP *sdp, OrvRegistry *registry, const QString &keyFolder);
    ~CardPaymentService() override;

    void checkAvailability() override;
    void onReady(Orv::AsyncTaskResult *result) override;

    bool canPayForSubscriptionByCard() const override;
    // An account with a financial account whose content payments by card
    // are available.
    bool replenishAccountByArbCardAvailable() const;
    // An account without a financial account whose content payments by
    // card are available.
    bool shouldPayForContentByCard() const;
    bool shouldPayByCardFor(const Orv::PurchaseOption &option) const override;

    bool hasRegisteredCard() const override;
    Sberbank::BankCardInfo loadCardInfo() const override;
    void saveCardInfo(const Sberbank::BankCardInfo &card) override;
    void clearCardInfo() override;
    // Amount in kopecks as the callers give it; the caller owns the
    // payment, connects to it and starts it.
    Sberbank::CardPayment *createPayment(int amount, const Sberbank::BankCardInfo &card, const QString &orderId) override;

    // Passed to the gateway unchanged (which verifies the bank's identity
    // with TLS 1.2 or later whatever it is given).
    void setProxy(const QNetworkProxy &proxy);
    void setSslConfig(const QSslConfiguration &configuration);
    Sberbank::CardProcessingGateway *gateway() const;

    // Removes the card record of the legacy key chain without reading it;
    // a chain that does not exist is left alone (nothing is written).
    static void removeLegacyCardRecord(OrvRegistry *registry, const QString &keyFolder);

private:
    CardPaymentService(const CardPaymentService &) = delete;
    CardPaymentService &operator=(const CardPaymentService &) = delete;
    void ask(Orv::AsyncTaskResult *task, int id, DetachableRequest<int> **pending);
    bool hasFinancialAccount() const;

    OrvSDP *m_sdp;
    std::unique_ptr<Sberbank::CardPersistenter> m_cards;
    std::unique_ptr<Sberbank::CardProcessingGateway> m_gateway;
    bool m_contentPaymentsByCard = false;
    bool m_subscriptionPaymentsByCard = false;
    // The requests still waiting; detached when the service goes first.
    DetachableRequest<int> *m_contentCheck = nullptr;
    DetachableRequest<int> *m_subscriptionCheck = nullptr;
};

} // namespace Zu

#endif // ZU_CARDPAYMENTSERVICE_H
