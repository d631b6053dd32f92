// Where the controller starts playback: channels by record, id and number,
// the return from a movie to live TV and the resumption of the last movie.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playerfacadeaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/hotelextensions.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "platform/typed/sdpvodasset.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "vod/orvsdpvodmodule.h"

namespace {
const QString s_playbackVideoModule = QStringLiteral("VideoPlayback");
} // namespace

namespace Zu {

void ApplicationControllerPrivate::registerPlayerCallback()
{
    const ApplicationServices *services = ApplicationServices::instance();
    callbackPlayer = services ? services->playerManager() : nullptr;
    if (callbackPlayer)
        callbackPlayer->setCallback(this);
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player manager: media changes not followed";
}

void ApplicationControllerPrivate::unregisterPlayerCallback()
{
    if (callbackPlayer)
        callbackPlayer->setCallback(nullptr);
    callbackPlayer = nullptr;
}

bool ApplicationControllerPrivate::tryPlayChannel(const OrvDataStorageItem &channel)
{
    const OrvSdpChannel view(channel);
    if (hotelExtensions && hotelExtensions->isChannelAboutHotel(view)) {
        const Orv::PlayerAccess access =
            hotelExtensions->playChannelAboutHotel(view) ? Orv::AllowedAsSubscribed : Orv::InvalidChannel;
        return handleResultOfPlayChannel(access, channel);
    }
    PlayerFacadeAccess *facade = PlayerFacadeAccess::instance();
    if (!facade) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player facade: channel not played";
        return false;
    }
    return handleResultOfPlayChannel(facade->playChannelFromSavedPosition(channel), channel);
}

bool ApplicationControllerPrivate::tryPlayChannel(OrvId channelId)
{
    OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    // An id the TV module does not know gives an empty record, which the
    // facade refuses.
    return tryPlayChannel(tv ? tv->channelForId(channelId) : OrvDataStorageItem());
}

bool ApplicationControllerPrivate::playChannelById(int channelId)
{
    if (!tryPlayChannel(OrvId(qint64(channelId))))
        return false;
    switchToTvModule();
    return true;
}

OrvDataStorageItem ApplicationControllerPrivate::channelWithNumber(int number)
{
    const OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    if (!tv)
        return OrvDataStorageItem();
    const OrvDataStorageItem listed = tv->channelForNumber(QString::number(number), false);
    return listed.isEmpty() ? tv->rawChannelForNumber(number) : listed;
}

void ApplicationControllerPrivate::switchToTvFromVideoPlayback()
{
    moduleController->closeIfActive(s_playbackVideoModule);
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player manager: no channel to return to";
        return;
    }
    tryPlayChannel(OrvId(qint64(player->lastChannelId())));
}

void ApplicationControllerPrivate::resumeLastVod()
{
    const ApplicationServices *services = ApplicationServices::instance();
    OrvZuPlayerFacade *facade = services ? services->playerFacade() : nullptr;
    OrvSDPVodModule *vod = services ? services->vodModule() : nullptr;
    if (!facade || !vod || !callbackPlayer) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD playback: last movie not resumed";
        return;
    }
    const Sdp::Vod::Asset asset = facade->lastPlayingAsset();
    if (!asset.isValid())
        return;
    const OrvDataStorageItem movie = callbackPlayer->currentItem();
    const float offset = vod->offset(OrvId(movie.value("id")));
    if (!facade->playMovie(movie, asset, offset))
        return;
    q_func()->switchToModule(s_playbackVideoModule);
    if (movie.contains("bundles"))
        setAppRunState(SerialPlaylist);
}

bool ApplicationController::tryPlayChannel(const OrvDataStorageItem &channel)
{
    Q_D(ApplicationController);
    return d->tryPlayChannel(channel);
}

void ApplicationController::playChannelById(int channelId)
{
    Q_D(ApplicationController);
    d->playChannelById(channelId);
}

int ApplicationController::playChannelByNumber(int number)
{
    Q_D(ApplicationController);
    const OrvDataStorageItem channel = ApplicationControllerPrivate::channelWithNumber(number);
    if (channel.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no channel with number" << number;
        return -1;
    }
    return d->playChannelById(channel.valueAsInt("bcid")) ? 1 : 0;
}

void ApplicationController::switchToTvFromVideoPlayback()
{
    Q_D(ApplicationController);
    d->switchToTvFromVideoPlayback();
}

void ApplicationController::resumeLastVod()
{
    Q_D(ApplicationController);
    d->resumeLastVod();
}

} // namespace Zu
