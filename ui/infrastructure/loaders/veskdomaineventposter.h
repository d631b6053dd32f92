#ifndef VESKDOMAINEVENTPOSTER_H
#define VESKDOMAINEVENTPOSTER_H

#include <QtCore/QRunnable>

namespace vesk {

class DomainEvent;

// Posts its event on the bus when a load queue reaches it; deletes the
// event when it was never posted.
class DomainEventPoster : public QRunnable
{
public:
    explicit DomainEventPoster(DomainEvent *event);
    ~DomainEventPoster() override;
    void run() override;

private:
    DomainEvent *m_event;
};

} // namespace vesk

#endif // VESKDOMAINEVENTPOSTER_H
