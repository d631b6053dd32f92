#ifndef ZU_SUBSCRIPTIONOPERATIONS_H
#define ZU_SUBSCRIPTIONOPERATIONS_H

#include "app/core/subscriptionoperationfactory.h"

namespace Zu {

// The program's subscription operations for the service facade: a paid
// subscription, or the one an operator message offers.
class SubscriptionOperations : public SubscriptionOperationFactory
{
public:
    QObject *createServiceSubscription(const OrvDataStorageItem &service, const QString &source,
                                       bool noGenericConfirmation) override;
    QObject *createServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const OrvDataStorageItem &service) override;
    void run(QObject *operation) override;
};

} // namespace Zu

#endif // ZU_SUBSCRIPTIONOPERATIONS_H
