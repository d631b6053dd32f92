#include "operations/bonuseventnotificationtask.h"

#include "operations/detachablerequest_p.h"

#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QCoreApplication>

namespace Zu {

namespace {

const char BonusEventServicePlaceholder[] = ":SERVICE_NAME:";

QString bonusEventTr(const char *id)
{
    return QCoreApplication::translate("BonusEventNotificationTask", id);
}

} // namespace

BonusEventNotificationTask::BonusEventNotificationTask(const Orv::BonusEvent &event, const Orv::SdpService &service,
                                                       Sdp::BackendGateway *gateway, QObject *serviceOpener)
    : m_event(event)
    , m_service(service)
    , m_gateway(gateway)
    , m_serviceOpener(serviceOpener)
{ }

BonusEventNotificationTask::~BonusEventNotificationTask()
{
    if (m_request)
        m_request->detach();
}

void BonusEventNotificationTask::run()
{
    if (m_request)
        return;
    if (!m_gateway) {
        Orv::AsyncTaskResult failed;
        failed.setErrorType(Orv::AsyncTaskResult::NetworkError);
        onReady(&failed);
        return;
    }
    auto *request = new DetachableRequest<QString>(&m_request, [this](Orv::AsyncTaskResult *result, QString &text) {
        m_text = text;
        onReady(result);
    });
    m_gateway->getEventText(m_event.id, &request->target)->ownListener(request);
}

void BonusEventNotificationTask::onReady(Orv::AsyncTaskResult *result)
{
    QString text;
    if (result->hasError()) {
        if (m_event.daysBeforeOff == -1)
            text = bonusEventTr("BONUS_NOTIFICATION_AFTER_%1_%2").arg(m_event.daysAfterOn).arg(m_service.name());
        else
            text = bonusEventTr("BONUS_NOTIFICATION_BEFORE_%1_%2").arg(m_event.daysBeforeOff).arg(m_service.name());
    } else {
        text = QString(m_text).replace(QLatin1String(BonusEventServicePlaceholder), m_service.name());
    }
    notifyAboutBonusExpiration(text, m_service.id());
}

void BonusEventNotificationTask::notifyAboutBonusExpiration(const QString &text, int serviceId)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notification = new OrvNotification(bonusEventTr("INFORMATION"), text, OrvNotification::Highest);
    notification->addAction(bonusEventTr("CLOSE"), QString(), true);
    notification->addActionWithData(bonusEventTr("GOTO_SERVICE"), m_serviceOpener.data(), "openService", QVariant(serviceId),
                                    false);
    engine->addNotification(notification);
}

} // namespace Zu
