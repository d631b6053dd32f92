#include "infrastructure/loaders/veskdomaineventbus.h"

#include "infrastructure/loaders/veskdomainevent.h"

#include "core/orvlogmessage.h"

namespace vesk {

DomainEventBus::DomainEventBus() = default;

DomainEventBus::~DomainEventBus()
{
    qDeleteAll(m_queue);
    m_queue.clear();
}

DomainEventBus *DomainEventBus::instance()
{
    static DomainEventBus bus;
    return &bus;
}

void DomainEventBus::subscribe(int classId, IDomainEventSubscriber *subscriber)
{
    if (!subscriber)
        return;
    m_subscribers.insert(classId, subscriber);
    // A subscriber that comes back during a delivery is heard again by later events.
    m_removedDuringDelivery.remove(subscriber);
}

void DomainEventBus::unsubscribe(IDomainEventSubscriber *subscriber)
{
    for (auto it = m_subscribers.begin(); it != m_subscribers.end();) {
        if (it.value() == subscriber)
            it = m_subscribers.erase(it);
        else
            ++it;
    }
    if (m_deliveryDepth > 0)
        m_removedDuringDelivery.insert(subscriber);
}

void DomainEventBus::post(DomainEvent *event)
{
    if (!event) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "DomainEventBus: null event refused";
        return;
    }
    m_queue.append(event);
    if (m_delivering)
        return;
    m_delivering = true;
    while (!m_queue.isEmpty()) {
        DomainEvent *next = m_queue.takeFirst();
        deliverEvent(next);
        delete next;
    }
    m_delivering = false;
}

void DomainEventBus::deliverEvent(DomainEvent *event)
{
    if (!event)
        return;
    // Deliver over a copy so that handlers may change the registrations.
    const QList<IDomainEventSubscriber *> targets = m_subscribers.values(event->classId());
    if (targets.isEmpty())
        return;
    ++m_deliveryDepth;
    for (IDomainEventSubscriber *subscriber : targets) {
        if (m_removedDuringDelivery.contains(subscriber))
            continue;
        subscriber->handleDomainEvent(event);
    }
    if (--m_deliveryDepth == 0)
        m_removedDuringDelivery.clear();
}

int DomainEventBus::subscribersCount() const
{
    return int(m_subscribers.size());
}

} // namespace vesk
