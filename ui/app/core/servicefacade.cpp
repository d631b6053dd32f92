#include "app/core/servicefacade.h"

#include "app/core/applicationcontext.h"
#include "app/core/operationdisposal.h"
#include "app/core/subscriptionoperationfactory.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpmessage.h"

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
    disposeOperation(d->operation.release());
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

QObject *ServiceFacade::createUniqueServiceSubscriptionFrom(const Orv::SDPMessage &message)
{
    disposeOperation(d->operation.release());
    SubscriptionOperationFactory *factory = SubscriptionOperationFactory::instance();
    OrvSDP *sdp = d->context ? d->context->sdp() : OrvSDP::instance();
    OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr;
    if (!factory || !services) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "no subscription operations: message's subscription skipped";
        return nullptr;
    }
    const OrvDataStorageItem service = services->service(message.linkedObjectId());
    if (service.isEmpty())
        return nullptr;
    d->operation.reset(factory->createServiceSubscriptionFromMessage(message, service));
    return d->operation.get();
}

QObject *ServiceFacade::currentOperation() const
{
    return d->operation.get();
}

} // namespace Zu

#include "moc_servicefacade.cpp"
