#ifndef ZU_BONUSEVENTSNOTIFICATIONCONTROLLER_H
#define ZU_BONUSEVENTSNOTIFICATIONCONTROLLER_H

#include "platform/client/orvsdpservicecontrollerevent.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class OrvSdpServiceControl;
class OrvTaskScheduler;

namespace Orv {
class SdpBonuses;
}
namespace Sdp {
class BackendGateway;
}

namespace Zu {

class BonusEventNotificationTask;
class BonusEventSource;

// Plans a task for every bonus event still to come of the account's
// services (those due at subscription excepted) and replans from scratch
// when the services load or change, a subscription or unsubscription
// succeeds, or the bonus options load. Replanning deletes the tasks planned
// before, also one whose text request still waits. Nothing given is owned;
// serviceOpener receives openService(QVariant). GUI thread only.
class BonusEventsNotificationController : public QObject
{
    Q_OBJECT
public:
    BonusEventsNotificationController(BonusEventSource *events, OrvSdpServiceControl *services, Orv::SdpBonuses *bonuses,
                                      Sdp::BackendGateway *gateway, QObject *serviceOpener, QObject *parent = nullptr);
    ~BonusEventsNotificationController() override;

    QList<BonusEventNotificationTask *> tasks() const { return m_tasks; }
    OrvTaskScheduler *scheduler() const { return m_scheduler; }
    void clearTasks();

public Q_SLOTS:
    void rescheduleBonusEvents();
    void onServiceChangeEvent(const OrvSDPServiceControllerEvent &event);

private:
    BonusEventSource *m_events;
    Sdp::BackendGateway *m_gateway;
    QPointer<QObject> m_serviceOpener;
    OrvTaskScheduler *m_scheduler;
    QList<BonusEventNotificationTask *> m_tasks;
};

} // namespace Zu

#endif // ZU_BONUSEVENTSNOTIFICATIONCONTROLLER_H
