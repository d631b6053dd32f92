#include "operations/texteventsnotificationcontroller.h"

#include "operations/texteventnotificationtask.h"

#include "account/sdptextevents.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "platform/typed/sdptextevent.h"

namespace Zu {

TextEventsNotificationController::TextEventsNotificationController(Sdp::TextEvents *events, Sdp::BackendGateway *gateway,
                                                                   OrvSdpServiceControl *services, QObject *parent)
    : QObject(parent)
    , m_events(events)
    , m_gateway(gateway)
    , m_services(services)
    , m_scheduler(new OrvTaskScheduler(this))
{
    if (m_events)
        connect(m_events, &Sdp::TextEvents::reloaded, this, &TextEventsNotificationController::rescheduleEvents);
}

TextEventsNotificationController::~TextEventsNotificationController()
{
    clearTasks();
}

void TextEventsNotificationController::clearTasks()
{
    m_scheduler->clear();
    qDeleteAll(m_tasks);
    m_tasks.clear();
}

void TextEventsNotificationController::rescheduleEvents()
{
    clearTasks();
    if (!m_events)
        return;
    const QVector<Sdp::TextEvent *> events = m_events->unexpiredEvents();
    for (const Sdp::TextEvent *event : events) {
        auto *task = new TextEventNotificationTask(*event, m_events, m_gateway, m_services);
        task->setAutoDelete(false);
        m_tasks.append(task);
        m_scheduler->addTask(task, uint(event->messageDate));
    }
}

} // namespace Zu

#include "moc_texteventsnotificationcontroller.cpp"
