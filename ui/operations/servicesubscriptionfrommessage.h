#ifndef ZU_SERVICESUBSCRIPTIONFROMMESSAGE_H
#define ZU_SERVICESUBSCRIPTIONFROMMESSAGE_H

#include "operations/operationbase.h"
#include "platform/typed/sdpmessage.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>

namespace Zu {

class ServiceOperationBase;
class ServiceSubscription;

// The subscription an operator message offers: its confirmation (with the
// offer document when the service has one), then a paid subscription that
// asks no second question. GUI thread only.
class ServiceSubscriptionFromMessage : public OperationBase
{
    Q_OBJECT
public:
    static const char ConfirmNotificationId[];

    ServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const Orv::SdpService &service, QObject *parent = nullptr);
    ~ServiceSubscriptionFromMessage() override;

    void run() override;

private Q_SLOTS:
    void onSubscriptionFinished(Zu::ServiceOperationBase *operation);
    void subscribe();
    void subscribeIfAccepted(bool accepted);
    void showOffer();

private:
    Orv::SDPMessage m_message;
    Orv::SdpService m_service;
    QPointer<ServiceSubscription> m_subscription;
};

} // namespace Zu

#endif // ZU_SERVICESUBSCRIPTIONFROMMESSAGE_H
