#ifndef ZU_SERVICESUBSCRIPTION_H
#define ZU_SERVICESUBSCRIPTION_H

#include "operations/servicesubscriptionbase.h"

namespace Zu {

class ApplicationContext;

// A subscription paid with money: from the financial account, or without
// one by bank card (the card entered for this payment) or through the
// earlier video account's offer. GUI thread only.
class ServiceSubscription : public ServiceSubscriptionBase
{
    Q_OBJECT
public:
    static const char OfferSubscribeByCardNotificationId[];

    ServiceSubscription(const Orv::SdpService &service, const QString &serviceCardModule, QObject *parent = nullptr);
    ~ServiceSubscription() override;

    // Skips the generic "add the package?" question when the service gives
    // no text of its own.
    void setNoGenericConfirmation(bool noConfirmation) { m_noGenericConfirmation = noConfirmation; }
    QString textForConfirmation() const;

    int price() const override;
    QString priceDurationText() const override;

protected:
    void askConfirmationToSubscribe() override;
    bool executeSubscription() const override;
    bool offerPaymentOptionsWhenNoFinancialAccount();

private Q_SLOTS:
    void checkPaymentOptionsAndSubscribeIfWeCan();
    void notifyIfServiceRequiresAutopaymentsAndProceedToSubscribe();
    void offerSubscribeByCardWithAutoPayment();
    void registerCardOrSubscribeByCard();
    void subscribeByCard();

private:
    ApplicationContext *m_context;
    bool m_noGenericConfirmation = false;
};

} // namespace Zu

#endif // ZU_SERVICESUBSCRIPTION_H
