#include "account/sdpservicesubscriptionoptionsfinder.h"

#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"

namespace Sdp {

ServiceSubscriptionOptionsFinder::ServiceSubscriptionOptionsFinder(OrvSdpServiceControl *services, Orv::SdpBonuses *bonuses)
    : m_services(services)
    , m_bonuses(bonuses)
{ }

bool ServiceSubscriptionOptionsFinder::isBonusAvailable() const
{
    return m_bonuses && m_bonuses->isBonusProgramActive() && m_service.hasBonusPrice();
}

const Orv::BonusOption *ServiceSubscriptionOptionsFinder::bonusOption() const
{
    if (!isBonusAvailable())
        return nullptr;
    if (m_service.typeCode() == Orv::QuotaServiceType && m_services && m_services->hasActiveFileQuotaForBonuses())
        return nullptr;
    return m_bonuses->firstBonusOption(m_service.bonusPriceGroup());
}

QList<ServiceSubscriptionOption> ServiceSubscriptionOptionsFinder::options() const
{
    QList<ServiceSubscriptionOption> result{ServiceSubscriptionOption(m_service)};
    if (const Orv::BonusOption *option = bonusOption())
        result << ServiceSubscriptionOption(*option, m_service.duration());
    return result;
}

} // namespace Sdp
