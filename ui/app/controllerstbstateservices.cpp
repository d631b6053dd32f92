#include "app/controllerstbstateservices.h"

#include "app/applicationcontroller.h"
#include "app/core/applicationservices.h"
#include "app/core/playermanageraccess.h"
#include "playback/orvplayermanager.h"
#include "core/orvlogmessage.h"

namespace {
const char s_stateServicesTag[] = "STB_STATE_SERVICES:";
} // namespace

namespace Zu {

ControllerStbStateServices::ControllerStbStateServices(ApplicationController *controller) : m_controller(controller)
{
    setInstance(this);
    const ApplicationServices *services = ApplicationServices::instance();
    if (OrvPlayerManager *manager = services ? services->playerManager() : nullptr)
        connect(manager, &OrvPlayerManager::stateChanged, this, &StbStateServices::playerStateChanged);
}

ControllerStbStateServices::~ControllerStbStateServices()
{
    if (instance() == this)
        setInstance(nullptr);
}

void ControllerStbStateServices::playChannelById(int channelId)
{
    m_controller->playChannelById(channelId);
}

bool ControllerStbStateServices::playMediaUrl(const QString &)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_stateServicesTag << "no media player to play an address";
    return false;
}

void ControllerStbStateServices::stopVideoPlayback()
{
    m_controller->stopVideoPlayback();
}

void ControllerStbStateServices::setPlayLastChannelAfterStop(bool)
{
    // Only a started playback asks for this, and none is started yet.
}

void ControllerStbStateServices::enterStandBy(OrvStb::PowerStateChangeReason reason)
{
    m_controller->enterStandBy(reason);
}

void ControllerStbStateServices::leaveStandBy(OrvStb::PowerStateChangeReason reason)
{
    m_controller->leaveStandBy(reason);
}

bool ControllerStbStateServices::isPlayerStopped() const
{
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    return !player || player->isStopped();
}

OrvDataStorageItem ControllerStbStateServices::movie(OrvId) const
{
    // No VOD catalogue: every movie is unknown.
    return OrvDataStorageItem();
}

void ControllerStbStateServices::playEvenIfNotPurchased(const OrvDataStorageItem &)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_stateServicesTag << "no VOD playback service to play a movie";
}

} // namespace Zu
