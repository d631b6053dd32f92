#include "operations/controlmessagehandler.h"

#include "operations/controlcommand.h"
#include "operations/controlmessageactions.h"
#include "operations/detachablerequest_p.h"

#include "core/orvlogmessage.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpcontrolmessage.h"
#include "platform/typed/sdpplatformclient.h"

#include <QtCore/QVector>

namespace Zu {

class ControlMessageHandlerPrivate : public Orv::AsyncTaskResult::Listener
{
public:
    using MessageList = QVector<Sdp::Messages::ControlMessage>;

    ~ControlMessageHandlerPrivate() override
    {
        if (request)
            request->detach();
    }
    void onReady(Orv::AsyncTaskResult *result) override;
    void handleCommand(const QString &paramString);

    Sdp::BackendGateway *gateway = nullptr;
    ControlMessageActions *actions = nullptr;
    MessageList messages;
    DetachableRequest<MessageList> *request = nullptr;
};

ControlMessageActions::~ControlMessageActions() = default;

void ControlMessageHandlerPrivate::onReady(Orv::AsyncTaskResult *result)
{
    Q_UNUSED(result)
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << "CONTROL_MESSAGE_HANDLER:" << messages.size() << "control messages loaded";
}

void ControlMessageHandlerPrivate::handleCommand(const QString &paramString)
{
    const ControlCommand command = ControlCommand::parse(paramString);
    if (!actions)
        return;
    switch (command.kind) {
    case ControlCommand::PreorderedContentPurchased: actions->notifyPreorderPurchased(command.movieIds, command.seasonIds); break;
    case ControlCommand::PreorderedError:
        actions->notifyPreorderPurchaseFailed(command.code, command.contentId, command.contentType);
        break;
    case ControlCommand::PromocodeDeactivated: actions->notifyPromoCodeDeactivated(command.promoCode); break;
    case ControlCommand::None: break;
    }
}

ControlMessageHandler::ControlMessageHandler(Sdp::BackendGateway *gateway, ControlMessageActions *actions)
    : d(new ControlMessageHandlerPrivate)
{
    d->gateway = gateway;
    d->actions = actions;
}

ControlMessageHandler::~ControlMessageHandler() = default;

void ControlMessageHandler::loadMessages()
{
    if (!d->gateway || d->request)
        return;
    ControlMessageHandlerPrivate *p = d.get();
    auto *request = new DetachableRequest<ControlMessageHandlerPrivate::MessageList>(
        &p->request, [p](Orv::AsyncTaskResult *result, ControlMessageHandlerPrivate::MessageList &loaded) {
            p->messages += loaded;
            p->onReady(result);
        });
    d->gateway->loadControlMessages(&request->target)->ownListener(request);
}

void ControlMessageHandler::handleMessages()
{
    const ControlMessageHandlerPrivate::MessageList messages = d->messages;
    d->messages.clear();
    Sdp::PlatformClient *client = d->gateway ? d->gateway->client() : nullptr;
    for (const Sdp::Messages::ControlMessage &message : messages) {
        d->handleCommand(message.param_string);
        if (client)
            client->sendCommand(QStringLiteral("Message/control_set_status?id=%1&status=3").arg(message.id));
    }
}

int ControlMessageHandler::pendingCount() const
{
    return d->messages.size();
}

} // namespace Zu
