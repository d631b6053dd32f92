#include "player/orvdisposableplayer.h"

#include "core/orvlogmessage.h"
#include "player/orvplayerproxy.h"
#include "player/orvplayerproxy_p.h"
#include "player/orvtrackinfo.h"
#include "player/orvvideoinfo.h"

#include <QtCore/QPointer>

namespace {

QPointer<OrvDisposablePlayer> s_activePlayer;

OrvLogMessage warning(const char *signature)
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Common);
    message << signature;
    return message;
}

} // namespace

class OrvDisposablePlayerPrivate
{
public:
    explicit OrvDisposablePlayerPrivate(OrvDisposablePlayer *owner) : q(owner) { }

    bool isActive() const { return s_activePlayer == q; }
    float restoreOffset() const { return atEof ? 0 : offset; }
    void storeRequest(OrvPlayer::PlayExArguments *request)
    {
        if (args.get() != request)
            args.reset(request);
    }
    bool activate(OrvPlayer::PlayExArguments *request = nullptr);
    bool deactivate(bool force);
    bool markReady(bool silent);
    void rereadPosition();
    void handleError(OrvPlayer::ErrorCode code);
    void handleStateChange(const OrvVideoInfo &info);

    OrvDisposablePlayer *q;
    OrvPlayerProxy *proxy = OrvPlayerProxy::defaultProxy();
    std::unique_ptr<OrvPlayer::PlayExArguments> args;
    bool pendingPause = false;
    bool seekable = false;
    bool hasVideo = true;
    bool hasAudio = true;
    bool hasSubtitles = false;
    bool ready = false;
    bool atEof = false;
    bool paused = false;
    float duration = 0;
    float offset = 0;
    bool subtitlesVisible = false;
    int subtitleTrack = -1;
};

bool OrvDisposablePlayerPrivate::activate(OrvPlayer::PlayExArguments *request)
{
    if (isActive()) {
        if (request)
            storeRequest(request);
        return true;
    }
    if (s_activePlayer && !s_activePlayer->d->deactivate(false)) {
        paused = true;
        if (request)
            storeRequest(request);
        return false;
    }
    s_activePlayer = q;
    if (OrvPlayer *player = OrvPlayer::player())
        QObject::connect(player, &OrvPlayer::gotExtendedVideoEvent, q, &OrvDisposablePlayer::gotExtendedVideoEvent);

    if (request) {
        storeRequest(request);
        atEof = false;
        proxy->play(args.get());
        return true;
    }
    OrvPlayer *player = OrvPlayer::player();
    if (player && player->state() != OrvPlayer::State_Stopped)
        return true;
    if (!args) {
        warning("bool OrvDisposablePlayerPrivate::activatePlayer(OrvPlayer::PlayExArguments*)")
            << "Cannot activate player - play was not called";
        return false;
    }
    args->offset = restoreOffset();
    atEof = false;
    proxy->play(args.get());
    return true;
}

bool OrvDisposablePlayerPrivate::deactivate(bool force)
{
    if (!isActive())
        return true;
    offset = proxy->position();
    if (!ready && !force) {
        warning("bool OrvDisposablePlayerPrivate::deactivatePlayer(bool)") << "Cannot deactivate player - not ready";
        return false;
    }
    if (!paused && !force) {
        paused = true;
        if (ready)
            Q_EMIT q->stateChanged();
    }
    s_activePlayer = nullptr;
    if (OrvPlayer *player = OrvPlayer::player())
        QObject::disconnect(player, &OrvPlayer::gotExtendedVideoEvent, q, &OrvDisposablePlayer::gotExtendedVideoEvent);
    q->resetOutputWindow();
    proxy->stop();
    return true;
}

bool OrvDisposablePlayerPrivate::markReady(bool silent)
{
    if (ready)
        return false;
    ready = true;
    if (!silent) {
        seekable = proxy->canSetPosition();
        hasVideo = true;
        hasAudio = true;
        hasSubtitles = proxy->hasSubtitles();
        paused = proxy->isPaused();
        duration = q->duration();
        offset = q->position();
        Q_EMIT q->ready();
    }
    return true;
}

void OrvDisposablePlayerPrivate::rereadPosition()
{
    if (!ready)
        return;
    offset = q->position();
    Q_EMIT q->positionChanged(offset);
}

void OrvDisposablePlayerPrivate::handleError(OrvPlayer::ErrorCode code)
{
    switch (code) {
    case OrvPlayer::ErrorCode_NotFound:
    case OrvPlayer::ErrorCode_TooManyConnects:
    case OrvPlayer::ErrorCode_InternalServerError:
    case OrvPlayer::ErrorCode_Forbidden:
    case OrvPlayer::ErrorCode_FunctionNotSupported:
    case OrvPlayer::ErrorCode_ConnectionTimeout:
    case OrvPlayer::ErrorCode_NoSignal:
    case OrvPlayer::ErrorCode_ConnectionTerminated:
    case OrvPlayer::ErrorCode_InvalidUrl: Q_EMIT q->networkError(); break;
    case OrvPlayer::ErrorCode_SeekFailed: rereadPosition(); break;
    case OrvPlayer::ErrorCode_FailedToStart: Q_EMIT q->decodingError(); break;
    default:
        warning("void OrvDisposablePlayer::gotExtendedVideoEvent(const OrvVideoInfo&)")
            << QStringLiteral("\"%1\"").arg(OrvPlayer::errorCodeToString(code));
        break;
    }
}

void OrvDisposablePlayerPrivate::handleStateChange(const OrvVideoInfo &info)
{
    if (pendingPause) {
        pendingPause = false;
        proxy->pause();
        return;
    }
    const bool wasReady = ready;
    markReady(false);
    if (orvStateIsPaused(info.prevState) != orvStateIsPaused(info.state)) {
        paused = proxy->isPaused();
        if (wasReady)
            Q_EMIT q->stateChanged();
    }
}

OrvDisposablePlayer::OrvDisposablePlayer(QObject *parent) : QObject(parent), d(std::make_unique<OrvDisposablePlayerPrivate>(this))
{ }

OrvDisposablePlayer::~OrvDisposablePlayer()
{
    d->deactivate(true);
}

void OrvDisposablePlayer::setPlayerProxy(OrvPlayerProxy *proxy)
{
    d->proxy = proxy ? proxy : OrvPlayerProxy::defaultProxy();
}

bool OrvDisposablePlayer::isReady() const
{
    return d->isActive() && d->proxy->isReady();
}

float OrvDisposablePlayer::duration() const
{
    return isReady() ? d->proxy->duration() : d->duration;
}

float OrvDisposablePlayer::position() const
{
    if (d->atEof)
        return duration();
    return isReady() ? d->proxy->position() : d->offset;
}

bool OrvDisposablePlayer::isSeeking() const
{
    return isReady() && d->proxy->isSeeking();
}

double OrvDisposablePlayer::bufferPositionInSec() const
{
    OrvPlayer *player = OrvPlayer::player();
    return isReady() && player ? player->bufferPositionInSec() : 0;
}

qint64 OrvDisposablePlayer::bufferPositionInBytes() const
{
    OrvPlayer *player = OrvPlayer::player();
    return isReady() && player ? qint64(player->bufferPositionInBytes()) : 0;
}

bool OrvDisposablePlayer::isPaused() const
{
    return d->isActive() ? d->paused : true;
}

bool OrvDisposablePlayer::canSetPosition() const
{
    return d->seekable;
}

bool OrvDisposablePlayer::hasVideo() const
{
    return d->hasVideo;
}

bool OrvDisposablePlayer::hasAudio() const
{
    return d->hasAudio;
}

bool OrvDisposablePlayer::hasSubtitles() const
{
    return d->hasSubtitles;
}

float OrvDisposablePlayer::volumeLevel() const
{
    return d->proxy->volumeLevel();
}

QSize OrvDisposablePlayer::videoFrameSize() const
{
    return QSize(-1, -1);
}

bool OrvDisposablePlayer::videoTrackInfo(OrvTrackInfo &track) const
{
    OrvPlayer *player = OrvPlayer::player();
    return d->isActive() && player && player->videoTrackInfo(track);
}

QImage *OrvDisposablePlayer::captureFrame()
{
    OrvPlayer *player = OrvPlayer::player();
    if (!d->isActive() || !player) {
        warning("QImage* OrvDisposablePlayer::captureFrame()") << "Cannot capture frame from inactive player";
        return nullptr;
    }
    return player->captureFrame();
}

QStringList OrvDisposablePlayer::supportedMimeTypes()
{
    OrvPlayer *player = OrvPlayer::player();
    return player ? player->supportedMimeTypes() : QStringList();
}

bool OrvDisposablePlayer::isMimeTypeSupported(const QString &mimeType)
{
    OrvPlayer *player = OrvPlayer::player();
    return player && player->isMimeTypeSupported(mimeType);
}

bool OrvDisposablePlayer::isCodecSupported(const QString &codec)
{
    OrvPlayer *player = OrvPlayer::player();
    return player && player->codecSupported(codec);
}

bool OrvDisposablePlayer::play(OrvPlayer::PlayExArguments *request)
{
    if (!request)
        return false;
    d->paused = true;
    d->pendingPause = request->playOptions.testFlag(OrvPlayer::PlayOption_PauseOnStart);
    request->playOptions.setFlag(OrvPlayer::PlayOption_PauseOnStart, false);
    if (!d->isActive())
        return d->activate(request);
    d->atEof = false;
    std::unique_ptr<OrvPlayer::PlayExArguments> owned(request);
    return d->proxy->play(owned.get());
}

void OrvDisposablePlayer::pause()
{
    if (d->isActive() && !d->paused)
        d->proxy->pause();
    d->paused = true;
}

void OrvDisposablePlayer::resume()
{
    if (!d->isActive()) {
        if (!d->args) {
            warning("void OrvDisposablePlayer::resume()") << "No args set - load was not invoked before play???";
            return;
        }
        d->args->offset = d->restoreOffset();
        d->args->playOptions.setFlag(OrvPlayer::PlayOption_PauseOnStart, false);
        d->pendingPause = false;
        d->activate(d->args.get());
        return;
    }
    if (d->proxy->isReady()) {
        d->proxy->resume();
        d->paused = false;
    } else {
        d->pendingPause = false;
    }
}

void OrvDisposablePlayer::setPosition(float seconds)
{
    if (d->activate()) {
        d->proxy->setPosition(seconds);
        if (d->paused)
            d->rereadPosition();
    } else {
        d->offset = seconds;
    }
    if (d->atEof && seconds < d->proxy->duration())
        d->atEof = false;
}

bool OrvDisposablePlayer::setVolumeLevel(float level)
{
    const bool active = d->activate();
    if (active)
        d->proxy->setVolumeLevel(level);
    return active;
}

bool OrvDisposablePlayer::setMuted(bool muted)
{
    return d->activate() && d->proxy->setMuted(muted);
}

void OrvDisposablePlayer::setSubtitlesVisible(bool visible)
{
    if (visible == d->subtitlesVisible)
        return;
    if (d->activate()) {
        const int track = d->proxy->setSubtitlesVisible(visible, d->subtitleTrack);
        if (visible)
            d->subtitleTrack = track;
    }
    d->subtitlesVisible = visible;
}

void OrvDisposablePlayer::cancelLoad()
{ }

void OrvDisposablePlayer::lower()
{
    if (OrvPlayer *player = OrvPlayer::player())
        player->setZOrder(OrvPlayer::ZOrder_BelowGraphics);
}

void OrvDisposablePlayer::resetOutputWindow()
{
    if (OrvPlayer *player = OrvPlayer::player()) {
        player->setRect(QRect(QPoint(0, 0), QPoint(-1, -1)));
        player->setZOrder(OrvPlayer::ZOrder_BelowGraphics);
    }
}

void OrvDisposablePlayer::setOutputWindow(const QRect &rect, bool clip, const QRegion &region)
{
    if (!d->isActive()) {
        warning("void OrvDisposablePlayer::setOutputWindow(const QRect&, bool, const QRegion&)")
            << "cannot work with inactive player";
        return;
    }
    OrvPlayer *player = OrvPlayer::player();
    if (!player || !d->proxy->isOutputWindowControlAllowed() || !d->ready)
        return;
    player->setRect(rect);
    if (clip)
        player->setTransparentRegion(QRegion(rect).intersected(region));
    player->setZOrder(clip ? OrvPlayer::ZOrder_AboveGraphics : OrvPlayer::ZOrder_BelowGraphics);
}

void OrvDisposablePlayer::gotExtendedVideoEvent(const OrvVideoInfo &info)
{
    switch (info.videoEvent) {
    case OrvPlayer::VideoError:
        d->markReady(true);
        d->handleError(info.errorCode);
        break;
    case OrvPlayer::VideoEndOfStream:
        d->markReady(true);
        d->paused = true;
        d->atEof = true;
        d->offset = duration();
        Q_EMIT eof();
        break;
    case OrvPlayer::VideoStateChanged: d->handleStateChange(info); break;
    case OrvPlayer::VideoPositionChanged: d->rereadPosition(); break;
    case OrvPlayer::VideoNotFound:
        d->markReady(true);
        Q_EMIT networkError();
        break;
    case OrvPlayer::VideoCodecNotSupported: Q_EMIT decodingError(); break;
    default: break;
    }
}

void OrvPlayerProxy::ready()
{
    if (s_activePlayer)
        Q_EMIT s_activePlayer->ready();
}

void OrvPlayerProxy::positionChanged(float seconds)
{
    if (s_activePlayer && s_activePlayer->d->proxy == this)
        Q_EMIT s_activePlayer->positionChanged(seconds);
}

#include "moc_orvdisposableplayer.cpp"
