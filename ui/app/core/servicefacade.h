#ifndef SERVICEFACADE_H
#define SERVICEFACADE_H

#include <QtCore/QObject>

#include <memory>

namespace Orv {
class SDPMessage;
}

namespace Zu {

class ApplicationContext;
class ServiceFacadePrivate;

// Holds the one service subscription operation of the program: each new
// request deletes the previous operation, running or not. The caller
// connects to the returned operation and starts it.
class ServiceFacade : public QObject
{
    Q_OBJECT
public:
    // The context is the Qt parent.
    explicit ServiceFacade(ApplicationContext *context);
    ~ServiceFacade() override;

    // Bit 0 of flags skips the subscription's generic confirmation. Null
    // while no subscription operations can be made.
    QObject *recreateServiceSubscription(int serviceId, int flags);
    // The subscription to the service the message links to. Null when the
    // service is not offered or no subscription operations can be made;
    // the previous operation is gone either way.
    QObject *createUniqueServiceSubscriptionFrom(const Orv::SDPMessage &message);
    QObject *currentOperation() const;

private:
    Q_DISABLE_COPY(ServiceFacade)
    std::unique_ptr<ServiceFacadePrivate> d;
};

} // namespace Zu

#endif // SERVICEFACADE_H
