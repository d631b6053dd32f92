#include "platform/typed/sdpservicesubscriptionoption.h"

#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpservice.h"

namespace Sdp {

ServiceSubscriptionOption::ServiceSubscriptionOption(const Orv::SdpService &service)
    : m_kind(Money)
    , m_price(service.price())
    , m_duration(service.duration())
    , m_oneTime(service.isOneTime())
{ }

ServiceSubscriptionOption::ServiceSubscriptionOption(const Orv::BonusOption &option, int duration)
    : m_kind(Bonus)
    , m_bonusOptionId(option.bonusId)
    , m_price(option.price)
    , m_duration(duration)
{ }

} // namespace Sdp
