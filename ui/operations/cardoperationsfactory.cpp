#include "operations/cardoperationsfactory.h"

#include "app/core/cardpaymentaccess.h"
#include "commerce/orvsdpservicecontroller.h"
#include "operations/autopaymentactivation.h"
#include "operations/autopaymentsoffer.h"
#include "operations/carddeletion.h"
#include "operations/cardregistration.h"
#include "operations/expiredservicesresubscription.h"
#include "operations/servicewithchangedpriceresubscription.h"
#include "platform/client/orvsdp.h"

namespace Zu {
namespace CardPayments {

OperationsFactory::OperationsFactory(OrvSDP *sdp, CardPaymentAccess *cards) : m_sdp(sdp), m_cards(cards)
{ }

CardPaymentAccess *OperationsFactory::cards() const
{
    return m_cards ? m_cards : CardPaymentAccess::instance();
}

OrvSDPServiceController *OperationsFactory::serviceController() const
{
    return m_sdp ? qobject_cast<OrvSDPServiceController *>(m_sdp->serviceController()) : nullptr;
}

CardRegistration *OperationsFactory::createCardRegistration() const
{
    return new CardRegistration(m_cards);
}

CardDeletion *OperationsFactory::createCardDeletion() const
{
    return new CardDeletion(m_sdp ? m_sdp->gateway() : nullptr, m_cards, serviceController());
}

AutoPaymentActivation *OperationsFactory::createAutoPaymentActivation(const Orv::SdpService &service) const
{
    return new AutoPaymentActivation(service, m_sdp, m_cards);
}

ServiceWithChangedPriceResubscription *
OperationsFactory::createServiceWithChangedPriceResubscription(const Orv::SdpService &service) const
{
    return new ServiceWithChangedPriceResubscription(service, m_sdp);
}

AutoPaymentsOffer *OperationsFactory::createAutoPaymentsOfferIfNeeded() const
{
    OrvSDPServiceController *controller = serviceController();
    const QList<Orv::SdpService> services = controller ? controller->servicesOfferedForAutoPayments() : QList<Orv::SdpService>();
    return services.isEmpty() ? nullptr : new AutoPaymentsOffer(services, m_sdp);
}

ExpiredServicesResubscription *OperationsFactory::createExpiredServicesResubscriptionIfNeeded()
{
    CardPaymentAccess *service = cards();
    if (!service || !service->hasRegisteredCard())
        return nullptr;
    OrvSDPServiceController *controller = serviceController();
    const QList<Orv::SdpService> services =
        controller ? controller->servicesWhichRequireResubscription() : QList<Orv::SdpService>();
    return services.isEmpty() ? nullptr : new ExpiredServicesResubscription(services, this, m_cards, controller);
}

} // namespace CardPayments
} // namespace Zu
