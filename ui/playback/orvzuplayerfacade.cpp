#include "playback/orvzuplayerfacade.h"

#include "account/orvadultdurationlimit.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvappconfigurator.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvradiomodule.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpmulticasturls.h"
#include "livetv/orvsdpprogram.h"
#include "models/orvvodmodelsource.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodasset.h"
#include "player/orvplayer.h"
#include "playback/orvplayargs.h"
#include "playback/orvplayermanager.h"
#include "playback/playbackfields_p.h"
#include "playback/playeraccesscontroller.h"
#include "playback/playermetainfokeeper.h"
#include "playback/vodpreviewcontroller.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpkaraokesongs.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QPointer>

using Zu::PlaybackFields::intField;

namespace {

const char *const PlayerFacadeTag = "PLAYER_FACADE:";

// No stereo: OrvStb::StereoMode's plain picture.
const int PlayerFacadeNoStereo = 1;

} // namespace

class OrvZuPlayerFacadePrivate
{
public:
    OrvZuPlayerFacadePrivate(OrvZuPlayerFacade *q, OrvPlayerManager *player, Zu::ApplicationContext *context,
                             OrvPlaybackTimerSource *timers)
        : q_ptr(q)
        , context(context)
        , player(player)
        , access(context, player)
        , keeper(timers)
        , sdp(context ? context->sdp() : OrvSDP::instance())
        , tv(context ? context->tvModule() : OrvSDPBTVModule::instance())
        , profiles(sdp ? qobject_cast<OrvUserProfileEngine *>(sdp->profiles()) : nullptr)
    { }

    Zu::ApplicationContext *appContextNow() const { return context ? context.data() : appContext(); }
    Zu::ApplicationControllerInterface *controller() const
    {
        Zu::ApplicationContext *now = appContextNow();
        return now ? now->appController() : nullptr;
    }
    static Zu::NotificationsCollectionAccess *notices() { return Zu::NotificationsCollectionAccess::instance(); }
    OrvUserProfile *currentProfile() const { return profiles ? profiles->currentProfile() : nullptr; }
    int effectiveLevel() const { return profiles ? profiles->effectiveAccessLevel() : 0; }
    void restoreLevel(int level)
    {
        if (profiles && profiles->effectiveAccessLevel() != level)
            profiles->setEffectiveAccessLevel(level);
    }
    OrvId lastChannelId() const { return OrvId(qint64(player ? player->lastChannelId().toLongLong() : 0)); }

    void prepareChannel(const OrvDataStorageItem &channel);
    void playRequest(const Orv::PlayArgs &args);
    bool playBackup(const OrvDataStorageItem &channel, bool second);
    bool playAsset(int mediaType, const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position);
    void prepareForVodAsset();
    void stopAndAskPin();

    OrvZuPlayerFacade *q_ptr;
    QPointer<Zu::ApplicationContext> context;
    QPointer<OrvPlayerManager> player;
    Zu::PlayerAccessController access;
    Zu::PlayerMetaInfoKeeper keeper;
    OrvSDP *sdp;
    QPointer<OrvSDPBTVModule> tv;
    QPointer<OrvUserProfileEngine> profiles;
    QPointer<Zu::VodPreviewController> vodPreview;
    int playingId = -1;
    int channelUrlLevel = 0;
    Sdp::Vod::Asset lastPlayingAsset;
    // The channel of the last channel request, for the shell's live play.
    OrvDataStorageItem lastRequestedChannel;
    // Set while the restriction handler waits in its PIN prompt.
    bool inRestrictionCheck = false;
};

void OrvZuPlayerFacadePrivate::prepareChannel(const OrvDataStorageItem &channel)
{
    channelUrlLevel = 0;
    keeper.saveCurrentChannel(OrvId(qint64(intField(channel, "bcid"))));
    if (player && tv)
        player->setZoomRatio(tv->zoomRatioForChannel(channel));
}

void OrvZuPlayerFacadePrivate::playRequest(const Orv::PlayArgs &args)
{
    if (!player) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "no player manager: nothing played";
        return;
    }
    player->play(args);
}

bool OrvZuPlayerFacadePrivate::playBackup(const OrvDataStorageItem &channel, bool second)
{
    OrvSdpChannels *channels = tv ? tv->channelStorage() : nullptr;
    const QString url = !channels ? QString() : second ? channels->secondBackupUrl(channel) : channels->firstBackupUrl(channel);
    // Stream addresses may carry a user, a password or a token.
    const QString shown = OrvNetworkRedaction::redactedText(QUrl(url).adjusted(QUrl::RemovePassword));
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << PlayerFacadeTag
                                            << (second ? "switch to second backup url" : "switch to first backup url") << shown
                                            << "for channel" << channel.valueAsString("bcid");
    if (url.isEmpty())
        return false;
    channelUrlLevel = second ? 2 : 1;
    q_ptr->playChannel(channel, url);
    return true;
}

void OrvZuPlayerFacadePrivate::prepareForVodAsset()
{
    if (vodPreview)
        vodPreview->cancelPreview();
    keeper.clearCurrentChannel();
    if (player)
        player->resetZoomRatio();
}

bool OrvZuPlayerFacadePrivate::playAsset(int mediaType, const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset,
                                         float position)
{
    const OrvVodModelSource *vod = OrvVodModelSource::instance();
    const QString url =
        vod ? vod->videoUrl(QString::fromUtf8(asset.filename()), OrvSdpMovieHelper::packageIds(movie)) : QString();
    if (url.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "Cant play, URL is empty for movie"
                                                   << OrvSdpMovieHelper::name(movie);
        if (Zu::NotificationsCollectionAccess *n = notices())
            n->notifyMovieNotAvailable();
        return false;
    }
    if (Zu::NotificationsCollectionAccess *n = notices()) {
        const bool stereo = asset.type() && asset.type()->format() == Sdp::Vod::AssetType::Stereo3D;
        n->askUserToChangeStereoModeIfNeeded(stereo ? int(OrvSdpMovieHelper::stereoMode(movie)) : PlayerFacadeNoStereo);
    }
    prepareForVodAsset();
    lastPlayingAsset = asset;
    Orv::PlayArgs args(url, mediaType, movie, position);
    args.premium = OrvSdpMovieHelper::isPremium(movie);
    playRequest(args);
    return true;
}

void OrvZuPlayerFacadePrivate::stopAndAskPin()
{
    OrvUserProfile *profile = currentProfile();
    if (profile)
        profile->adultPlaybackDurationLimit().resetConsumedDuration();
    if (player) {
        player->setLastStopReason(Orv::StopReasonPinRequest);
        player->stopMedia();
    }
    const bool accepted = OrvZuUIDialogs::confirmCurrentProfilePin(OrvZuPlayerFacade::tr("PIN_TO_CONTINUE_VIEWING"));
    Zu::ApplicationControllerInterface *shell = controller();
    if (!accepted) {
        if (profiles)
            profiles->resetEffectiveAccessLevel();
        if (player && player->isVodOrTrailer() && shell)
            shell->switchToTvFromVideoPlayback();
        return;
    }
    if (!player || !shell)
        return;
    if (player->isBTV())
        shell->resumeLastChannel();
    else if (player->isVodOrTrailer())
        shell->resumeLastVod();
}

OrvZuPlayerFacade::OrvZuPlayerFacade(OrvPlayerManager *player, Zu::ApplicationContext *context, QObject *parent,
                                     OrvPlaybackTimerSource *timers)
    : QObject(parent), d_ptr(new OrvZuPlayerFacadePrivate(this, player, context, timers))
{
    Q_D(OrvZuPlayerFacade);
    if (d->tv)
        connect(d->tv, &OrvSDPBTVModule::changeEvent, this, &OrvZuPlayerFacade::onTvModuleChangeEvent);
    if (d->profiles)
        connect(d->profiles, &OrvUserProfileEngine::currentFeaturesChanged, this,
                &OrvZuPlayerFacade::updatePlayerStateToProfileRestrictions);
    if (OrvStorageControllerInfo *storage = Helpers::storageController()) {
        connect(storage, &OrvStorageControllerInfo::operationCompleted, this, &OrvZuPlayerFacade::onHddAvailable);
        connect(storage, &OrvStorageControllerInfo::operationAboutToBeStarted, this, &OrvZuPlayerFacade::onHddNotAvailable);
    }
    if (OrvPlayer *framework = OrvPlayer::player())
        connect(framework, &OrvPlayer::codecNotSupported, this, &OrvZuPlayerFacade::onCodecNotSupported);
    Zu::PlayerFacadeAccess::setInstance(this);
}

OrvZuPlayerFacade::~OrvZuPlayerFacade()
{
    if (Zu::PlayerFacadeAccess::instance() == this)
        Zu::PlayerFacadeAccess::setInstance(nullptr);
}

void OrvZuPlayerFacade::setVodPreviewController(Zu::VodPreviewController *controller)
{
    Q_D(OrvZuPlayerFacade);
    d->vodPreview = controller;
}

OrvPlayerManager *OrvZuPlayerFacade::player() const
{
    Q_D(const OrvZuPlayerFacade);
    return d->player;
}

Zu::PlayerAccessController *OrvZuPlayerFacade::accessController() const
{
    return &d_ptr->access;
}

Zu::PlayerMetaInfoKeeper *OrvZuPlayerFacade::metaInfoKeeper() const
{
    return &d_ptr->keeper;
}

int OrvZuPlayerFacade::playingId() const
{
    Q_D(const OrvZuPlayerFacade);
    return d->playingId;
}

void OrvZuPlayerFacade::setPlayingId(int id)
{
    Q_D(OrvZuPlayerFacade);
    d->playingId = id;
}

const Sdp::Vod::Asset &OrvZuPlayerFacade::lastPlayingAsset() const
{
    Q_D(const OrvZuPlayerFacade);
    return d->lastPlayingAsset;
}

int OrvZuPlayerFacade::currentProgramId() const
{
    Q_D(const OrvZuPlayerFacade);
    if (!d->player || !d->player->isBTV())
        return -1;
    return intField(d->player->currentItem(), "id", -1);
}

OrvDataStorageItem OrvZuPlayerFacade::playingChannel() const
{
    Q_D(const OrvZuPlayerFacade);
    if (!d->player || !d->tv || !d->player->isBtvOrPauseLive())
        return OrvDataStorageItem();
    return d->tv->channelForId(d->lastChannelId());
}

OrvId OrvZuPlayerFacade::channelIdToPlayAfterStart() const
{
    Q_D(const OrvZuPlayerFacade);
    return d->access.channelIdToPlayAfterStart();
}

OrvId OrvZuPlayerFacade::previousChannelId() const
{
    return d_ptr->keeper.previousChannelId();
}

Orv::PlayerAccess OrvZuPlayerFacade::checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel)
{
    return d_ptr->access.checkChannelIsPermittedAndNotifyWhyNot(channel);
}

bool OrvZuPlayerFacade::isPlayingSeasonTrailer() const
{
    Q_D(const OrvZuPlayerFacade);
    return d->player && d->player->currentMediaType() == OrvPlayerManager::Trailer
           && OrvSDPVodModule::contentType(d->player->currentItem()) == OrvSDPVodModule::SeasonContent;
}

int OrvZuPlayerFacade::stereoModeForPlayingAsset() const
{
    Q_D(const OrvZuPlayerFacade);
    if (!d->lastPlayingAsset.isValid() || !d->player)
        return PlayerFacadeNoStereo;
    const bool stereo = d->lastPlayingAsset.type() && d->lastPlayingAsset.type()->format() == Sdp::Vod::AssetType::Stereo3D;
    return stereo ? int(OrvSdpMovieHelper::stereoMode(d->player->currentItem())) : PlayerFacadeNoStereo;
}

bool OrvZuPlayerFacade::playLive(const OrvDataStorageItem &channel, bool forceNewStream)
{
    Q_D(OrvZuPlayerFacade);
    d->prepareChannel(channel);
    if (!d->player)
        return false;
    d->player->playLive(channel, forceNewStream);
    return true;
}

void OrvZuPlayerFacade::playLive(bool forceNewStream)
{
    Q_D(OrvZuPlayerFacade);
    if (d->lastRequestedChannel.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "no channel requested: nothing to play live";
        return;
    }
    playLive(d->lastRequestedChannel, forceNewStream);
}

Orv::PlayerAccess OrvZuPlayerFacade::playChannelFromSavedPosition(const OrvDataStorageItem &channel)
{
    Q_D(OrvZuPlayerFacade);
    d->lastRequestedChannel = channel;
    const Orv::PlayerAccess verdict = d->access.checkChannelIsPermittedAndNotifyWhyNot(channel);
    if (verdict != Orv::AllowedAsSubscribed)
        return verdict;
    d->prepareChannel(channel);
    if (d->player)
        d->player->playChannelFromSavedPosition(channel);
    return verdict;
}

Orv::PlayerAccess OrvZuPlayerFacade::resumeChannelOrPlayFromSavedPosition(const OrvDataStorageItem &channel)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->player || !d->player->isBtvOrPauseLive())
        return playChannelFromSavedPosition(channel);
    d->lastRequestedChannel = channel;
    const Orv::PlayerAccess verdict = d->access.checkChannelIsPermittedAndNotifyWhyNot(channel);
    if (verdict == Orv::AllowedAsSubscribed)
        d->player->resumeChannel(channel);
    return verdict;
}

Orv::PlayerAccess OrvZuPlayerFacade::playChannelFromTime(const OrvDataStorageItem &channel, unsigned int time)
{
    Q_D(OrvZuPlayerFacade);
    d->lastRequestedChannel = channel;
    const Orv::PlayerAccess verdict = d->access.checkChannelIsPermittedAndNotifyWhyNot(channel);
    if (verdict != Orv::AllowedAsSubscribed)
        return verdict;
    d->prepareChannel(channel);
    if (!d->player)
        return verdict;
    if (!d->player->playChannelFromTime(channel, time)) {
        d->player->playLive(channel, false);
        return verdict;
    }
    if (d->tv) {
        const OrvSdpProgram programme = d->tv->programForChannelAndTime(intField(channel, "bcid"), time);
        if (programme.isValid()) {
            d->player->setCurrentItem(programme.dataItem());
            d->player->setCurrentProgramTime(d->tv->beginTimeForProgram(programme.dataItem()),
                                             d->tv->endTimeForProgram(programme.dataItem()));
        }
    }
    return verdict;
}

Orv::PlayerAccess OrvZuPlayerFacade::switchChannelQuality(const OrvDataStorageItem &channel, int quality, int control)
{
    Q_D(OrvZuPlayerFacade);
    const Orv::PlayerAccess verdict = d->access.checkChannelIsPermittedAndNotifyWhyNot(channel);
    if (verdict != Orv::AllowedAsSubscribed && verdict != Orv::AllowedAsPreview)
        return verdict;
    if (OrvSdpMulticastUrls *qualities = d->tv ? d->tv->multicastUrls() : nullptr)
        qualities->saveChannelQuality(OrvId(qint64(intField(channel, "bcid"))), OrvSdpMulticastUrls::Quality(quality),
                                      OrvSdpMulticastUrls::QualityControl(control));
    playLive(channel, false);
    return verdict;
}

void OrvZuPlayerFacade::playChannel(const OrvDataStorageItem &channel, const QString &url)
{
    Q_D(OrvZuPlayerFacade);
    if (d->player && d->tv)
        d->player->setZoomRatio(d->tv->zoomRatioForChannel(channel));
    d->playRequest(Orv::PlayArgs(url, OrvPlayerManager::TvLive, channel));
}

void OrvZuPlayerFacade::playChannel(const OrvDataStorageItem &channel)
{
    Q_D(OrvZuPlayerFacade);
    playChannel(channel, d->tv ? d->tv->channelUrlForId(OrvId(qint64(intField(channel, "bcid")))) : QString());
}

void OrvZuPlayerFacade::playChannel(int channelId)
{
    Q_D(OrvZuPlayerFacade);
    playChannel(d->tv ? d->tv->channelForId(OrvId(qint64(channelId))) : OrvDataStorageItem());
}

bool OrvZuPlayerFacade::playProgramFromStart(const QString &programId)
{
    Q_D(OrvZuPlayerFacade);
    bool numeric = false;
    const qint64 id = programId.toLongLong(&numeric);
    const OrvDataStorageItem programme = d->tv && numeric ? d->tv->programForId(OrvId(id)) : OrvDataStorageItem();
    if (programme.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "programId" << programId << "is not found";
        return false;
    }
    // Nothing to play with: no access level is raised for it.
    if (!d->player)
        return false;
    const OrvDataStorageItem channel = d->tv->channelForProgram(programme);
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << PlayerFacadeTag << "play program from start" << programme.valueAsString("id");
    const int programmeLevel = intField(programme, "al");
    const bool adult = d->profiles && d->profiles->accessLevelName(OrvId(qint64(programmeLevel))) == QLatin1String("18+");
    const int level = adult ? programmeLevel : intField(channel, "bcal");
    const int before = d->effectiveLevel();
    if (!d->access.checkAccountAndSetEffectiveAL(level))
        return false;
    // A programme from its start plays time-shifted, where no preview
    // timer runs: only a subscribed channel plays it.
    const Orv::PlayerAccess verdict = d->access.checkChannelIsPermittedAndNotifyWhyNot(channel);
    if (verdict != Orv::AllowedAsSubscribed) {
        d->restoreLevel(before);
        OrvLogMessage(OrvLog::Info, OrvLog::Tv) << PlayerFacadeTag << "program from start refused, channel verdict" << int(verdict);
        return false;
    }
    const OrvId channelId(qint64(intField(programme, "bcid", intField(channel, "bcid"))));
    // Without a pause-live address of its own the channel's start is only
    // in its own stream (the box buffers what it plays): another channel,
    // or none, is tuned to it first rather than handed an empty address.
    const bool onItsChannel = d->player->isBtvOrPauseLive() && !d->player->isStopped() && d->lastChannelId() == channelId;
    if (!onItsChannel && d->tv->pauseLiveUrlForChannel(channel).isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Tv)
            << PlayerFacadeTag << "no pause-live address: tuning channel" << channelId.toString();
        playLive(channel, false);
    }
    d->keeper.saveCurrentChannel(channelId);
    if (d->tv)
        d->player->setZoomRatio(d->tv->zoomRatioForChannel(channelId));
    d->player->playProgramFromStart(programme);
    return true;
}

bool OrvZuPlayerFacade::playNPVRProgram(int recordId, Zu::PlayFrom from)
{
    Q_D(OrvZuPlayerFacade);
    const OrvDataStorageItem record = d->tv ? d->tv->recordProgramForId(OrvId(qint64(recordId))) : OrvDataStorageItem();
    if (record.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "recordId" << recordId << "is not found";
        return false;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << PlayerFacadeTag << "play npvr record" << recordId;
    if (!d->access.checkAccessToNpvrRecord(record))
        return false;
    d->keeper.clearCurrentChannel();
    const QString url = d->tv->npvrUrlForRecordedProgram(record);
    const float offset = from == Zu::PlayFromSavedPosition ? float(d->tv->positionForTSTVorPVR(record)) : 0.f;
    if (!d->player)
        return false;
    d->player->setZoomRatio(d->tv->zoomRatioForChannel(OrvId(qint64(intField(record, "channelId")))));
    d->playRequest(Orv::PlayArgs(url, OrvPlayerManager::NetworkRecording, record, offset));
    d->player->setCurrentProgramTime(d->tv->beginTimeForProgram(record), d->tv->endTimeForProgram(record));
    return true;
}

bool OrvZuPlayerFacade::playLPVRProgram(int programSId, Zu::PlayFrom from)
{
    Q_D(OrvZuPlayerFacade);
    const OrvDataStorageItem record =
        d->tv ? d->tv->localRecordedProgramForSId(OrvId(qint64(programSId))) : OrvDataStorageItem();
    if (record.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "programSId" << programSId << "not found";
        return false;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << PlayerFacadeTag << "play lpvr program" << programSId;
    // Nothing to play with: no access level is raised for it.
    if (!d->player)
        return false;
    if (!d->access.checkAccountAndSetEffectiveAL(intField(record, "al")))
        return false;
    const QString url =
        QStringLiteral("file://") + d->tv->localRecordedProgramURLForSId(OrvId(qint64(programSId))).toString();
    const float offset = from == Zu::PlayFromSavedPosition ? float(d->tv->positionForTSTVorPVR(record)) : 0.f;
    d->player->setZoomRatio(d->tv->zoomRatioForChannel(OrvId(qint64(intField(record, "bcid")))));
    d->playRequest(Orv::PlayArgs(url, OrvPlayerManager::LocalRecording, record, offset));
    d->player->setCurrentProgramTime(d->tv->beginTimeForProgram(record), d->tv->endTimeForProgram(record));
    return true;
}

bool OrvZuPlayerFacade::switchToChannelBackupUrlIfAvailable()
{
    Q_D(OrvZuPlayerFacade);
    if (!d->tv)
        return false;
    const OrvDataStorageItem channel = d->tv->channelForId(d->lastChannelId());
    switch (d->channelUrlLevel) {
    case 0: return d->playBackup(channel, false) || d->playBackup(channel, true);
    case 1: return d->playBackup(channel, true);
    default: return false;
    }
}

void OrvZuPlayerFacade::resetToBaseChannelUrlLevel()
{
    Q_D(OrvZuPlayerFacade);
    d->channelUrlLevel = 0;
}

int OrvZuPlayerFacade::channelUrlLevel() const
{
    Q_D(const OrvZuPlayerFacade);
    return d->channelUrlLevel;
}

bool OrvZuPlayerFacade::playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->vodPreview) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "no VOD preview controller yet: movie not played";
        return false;
    }
    const int before = d->effectiveLevel();
    if (d->access.checkMovieIsPermittedAndNotifyWhyNot(movie) != Orv::AllowedAsSubscribed)
        return false;
    if (!d->playAsset(OrvPlayerManager::VodMovie, movie, asset, position)) {
        d->restoreLevel(before);
        return false;
    }
    if (Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance())
        purchases->registerFirstPlayIfNeeded(movie);
    return true;
}

bool OrvZuPlayerFacade::playMovieTrailer(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->vodPreview) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "no VOD preview controller yet: trailer not played";
        return false;
    }
    const int before = d->effectiveLevel();
    if (d->access.checkMovieIsPermittedAndNotifyWhyNot(movie) != Orv::AllowedAsSubscribed)
        return false;
    if (!d->playAsset(OrvPlayerManager::Trailer, movie, asset, position)) {
        d->restoreLevel(before);
        return false;
    }
    return true;
}

bool OrvZuPlayerFacade::playSeasonTrailer(const Sdp::Season &season, const Sdp::Vod::Asset &asset, float position)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->vodPreview) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerFacadeTag << "no VOD preview controller yet: trailer not played";
        return false;
    }
    const OrvVodModelSource *vod = OrvVodModelSource::instance();
    const QString url = vod ? vod->videoUrl(QString::fromUtf8(asset.filename()), season.packageIds()) : QString();
    if (url.isEmpty()) {
        if (Zu::NotificationsCollectionAccess *n = d->notices())
            n->notifyMovieNotAvailable();
        return false;
    }
    d->prepareForVodAsset();
    d->lastPlayingAsset = asset;
    d->playRequest(Orv::PlayArgs(url, OrvPlayerManager::Trailer, season.record(), position));
    return true;
}

Orv::PlayerAccess OrvZuPlayerFacade::playKaraoke(Orv::KaraokeSong *song, const OrvDataStorageItem &record)
{
    Q_D(OrvZuPlayerFacade);
    const Orv::PlayerAccess verdict = d->access.checkVideoIsPermittedAndNotifyWhyNot();
    if (verdict != Orv::AllowedAsSubscribed || !song)
        return verdict;
    Zu::ApplicationContext *context = d->appContextNow();
    Zu::DataModules *modules = context ? context->dataModules() : nullptr;
    Orv::SdpKaraokeModule *karaoke = modules ? modules->karaoke() : nullptr;
    if (karaoke)
        karaoke->logPlayingForStatistics(song->id, song->name, record);
    const auto *songs = karaoke ? dynamic_cast<const Orv::SdpKaraokeSongs *>(karaoke->songs()) : nullptr;
    d->playingId = song->id;
    d->playRequest(Orv::PlayArgs(songs ? songs->url(song) : QString(), OrvPlayerManager::Karaoke, OrvDataStorageItem()));
    return verdict;
}

bool OrvZuPlayerFacade::playRadio(const OrvDataStorageItem &station)
{
    Q_D(OrvZuPlayerFacade);
    bool numeric = false;
    const int id = OrvRadioModule::channelId(station).toString().toInt(&numeric);
    const QString url = OrvRadioModule::channelUrl(station).toString();
    if (!numeric || id == -1 || url.isEmpty())
        return false;
    d->playingId = id;
    Orv::PlayArgs args(url, OrvPlayerManager::Radio, OrvDataStorageItem());
    args.extraText = OrvRadioModule::channelLogo(station).toString();
    d->playRequest(args);
    return true;
}

bool OrvZuPlayerFacade::playFile(const QString &url)
{
    Q_D(OrvZuPlayerFacade);
    if (url.isEmpty() || !d->access.checkAccountActive())
        return false;
    d->keeper.clearCurrentChannel();
    if (d->player)
        d->player->resetZoomRatio();
    d->playRequest(Orv::PlayArgs(url, OrvPlayerManager::MediaFile, OrvDataStorageItem()));
    return true;
}

bool OrvZuPlayerFacade::playLocalFile(const QString &path)
{
    return playFile(QStringLiteral("file://") + path);
}

void OrvZuPlayerFacade::playMessage(const QString &messageId)
{
    Q_D(OrvZuPlayerFacade);
    d->keeper.clearCurrentChannel();
    OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance();
    const OrvDataStorageItem message = messages ? messages->messageById(messageId) : OrvDataStorageItem();
    const QString url = messages ? messages->urlForMessage(message) : QString();
    if (d->player)
        d->player->resetZoomRatio();
    d->playRequest(Orv::PlayArgs(url, OrvPlayerManager::OperatorMessage, message));
}

void OrvZuPlayerFacade::playManualVideo(const QUrl &url)
{
    Q_D(OrvZuPlayerFacade);
    d->keeper.clearCurrentChannel();
    if (d->player)
        d->player->resetZoomRatio();
    d->playRequest(Orv::PlayArgs(url.toString(), OrvPlayerManager::ManualVideo, OrvDataStorageItem()));
}

void OrvZuPlayerFacade::setSubtitlesTrack(int pid)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->player)
        return;
    OrvUserProfile *profile = d->currentProfile();
    if (pid != -1) {
        if (d->player->isBTV() && profile)
            profile->addChannelSubsPID(d->lastChannelId(), pid);
        d->player->hideTeletext();
    } else if (d->player->isBTV() && profile) {
        profile->removeChannelSubsPID(d->lastChannelId());
    }
    d->player->setSubtitlesTrack(pid);
}

void OrvZuPlayerFacade::setTeletextPage(int page)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->player)
        return;
    if (page != -1)
        d->player->hideSubtitles();
    d->player->setCurrentTeletextIndex(page);
}

void OrvZuPlayerFacade::saveTeletextPageForCurrentChannel(const QString &page)
{
    Q_D(OrvZuPlayerFacade);
    if (OrvUserProfile *profile = d->currentProfile())
        profile->setTeletextPage(d->lastChannelId(), page);
}

QString OrvZuPlayerFacade::savedTeletextPageForCurrentChannel() const
{
    Q_D(const OrvZuPlayerFacade);
    OrvUserProfile *profile = d->currentProfile();
    return profile ? profile->teletextPage(d->lastChannelId()) : QString();
}

void OrvZuPlayerFacade::updatePlayerStateToProfileRestrictions()
{
    Q_D(OrvZuPlayerFacade);
    // The PIN prompt spins an event loop in which the features may change
    // again: the running check answers them.
    if (d->inRestrictionCheck || !d->player || !d->currentProfile())
        return;
    d->inRestrictionCheck = true;
    if (!d->profiles->testCurrentProfileFeature(OrvUserProfile::AdultPlayback)) {
        d->stopAndAskPin();
    } else {
        const bool allowed = d->profiles->testCurrentProfileFeature(OrvUserProfile::Playback);
        if (!allowed) {
            if (Zu::NotificationsCollectionAccess *n = d->notices())
                n->notifyTimeToWatchVideoExpired();
        }
        d->player->setEnabled(allowed, OrvPlayerManager::EnableResume);
    }
    d->inRestrictionCheck = false;
}

void OrvZuPlayerFacade::onTvModuleChangeEvent(const OrvSDPBTVModuleEvent &event)
{
    Q_D(OrvZuPlayerFacade);
    if (!d->player || !d->tv)
        return;
    switch (event.type()) {
    case OrvSDPBTVModuleEvent::PauseLiveChannelsLoaded:
        if (d->player->localPLEnabled() && d->tv->isPLEnabledForId(d->lastChannelId()) == d->player->localPLRecordingInProgress())
            d->player->restartLocalPLRecordingIfTvPlaying();
        break;
    case OrvSDPBTVModuleEvent::TstvChannelsLoaded: d->player->updateTstvDuration(); break;
    default: break;
    }
}

void OrvZuPlayerFacade::onCodecNotSupported()
{
    addLowestNotification(tr("CODEC_NOT_SUPPORTED"));
}

void OrvZuPlayerFacade::onHddNotAvailable()
{
    Q_D(OrvZuPlayerFacade);
    Zu::ApplicationContext *context = d->appContextNow();
    OrvAppConfigurator *configurator = context ? context->configurator() : nullptr;
    if (!configurator || !configurator->localPLEnabled() || !d->player)
        return;
    d->player->setLocalPLEnabled(false);
    d->player->restartLocalPLRecordingIfTvPlaying();
}

void OrvZuPlayerFacade::onHddAvailable()
{
    Q_D(OrvZuPlayerFacade);
    Zu::ApplicationContext *context = d->appContextNow();
    OrvAppConfigurator *configurator = context ? context->configurator() : nullptr;
    if (!configurator || !configurator->localPLEnabled() || !d->player)
        return;
    configurator->configureLocalPLDirectory();
    d->player->setLocalPLEnabled(true);
    d->player->restartLocalPLRecordingIfTvPlaying();
}

#include "moc_orvzuplayerfacade.cpp"
