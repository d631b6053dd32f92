#ifndef VESKDOMAINEVENTBUS_H
#define VESKDOMAINEVENTBUS_H

#include <QtCore/QList>
#include <QtCore/QMultiMap>
#include <QtCore/QSet>

namespace vesk {

class DomainEvent;
class IDomainEventSubscriber;

// The process-wide publish-and-subscribe channel for domain events. Posted
// events are delivered synchronously; events posted during a delivery wait
// in a queue and are delivered by the outermost post(). Subscribers may
// subscribe and unsubscribe from inside a handler: a subscriber removed
// during a delivery is not called again by it.
class DomainEventBus
{
public:
    DomainEventBus();
    ~DomainEventBus();

    static DomainEventBus *instance();

    void subscribe(int classId, IDomainEventSubscriber *subscriber);
    void unsubscribe(IDomainEventSubscriber *subscriber);
    // Takes ownership of the event; a null event is refused.
    void post(DomainEvent *event);
    // Tells every subscriber of the event's class id, latest registration
    // first; neither queues nor deletes.
    void deliverEvent(DomainEvent *event);
    int subscribersCount() const;

private:
    DomainEventBus(const DomainEventBus &) = delete;
    DomainEventBus &operator=(const DomainEventBus &) = delete;

    bool m_delivering = false;
    QMultiMap<int, IDomainEventSubscriber *> m_subscribers;
    QList<DomainEvent *> m_queue;
    // Subscribers removed while deliveries run; cleared when none runs.
    QSet<IDomainEventSubscriber *> m_removedDuringDelivery;
    int m_deliveryDepth = 0;
};

} // namespace vesk

#endif // VESKDOMAINEVENTBUS_H
