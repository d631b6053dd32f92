#include "operations/bonuseventsource.h"

#include "platform/typed/orvsdpbonuses.h"

namespace Zu {

BonusEventSource::~BonusEventSource() = default;

FinderBonusEventSource::FinderBonusEventSource(OrvSdpServiceControl *services, Orv::SdpBonuses *bonuses)
    : m_services(services)
    , m_bonuses(bonuses)
{ }

bool FinderBonusEventSource::hasBonusOptions() const
{
    return m_bonuses && m_bonuses->hasBonusOptions();
}

QList<Orv::ScheduledServiceEvent> FinderBonusEventSource::scheduledEvents() const
{
    if (!m_services || !m_bonuses)
        return {};
    return Orv::BonusEventsFinder(m_services, m_bonuses).scheduledEvents();
}

} // namespace Zu
