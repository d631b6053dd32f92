#ifndef ZU_COMMON_DOMAIN_DOMAINEVENT_H
#define ZU_COMMON_DOMAIN_DOMAINEVENT_H

#include "infrastructure/loaders/veskdomainevent.h"

namespace Zu {
namespace Common {
namespace Domain {

// The base of the screens' own domain events.
class DomainEvent : public vesk::DomainEvent
{
public:
    using vesk::DomainEvent::DomainEvent;
    ~DomainEvent() override = default;
};

} // namespace Domain
} // namespace Common
} // namespace Zu

#endif // ZU_COMMON_DOMAIN_DOMAINEVENT_H
