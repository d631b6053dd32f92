#include "operations/subscriptionoperations.h"

#include "operations/servicesubscription.h"
#include "operations/servicesubscriptionfrommessage.h"

namespace Zu {

QObject *SubscriptionOperations::createServiceSubscription(const OrvDataStorageItem &service, const QString &source,
                                                           bool noGenericConfirmation)
{
    auto *subscription = new ServiceSubscription(Orv::SdpService(service), source);
    subscription->setNoGenericConfirmation(noGenericConfirmation);
    return subscription;
}

QObject *SubscriptionOperations::createServiceSubscriptionFromMessage(const Orv::SDPMessage &message,
                                                                      const OrvDataStorageItem &service)
{
    return new ServiceSubscriptionFromMessage(message, Orv::SdpService(service));
}

void SubscriptionOperations::run(QObject *operation)
{
    if (auto *made = qobject_cast<OperationBase *>(operation))
        made->run();
}

} // namespace Zu
