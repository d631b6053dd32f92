#ifndef ZU_BONUSEVENTSOURCE_H
#define ZU_BONUSEVENTSOURCE_H

#include "account/orvbonuseventsfinder.h"

#include <QtCore/QList>

class OrvSdpServiceControl;

namespace Orv {
class SdpBonuses;
}

namespace Zu {

// Where the bonus-event notices learn which events are still to come: the
// bonus events of the account's active, prolonged services taken under a
// bonus option, each with its moment.
class BonusEventSource
{
public:
    virtual ~BonusEventSource();
    virtual bool hasBonusOptions() const = 0;
    virtual QList<Orv::ScheduledServiceEvent> scheduledEvents() const = 0;
};

// The account's own: the bonus events finder over the service controller
// and the bonus data, neither owned.
class FinderBonusEventSource : public BonusEventSource
{
public:
    FinderBonusEventSource(OrvSdpServiceControl *services, Orv::SdpBonuses *bonuses);
    bool hasBonusOptions() const override;
    QList<Orv::ScheduledServiceEvent> scheduledEvents() const override;

private:
    OrvSdpServiceControl *m_services;
    Orv::SdpBonuses *m_bonuses;
};

} // namespace Zu

#endif // ZU_BONUSEVENTSOURCE_H
