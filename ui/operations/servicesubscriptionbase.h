#ifndef ZU_SERVICESUBSCRIPTIONBASE_H
#define ZU_SERVICESUBSCRIPTIONBASE_H

#include "operations/serviceoperationbase.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Zu {

// The decision flow of a subscription to one service: recommendations,
// required services, the permission, PIN and incompatibility checks, then
// the derived class's confirmation and request. GUI thread only.
class ServiceSubscriptionBase : public ServiceOperationBase
{
    Q_OBJECT
public:
    static const char SubscribeRequiredServiceNotificationId[];

    ServiceSubscriptionBase(const Orv::SdpService &service, const QString &serviceCardModule, QObject *parent = nullptr);
    ~ServiceSubscriptionBase() override;

    void run() override;

    // Kopecks (bonus points for a bonus subscription); -1: not offered.
    virtual int price() const = 0;
    virtual QString priceDurationText() const = 0;

public Q_SLOTS:
    // Sends the request inside the busy state and finishes with its answer.
    void subscribe();
    void onRecommendedServiceChosen(const Orv::SdpService &service);
    // Forwarded to the application controller by the required-services notice.
    void openTvPackagesList();

protected:
    virtual void askConfirmationToSubscribe() = 0;
    virtual bool executeSubscription() const = 0;

    void tryOfferSubscription();
    void recommendOtherServices();
    bool checkSubscriptionPermissions() const;
    void notifyNeedToSubscribeRequiredServices(const QList<Orv::SdpService> &services);
    QString textFromServiceAndAboutIncompatible() const;
    QString textAboutIncompatible(const QList<Orv::SdpService> &services) const;
    static QString namesWithEndPaymentDates(const QList<Orv::SdpService> &services);
};

} // namespace Zu

#endif // ZU_SERVICESUBSCRIPTIONBASE_H
