// Commands from the subscriber's paired devices, the emergency wake-up and
// the playback ends the device schedule waits for.
#include "app/applicationcontroller.h"

#include "account/orvsdpremotedevices.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/stbstateexecutor.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "playback/orvzuplayerfacade.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {

void ApplicationControllerPrivate::initRemoteDeviceCommands()
{
    Q_Q(ApplicationController);
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    if (auto *devices = qobject_cast<OrvSDPRemoteDevices *>(sdp ? sdp->remoteDevicesController() : nullptr))
        QObject::connect(devices, &OrvSDPRemoteDevices::remoteAction, q, &ApplicationController::onRemoteDeviceNotification);
    if (OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance())
        QObject::connect(messages, &OrvSDPMessagesModule::emergencyMessagesAvaliable, q,
                         &ApplicationController::onEmergencyMessages);
}

void ApplicationControllerPrivate::notifyVodPlaybackStopped(int movieId)
{
    if (stbStateExecutor)
        stbStateExecutor->notifyVodPlaybackStopped(movieId);
}

void ApplicationControllerPrivate::notifyMediaUrlPlaybackStopped(const QString &url)
{
    if (stbStateExecutor)
        stbStateExecutor->notifyMediaUrlPlaybackStopped(url);
}

void ApplicationControllerPrivate::playRemoteDeviceContent(int id, const QString &discriminator)
{
    if (discriminator == QLatin1String("VideoMovie")) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD playback service: requested movie" << id
                                                   << "not played";
        return;
    }
    if (discriminator != QLatin1String("BroadcastChannel"))
        return;
    const OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    const OrvDataStorageItem channel = tv ? tv->channelForId(OrvId(qint64(id))) : OrvDataStorageItem();
    if (channel.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "requested channel" << id << "not found";
        return;
    }
    // A paired device plays what the box itself may play: the access check
    // and its PIN prompt apply.
    if (tryPlayChannel(channel))
        switchToTvModule();
}

void ApplicationController::onEmergencyMessages()
{
    Q_D(ApplicationController);
    const OrvStb *stb = OrvStb::instance();
    if (!stb || stb->powerState() != OrvStb::Standby)
        return;
    d->leaveStandByAndResumeLastChannel(OrvStb::ReasonEmergencyMessage);
    // The wake-up counts as activity, or the wait mode would put the box
    // back into standby at its next tick; the application counts activity
    // only once the device is on again.
    if (orvApp)
        orvApp->registerUserActivityTime();
}

void ApplicationController::onRemoteDeviceNotification(const QString &command)
{
    Q_D(ApplicationController);
    const QUrlQuery query(QUrl(command.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType"), QUrl::FullyDecoded) != QLatin1String("Control"))
        return;
    const QString name = query.queryItemValue(QStringLiteral("commandName"), QUrl::FullyDecoded);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "paired device command" << name;
    if (name == QLatin1String("playUrl")) {
        const ApplicationServices *services = ApplicationServices::instance();
        OrvZuPlayerFacade *facade = services ? services->playerFacade() : nullptr;
        if (facade)
            facade->playFile(query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded));
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player facade: address not played";
    } else if (name == QLatin1String("playContent")) {
        d->playRemoteDeviceContent(query.queryItemValue(QStringLiteral("linkedId"), QUrl::FullyDecoded).toInt(),
                                   query.queryItemValue(QStringLiteral("linkedDiscriminator"), QUrl::FullyDecoded));
    } else if (name == QLatin1String("reloadStbSchedule")) {
        if (d->stbStateExecutor)
            d->stbStateExecutor->reloadAndRestartIfInAccountGroup();
    }
}

} // namespace Zu
