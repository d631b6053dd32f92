// The device state schedule the controller keeps for the program.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/controllerstbstateservices.h"
#include "app/core/applicationcontext.h"
#include "core/orvstb.h"
#include "livetv/stbstateexecutor.h"
#include "platform/client/orvsdp.h"

namespace Zu {

void ApplicationControllerPrivate::createStbStateExecutor()
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    stbStateServices = std::make_unique<ControllerStbStateServices>(q);
    stbStateExecutor = std::make_unique<Schedule::StbStateExecutor>(OrvStb::instance(), sdp);
    if (sdp) {
        QObject::connect(sdp, &OrvSDP::accountGroupsReloaded, stbStateExecutor.get(),
                         &Schedule::StbStateExecutor::reloadAndRestartIfInAccountGroup);
    }
}

} // namespace Zu
