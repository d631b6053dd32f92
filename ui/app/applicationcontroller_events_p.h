#ifndef APPLICATIONCONTROLLER_EVENTS_P_H
#define APPLICATIONCONTROLLER_EVENTS_P_H

#include <QtCore/QObject>

#include <memory>

namespace Zu {

class BonusEventSource;
class BonusEventsNotificationController;
class ControlMessageHandler;
class StandardControlMessageActions;
class TextEventsNotificationController;

// What the controller owns for the operator's events and control messages:
// the notices of planned text and bonus events and the control-message
// handler with the program's actions. Made once by the controller's
// construction over its data modules; goes before them.
class ControllerOperatorEvents : public QObject
{
public:
    ControllerOperatorEvents();
    ~ControllerOperatorEvents() override;

    // Both over bonusSource and the data modules; children of this object,
    // deleted first.
    std::unique_ptr<BonusEventSource> bonusSource;
    BonusEventsNotificationController *bonusEvents = nullptr;
    TextEventsNotificationController *textEvents = nullptr;
    // The handler calls the actions: it goes first.
    std::unique_ptr<StandardControlMessageActions> controlActions;
    std::unique_ptr<ControlMessageHandler> controlMessages;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_EVENTS_P_H
