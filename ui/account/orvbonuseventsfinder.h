#ifndef ORVBONUSEVENTSFINDER_H
#define ORVBONUSEVENTSFINDER_H

#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>

class OrvSdpServiceControl;

namespace Orv {

class SdpBonuses;

// A bonus event of a service with the moment it falls due, fixed when it
// is built; invalid when the event names neither day count.
class ScheduledServiceEvent
{
public:
    ScheduledServiceEvent(const SdpService &service, const BonusEvent &event);

    QDateTime time() const { return m_time; }
    SdpService service() const { return m_service; }
    BonusEvent bonusEvent() const { return m_event; }
    QDateTime calculateTimeOfEvent() const;

private:
    SdpService m_service;
    BonusEvent m_event;
    QDateTime m_time;
};

// The bonus events still to come for the account's active services that
// will be prolonged. Neither source is owned.
class BonusEventsFinder
{
public:
    BonusEventsFinder(OrvSdpServiceControl *services, SdpBonuses *bonuses);

    // Services in the controller's order, events in the option's order.
    QList<ScheduledServiceEvent> scheduledEvents() const;

private:
    OrvSdpServiceControl *m_services;
    SdpBonuses *m_bonuses;
};

} // namespace Orv

#endif // ORVBONUSEVENTSFINDER_H
