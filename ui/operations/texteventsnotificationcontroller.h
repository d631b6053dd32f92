#ifndef ZU_TEXTEVENTSNOTIFICATIONCONTROLLER_H
#define ZU_TEXTEVENTSNOTIFICATIONCONTROLLER_H

#include <QtCore/QList>
#include <QtCore/QObject>

class OrvSdpServiceControl;
class OrvTaskScheduler;

namespace Sdp {
class BackendGateway;
class TextEvents;
} // namespace Sdp

namespace Zu {

class TextEventNotificationTask;

// Plans every text event of the account that is still to come as a task
// at the event's moment (application time) and replans from scratch on
// every reload of the events. Replanning deletes the tasks planned before,
// also one whose text request still waits (it then shows nothing). None
// of the objects given is owned. GUI thread only.
class TextEventsNotificationController : public QObject
{
    Q_OBJECT
public:
    TextEventsNotificationController(Sdp::TextEvents *events, Sdp::BackendGateway *gateway, OrvSdpServiceControl *services,
                                     QObject *parent = nullptr);
    ~TextEventsNotificationController() override;

    QList<TextEventNotificationTask *> tasks() const { return m_tasks; }
    OrvTaskScheduler *scheduler() const { return m_scheduler; }

public Q_SLOTS:
    void rescheduleEvents();

private:
    void clearTasks();

    Sdp::TextEvents *m_events;
    Sdp::BackendGateway *m_gateway;
    OrvSdpServiceControl *m_services;
    OrvTaskScheduler *m_scheduler;
    QList<TextEventNotificationTask *> m_tasks;
};

} // namespace Zu

#endif // ZU_TEXTEVENTSNOTIFICATIONCONTROLLER_H
