#include "operations/texteventnotificationtask.h"

#include "operations/detachablerequest_p.h"
#include "operations/vodlookup.h"

#include "account/sdptextevents.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QCoreApplication>

namespace Zu {

namespace {
const char TextEventContentPlaceholder[] = ":CONTENT_NAME:";
}

TextEventNotificationTask::TextEventNotificationTask(const Sdp::TextEvent &event, Sdp::TextEvents *events,
                                                     Sdp::BackendGateway *gateway, OrvSdpServiceControl *services)
    : m_event(event)
    , m_events(events)
    , m_gateway(gateway)
    , m_services(services)
{ }

TextEventNotificationTask::~TextEventNotificationTask()
{
    if (m_request)
        m_request->detach();
}

void TextEventNotificationTask::run()
{
    if (!m_gateway || m_request)
        return;
    auto *request = new DetachableRequest<QString>(&m_request, [this](Orv::AsyncTaskResult *result, QString &text) {
        m_text = text;
        onReady(result);
    });
    m_gateway->getEventText(m_event.eventTextId, &request->target)->ownListener(request);
}

void TextEventNotificationTask::onReady(Orv::AsyncTaskResult *result)
{
    if (result->hasError()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "TEXT_EVENT:"
                                                       << "no text for event" << m_event.id << "code" << result->errorCode();
        return;
    }
    const QString text = QString(m_text).replace(QLatin1String(TextEventContentPlaceholder), objectName());
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance()) {
        engine->addNotification(new OrvNotification(QCoreApplication::translate("Zu::TextEventNotificationTask", "INFORMATION"),
                                                    text, OrvNotification::Highest));
    }
    if (m_events)
        m_events->markEventAsRead(m_event.id);
}

QString TextEventNotificationTask::objectName() const
{
    const VodLookup *vod = VodLookup::instance();
    switch (m_event.objectType()) {
    case 1: return vod ? vod->movieName(m_event.objectId) : QString();
    case 2: return vod ? vod->seasonName(m_event.objectId) : QString();
    case 3: return m_services ? m_services->service(m_event.objectId).valueAsString("name") : QString();
    default: return QString();
    }
}

} // namespace Zu
