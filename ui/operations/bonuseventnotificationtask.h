#ifndef ZU_BONUSEVENTNOTIFICATIONTASK_H
#define ZU_BONUSEVENTNOTIFICATIONTASK_H

#include "infrastructure/helpers/orvscheduledrunnable.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpservice.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class QObject;

namespace Sdp {
class BackendGateway;
}

namespace Zu {

template<typename Target> class DetachableRequest;

// One planned bonus event of a service: at its moment it asks the platform
// for the event's text (or, when that fails, builds the reminder itself),
// puts the service name in place of ":SERVICE_NAME:" and queues a
// priority-4 notice with "CLOSE" and "GOTO_SERVICE", the latter calling
// openService(QVariant) with the service id on the receiver. Deleting the
// task while its request waits leaves the request without a listener.
class BonusEventNotificationTask : public Orv::AsyncTaskResult::Listener, public OrvScheduledRunnable
{
public:
    BonusEventNotificationTask(const Orv::BonusEvent &event, const Orv::SdpService &service, Sdp::BackendGateway *gateway,
                               QObject *serviceOpener);
    ~BonusEventNotificationTask() override;

    void run() override;
    void onReady(Orv::AsyncTaskResult *result) override;
    void notifyAboutBonusExpiration(const QString &text, int serviceId);

    Orv::BonusEvent bonusEvent() const { return m_event; }
    Orv::SdpService service() const { return m_service; }

private:
    Orv::BonusEvent m_event;
    Orv::SdpService m_service;
    QString m_text;
    Sdp::BackendGateway *m_gateway;
    QPointer<QObject> m_serviceOpener;
    DetachableRequest<QString> *m_request = nullptr;
};

} // namespace Zu

#endif // ZU_BONUSEVENTNOTIFICATIONTASK_H
