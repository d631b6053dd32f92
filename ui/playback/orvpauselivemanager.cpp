#include "playback/orvpauselivemanager.h"

#include "playback/orvplaybacktimersource.h"
#include "playback/orvplayermanager.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvid.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "network/orvnetworkredaction.h"
#include "player/orvplayer.h"
#include "player/orvvideoinfo.h"

#include <QtCore/QUrl>

#include <limits>

namespace {

const char pauseLiveManagerTag[] = "PL_MANAGER:";
// The pause-live stream starts this long before the restored position.
const float pauseLiveManagerStartMargin = 5;

// Stream addresses often carry tokens: logged without user info and with
// secret values hidden.
QString pauseLiveManagerLoggedUrl(const QString &url)
{
    return OrvNetworkRedaction::redactedText(QUrl(url).adjusted(QUrl::RemoveUserInfo));
}

bool pauseLiveManagerSamePosition(float a, float b)
{
    return qAbs(a - b) <= 0.00001f * qMin(qAbs(a), qAbs(b));
}

} // namespace

class OrvPauseLiveManagerPrivate
{
public:
    explicit OrvPauseLiveManagerPrivate(OrvPlayerManager *owner) : manager(owner) { }

    float liveLag() const;
    void startTimeout();
    void playProgramFromValidPosition(const OrvDataStorageItem &programme, float position, bool pauseAfterStart,
                                      bool forceNewStream, bool storeTvPosition);

    OrvPlayerManager *manager;
    int maxValidPosDuration = 0;
    int validPosDuration = 0;
    int pauseLiveTimeout = 0;
    OrvPlaybackTimer *timeoutTimer = nullptr;
    bool enabled = false;
    bool pauseAfterFirstImage = false;
    int state = OrvPauseLiveManager::StateIdle;
};

float OrvPauseLiveManagerPrivate::liveLag() const
{
    const OrvPlayer *player = OrvPlayer::player();
    return player ? float(player->liveLag()) : 0.0f;
}

void OrvPauseLiveManagerPrivate::startTimeout()
{
    // Seconds as milliseconds, capped where the timer's int ends (24 days).
    timeoutTimer->setInterval(int(qMin<qint64>(qint64(pauseLiveTimeout) * 1000, std::numeric_limits<int>::max())));
    // No time-out configured: pause-live lasts until asked otherwise.
    if (pauseLiveTimeout > 0)
        timeoutTimer->start();
    else
        timeoutTimer->stop();
}

void OrvPauseLiveManagerPrivate::playProgramFromValidPosition(const OrvDataStorageItem &programme, float position,
                                                               bool pauseAfterStart, bool forceNewStream, bool storeTvPosition)
{
    state = OrvPauseLiveManager::StatePauseLive;
    startTimeout();
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    const OrvDataStorageItem channel = module ? module->channelForProgram(programme) : OrvDataStorageItem();
    const QString url = module ? module->pauseLiveUrlForChannel(channel) : QString();
    Orv::InternalPlayArgs args(url, programme, OrvPlayerManager::PauseLive);
    args.pauseAfterStart = pauseAfterStart;
    args.forceNewStream = forceNewStream;
    args.storeTvPosition = storeTvPosition;
    args.setOffset(position);
    manager->playTv(args);
    if (module) {
        validPosDuration = module->tstvDurationForProgram(programme) * 3600;
        manager->setCurrentProgramTime(module->beginTimeForProgram(programme), module->endTimeForProgram(programme));
    }
}

OrvPauseLiveManager::OrvPauseLiveManager(OrvPlayerManager *manager, OrvPlaybackTimerSource *timers, QObject *parent)
    : QObject(parent)
    , d_ptr(std::make_unique<OrvPauseLiveManagerPrivate>(manager))
{
    Q_D(OrvPauseLiveManager);
    OrvPlaybackTimerSource *source = timers ? timers : OrvPlaybackTimerSource::qtTimers();
    d->timeoutTimer = source->createTimer(this);
    d->timeoutTimer->setObjectName(QStringLiteral("pauseLiveTimeout"));
    d->timeoutTimer->setSingleShot(false);
    connect(d->timeoutTimer, &OrvPlaybackTimer::timeout, this, &OrvPauseLiveManager::onTimeout);
    if (OrvPlayer *player = OrvPlayer::player())
        connect(player, &OrvPlayer::firstPictureDisplayed, this, &OrvPauseLiveManager::firstPictureDisplayed);
}

OrvPauseLiveManager::~OrvPauseLiveManager()
{
    d_func()->timeoutTimer->stop();
}

void OrvPauseLiveManager::setEnabled(bool enabled)
{
    Q_D(OrvPauseLiveManager);
    if (!enabled) {
        d->state = StateIdle;
        d->timeoutTimer->stop();
    }
    d->enabled = enabled;
}

bool OrvPauseLiveManager::isEnabled() const
{
    return d_func()->enabled;
}

int OrvPauseLiveManager::state() const
{
    return d_func()->state;
}

void OrvPauseLiveManager::setPauseLiveValidPosDuration(int secs)
{
    Q_D(OrvPauseLiveManager);
    // A negative validity keeps no saved position, as 0 does.
    secs = qMax(0, secs);
    d->maxValidPosDuration = secs;
    if (!(d->validPosDuration > 0 && d->validPosDuration <= secs))
        d->validPosDuration = secs;
}

int OrvPauseLiveManager::pauseLiveValidPosDuration() const
{
    Q_D(const OrvPauseLiveManager);
    return d->validPosDuration > 0 ? d->validPosDuration : d->maxValidPosDuration;
}

int OrvPauseLiveManager::maxPauseLiveValidPosDuration() const
{
    return d_func()->maxValidPosDuration;
}

void OrvPauseLiveManager::updateTstvDuration()
{
    Q_D(OrvPauseLiveManager);
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    d->validPosDuration = module ? module->tstvDurationForProgram(d->manager->currentItem()) * 3600 : 0;
    if (d->validPosDuration <= 0 || d->validPosDuration > d->maxValidPosDuration)
        d->validPosDuration = d->maxValidPosDuration;
}

void OrvPauseLiveManager::setPauseLiveTimeout(int secs)
{
    d_func()->pauseLiveTimeout = secs;
}

int OrvPauseLiveManager::pauseLiveTimeout() const
{
    return d_func()->pauseLiveTimeout;
}

void OrvPauseLiveManager::pauseAfterFirstImage()
{
    d_func()->pauseAfterFirstImage = true;
}

void OrvPauseLiveManager::firstPictureDisplayed()
{
    Q_D(OrvPauseLiveManager);
    if (!d->pauseAfterFirstImage)
        return;
    d->pauseAfterFirstImage = false;
    if (OrvPlayer *player = OrvPlayer::player())
        player->pause();
}

float OrvPauseLiveManager::convertSavedPosition(unsigned time) const
{
    Q_D(const OrvPauseLiveManager);
    if (time == 0)
        return d->liveLag();
    const qint64 relative = qint64(time) - orv_currentDateTime().toSecsSinceEpoch();
    // A time from a box whose clock runs ahead would lie in the future:
    // such a position is live.
    if (relative > 0 || relative < -qint64(d->maxValidPosDuration))
        return d->liveLag();
    return float(relative);
}

void OrvPauseLiveManager::playLive(const OrvDataStorageItem &channel, bool freezeVideo, bool forceNewStream)
{
    Q_D(OrvPauseLiveManager);
    const QString url = d->manager->liveUrlForChannel(channel.valueAsInt("bcid", 0));
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << pauseLiveManagerTag << "Play Live for channel" << channel.valueAsString("bcname")
                                            << "URL" << pauseLiveManagerLoggedUrl(url);
    if (url.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << pauseLiveManagerTag << "Cant play channel because URL is empty.";
        return;
    }
    Orv::InternalPlayArgs args(url, channel, OrvPlayerManager::TvLive);
    args.freezeVideo = freezeVideo;
    args.forceNewStream = forceNewStream;
    if (d->state != StateLive || d->manager->needPlayNewStream(args))
        args.setOffset(d->liveLag());
    d->state = StateLive;
    d->timeoutTimer->stop();
    d->pauseAfterFirstImage = false;
    d->manager->playTv(args);
}

Orv::PlayResult OrvPauseLiveManager::activatePauseLive(bool pauseAfterStart)
{
    Q_D(OrvPauseLiveManager);
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "Orv::PlayResult OrvPauseLiveManager::activatePauseLive(bool)";
    d->state = StatePauseLive;
    d->startTimeout();
    Orv::InternalPlayArgs args(QString(), d->manager->currentItem(), OrvPlayerManager::PauseLive);
    args.freezeVideo = true;
    args.pauseAfterStart = pauseAfterStart;
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    const OrvId channelId(args.item.valueAsString("bcid"));
    // Without network pause-live the device records the playing stream
    // itself: only the kind of the media changes.
    if (module && module->isPLEnabledForId(channelId))
        args.url = module->pauseLiveUrlForChannelId(channelId);
    return d->manager->playTv(args);
}

void OrvPauseLiveManager::returnToLive()
{
    Q_D(OrvPauseLiveManager);
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "void OrvPauseLiveManager::returnToLive()";
    playLive(d->manager->currentItem(), true, false);
}

void OrvPauseLiveManager::stop()
{
    if (d_func()->state == StateLive)
        return;
    returnToLive();
}

void OrvPauseLiveManager::onTimeout()
{
    stop();
}

void OrvPauseLiveManager::playChannelFromSavedPosition(const OrvDataStorageItem &channel, bool resume)
{
    Q_D(OrvPauseLiveManager);
    const QString bcid = channel.valueAsString("bcid");
    if (!resume && !d->manager->isStopped() && d->manager->currentItem().valueAsString("bcid") == bcid) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv)
            << "void OrvPauseLiveManager::playChannelFromSavedPosition(const OrvDataStorageItem&, bool)"
            << "Already playing channel" << bcid;
        return;
    }
    unsigned saved = 0;
    bool paused = false;
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    const OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
    const OrvUserProfile *profile = engine ? engine->currentProfile() : nullptr;
    if (module && profile && profile->savePauseLivePositionEnabled() && module->isPLEnabledForId(OrvId(bcid))) {
        saved = module->positionForPauseLive(bcid, &paused);
        if (resume)
            paused = false;
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "PL Position: " << saved << (paused ? "true" : "false");
    }
    const float position = convertSavedPosition(saved);
    OrvDataStorageItem programme;
    // A past position plays from the channel's pause-live address; without
    // one only the live stream is there to play.
    if (module && !pauseLiveManagerSamePosition(position, d->liveLag()) && !module->pauseLiveUrlForChannel(channel).isEmpty())
        programme = module->programForChannel(int(bcid.toLongLong()), saved);
    if (programme.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "Nothing to restore, playing" << channel.valueAsString("bcname");
        playLive(channel, false, resume);
        return;
    }
    if (resume || bcid != d->manager->currentItem().valueAsString("bcid"))
        d->manager->setDelayedAction(OrvPlayer::VideoStateChanged, OrvPlayerManager::NotifyPausePlaying);
    const float start = position - pauseLiveManagerStartMargin;
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "Restoring position: " << position << "Corrected: " << start;
    d->playProgramFromValidPosition(programme, start, paused, resume, false);
}

void OrvPauseLiveManager::resumeChannel(const OrvDataStorageItem &channel)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "void OrvPauseLiveManager::resumeChannel(const OrvDataStorageItem&)";
    playChannelFromSavedPosition(channel, true);
}

bool OrvPauseLiveManager::playChannelFromTime(const OrvDataStorageItem &channel, unsigned time)
{
    Q_D(OrvPauseLiveManager);
    const float position = convertSavedPosition(time);
    const float live = d->liveLag();
    if (position > live || pauseLiveManagerSamePosition(position, live))
        return false;
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    if (!module || !module->isPLEnabledForId(OrvId(channel.valueAsString("bcid"))))
        return false;
    const QString url = module->pauseLiveUrlForChannel(channel);
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << pauseLiveManagerTag << "Play PauseLive for channel"
                                            << channel.valueAsString("bcname") << "URL" << pauseLiveManagerLoggedUrl(url);
    if (url.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << pauseLiveManagerTag << "Cant play channel because URL is empty.";
        return false;
    }
    d->manager->setDelayedAction(OrvPlayer::VideoStateChanged, OrvPlayerManager::NotifyPausePlaying);
    d->state = StatePauseLive;
    d->startTimeout();
    Orv::InternalPlayArgs args(url, channel, OrvPlayerManager::PauseLive);
    args.setOffset(position - pauseLiveManagerStartMargin);
    d->manager->playTv(args);
    return true;
}

void OrvPauseLiveManager::playProgramFromStart(const OrvDataStorageItem &programme)
{
    Q_D(OrvPauseLiveManager);
    const OrvSDPBTVModule *module = OrvSDPBTVModule::instance();
    if (!module)
        return;
    const QDateTime begin = module->beginTimeForProgram(programme);
    if (!begin.isValid())
        return;
    float position = float(begin.toSecsSinceEpoch() - orv_currentDateTime().toSecsSinceEpoch());
    updateTstvDuration();
    if (float(d->validPosDuration) < -position)
        position = -float(d->validPosDuration);
    if (pauseLiveManagerSamePosition(position, d->liveLag())) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << "void OrvPauseLiveManager::playProgramFromStart(const OrvDataStorageItem&)"
                                                 << "LivePosition requested - aborting";
        return;
    }
    d->playProgramFromValidPosition(programme, position, false, false, true);
}

void OrvPauseLiveManager::processVideoEvent(const OrvVideoInfo &info)
{
    Q_D(OrvPauseLiveManager);
    if (!d->enabled)
        return;
    switch (info.videoEvent) {
    case OrvPlayer::VideoError:
    case OrvPlayer::VideoNotFound:
        OrvLogMessage(OrvLog::Debug, OrvLog::Tv)
            << "void OrvPauseLiveManager::processVideoEvent(const OrvVideoInfo&)" << "VideoError" << info.errorText;
        stop();
        break;
    case OrvPlayer::VideoPlaying:
        if ((info.state == OrvPlayer::State_Backward || info.state == OrvPlayer::State_Paused) && d->manager->isBtvOrPauseLive()) {
            const float live = d->manager->livePosition();
            if (live > float(pauseLiveValidPosDuration())) {
                d->manager->resume();
                if (live < float(d->maxValidPosDuration))
                    Q_EMIT needSubscribePauseLive();
            }
        }
        break;
    case OrvPlayer::VideoEndOfStream:
        if (OrvPlayer::urlToStr(info.url) == OrvPlayer::urlToStr(OrvPlayer::strToUrl(d->manager->currentUrl())))
            stop();
        break;
    case OrvPlayer::VideoStateChanged:
        if ((info.state == OrvPlayer::State_Stopped || info.state == OrvPlayer::State_EOF)
            && OrvPlayer::urlToStr(info.url) == OrvPlayer::urlToStr(OrvPlayer::strToUrl(d->manager->currentUrl())))
            stop();
        break;
    default: break;
    }
}

#include "moc_orvpauselivemanager.cpp"
