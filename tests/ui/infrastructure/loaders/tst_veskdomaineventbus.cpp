// The domain event bus: order, re-entrant posts, unsubscribing in delivery.
#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "infrastructure/loaders/veskdomaineventposter.h"

#include <QTest>

#include <functional>

namespace {

int g_liveEvents = 0;

class CountedEvent : public vesk::DomainEvent
{
public:
    CountedEvent(int classId, int type) : vesk::DomainEvent(classId, type) { ++g_liveEvents; }
    ~CountedEvent() override { --g_liveEvents; }
};

class Subscriber : public vesk::IDomainEventSubscriber
{
public:
    Subscriber(const QString &name, QStringList *log) : m_name(name), m_log(log) { }
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        m_log->append(QStringLiteral("%1:%2").arg(m_name).arg(event->type()));
        if (onEvent)
            onEvent(event);
    }
    std::function<void(vesk::DomainEvent *)> onEvent;

private:
    QString m_name;
    QStringList *m_log;
};

} // namespace

class tst_VeskDomainEventBus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { g_liveEvents = 0; }
    void latestSubscriberFirst();
    void postsDuringDeliveryWait();
    void unsubscribeRemovesAllRegistrations();
    void unsubscribeDuringDelivery();
    void poster();
};

void tst_VeskDomainEventBus::latestSubscriberFirst()
{
    vesk::DomainEventBus bus;
    QStringList log;
    Subscriber a(QStringLiteral("A"), &log);
    Subscriber b(QStringLiteral("B"), &log);
    bus.subscribe(5, &a);
    bus.subscribe(5, &b);
    bus.subscribe(6, &a);
    bus.subscribe(6, &a);
    bus.post(new CountedEvent(5, 1));
    bus.post(new CountedEvent(4, 2));
    bus.post(new CountedEvent(6, 3));
    QCOMPARE(log, (QStringList{"B:1", "A:1", "A:3", "A:3"}));
    QCOMPARE(g_liveEvents, 0);
    QCOMPARE(vesk::DomainEvent(9).type(), -1);
}

void tst_VeskDomainEventBus::postsDuringDeliveryWait()
{
    vesk::DomainEventBus bus;
    QStringList log;
    Subscriber a(QStringLiteral("A"), &log);
    Subscriber b(QStringLiteral("B"), &log);
    a.onEvent = [&bus](vesk::DomainEvent *event) {
        if (event->type() == 1) {
            bus.post(new CountedEvent(5, 2));
            bus.post(new CountedEvent(5, 3));
            bus.post(new CountedEvent(5, 4));
        }
    };
    bus.subscribe(5, &a);
    bus.subscribe(5, &b);
    bus.post(new CountedEvent(5, 1));
    QCOMPARE(log, (QStringList{"B:1", "A:1", "B:2", "A:2", "B:3", "A:3", "B:4", "A:4"}));
    QCOMPARE(g_liveEvents, 0);
}

void tst_VeskDomainEventBus::unsubscribeRemovesAllRegistrations()
{
    vesk::DomainEventBus bus;
    QStringList log;
    Subscriber a(QStringLiteral("A"), &log);
    Subscriber b(QStringLiteral("B"), &log);
    bus.subscribe(3, &a);
    bus.subscribe(5, &a);
    bus.subscribe(5, &b);
    QCOMPARE(bus.subscribersCount(), 3);
    bus.unsubscribe(&a);
    QCOMPARE(bus.subscribersCount(), 1);
}

void tst_VeskDomainEventBus::unsubscribeDuringDelivery()
{
    vesk::DomainEventBus bus;
    QStringList log;
    Subscriber *victim = new Subscriber(QStringLiteral("V"), &log);
    Subscriber killer(QStringLiteral("K"), &log);
    Subscriber self(QStringLiteral("S"), &log);
    bus.subscribe(5, victim);
    bus.subscribe(5, &self);
    bus.subscribe(5, &killer);
    // The killer runs first and destroys a subscriber that would run later;
    // the self subscriber leaves while it is being told.
    killer.onEvent = [&bus, &victim](vesk::DomainEvent *) {
        bus.unsubscribe(victim);
        delete victim;
        victim = nullptr;
    };
    self.onEvent = [&bus, &self](vesk::DomainEvent *) { bus.unsubscribe(&self); };
    bus.post(new CountedEvent(5, 1));
    bus.post(new CountedEvent(5, 2));
    QCOMPARE(log, (QStringList{"K:1", "S:1", "K:2"}));
    QCOMPARE(bus.subscribersCount(), 1);
}

void tst_VeskDomainEventBus::poster()
{
    {
        vesk::DomainEventPoster unposted(new CountedEvent(5, 1));
        QCOMPARE(g_liveEvents, 1);
    }
    QCOMPARE(g_liveEvents, 0);
    QStringList log;
    Subscriber a(QStringLiteral("A"), &log);
    vesk::DomainEventBus::instance()->subscribe(77, &a);
    {
        vesk::DomainEventPoster poster(new CountedEvent(77, 8));
        poster.run();
        QCOMPARE(g_liveEvents, 0); // delivered and deleted by the bus
    }
    QCOMPARE(g_liveEvents, 0);
    vesk::DomainEventBus::instance()->unsubscribe(&a);
    QCOMPARE(log, QStringList{"A:8"});
}

QTEST_GUILESS_MAIN(tst_VeskDomainEventBus)
#include "tst_veskdomaineventbus.moc"
