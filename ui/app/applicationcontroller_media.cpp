// The playback entry points beside the channels and movies: trailers,
// episodes, manual videos, files and media addresses, the programme card,
// the player's missing stream, the start of a VOD title for the statistics
// and the re-check of what plays when restrictions change.
#include "app/applicationcontroller.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationservices.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/notificationaccess.h"
#include "app/core/playerfacadeaccess.h"
#include "app/core/playermanageraccess.h"
#include "app/core/programcardaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "commerce/analyticslogger.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodasset.h"
#include "player/orvplayer.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "statistics/orvstatisticscollector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const QString s_mediaVideoModule = QStringLiteral("VideoPlayback");
const QString s_channelNotInProfileNotice = QStringLiteral("ChannelNotInProfile");

OrvZuPlayerFacade *mediaPlayerFacade(const char *what)
{
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    OrvZuPlayerFacade *facade = services ? services->playerFacade() : nullptr;
    if (!facade)
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no player facade:" << what;
    return facade;
}

// The access check tells nobody why a channel the profile keeps out does
// not play; a viewer whose channel stopped is told here.
void notifyChannelNotInProfile(const OrvDataStorageItem &channel)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Zu::s_tag << "no notifications: channel refused by the profile";
        return;
    }
    const OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    const OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    auto *notice = new OrvNotification(QCoreApplication::translate("QObject", "INFORMATION"),
                                       Zu::ApplicationController::tr("CHANNEL_%1_NOT_AVAILABLE_IN_PROFILE_%2")
                                           .arg(OrvSdpChannel(channel).name(), profile ? profile->name() : QString()),
                                       OrvNotification::Highest);
    notice->setId(s_channelNotInProfileNotice);
    notice->addAction(QCoreApplication::translate("QObject", "OK"), QString(), true);
    engine->remove(s_channelNotInProfileNotice);
    engine->addNotification(notice);
}

} // namespace

namespace Zu {

bool ApplicationControllerPrivate::isPlayerModule() const
{
    const QString active = moduleController->activeModuleName();
    return active == QLatin1String("TV") || active == s_mediaVideoModule;
}

void ApplicationControllerPrivate::updatePlayerStateToChannelRestrictions()
{
    PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player manager: channel not checked again";
        return;
    }
    // A channel the TV module does not know is an empty record, which the
    // check refuses.
    const OrvSDPBTVModule *tv = OrvSDPBTVModule::instance();
    const OrvDataStorageItem channel = tv ? tv->channelForId(OrvId(qint64(player->lastChannelId()))) : OrvDataStorageItem();
    const Orv::PlayerAccess verdict = checkChannelIsPermittedAndOfferToSubscribe(channel);
    if (verdict != Orv::AllowedAsSubscribed && verdict != Orv::AllowedAsPreview) {
        player->stopMedia();
        if (verdict == Orv::ForbiddenInProfile || verdict == Orv::AccessLevelNotAvailable)
            notifyChannelNotInProfile(channel);
        return;
    }
    if (!callbackPlayer) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no player manager: channel not resumed";
        return;
    }
    if (callbackPlayer->isEnabled())
        callbackPlayer->resumeChannel(channel);
    else
        callbackPlayer->setEnabled(true, OrvPlayerManager::EnableMode(0));
}

void ApplicationControllerPrivate::updatePlayerStateToMediaRestrictions()
{
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (player && player->isTvLive()) {
        updatePlayerStateToChannelRestrictions();
        return;
    }
    if (OrvZuPlayerFacade *facade = mediaPlayerFacade("profile restrictions not applied"))
        facade->updatePlayerStateToProfileRestrictions();
}

bool ApplicationControllerPrivate::playFile(const QString &url)
{
    OrvZuPlayerFacade *facade = mediaPlayerFacade("file not played");
    if (!facade || !facade->playFile(url))
        return false;
    switchToFilePlayback(url);
    return true;
}

void ApplicationControllerPrivate::switchToFilePlayback(const QString &name)
{
    // Encoded whole, so that "&", "#", "%" or "+" in a title stay in it.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), QString::fromLatin1(QUrl::toPercentEncoding(name, "/")));
    q_func()->switchToModule(s_mediaVideoModule, QStringLiteral("file?") + query.query(QUrl::FullyEncoded));
}

void ApplicationController::playSeasonTrailer(const Sdp::Season &season, const Sdp::Vod::Asset &asset, float position)
{
    Q_D(ApplicationController);
    OrvZuPlayerFacade *facade = mediaPlayerFacade("trailer not played");
    if (facade && facade->playSeasonTrailer(season, asset, position))
        d->moduleController->activateModuleModal(s_mediaVideoModule, QStringLiteral("season?id=") + QString::number(season.id()));
    // Interest in what is coming counts even when the trailer failed.
    if (season.isExpectedSoon())
        Analytics::Logger::logTrailerOfExpectedContentStarted(season.id());
}

void ApplicationController::playNextEpisode()
{
    if (VodPlaybackAccess *vodPlayback = VodPlaybackAccess::instance())
        vodPlayback->playNextEpisode();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD playback: next episode not played";
}

void ApplicationController::playPrevEpisode()
{
    if (VodPlaybackAccess *vodPlayback = VodPlaybackAccess::instance())
        vodPlayback->playPrevEpisode();
    else
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no VOD playback: previous episode not played";
}

void ApplicationController::playManualVideo(const QUrl &url)
{
    Q_D(ApplicationController);
    if (OrvZuPlayerFacade *facade = mediaPlayerFacade("manual video not played"))
        facade->playManualVideo(url);
    // The video screen shows the player's own state when nothing plays.
    d->moduleController->switchTo(s_mediaVideoModule, QString());
}

bool ApplicationController::playMediaUrl(const QString &url)
{
    Q_D(ApplicationController);
    return d->playFile(url);
}

void ApplicationController::switchToVideoPlaybackModule()
{
    Q_D(ApplicationController);
    d->moduleController->switchTo(s_mediaVideoModule, QString());
}

void ApplicationController::openProgramCard(const OrvDataStorageItem &program, const QString &returnModule)
{
    activateModule(QStringLiteral("ProgramCard"), QString());
    if (ProgramCardAccess *card = ProgramCardAccess::instance())
        card->openProgram(program, returnModule);
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no programme card: programme" << program.valueAsString("id")
                                                  << "not shown";
}

void ApplicationController::noPlayerVideoStream()
{
    if (NotificationAccess *notices = NotificationAccess::instance())
        notices->addNotification(QCoreApplication::translate("QObject", "COMMON_ERROR_CAPTION"), tr("No video stream"));
    else
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no video stream; no notifications to tell";
}

void ApplicationController::vodPlayStarted(int assetId, int duration)
{
    OrvStatisticsCollector *collector = OrvStatisticsCollector::instance();
    OrvPlayer *player = OrvPlayer::player();
    if (!collector || !player) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "no statistics: start of title" << assetId << "not logged";
        return;
    }
    collector->logVodTitleSelected(player->peekNextPlaySessionId(), assetId, 0, quint32(qMax(0, duration)),
                                   OrvStatisticsCollector::StreamType_Vod, orv_currentDateTime());
}

} // namespace Zu
