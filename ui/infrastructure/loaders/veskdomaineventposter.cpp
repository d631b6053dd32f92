#include "infrastructure/loaders/veskdomaineventposter.h"

#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/loaders/veskdomaineventbus.h"

namespace vesk {

DomainEventPoster::DomainEventPoster(DomainEvent *event) : m_event(event)
{ }

DomainEventPoster::~DomainEventPoster()
{
    delete m_event;
}

void DomainEventPoster::run()
{
    DomainEvent *event = m_event;
    m_event = nullptr;
    if (event)
        DomainEventBus::instance()->post(event);
}

} // namespace vesk
