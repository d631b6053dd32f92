#include "models/sdpservicepresentation.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"

namespace Orv {

namespace {
OrvSdpServiceControl *clientController()
{
    OrvSDP *client = OrvSDP::instance();
    return client ? client->serviceController() : nullptr;
}
} // namespace

SdpServicePresentation::SdpServicePresentation() : m_controller(clientController())
{ }

SdpServicePresentation::SdpServicePresentation(const SdpService &service) : m_service(service), m_controller(clientController())
{ }

void SdpServicePresentation::setService(const SdpService &service)
{
    m_service = service;
}

void SdpServicePresentation::setService(const OrvDataStorageItem &item)
{
    m_service = SdpService(item);
}

void SdpServicePresentation::setServiceController(OrvSdpServiceControl *controller)
{
    m_controller = controller;
}

QString SdpServicePresentation::name() const
{
    if (!m_controller)
        return m_service.name();
    const QString displayable = m_controller->displayableName(m_service.item());
    const OrvId id(qint64(m_service.id()));
    if (m_controller->hasActiveDiscount(id)) {
        const SdpService discount(m_controller->activeDiscountForService(m_service.id()));
        if (discount.useNameAndDescriptionOverrideForDiscounted() && !discount.overridenNameForDiscounted().isEmpty())
            return discount.overridenNameForDiscounted();
        return tr("%1 (DISCOUNT)").arg(displayable);
    }
    if (m_controller->hasActivePromotion(id))
        return tr("%1 (PROMOTION)").arg(displayable);
    return displayable;
}

QString SdpServicePresentation::description() const
{
    if (!m_controller)
        return QString();
    const SdpService discount(m_controller->activeDiscountForService(m_service.id()));
    if (discount.useNameAndDescriptionOverrideForDiscounted() && !discount.overridenDescriptionForDiscounted().isEmpty())
        return discount.overridenDescriptionForDiscounted();
    return m_controller->displayableDescription(m_service.item());
}

QString SdpServicePresentation::activeEndDate() const
{
    if (!m_controller)
        return QString();
    return m_controller->activeEndTime(OrvId(qint64(m_service.id()))).toString(QStringLiteral("dd.MM.yyyy"));
}

QString SdpServicePresentation::names(const QList<SdpService> &services)
{
    QStringList quoted;
    for (const SdpService &service : services)
        quoted << QLatin1Char('"') + SdpServicePresentation(service).name() + QLatin1Char('"');
    return quoted.join(QStringLiteral(" ,"));
}

} // namespace Orv
