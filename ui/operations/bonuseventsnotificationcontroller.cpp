#include "operations/bonuseventsnotificationcontroller.h"

#include "operations/bonuseventnotificationtask.h"
#include "operations/bonuseventsource.h"

#include "infrastructure/helpers/orvscheduletask.h"
#include "infrastructure/helpers/orvtaskscheduler.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpbonuses.h"

namespace Zu {

BonusEventsNotificationController::BonusEventsNotificationController(BonusEventSource *events, OrvSdpServiceControl *services,
                                                                     Orv::SdpBonuses *bonuses, Sdp::BackendGateway *gateway,
                                                                     QObject *serviceOpener, QObject *parent)
    : QObject(parent)
    , m_events(events)
    , m_gateway(gateway)
    , m_serviceOpener(serviceOpener)
    , m_scheduler(new OrvTaskScheduler(this))
{
    if (services) {
        connect(services, &OrvSdpServiceControl::servicesChanged, this,
                &BonusEventsNotificationController::rescheduleBonusEvents);
        connect(services, &OrvSdpServiceControl::servicesLoaded, this, &BonusEventsNotificationController::rescheduleBonusEvents);
        connect(services, &OrvSdpServiceControl::changeEvent, this, &BonusEventsNotificationController::onServiceChangeEvent);
    }
    if (bonuses)
        connect(bonuses, &Orv::SdpBonuses::bonusOptionsLoaded, this, &BonusEventsNotificationController::rescheduleBonusEvents);
}

BonusEventsNotificationController::~BonusEventsNotificationController()
{
    clearTasks();
}

void BonusEventsNotificationController::clearTasks()
{
    m_scheduler->clear();
    qDeleteAll(m_tasks);
    m_tasks.clear();
}

void BonusEventsNotificationController::rescheduleBonusEvents()
{
    clearTasks();
    if (!m_events || !m_events->hasBonusOptions())
        return;
    const QList<Orv::ScheduledServiceEvent> events = m_events->scheduledEvents();
    for (const Orv::ScheduledServiceEvent &event : events) {
        // Events of the moment of subscription are told by the subscription.
        if (event.bonusEvent().daysAfterOn == 0)
            continue;
        auto *task = new BonusEventNotificationTask(event.bonusEvent(), event.service(), m_gateway, m_serviceOpener.data());
        task->setAutoDelete(false);
        m_tasks.append(task);
        const qint64 seconds = event.time().toSecsSinceEpoch();
        auto *scheduled = new OrvScheduleTask(task, seconds > 0 ? uint(seconds) : 0u);
        scheduled->setRepeatCount(1);
        if (!m_scheduler->addTask(scheduled))
            delete scheduled;
    }
}

void BonusEventsNotificationController::onServiceChangeEvent(const OrvSDPServiceControllerEvent &event)
{
    if (event.type() == OrvSDPServiceControllerEvent::SubscriptionSucceeded
        || event.type() == OrvSDPServiceControllerEvent::UnsubscriptionSucceeded)
        rescheduleBonusEvents();
}

} // namespace Zu

#include "moc_bonuseventsnotificationcontroller.cpp"
