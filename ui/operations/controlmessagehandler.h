#ifndef ZU_CONTROLMESSAGEHANDLER_H
#define ZU_CONTROLMESSAGEHANDLER_H

#include <QtCore/QString>

#include <memory>

namespace Sdp {
class BackendGateway;
}

namespace Zu {

class ControlMessageActions;
class ControlMessageHandlerPrivate;

// Loads the device's pending control messages once and, when told, carries
// out each one's command in the platform's order and reports every message
// handled (status 3), understood or not. Deleting the handler while the
// load waits leaves the load without a listener. Neither object given is
// owned. GUI thread only.
class ControlMessageHandler
{
public:
    ControlMessageHandler(Sdp::BackendGateway *gateway, ControlMessageActions *actions);
    virtual ~ControlMessageHandler();

    void loadMessages();
    void handleMessages();
    // Messages loaded and not handled yet.
    int pendingCount() const;

private:
    ControlMessageHandler(const ControlMessageHandler &) = delete;
    ControlMessageHandler &operator=(const ControlMessageHandler &) = delete;
    std::unique_ptr<ControlMessageHandlerPrivate> d;
};

} // namespace Zu

#endif // ZU_CONTROLMESSAGEHANDLER_H
