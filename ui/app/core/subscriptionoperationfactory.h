#ifndef SUBSCRIPTIONOPERATIONFACTORY_H
#define SUBSCRIPTIONOPERATIONFACTORY_H

#include <QtCore/QString>

class QObject;
class OrvDataStorageItem;

namespace Orv {
class SDPMessage;
}

namespace Zu {

// Makes the subscription operations of the operations subsystem. The
// subsystem installs its factory; without one no subscription is made.
class SubscriptionOperationFactory
{
public:
    virtual ~SubscriptionOperationFactory() = default;

    // A new operation without parent, not started; the caller owns it.
    virtual QObject *createServiceSubscription(const OrvDataStorageItem &service, const QString &source,
                                               bool noGenericConfirmation) = 0;
    // The subscription an operator message offers, for its service.
    virtual QObject *createServiceSubscriptionFromMessage(const Orv::SDPMessage &message, const OrvDataStorageItem &service) = 0;
    // Starts an operation this factory made.
    virtual void run(QObject *operation) = 0;

    // Not owned; null until the operations subsystem exists.
    static SubscriptionOperationFactory *instance();
    static void setInstance(SubscriptionOperationFactory *factory);
};

} // namespace Zu

#endif // SUBSCRIPTIONOPERATIONFACTORY_H
