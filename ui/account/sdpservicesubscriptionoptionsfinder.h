#ifndef SDPSERVICESUBSCRIPTIONOPTIONSFINDER_H
#define SDPSERVICESUBSCRIPTIONOPTIONSFINDER_H

#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpservicesubscriptionoption.h"

#include <QtCore/QList>

class OrvSdpServiceControl;

namespace Orv {
class BonusOption;
class SdpBonuses;
} // namespace Orv

namespace Sdp {

// The ways one service can be subscribed: for money always, and for bonus
// points when the bonus programme is active and the service has a bonus
// price. Neither the controller nor the bonus module is owned; the bonus
// module may be null.
class ServiceSubscriptionOptionsFinder
{
public:
    ServiceSubscriptionOptionsFinder(OrvSdpServiceControl *services, Orv::SdpBonuses *bonuses);

    void setService(const Orv::SdpService &service) { m_service = service; }
    bool isBonusAvailable() const;
    // An option of the bonus module, valid until its next reload; or null.
    const Orv::BonusOption *bonusOption() const;
    // The money option first.
    QList<ServiceSubscriptionOption> options() const;

private:
    Orv::SdpService m_service;
    OrvSdpServiceControl *m_services;
    Orv::SdpBonuses *m_bonuses;
};

} // namespace Sdp

#endif // SDPSERVICESUBSCRIPTIONOPTIONSFINDER_H
