#include "app/core/servicefacade.h"

#include "app/core/applicationcontext.h"
#include "app/core/subscriptionoperationfactory.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"

namespace Zu {

class ServiceFacadePrivate
{
public:
    ApplicationContext *context = nullptr;
    std::unique_ptr<QObject> operation;
};

ServiceFacade::ServiceFacade(ApplicationContext *context) : QObject(context), d(new ServiceFacadePrivate)
{
    d->context = context;
}

ServiceFacade::~ServiceFacade() = default;

QObject *ServiceFacade::recreateServiceSubscription(int serviceId, int flags)
{
    d->operation.reset();
    SubscriptionOperationFactory *factory = SubscriptionOperationFactory::instance();
    OrvSDP *sdp = d->context ? d->context->sdp() : OrvSDP::instance();
    OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr;
    if (!factory || !services)
        return nullptr;
    // Built from whatever record the lookup gives.
    d->operation.reset(
        factory->createServiceSubscription(services->service(serviceId), QStringLiteral("ServiceCard"), (flags & 1) != 0));
    return d->operation.get();
}

QObject *ServiceFacade::currentOperation() const
{
    return d->operation.get();
}

} // namespace Zu
