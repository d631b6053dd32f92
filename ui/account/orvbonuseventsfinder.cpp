#include "account/orvbonuseventsfinder.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpbonuses.h"

namespace {
const char BonusEventsTag[] = "BONUS_EVENTS_FINDER:";
}

namespace Orv {

ScheduledServiceEvent::ScheduledServiceEvent(const SdpService &service, const BonusEvent &event)
    : m_service(service)
    , m_event(event)
{
    m_time = calculateTimeOfEvent();
}

QDateTime ScheduledServiceEvent::calculateTimeOfEvent() const
{
    if (m_event.daysBeforeOff != -1)
        return m_service.activeEndTime().addDays(-m_event.daysBeforeOff);
    if (m_event.daysAfterOn == -1) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << BonusEventsTag << "Couldn't find event time for bonus event with id" << m_event.id;
        return QDateTime();
    }
    return m_service.activeStartTime().addDays(m_event.daysAfterOn);
}

BonusEventsFinder::BonusEventsFinder(OrvSdpServiceControl *services, SdpBonuses *bonuses)
    : m_services(services)
    , m_bonuses(bonuses)
{ }

QList<ScheduledServiceEvent> BonusEventsFinder::scheduledEvents() const
{
    QList<ScheduledServiceEvent> result;
    if (!m_services || !m_bonuses)
        return result;
    const QDateTime now = orv_currentDateTime();
    for (const OrvDataStorageItem &record : m_services->activeServices(QString(), false)) {
        const SdpService service(record);
        if (!service.isGoingToBeProlonged())
            continue;
        const BonusOption *option = m_bonuses->bonusOptionById(service.bonusId());
        if (!option) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << BonusEventsTag << "Can't' find bonus option with id" << service.bonusId();
            continue;
        }
        for (const BonusEvent &event : option->events) {
            const ScheduledServiceEvent scheduled(service, event);
            if (scheduled.time().isValid() && scheduled.time() >= now)
                result << scheduled;
        }
    }
    return result;
}

} // namespace Orv
