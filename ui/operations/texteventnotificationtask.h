#ifndef ZU_TEXTEVENTNOTIFICATIONTASK_H
#define ZU_TEXTEVENTNOTIFICATIONTASK_H

#include "infrastructure/helpers/orvscheduledrunnable.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/sdptextevent.h"

#include <QtCore/QString>

#include <memory>

class OrvSdpServiceControl;

namespace Sdp {
class BackendGateway;
class TextEvents;
} // namespace Sdp

namespace Zu {

template<typename Target> class DetachableRequest;

// One planned text event: at its moment it asks the platform for the
// event's text, puts the name of the event's object in place of
// ":CONTENT_NAME:", queues it as a priority-4 notice headed "INFORMATION"
// and marks the event read. A failed request shows nothing. Deleting the
// task while its request waits leaves the request without a listener.
// None of the objects given is owned; null ones are skipped.
class TextEventNotificationTask : public OrvScheduledRunnable, public Orv::AsyncTaskResult::Listener
{
public:
    TextEventNotificationTask(const Sdp::TextEvent &event, Sdp::TextEvents *events, Sdp::BackendGateway *gateway,
                              OrvSdpServiceControl *services);
    ~TextEventNotificationTask() override;

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;
    // The name of the movie, season or service of the event; empty when
    // the object is of another kind or unknown.
    QString objectName() const;

    const Sdp::TextEvent &event() const { return m_event; }

private:
    Sdp::TextEvent m_event;
    QString m_text;
    Sdp::TextEvents *m_events;
    Sdp::BackendGateway *m_gateway;
    OrvSdpServiceControl *m_services;
    DetachableRequest<QString> *m_request = nullptr;
};

} // namespace Zu

#endif // ZU_TEXTEVENTNOTIFICATIONTASK_H
