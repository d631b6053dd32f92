#include "account/sdptextevents.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdptextevent.h"
#include "platform/typed/veskownervector.h"

namespace {
const char TextEventsTag[] = "SDP_TEXT_EVENTS:";
enum Request {
    LoadRequest = 0,
    ReloadRequest = 1,
    MarkAsReadRequest = 2
};
} // namespace

namespace Sdp {

class TextEventsPrivate : public Orv::AsyncTaskResult::Listener
{
public:
    TextEventsPrivate(TextEvents *q, BackendGateway *gateway) : q(q), gateway(gateway) { }

    void request(int id)
    {
        if (gateway)
            gateway->loadTextEvents(&events)->setId(id)->setListener(this);
    }

    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (result->hasError())
            return;
        switch (result->id()) {
        case LoadRequest: OrvLogMessage(OrvLog::Info, OrvLog::Core) << TextEventsTag << events.size() << "text events loaded"; break;
        case ReloadRequest:
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << TextEventsTag << events.size() << "text events reloaded";
            Q_EMIT q->reloaded();
            break;
        case MarkAsReadRequest: {
            const int id = result->param("eventId").toInt();
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << TextEventsTag << id << "text event marked as read and removed";
            for (int i = 0; i < events.size(); ++i) {
                if (events.at(i)->id == id) {
                    events.deleteAt(i);
                    break;
                }
            }
            break;
        }
        default: break;
        }
    }

    TextEvents *q;
    BackendGateway *gateway;
    vesk::OwnerVector<TextEvent *> events;
};

TextEvents::TextEvents(BackendGateway *gateway, QObject *parent) : QObject(parent), d(new TextEventsPrivate(this, gateway))
{ }

TextEvents::~TextEvents() = default;

void TextEvents::load()
{
    d->request(LoadRequest);
}

void TextEvents::reload()
{
    d->events.clear();
    d->request(ReloadRequest);
}

void TextEvents::markEventAsRead(int id)
{
    if (d->gateway)
        d->gateway->markTextEventAsRead(id)->setId(MarkAsReadRequest)->addParam("eventId", id)->setListener(d.get());
}

QVector<TextEvent *> TextEvents::unexpiredEvents() const
{
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    QVector<TextEvent *> result;
    for (TextEvent *event : d->events) {
        if (qint64(event->messageDate) >= now)
            result << event;
    }
    return result;
}

} // namespace Sdp

#include "moc_sdptextevents.cpp"
