#ifndef ZU_SERVICEUNSUBSCRIPTION_H
#define ZU_SERVICEUNSUBSCRIPTION_H

#include "operations/serviceoperationbase.h"

namespace Zu {

// Ends the account's subscription to one service: refused while other
// active services need it or when it came with a parent package, then the
// permission checks, a confirmation by how it is paid, the request, and
// possibly recommendations afterwards. GUI thread only.
class ServiceUnsubscription : public ServiceOperationBase
{
    Q_OBJECT
public:
    static const char UnsubscribeRequiredServiceNotificationId[];
    static const char OfferUnsubscribeParentNotificationId[];

    ServiceUnsubscription(const Orv::SdpService &service, const QString &serviceCardModule, QObject *parent = nullptr);
    ~ServiceUnsubscription() override;

    void run() override;

private Q_SLOTS:
    void unsubscribe();
    void onRecommendedServiceChosen(const Orv::SdpService &service);

private:
    void notifyRequiredServices(const QList<Orv::SdpService> &services);
    void notifyCantUnsubscribeDependant();
    bool checkUnsubscriptionPermissions() const;
    void askConfirmationToUnsubscribe();
    void recommendOtherServices();
};

} // namespace Zu

#endif // ZU_SERVICEUNSUBSCRIPTION_H
