#ifndef APPLICATIONCONTROLLER_EVENTS_P_H
#define APPLICATIONCONTROLLER_EVENTS_P_H

#include "operations/notificationfeed.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>

namespace Zu {

class BonusEventSource;
class BonusEventsNotificationController;
class ControlMessageHandler;
class StandardControlMessageActions;
class TextEventsNotificationController;

// What the controller owns for the operator's events and control messages:
// the notices of planned text and bonus events, the control-message
// handler with the program's actions, the feed of promotion texts and the
// offer of bought preorders. Made once by the controller's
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
    // The texts of promotion notices, for the favourites' notice list.
    NotificationFeed notificationFeed;
    // The pending offer of bought preorders, a child, and the ids it
    // offers; a new report replaces it by one that offers its ids too until
    // it has told the user (its "offered" property).
    QPointer<QObject> preorderOffering;
    QVector<int> preorderMovieIds;
    QVector<int> preorderSeasonIds;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_EVENTS_P_H
