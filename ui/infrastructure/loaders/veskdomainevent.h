#ifndef VESKDOMAINEVENT_H
#define VESKDOMAINEVENT_H

namespace vesk {

// The base of every domain event: a class id chooses the subscribers, the
// type says what happened within the class (-1 when not given).
class DomainEvent
{
public:
    explicit DomainEvent(int classId) : m_classId(classId), m_type(-1) { }
    DomainEvent(int classId, int type) : m_classId(classId), m_type(type) { }
    virtual ~DomainEvent() = default;

    int classId() const { return m_classId; }
    int type() const { return m_type; }

private:
    int m_classId;
    int m_type;
};

class IDomainEventSubscriber
{
public:
    virtual ~IDomainEventSubscriber() = default;
    virtual void handleDomainEvent(DomainEvent *event) = 0;
};

} // namespace vesk

#endif // VESKDOMAINEVENT_H
