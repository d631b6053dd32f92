#include "playback/orvplayermanager.h"
#include "playback/orvplayermanager_p.h"

#include "playback/orvpauselivemanager.h"
#include "playback/orvplaybacktimersource.h"

#include "core/orvapplication.h"
#include "core/orvid.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "livetv/orvsdpbtvmodule.h"
#include "player/orvvideoinfo.h"
#include "statistics/orvstatisticscollector.h"
#include "storage/orvmassstoragemanager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace {

const char playerManagerCasTimeoutKey[] = "injector.cas.stream_key_get_timeout_msec";
const int playerManagerDefaultCasTimeoutMs = 30000;
const int playerManagerDefaultNoVideoMs = 8000;

const char *playerManagerStateName(int state)
{
    static const char *const names[] = {"None",    "Starting", "Playing", "Paused", "RewindingBackward", "RewindingForward",
                                        "Stopped", "Inactive", "NoData"};
    if (state < 0 || state >= int(sizeof(names) / sizeof(names[0])))
        return "?";
    return names[state];
}

} // namespace

void OrvPlayerManagerPrivate::setState(OrvPlayerManager::State s)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv)
        << "void OrvPlayerManagerPrivate::setState(OrvPlayerManager::State)" << playerManagerStateName(state)
        << playerManagerStateName(s) << (switchingToPauseLive ? "true" : "false");
    if (switchingToPauseLive || s == state)
        return;
    state = s;
    if (s == OrvPlayerManager::Playing)
        playTime.restart();
    noVideoTimer->stop();
    Q_EMIT q->stateChanged(s);
}

void OrvPlayerManagerPrivate::notifyMediaTypeChanged()
{
    if (callback)
        callback->onCurrentMediaTypeChanged();
}

void OrvPlayerManagerPrivate::setCurrentMediaType(int type)
{
    if (type == currentMediaType)
        return;
    currentMediaType = type;
    if (player)
        player->updatePlayArg(OrvPlayer::PlayArgument_ContentType, Orv::contentTypeForMediaType(type));
    notifyMediaTypeChanged();
}

void OrvPlayerManagerPrivate::holdCasHourglass()
{
    casHourglassTimer->setInterval(qMax(0, casTimeouts.value(currentMediaType, playerManagerDefaultCasTimeoutMs)));
    casHourglassTimer->start();
    if (casHourglassHeld)
        return;
    casHourglassHeld = true;
    if (orvApp)
        orvApp->enterHourGlassState();
}

void OrvPlayerManagerPrivate::releaseCasHourglass()
{
    casHourglassTimer->stop();
    if (!casHourglassHeld)
        return;
    casHourglassHeld = false;
    if (orvApp)
        orvApp->leaveHourGlassState();
}

void OrvPlayerManagerPrivate::applyCasTimeout(int mediaType)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QLatin1String(playerManagerCasTimeoutKey),
                           casTimeouts.value(mediaType, playerManagerDefaultCasTimeoutMs), OrvRegistry::Memory);
}

bool OrvPlayerManagerPrivate::decryptionDisabled() const
{
    const char *field = nullptr;
    if (currentMediaType == OrvPlayerManager::TvLive)
        field = "is_crypted";
    else if (currentMediaType >= OrvPlayerManager::TvProgram && currentMediaType <= OrvPlayerManager::PauseLive)
        field = "isDvrCrypted";
    if (!field)
        return false;
    OrvDataStorageItem source = currentItem;
    if (!source.contains(field)) {
        const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
        source = module ? module->channelForProgram(currentItem) : OrvDataStorageItem();
    }
    // An unknown record counts as encrypted.
    if (source.isEmpty() || !source.contains(field))
        return false;
    return source.valueAsInt(field, 1) == 0;
}

OrvPlayer::PlayExArguments OrvPlayerManagerPrivate::playerRequest(const Orv::InternalPlayArgs &args) const
{
    OrvPlayer::PlayExArguments request;
    request.url = OrvPlayer::strToUrl(args.url);
    request.offset = args.offset;
    request.premium = args.premium;
    request.useNewHls = true;
    request.startTimeout = currentMediaType == OrvPlayerManager::MediaFile ? 0 : injectorStartTimeoutMs;
    if (currentMediaType == OrvPlayerManager::TvFileLoop)
        request.playOptions |= OrvPlayer::PlayOption_PlayInBrowser;
    if (decryptionDisabled())
        request.playOptions |= OrvPlayer::PlayOption_NoDecryption;
    request.pauseLive = currentMediaType == OrvPlayerManager::PauseLive || args.localPauseLive;
    request.freezeVideo = args.freezeVideo;
    const bool tv = currentMediaType >= OrvPlayerManager::TvLive && currentMediaType <= OrvPlayerManager::TvFileLoop;
    const OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    if (const OrvUserProfile *profile = tv && engine ? engine->currentProfile() : nullptr) {
        // The tracks chosen for the channel played last.
        const OrvId channel(q->lastChannelId());
        const int audioPid = profile->specChannelsPIDs().value(channel, -1);
        if (audioPid > 0)
            request.audioPid = audioPid;
        const int subtitlesPid = profile->specChannelsSubsPIDs().value(channel, -1);
        if (subtitlesPid > 0)
            request.subtitlesPid = subtitlesPid;
    }
    if (tv) {
        const qint32 channelId = qint32(currentItem.valueAsString("bcid").toUInt());
        request.channelId = channelId;
        request.sdpMediaId = channelId;
    } else if (currentMediaType == OrvPlayerManager::VodMovie) {
        request.sdpMediaId = qint32(currentItem.valueAsString("id").toUInt());
        // A film's stream need not tell its length; the catalogue does
        // (seconds), and the bar and the saved positions depend on it.
        const double duration = currentItem.valueAsInt("duration", -1);
        if (duration > 0)
            request.durationHint = duration;
    }
    request.contentType = Orv::contentTypeForMediaType(currentMediaType);
    return request;
}

bool OrvPlayerManagerPrivate::isCurrentMedia(const Orv::InternalPlayArgs &args) const
{
    // One address may serve a trailer and its film, or several films: the
    // address alone does not name the media.
    return args.url == currentUrl && args.mediaType == currentMediaType
           && args.item.valueAsString("id") == currentItem.valueAsString("id")
           && args.item.valueAsString("bcid") == currentItem.valueAsString("bcid");
}

void OrvPlayerManagerPrivate::runDelayedAction(OrvPlayer::VideoEvent event)
{
    const auto found = delayedActions.constFind(event);
    if (found == delayedActions.constEnd())
        return;
    const OrvPlayerManager::DelayedAction action = found.value();
    delayedActions.remove(event);
    switch (action) {
    case OrvPlayerManager::BackwardBySpeed: q->backward(OrvPlayerManager::SpeedRewind); break;
    case OrvPlayerManager::ForwardBySpeed: q->forward(OrvPlayerManager::SpeedRewind); break;
    case OrvPlayerManager::BackwardByStep: q->backward(OrvPlayerManager::StepRewind); break;
    case OrvPlayerManager::ForwardByStep: q->forward(OrvPlayerManager::StepRewind); break;
    case OrvPlayerManager::NotifyPausePlaying: Q_EMIT q->startedPausePlaying(); break;
    }
}

OrvPlayerManager *OrvPlayerManager::instance()
{
    static QPointer<OrvPlayerManager> playerManagerSingleton;
    if (!playerManagerSingleton) {
        QCoreApplication *app = QCoreApplication::instance();
        playerManagerSingleton = new OrvPlayerManager(nullptr, app);
        playerManagerSingleton->setObjectName(QStringLiteral("PlayerManager"));
        if (app)
            connect(app, &QCoreApplication::aboutToQuit, playerManagerSingleton.data(), &QObject::deleteLater);
    }
    return playerManagerSingleton;
}

OrvPlayerManager::OrvPlayerManager(OrvPlaybackTimerSource *timers, QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<OrvPlayerManagerPrivate>(this))
{
    Q_D(OrvPlayerManager);
    d->player = OrvPlayer::player();
    OrvPlaybackTimerSource *source = timers ? timers : OrvPlaybackTimerSource::qtTimers();
    const auto makeTimer = [this, source](const char *name, int msecs, bool singleShot) {
        OrvPlaybackTimer *timer = source->createTimer(this);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(msecs);
        timer->setSingleShot(singleShot);
        return timer;
    };
    d->noVideoTimer = makeTimer("noVideo", playerManagerDefaultNoVideoMs, true);
    d->pausedProgressTimer = makeTimer("pausedProgress", 1000, false);
    d->rewindProgressTimer = makeTimer("rewindProgress", 40, false);
    d->stepTimer = makeTimer("step", d->stepInterval, true);
    d->firstStepTimer = makeTimer("firstStep", 80, true);
    d->stepFinishTimer = makeTimer("stepFinish", 800, true);
    d->casHourglassTimer = makeTimer("casHourglass", playerManagerDefaultCasTimeoutMs, true);
    d->pauseLiveManager = new OrvPauseLiveManager(this, source, this);
    d->playTime.start();
    connect(this, &OrvPlayerManager::stateChanged, this, &OrvPlayerManager::onStateChanged);
    if (OrvStorageControllerInfo *controller = Helpers::storageController())
        connect(controller, &OrvStorageControllerInfo::operationAboutToBeStarted, this, &OrvPlayerManager::onHDDRemove);
    if (OrvMassStorageManager *devices = Helpers::deviceManager())
        connect(devices, &OrvMassStorageManager::deviceDisconnected, this, &OrvPlayerManager::onFlashDiskRemove);
    connect(d->noVideoTimer, &OrvPlaybackTimer::timeout, this, &OrvPlayerManager::noVideoStreamTimeout);
    connect(d->pausedProgressTimer, &OrvPlaybackTimer::timeout, this, &OrvPlayerManager::onProgressTick);
    connect(d->rewindProgressTimer, &OrvPlaybackTimer::timeout, this, &OrvPlayerManager::onProgressTick);
    connect(d->stepTimer, &OrvPlaybackTimer::timeout, this, &OrvPlayerManager::onStepTimeout);
    connect(d->firstStepTimer, &OrvPlaybackTimer::timeout, this, &OrvPlayerManager::onFirstStepTimeout);
    connect(d->stepFinishTimer, &OrvPlaybackTimer::timeout, this, &OrvPlayerManager::finishRewind);
    connect(d->casHourglassTimer, &OrvPlaybackTimer::timeout, this, [d] {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << "no answer about the stream keys: input enabled again";
        d->releaseCasHourglass();
    });
    connect(d->pauseLiveManager, &OrvPauseLiveManager::needSubscribePauseLive, this, &OrvPlayerManager::needSubscribePauseLive);
    if (d->player) {
        connect(d->player, &OrvPlayer::gotExtendedVideoEvent, this, &OrvPlayerManager::onGotExtendedVideoEvent);
        connect(d->player, &OrvPlayer::contentZapped, this, &OrvPlayerManager::logZapStat);
    }
}

OrvPlayerManager::~OrvPlayerManager()
{
    d_func()->releaseCasHourglass();
}

void OrvPlayerManager::setCallback(IPlayerManagerCallback *callback)
{
    d_func()->callback = callback;
}

bool OrvPlayerManager::isEnabled() const
{
    return d_func()->enabled;
}

void OrvPlayerManager::setEnabled(bool enabled, EnableMode mode)
{
    Q_D(OrvPlayerManager);
    if (enabled == d->enabled)
        return;
    d->enabled = enabled;
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "PLAYER_MANAGER:" << (enabled ? "enabled" : "disabled")
                                            << (mode == EnableResume ? "resume" : "stop");
    if (!enabled || mode == EnableStop)
        stopMedia();
    else
        resumeMedia();
}

void OrvPlayerManager::play(const Orv::PlayArgs &args)
{
    d_func()->lastArgs = args;
    play(Orv::InternalPlayArgs(args));
}

Orv::PlayResult OrvPlayerManager::play(const Orv::InternalPlayArgs &args)
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::play: Player is disabled";
        return Orv::PlayResult::PlayRejected;
    }
    const bool mayRestart = args.restartAllowed || args.mediaType == TvFileLoop || isStopped();
    if (d->isCurrentMedia(args) && !mayRestart) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "Orv::PlayResult OrvPlayerManager::play(const Orv::InternalPlayArgs&)"
                                                 << "call ignored. same media.";
        return Orv::PlayResult::PlayRejected;
    }
    // Only a zap requested through playTv is measured.
    if (!d->zapStartPending)
        d->zapStart = QDateTime();
    d->zapStartPending = false;
    if (d->state >= Playing && d->state <= RewindingForward)
        d->savePosition(false, true);
    d->savePosition(true, true);
    d->lastPosition = args.offset;
    d->knownDuration = 0;
    if (args.mediaType == TvLive || args.mediaType == PauseLive || args.mediaType == TvFileLoop)
        d->saveLastChannelData(args.item, args.url);
    d->currentItem = args.item;
    d->clearMark();
    d->localPLRecording = args.localPauseLive;
    d->lastStopReason = Orv::StopReasonNone;
    d->releaseCasHourglass();
    d->applyCasTimeout(args.mediaType);
    if (!(args.mediaType == TvLive || args.mediaType == PauseLive || args.mediaType == TvFileLoop)) {
        d->programBegin = QDateTime();
        d->programEnd = QDateTime();
    }
    d->currentUrl = args.url;
    d->currentMediaType = args.mediaType;
    d->setState(Starting);
    const OrvPlayer::PlayExArguments request = d->playerRequest(args);
    if (args.mediaType != TvLive && args.mediaType != PauseLive)
        d->pauseLiveManager->setEnabled(false);
    if (d->player) {
        const bool outerReplacing = d->replacingStream;
        d->replacingStream = true;
        d->player->play(request);
        d->replacingStream = outerReplacing;
        d->player->setCombinedAspectFactor(d->zoomRatio);
    }
    Q_EMIT newBeginTime(d->programBegin);
    d->notifyMediaTypeChanged();
    if (d->teletextIndex != -1)
        setTeletextIndex(d->player, d->teletextIndex);
    Orv::PlayResult result;
    result.started = true;
    return result;
}

Orv::PlayResult OrvPlayerManager::playTv(Orv::InternalPlayArgs &args)
{
    Q_D(OrvPlayerManager);
    d->zapStart = QDateTime::currentDateTime();
    if (needPlayNewStream(args)) {
        args.restartAllowed = true;
        const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
        const OrvId channelId(args.item.valueAsString("bcid"));
        args.localPauseLive = d->localPLEnabled && module && !module->isPLEnabledForId(channelId);
        d->zapStartPending = true;
        const Orv::PlayResult result = play(static_cast<const Orv::InternalPlayArgs &>(args));
        d->zapStartPending = false;
        if (!result.started) {
            d->zapStart = QDateTime();
            return result;
        }
        if (args.storeTvPosition)
            d->saveTvPosition(args);
        if (args.pauseAfterStart)
            d->pauseLiveManager->pauseAfterFirstImage();
        return result;
    }
    d->zapStart = QDateTime();
    d->currentItem = args.item;
    d->setCurrentMediaType(args.mediaType);
    if (d->player) {
        if (args.hasOffset) {
            d->player->setPosition(args.offset);
            d->saveTvPosition(args);
        }
        if (args.pauseAfterStart)
            d->player->pause();
        else
            d->player->resume();
    }
    return Orv::PlayResult();
}

bool OrvPlayerManager::needPlayNewStream(const Orv::InternalPlayArgs &args) const
{
    Q_D(const OrvPlayerManager);
    // Only a channel's own stream can change its kind in place; a film
    // or a recording on screen is replaced.
    if (args.forceNewStream || isStopped() || !isBtvOrPauseLive())
        return true;
    if (!args.url.isEmpty() && (!d->player || args.url != d->player->lastUrl()))
        return true;
    return args.item.valueAsString("bcid").toLongLong() != lastChannelId().toLongLong();
}

void OrvPlayerManager::playLive(const OrvDataStorageItem &channel, bool forceNewStream)
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::playLive: Player is disabled";
        return;
    }
    d->pauseLiveManager->setEnabled(true);
    d->pauseLiveManager->playLive(channel, false, forceNewStream);
}

void OrvPlayerManager::playChannelFromSavedPosition(const OrvDataStorageItem &channel)
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::playChannelFromSavedPosition: Player is disabled";
        return;
    }
    d->pauseLiveManager->setEnabled(true);
    d->pauseLiveManager->playChannelFromSavedPosition(channel, false);
}

bool OrvPlayerManager::playChannelFromTime(const OrvDataStorageItem &channel, unsigned time)
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::playChannelFromTime: Player is disabled";
        return false;
    }
    d->pauseLiveManager->setEnabled(true);
    return d->pauseLiveManager->playChannelFromTime(channel, time);
}

void OrvPlayerManager::playProgramFromStart(const OrvDataStorageItem &programme)
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::playProgramFromStart: Player is disabled";
        return;
    }
    d->pauseLiveManager->setEnabled(true);
    d->pauseLiveManager->playProgramFromStart(programme);
}

void OrvPlayerManager::resumeChannel(const OrvDataStorageItem &channel)
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::resumeChannel: Player is disabled";
        return;
    }
    d->pauseLiveManager->setEnabled(true);
    if (OrvSDPBTVModule *module = OrvSDPBTVModule::instance())
        d->zoomRatio = module->zoomRatioForChannel(channel);
    d->pauseLiveManager->resumeChannel(channel);
}

void OrvPlayerManager::resumeMedia()
{
    Q_D(OrvPlayerManager);
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "OrvPlayerManager::resumeMedia: Player is disabled";
        return;
    }
    if (d->currentMediaType != TvLive && d->currentMediaType != PauseLive)
        return;
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    const OrvDataStorageItem channel = module ? module->channelForId(OrvId(lastChannelId())) : OrvDataStorageItem();
    if (channel.isEmpty())
        return;
    resumeChannel(channel);
}

void OrvPlayerManager::restartLocalPLRecordingIfTvPlaying()
{
    if (isBtvOrPauseLive() && !isStopped())
        playLive(currentItem(), true);
}

OrvPauseLiveManager *OrvPlayerManager::pauseLiveManager() const
{
    return d_func()->pauseLiveManager;
}

void OrvPlayerManager::stopMedia()
{
    Q_D(OrvPlayerManager);
    d->zapStart = QDateTime();
    d->releaseCasHourglass();
    d->savePosition(true, true);
    d->pauseLiveManager->setEnabled(false);
    if (d->player)
        d->player->stop();
}

void OrvPlayerManager::stop()
{
    Q_D(OrvPlayerManager);
    d->releaseCasHourglass();
    if (d->currentMediaType == TvLive || d->currentMediaType == PauseLive) {
        d->pauseLiveManager->stop();
        return;
    }
    d->savePosition(true, true);
    if (d->player)
        d->player->stop();
}

void OrvPlayerManager::pause()
{
    Q_D(OrvPlayerManager);
    if (d->currentMediaType != TvLive) {
        if (d->player)
            d->player->pause();
        return;
    }
    d->switchingToPauseLive = true;
    d->pauseLiveManager->activatePauseLive(true);
    d->delayedActions.clear();
    d->switchingToPauseLive = false;
}

void OrvPlayerManager::resume()
{
    Q_D(OrvPlayerManager);
    if (d->player)
        d->player->resume();
}

void OrvPlayerManager::resumeOrPause()
{
    if (state() == Playing)
        pause();
    else
        resume();
}

void OrvPlayerManager::logZapStat()
{
    Q_D(OrvPlayerManager);
    if (!d->zapStart.isValid())
        return;
    const QDateTime start = d->zapStart;
    d->zapStart = QDateTime();
    if (OrvStatisticsCollector *collector = OrvStatisticsCollector::instance())
        collector->logMediaZapTime(start, QDateTime::currentDateTime());
}

void OrvPlayerManager::setDelayedAction(OrvPlayer::VideoEvent event, DelayedAction action)
{
    d_func()->delayedActions.insert(event, action);
}

int OrvPlayerManager::state() const
{
    return d_func()->state;
}

int OrvPlayerManager::currentMediaType() const
{
    return d_func()->currentMediaType;
}

const OrvDataStorageItem &OrvPlayerManager::currentItem() const
{
    return d_func()->currentItem;
}

void OrvPlayerManager::setCurrentItem(const OrvDataStorageItem &item)
{
    d_func()->currentItem = item;
}

QString OrvPlayerManager::currentUrl() const
{
    Q_D(const OrvPlayerManager);
    return d->player ? d->player->lastUrl() : QString();
}

Orv::PlayArgs OrvPlayerManager::currentArgs() const
{
    return d_func()->lastArgs;
}

int OrvPlayerManager::lastStopReason() const
{
    return d_func()->lastStopReason;
}

void OrvPlayerManager::setLastStopReason(Orv::PlayerStopReason reason)
{
    d_func()->lastStopReason = reason;
}

void OrvPlayerManager::emitStateChanged(int state)
{
    Q_EMIT stateChanged(state);
}

void OrvPlayerManager::setInjectorStartTimeout(int msecs)
{
    // A negative time-out means none, as 0 does.
    d_func()->injectorStartTimeoutMs = qMax(0, msecs);
}

void OrvPlayerManager::setCheckVideoStreamTimeout(int msecs)
{
    Q_D(OrvPlayerManager);
    d->noVideoIntervalMs = msecs;
    if (msecs > 0)
        d->noVideoTimer->setInterval(msecs);
    else
        d->noVideoTimer->stop();
}

bool OrvPlayerManager::setCasInjectorTimeOut(MediaType type, int msecs)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv)
        << "bool OrvPlayerManager::setCasInjectorTimeOut(OrvPlayerManager::MediaType, int)"
        << "cas injector timeout setuped for type: " << int(type) << " with value: " << msecs;
    d_func()->casTimeouts.insert(type, msecs);
    return true;
}

bool OrvPlayerManager::localPLEnabled() const
{
    return d_func()->localPLEnabled;
}

void OrvPlayerManager::setLocalPLEnabled(bool enabled)
{
    d_func()->localPLEnabled = enabled;
}

bool OrvPlayerManager::localPLRecordingInProgress() const
{
    return d_func()->localPLRecording;
}

unsigned OrvPlayerManager::totalPlayingDuration() const
{
    return unsigned(d_func()->totalPlayingMs / 1000);
}

unsigned OrvPlayerManager::lastMediaPlayingDuration() const
{
    return unsigned(d_func()->lastMediaPlayingMs / 1000);
}

QString OrvPlayerManager::liveUrlForChannel(int channelId) const
{
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    return module ? module->channelUrlForId(OrvId(channelId)) : QString();
}

bool OrvPlayerManager::needRebootForAspectRatio(OrvPlayer::AspectRatio ratio) const
{
    Q_D(const OrvPlayerManager);
    return d->player && d->player->needRebootForAspectRatio(ratio);
}

void OrvPlayerManager::setVolumeLevel(float level)
{
    Q_D(OrvPlayerManager);
    if (level < 0 || level > 1) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << "void OrvPlayerManager::setVolumeLevel(float)"
                                                   << "passing invalid value:" << double(level);
        level = level < 0 ? 0.0f : 1.0f;
    }
    if (!d->player)
        return;
    d->player->setVolumeLevel(level);
    Q_EMIT volumeLevelChanged(level);
    if (d->player->isMuted())
        unmute();
}

void OrvPlayerManager::addVolumeLevel(float delta)
{
    Q_D(OrvPlayerManager);
    if (d->player)
        setVolumeLevel(d->player->volumeLevel() + delta);
}

void OrvPlayerManager::unmute()
{
    Q_D(OrvPlayerManager);
    if (!d->player || !d->player->isMuted())
        return;
    d->player->unmuteAudio();
    Q_EMIT volumeMute(false);
    Q_EMIT volumeLevelChanged(d->player->volumeLevel());
}

void OrvPlayerManager::toggleMute()
{
    Q_D(OrvPlayerManager);
    if (!d->player)
        return;
    if (d->player->isMuted()) {
        unmute();
        return;
    }
    d->player->muteAudio();
    Q_EMIT volumeMute(true);
    Q_EMIT volumeLevelChanged(0);
}

void OrvPlayerManager::setPauseLiveValidPosDuration(int secs)
{
    d_func()->pauseLiveManager->setPauseLiveValidPosDuration(secs);
}

void OrvPlayerManager::setPauseLiveTimeout(int secs)
{
    d_func()->pauseLiveManager->setPauseLiveTimeout(secs);
}

int OrvPlayerManager::pauseLiveValidPosDuration() const
{
    return d_func()->pauseLiveManager->pauseLiveValidPosDuration();
}

int OrvPlayerManager::pauseLiveTimeout() const
{
    return d_func()->pauseLiveManager->pauseLiveTimeout();
}

void OrvPlayerManager::updateTstvDuration()
{
    d_func()->pauseLiveManager->updateTstvDuration();
}

bool OrvPlayerManager::isBTV() const
{
    const int type = currentMediaType();
    return type >= TvLive && type <= TvFileLoop;
}

bool OrvPlayerManager::isBtvOrPauseLive() const
{
    const int type = currentMediaType();
    return type == TvLive || type == PauseLive;
}

bool OrvPlayerManager::isVodOrTrailer() const
{
    const int type = currentMediaType();
    return type == VodMovie || type == Trailer;
}

bool OrvPlayerManager::isTvLive() const
{
    return currentMediaType() == TvLive;
}

bool OrvPlayerManager::isTvFileLoop() const
{
    return currentMediaType() == TvFileLoop;
}

bool OrvPlayerManager::isRadio() const
{
    return currentMediaType() == Radio;
}

bool OrvPlayerManager::isStopped() const
{
    const int s = state();
    return s == None || s == Stopped || s == Inactive;
}

bool OrvPlayerManager::isPaused() const
{
    return state() == Paused;
}

bool OrvPlayerManager::inRewind() const
{
    const int s = state();
    return s == RewindingBackward || s == RewindingForward;
}

void OrvPlayerManager::onGotExtendedVideoEvent(const OrvVideoInfo &info)
{
    Q_D(OrvPlayerManager);
    const bool streamEnded = info.videoEvent == OrvPlayer::VideoEndOfStream
                             || (info.videoEvent == OrvPlayer::VideoStateChanged
                                 && (info.state == OrvPlayer::State_Stopped || info.state == OrvPlayer::State_EOF));
    if (d->replacingStream && streamEnded) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "PLAYER_MANAGER: end of the replaced stream ignored";
        return;
    }
    processVideoEvent(info);
    d->pauseLiveManager->processVideoEvent(info);
}

void OrvPlayerManager::processVideoEvent(const OrvVideoInfo &info)
{
    Q_D(OrvPlayerManager);
    switch (info.videoEvent) {
    case OrvPlayer::VideoStateChanged:
        switch (info.state) {
        case OrvPlayer::State_Stopped:
        case OrvPlayer::State_EOF:
            // Events of an address that no longer plays are stale.
            if (OrvPlayer::urlToStr(info.url) != OrvPlayer::urlToStr(OrvPlayer::strToUrl(d->currentUrl)))
                break;
            if (info.state == OrvPlayer::State_EOF)
                d->lastStopReason = Orv::StopReasonEndOfStream;
            d->releaseCasHourglass();
            d->setState(Stopped);
            d->delayedActions.clear();
            break;
        case OrvPlayer::State_Playing:
            if (isPaused() || inRewind() || d->state == NoData) {
                d->setState(Playing);
            } else {
                d->setState(Starting);
                if (isVodOrTrailer() && d->noVideoIntervalMs > 0)
                    d->noVideoTimer->start();
            }
            d->runDelayedAction(OrvPlayer::VideoStateChanged);
            break;
        case OrvPlayer::State_Forward: d->setState(RewindingForward); break;
        case OrvPlayer::State_Backward: d->setState(RewindingBackward); break;
        case OrvPlayer::State_Paused: d->setState(Paused); break;
        case OrvPlayer::State_NoData: d->setState(NoData); break;
        }
        break;
    case OrvPlayer::VideoPlaying: d->onPlayingEvent(info); break;
    case OrvPlayer::VideoEndOfStream:
        if (d->currentMediaType == TvFileLoop) {
            if (d->player) {
                d->player->setPosition(0);
                d->player->resume();
            }
        } else {
            d->lastStopReason = Orv::StopReasonEndOfStream;
            d->delayedActions.clear();
        }
        break;
    case OrvPlayer::VideoError:
    case OrvPlayer::VideoNotFound:
        d->releaseCasHourglass();
        if (!d->player || !d->player->isPlaying()) {
            d->setState(Stopped);
            Q_EMIT stoppedBecauseOfError();
        }
        d->delayedActions.clear();
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv)
            << "void OrvPlayerManager::processVideoEvent(const OrvVideoInfo&)"
            << "received video error event from OrvPlayer" << int(info.errorCode) << QStringLiteral("\"%1\"").arg(info.errorText);
        break;
    case OrvPlayer::VideoRewindSpeedChanged: Q_EMIT stateChanged(d->state); break;
    case OrvPlayer::VideoPositionChanged: d->runDelayedAction(OrvPlayer::VideoPositionChanged); break;
    case OrvPlayer::VideoCasStreamEncrypted: d->holdCasHourglass(); break;
    case OrvPlayer::VideoCasNoStreamKeys:
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << " Failed to get stream keys";
        d->releaseCasHourglass();
        break;
    case OrvPlayer::VideoCasHasStreamKeys: d->releaseCasHourglass(); break;
    default: break;
    }
}

void OrvPlayerManagerPrivate::onPlayingEvent(const OrvVideoInfo &info)
{
    if (state == OrvPlayerManager::Starting) {
        lastMediaPlayingMs = 0;
        setState(OrvPlayerManager::Playing);
        Q_EMIT q->firstPlayingReceived();
    }
    if (info.state == OrvPlayer::State_Playing) {
        const quint64 elapsed = quint64(playTime.restart());
        totalPlayingMs += elapsed;
        lastMediaPlayingMs += elapsed;
    }
    if (markedPosition >= 0)
        checkMarkedPosition();
    if (!inStepRewind && player) {
        lastPosition = player->scrollerPosition();
        if (knownDuration == 0)
            knownDuration = int(player->duration());
        checkProgramBoundaries(correctedPosition(lastPosition));
        reportProgress(lastPosition);
    }
    savePositionPeriodically();
    checkLiveThreshold();
}

void OrvPlayerManager::onHDDRemove(const QString &device)
{
    const OrvStorageControllerInfo *controller = Helpers::storageController();
    if (!controller || device.isEmpty() || device != controller->hddDeviceName())
        return;
    if (currentMediaType() != MediaFile && currentMediaType() != LocalRecording)
        return;
    const QString channelId = lastChannelId();
    clearPauseLivePosition(channelId);
    stop();
    clearPauseLivePosition(channelId);
}

void OrvPlayerManager::onFlashDiskRemove()
{
    if (currentMediaType() != MediaFile)
        return;
    const QString channelId = lastChannelId();
    clearPauseLivePosition(channelId);
    stop();
    clearPauseLivePosition(channelId);
}

void OrvPlayerManager::noVideoStreamTimeout()
{
    Q_D(OrvPlayerManager);
    if (d->state != Starting)
        return;
    d->setState(Stopped);
    OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << "No video stream during" << d->noVideoTimer->interval() / 1000 << "seconds";
    Q_EMIT noVideoStream();
}

#include "moc_orvplayermanager.cpp"
