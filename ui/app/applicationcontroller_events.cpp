// The operator's events and messages: text- and bonus-event notices, the
// control-message handler, the message filter and the device group's
// notice.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_events_p.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "core/orvlogmessage.h"
#include "livetv/orvsdpbtvmodule.h"
#include "operations/bonuseventsnotificationcontroller.h"
#include "operations/bonuseventsource.h"
#include "operations/controlmessagehandler.h"
#include "operations/messagefilter.h"
#include "operations/notificationscollection.h"
#include "operations/standardcontrolmessageactions.h"
#include "operations/texteventsnotificationcontroller.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/orvsdpmessagesmodule.h"

namespace Zu {

ControllerOperatorEvents::ControllerOperatorEvents() = default;

ControllerOperatorEvents::~ControllerOperatorEvents()
{
    delete bonusEvents;
    delete textEvents;
    controlMessages.reset();
}

void ApplicationController::initOperatorEvents()
{
    Q_D(ApplicationController);
    ApplicationContext *context = d->context;
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr;
    Sdp::BackendGateway *gateway = d->dataModules.backendGateway();
    NotificationsCollection *collection = context ? context->notificationsCollection() : nullptr;

    auto *events = new ControllerOperatorEvents;
    d->operatorEvents.reset(events);
    events->textEvents = new TextEventsNotificationController(d->dataModules.textEvents(), gateway, services, events);
    events->bonusSource = std::make_unique<FinderBonusEventSource>(services, d->dataModules.bonuses());
    events->bonusEvents = new BonusEventsNotificationController(events->bonusSource.get(), services, d->dataModules.bonuses(),
                                                                gateway, this, events);
    events->controlActions = std::make_unique<StandardControlMessageActions>(collection);
    events->controlMessages = std::make_unique<ControlMessageHandler>(gateway, events->controlActions.get());

    if (Orv::MyDevicesGroup *group = d->dataModules.myDevicesGroup()) {
        if (collection)
            connect(group, &Orv::MyDevicesGroup::groupOfMyStbChanged, collection,
                    &NotificationsCollection::notifyGroupOfMyStbChanged);
        else
            OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no notifications: device group changes not told";
    }

    // Without a client there is no messages module to filter. No karaoke
    // catalogue exists in the program: messages about its genres stay out.
    if (sdp) {
        if (OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance())
            messages->setFilter(new Messages::MessageFilter(services, OrvSDPBTVModule::instance(), nullptr,
                                                            context->questioningEngine(), nullptr, sdp));
    }
}

} // namespace Zu
