#ifndef ZU_BONUSSERVICESUBSCRIPTION_H
#define ZU_BONUSSERVICESUBSCRIPTION_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/servicesubscriptionbase.h"
#include "platform/typed/orvbonusoption.h"

#include <QtCore/QString>

#include <memory>

namespace Zu {

// A subscription paid with bonus points through one of the service's bonus
// options. Its confirmation is on screen while the text describing the
// bonus subscription loads; the text replaces the waiting one when it
// comes. GUI thread only.
class BonusServiceSubscription : public ServiceSubscriptionBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    static const char BonusSubscriptionNotificationId[];
    static const char ServiceNamePlaceholder[];
    static const char ServiceBonusPricePlaceholder[];

    BonusServiceSubscription(const Orv::SdpService &service, const Orv::BonusOption &option,
                             const QString &serviceCardModule, QObject *parent = nullptr);
    ~BonusServiceSubscription() override;

    int price() const override;
    QString priceDurationText() const override;
    void onReady(Orv::AsyncTaskResult *result) override;

    // Each placeholder filled in one pass, case-sensitively.
    static QString fillPlaceholders(const QString &text, const QString &serviceName, int bonusPrice);

protected:
    void askConfirmationToSubscribe() override;
    bool executeSubscription() const override;

private Q_SLOTS:
    void askToConfirmBonusSubscription();

private:
    void loadTextAboutBonusSubscription();
    void setNotificationText(const QString &text);

    Orv::BonusOption m_option;
    QString m_textAboutSubscription;
    std::shared_ptr<QString> m_pendingText;
};

} // namespace Zu

#endif // ZU_BONUSSERVICESUBSCRIPTION_H
