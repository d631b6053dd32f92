// Where the controller starts playback: channels by record, id and number,
// the channel after start, the previous channel, movies and what follows
// them, past programmes, the return from a movie to live TV and the
// resumption of the last movie.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/orvzusettingsfacade.h"
#include "app/core/playerfacadeaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/tvqualityaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "app/hotelextensions.h"
#include "commerce/analyticslogger.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpprogram.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpvodasset.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/vodpreviewcontroller.h"
#include "tvscreens/orvzutvwindowmodule.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QModelIndex>

namespace {
const QString s_playbackVideoModule = QStringLiteral("VideoPlayback");
const QString s_playbackRatingModule = QStringLiteral("MovieRatingEditor");
const QString s_playbackTvModule = QStringLiteral("TV");
// Live TV, time-shift, recordings, pause-live and the hotel channel.
const int s_playbackLastTvMediaType = 6;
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

OrvZuTvWindowModule *ApplicationControllerPrivate::tvWindowModule() const
{
    return moduleController ? qobject_cast<OrvZuTvWindowModule *>(moduleController->module(QStringLiteral("TV"))) : nullptr;
}

int ApplicationControllerPrivate::idOfChannelWithNumber(int number) const
{
    // The number as the user sees it in the TV window's list.
    if (const OrvZuTvWindowModule *window = tvWindowModule()) {
        const int listed = window->channelIdByNumber(number);
        if (listed > 0)
            return listed;
    }
    const OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    if (!tv)
        return -1;
    OrvDataStorageItem channel = tv->channelForNumber(QString::number(number), false);
    if (channel.isEmpty())
        channel = tv->rawChannelForNumber(number);
    return channel.isEmpty() ? -1 : channel.valueAsInt("bcid");
}

void ApplicationControllerPrivate::switchToTvFromVideoPlayback()
{
    // The movie that played, before closing the screen moves on.
    const OrvDataStorageItem movie = callbackPlayer ? callbackPlayer->currentItem() : OrvDataStorageItem();
    moduleController->closeIfActive(s_playbackVideoModule);
    if (!movie.isEmpty() && needRateMovie(movie))
        activateModuleInQueue(s_playbackRatingModule, QStringLiteral("?id=") + QString::number(OrvSdpMovieHelper::id(movie)));
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player manager: no channel to return to";
        return;
    }
    tryPlayChannel(OrvId(qint64(player->lastChannelId())));
}

void ApplicationControllerPrivate::onTvScreenStateChanged(int state)
{
    if (state != OrvApplicationModule::Active)
        return;
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    const int type = player ? player->currentMediaType() : 0;
    // Live TV that stopped (a profile change, the end of a preview): the
    // last channel is checked again, so that it plays or the viewer is
    // told why not, rather than a dark screen.
    if (type >= 1 && type <= s_playbackLastTvMediaType && player->isStopped() && player->lastChannelId() > 0) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "TV screen opened over stopped TV: last channel checked";
        updatePlayerStateToChannelRestrictions();
        return;
    }
    // Nothing played yet (the channel after start is still to come), or a
    // TV kind already plays.
    if (type <= s_playbackLastTvMediaType)
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << s_tag << "TV screen opened over media type" << type << ": back to the last channel";
    if (player->isVodOrTrailer())
        switchToTvFromVideoPlayback();
    else
        q_func()->tryPlayLastChannelAfterVod();
}

bool ApplicationControllerPrivate::needRateMovie(const OrvDataStorageItem &movie) const
{
    OrvZuSettingsFacade *settings = context ? context->settingsFacade() : nullptr;
    if (!settings || !settings->isRateMovieEnabled())
        return false;
    const OrvZuAppConfig config(OrvConfig::instance(), OrvStb::instance(), context->sdp());
    if (config.trFeatureEnabled(TrFeature::v51_RateSeason) && OrvSdpMovieHelper::isEpisodeButNotLast(movie))
        return false;
    const ApplicationServices *services = ApplicationServices::instance();
    const OrvSDPVodModule *vod = services ? services->vodModule() : nullptr;
    if (vod && vod->hasUserRating(OrvSdpMovieHelper::id(movie)))
        return false;
    const int duration = OrvSdpMovieHelper::duration(movie);
    if (duration <= 0 || !callbackPlayer)
        return false;
    return double(callbackPlayer->lastMediaPlayingDuration()) >= double(percentOfMovieDurationNotRated) * duration;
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
    q_func()->playMovie(movie, asset, vod->offset(OrvId(movie.value("id"))));
}

bool ApplicationControllerPrivate::tryPlayChannelFromTime(const OrvDataStorageItem &channel, unsigned int time)
{
    PlayerFacadeAccess *facade = PlayerFacadeAccess::instance();
    if (!facade) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player facade: channel not played from a time";
        return false;
    }
    return handleResultOfPlayChannel(facade->playChannelFromTime(channel, time), channel);
}

void ApplicationControllerPrivate::switchToLastChannel()
{
    const PlayerFacadeAccess *facade = PlayerFacadeAccess::instance();
    const OrvId previous = facade ? facade->previousChannelId() : OrvId();
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "previous channel" << previous.value();
    if (previous.isValid())
        tryPlayChannel(previous);
}

bool ApplicationControllerPrivate::playNextVod()
{
    if (playlistPlayer->playNext())
        return true;
    VodPlaybackAccess *vodPlayback = VodPlaybackAccess::instance();
    const bool episode = callbackPlayer && callbackPlayer->currentItem().contains("bundles");
    if (!episode || !vodPlayback || !vodPlayback->hasNextEpisode())
        return false;
    setAppRunState(TryToPlayNextEpisode);
    vodPlayback->playNextEpisode();
    return true;
}

bool ApplicationController::playDefaultChannel()
{
    Q_D(ApplicationController);
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    OrvId channelId;
    if (sdp && sdp->account().isHotel()) {
        // The hotel's own channel, as the channel list shows it.
        const OrvZuTvWindowModule *window = d->tvWindowModule();
        const OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
        if (window)
            channelId = OrvId(qint64(window->channelIdByNumber(HotelExtensions::ChannelAboutHotel_Number)));
        if (channelId.value() < 1 && tv)
            channelId = OrvId(
                tv->channelForNumber(QString::number(HotelExtensions::ChannelAboutHotel_Number), false).value("bcid"));
    } else if (const PlayerFacadeAccess *facade = PlayerFacadeAccess::instance()) {
        channelId = facade->channelIdToPlayAfterStart();
    }
    if (channelId.value() < 1) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no channel to play after start";
        return false;
    }
    return d->tryPlayChannel(channelId);
}

void ApplicationController::channelPlayRequest(const QModelIndex &index)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << index.data().toString();
}

bool ApplicationController::playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position)
{
    Q_D(ApplicationController);
    PlayerFacadeAccess *facade = PlayerFacadeAccess::instance();
    if (!facade) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player facade: movie not played";
        return false;
    }
    if (!facade->playMovie(movie, asset, position))
        return false;
    const int movieId = OrvSdpMovieHelper::id(movie);
    const ApplicationServices *services = ApplicationServices::instance();
    const OrvSDPVodModule *vod = services ? services->vodModule() : nullptr;
    const Sdp::PurchaseRecords *purchases = vod ? vod->purchaseRecords() : nullptr;
    if (purchases && purchases->isContentPurchasedByEst(movieId))
        Analytics::Logger::logWatchingMoviePurchasedByEst(movie);
    d->playlistPlayer->setPlaylist(d->moviesFromFolderOf(movie));
    switchToVideoPlaybackModule(movieId);
    if (movie.contains("bundles"))
        d->setAppRunState(SerialPlaylist);
    return true;
}

bool ApplicationController::startMoviePreview(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset,
                                              bool isFree, const OrvCallback &callback)
{
    const ApplicationServices *services = ApplicationServices::instance();
    VodPreviewController *preview = services ? services->vodPreviewController() : nullptr;
    if (!preview) {
        // Without the timer the trial would never end: play nothing.
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no preview controller: trial not started";
        return false;
    }
    if (!playMovie(movie, asset, 0))
        return false;
    preview->startPreview(movie, isFree, callback);
    return true;
}

void ApplicationController::playChannel(const OrvDataStorageItem &channel)
{
    Q_D(ApplicationController);
    if (d->tryPlayChannel(channel) && d->moduleController->activeModuleName() != s_playbackTvModule)
        d->onNowPlaying();
}

void ApplicationController::switchToVideoPlaybackModule(int movieId)
{
    Q_D(ApplicationController);
    d->moduleController->switchTo(s_playbackVideoModule, QStringLiteral("movie?id=") + QString::number(movieId));
}

void ApplicationController::tryPlayLastChannelAfterVod()
{
    Q_D(ApplicationController);
    if (const PlayerManagerAccess *player = PlayerManagerAccess::instance())
        d->tryPlayChannel(OrvId(qint64(player->lastChannelId())));
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no player manager: no channel to return to";
    d->moduleController->closeIfActive(s_playbackVideoModule);
}

void ApplicationController::playTimeShiftProgram(const OrvSdpProgram &program, Tv::PastProgramPlayMode mode)
{
    if (program.isTstvRecorded() && !program.inLoadedEpg() && !program.inNpvrRecords()) {
        if (OrvSDPBTVModule *tv = OrvSDPBTVModule::instance()) {
            OrvDataStorageItem record;
            record.insert("c_id", program.channelId());
            record.insert("accessLevelId", program.accessLevelId());
            tv->addProgramToNpvrRecords(program.dataItem(), record);
        }
    }
    QString action;
    if (program.isTstvRecorded() && program.inLoadedEpg())
        action = QStringLiteral("playProgramFromStart?id=%1").arg(program.id());
    else if (program.isNpvrRecorded())
        action = QStringLiteral("playNPVRProgram?id=%1").arg(program.id());
    else
        action = QStringLiteral("playLPVRProgram?s_id=%1").arg(program.scheduleId());
    if (mode == Tv::PastProgramFromSavedPosition)
        action += QLatin1String("&offset=true");
    requestAction(action);
}

void ApplicationController::playPauseLiveProgramFromStart(int programId)
{
    requestAction(QStringLiteral("playProgramFromStart?id=%1").arg(programId));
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
    const int channelId = d->idOfChannelWithNumber(number);
    if (channelId < 1) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no channel with number" << number;
        return -1;
    }
    return d->playChannelById(channelId) ? 1 : 0;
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
