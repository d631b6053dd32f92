#include "player/orvplayer.h"

#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "player/orvplaymediadata.h"
#include "player/orvplayerstatistics.h"
#include "player/orvstopmediadata.h"
#include "core/orvsubtitles.h"
#include "core/orvtime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRandomGenerator>

class OrvPlayerPrivate
{
public:
    OrvPlayer::State state = OrvPlayer::State_Stopped;
    OrvPlayer::State prevState = OrvPlayer::State_Stopped;
    QString lastUrl;
    float duration = 0;
    OrvPlayer::PlayExArguments playExArgs;
    quint32 sessionId = 0;
    QString rtspServerType;
    bool sessionActive = false;
    bool main = false;
};

namespace {

void reportUnimplemented(const char *signature)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << "TODO: implement me !!!";
}

bool checkUrl(const QUrl &url)
{
    if (!url.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "bool OrvPlayer::OrvPlayerPriv::checkUrl(const QUrl&)"
                                                       << "url is invalid";
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (url.host().isEmpty() && scheme != QLatin1String("file") && scheme != QLatin1String("dvd")) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "bool OrvPlayer::OrvPlayerPriv::checkUrl(const QUrl&)"
                                                       << "url" << url << "shall have host defined";
        return false;
    }
    return true;
}

} // namespace

OrvPlayer *OrvPlayer::m_mainInstance = nullptr;
OrvPlayer *OrvPlayer::m_pipInstance = nullptr;

OrvPlayer::OrvPlayer(bool main, QObject *parent)
    : OrvObject(parent)
    , d(new OrvPlayerPrivate)
{
    setObjectName(QStringLiteral("net.velmor.corelib.OrvPlayer"));
    d->main = main;
    d->sessionId = QRandomGenerator::global()->generate();
    if (d->sessionId == 0)
        d->sessionId = 1;
    if (main)
        m_mainInstance = this;
    else
        m_pipInstance = this;
}

OrvPlayer::~OrvPlayer()
{
    if (m_mainInstance == this)
        m_mainInstance = nullptr;
    if (m_pipInstance == this)
        m_pipInstance = nullptr;
    delete d;
}

OrvPlayer *OrvPlayer::player()
{
    // The player's constructor makes it the main instance.
    if (!m_mainInstance && orvApp)
        orvApp->player();
    return m_mainInstance;
}

OrvPlayer *OrvPlayer::pipPlayer()
{
    if (!m_pipInstance && orvApp)
        orvApp->pipPlayer();
    return m_pipInstance;
}

OrvPlayer::State OrvPlayer::state() const
{
    return d->state;
}

OrvPlayer::State OrvPlayer::prevState() const
{
    return d->prevState;
}

bool OrvPlayer::isPlaying() const
{
    return d->state != State_Stopped && d->state != State_EOF;
}

QString OrvPlayer::lastUrl() const
{
    return d->lastUrl;
}

const OrvPlayer::PlayExArguments &OrvPlayer::playExArgs() const
{
    return d->playExArgs;
}

quint32 OrvPlayer::playSessionId() const
{
    return d->sessionActive ? d->sessionId : 0;
}

quint32 OrvPlayer::peekNextPlaySessionId() const
{
    const quint32 next = d->sessionId + 1;
    return next == 0 ? 1 : next;
}

quint32 OrvPlayer::newPlaySession()
{
    logMediaStop();
    d->sessionId = peekNextPlaySessionId();
    return d->sessionId;
}

void OrvPlayer::logMediaStop()
{
    if (!d->sessionActive)
        return;
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance()) {
        OrvStopMediaData data;
        data.playSessionId = playSessionId();
        data.time = orv_currentDateTime();
        statistics->logStopMedia(data);
    }
    d->sessionActive = false;
}

QString OrvPlayer::urlToStr(const QUrl &url)
{
    if (url.scheme() == QLatin1String("file"))
        return QStringLiteral("file://") + url.path();
    return QString::fromLatin1(url.toEncoded());
}

QString OrvPlayer::videoStateToString(State state)
{
    switch (state) {
    case State_Stopped: return QStringLiteral("State_Stopped");
    case State_Playing: return QStringLiteral("State_Playing");
    case State_Forward: return QStringLiteral("State_Forward");
    case State_Backward: return QStringLiteral("State_Backward");
    case State_Paused: return QStringLiteral("State_Paused");
    case State_EOF: return QStringLiteral("State_EOF");
    case State_NoData: return QStringLiteral("State_NoData");
    }
    return QStringLiteral("State_Unknown");
}

QString OrvPlayer::aspectRatioToString(AspectRatio ratio)
{
    const int value = ratio;
    if (value >= AspectRatio_Test1 && value <= AspectRatio_Test10)
        return QStringLiteral("Test %1").arg(value - AspectRatio_Test1 + 1);
    switch (value) {
    case 1: return QCoreApplication::translate("OrvPlayer", "Auto");
    case 2: return QCoreApplication::translate("OrvPlayer", "Source");
    case 4: return QCoreApplication::translate("OrvPlayer", "4:3 Fullscreen");
    case 8: return QCoreApplication::translate("OrvPlayer", "4:3 Letterbox");
    case 16: return QCoreApplication::translate("OrvPlayer", "4:3 Pan and Scan");
    case 32: return QCoreApplication::translate("OrvPlayer", "16:9 Pillar");
    case 40: return QCoreApplication::translate("OrvPlayer", "Letterbox");
    case 64: return QCoreApplication::translate("OrvPlayer", "16:9 Stretch");
    case 68: return QCoreApplication::translate("OrvPlayer", "Fullscreen");
    case 128: return QCoreApplication::translate("OrvPlayer", "16:9 Zoom");
    case 144: return QCoreApplication::translate("OrvPlayer", "Pan and scan");
    case 184: return QCoreApplication::translate("OrvPlayer", "Combined");
    case 256: return QCoreApplication::translate("OrvPlayer", "Nonlinear Fullscreen");
    default: break;
    }
    return QCoreApplication::translate("OrvPlayer", "Unknown");
}

void OrvPlayer::zeroStreamStatistics(StreamStatistics *s)
{
    if (!s)
        return;
    s->streamType = 0;
    s->hls.playingBitrate = 0;
    s->hls.downloadingBitrate = 0;
    s->hls.bufferDuration = 0;
    s->hls.chunkSpeed = 0;
    s->hls.bitrates.clear();
    s->inputBitrate = 0;
    s->packetsLost = 0;
    s->packetsTooEarly = 0;
    s->packetsTooLate = 0;
    s->video = StreamStatistics::Video();
    s->audio = StreamStatistics::Audio();
    s->subtitles = StreamStatistics::Subtitles();
    s->injector = StreamStatistics::Injector();
}

QVariantMap OrvPlayer::StreamStatistics::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("hls.playingBitrate"), hls.playingBitrate);
    map.insert(QStringLiteral("hls.downloadingBitrate"), hls.downloadingBitrate);
    map.insert(QStringLiteral("hls.bufferDuration"), hls.bufferDuration);
    map.insert(QStringLiteral("inputBitrate"), inputBitrate);
    map.insert(QStringLiteral("packetsLost"), packetsLost);
    map.insert(QStringLiteral("packetsTooEarly"), packetsTooEarly);
    map.insert(QStringLiteral("packetsTooLate"), packetsTooLate);
    map.insert(QStringLiteral("video.frameRate"), video.frameRate);
    map.insert(QStringLiteral("video.streamFrameRate"), video.streamFrameRate);
    map.insert(QStringLiteral("video.bufferUsage"), video.bufferUsage);
    map.insert(QStringLiteral("video.bitrate"), video.bitrate);
    map.insert(QStringLiteral("video.picturesDisplayedCount"), video.picturesDisplayedCount);
    map.insert(QStringLiteral("video.dataErrorCount"), video.dataErrorCount);
    map.insert(QStringLiteral("video.pictureDecodingErrorCount"), video.pictureDecodingErrorCount);
    map.insert(QStringLiteral("video.underflowCount"), video.underflowCount);
    map.insert(QStringLiteral("video.width"), video.width);
    map.insert(QStringLiteral("video.height"), video.height);
    map.insert(QStringLiteral("audio.bufferUsage"), audio.bufferUsage);
    map.insert(QStringLiteral("audio.bitrate"), audio.bitrate);
    map.insert(QStringLiteral("subtitles.bufferUsage"), subtitles.bufferUsage);
    map.insert(QStringLiteral("injector.bufferUsage"), injector.bufferUsage);
    return map;
}

void OrvPlayer::setCombinedAspectFactor(float)
{
    reportUnimplemented(Q_FUNC_INFO);
}

float OrvPlayer::combinedAspectFactor() const
{
    reportUnimplemented(Q_FUNC_INFO);
    return 0.5f;
}

OrvSubtitles OrvPlayer::getSubtitles()
{
    reportUnimplemented(Q_FUNC_INFO);
    return OrvSubtitles();
}

void OrvPlayer::setRTSPServerType(const QString &type)
{
    d->rtspServerType = type;
}

QString OrvPlayer::getRTSPServerType() const
{
    return d->rtspServerType;
}

bool OrvPlayer::eventHook(QObject *, QEvent *)
{
    return false;
}

void OrvPlayer::setMainWidget(QWidget *)
{
}

bool OrvPlayer::updatePlayArg(PlayArgument argument, const QVariant &value)
{
    switch (argument) {
    case PlayArgument_ContentType:
        d->playExArgs.contentType = int(value.toUInt());
        break;
    case PlayArgument_OuterTransport:
        d->playExArgs.outerTransport = int(value.toUInt());
        break;
    case PlayArgument_InnerTransport:
        d->playExArgs.innerTransport = int(value.toUInt());
        break;
    case PlayArgument_ProgrammeId:
        d->playExArgs.statisticsValue1 = int(value.toUInt());
        break;
    default:
        return false;
    }
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logUpdatePlayArg(playSessionId(), argument, value, orv_currentDateTime());
    return true;
}

QDateTime OrvPlayer::newMediaRequestTimestamp() const
{
    return QDateTime();
}

QDateTime OrvPlayer::newMediaReceiveTimestamp() const
{
    return QDateTime();
}

QDateTime OrvPlayer::newMediaDecodeDelayTimestamp() const
{
    return QDateTime();
}

QDateTime OrvPlayer::newMediaDisplayTimestamp() const
{
    return QDateTime();
}

QImage *OrvPlayer::captureFrame()
{
    reportUnimplemented(Q_FUNC_INFO);
    return nullptr;
}

void OrvPlayer::play(const PlayExArguments &arguments)
{
    newPlaySession();
    d->playExArgs = arguments;
    if (!checkUrl(arguments.url)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Q_FUNC_INFO << "invalid stream URL !!! Stopping ...";
        internalStop();
        return;
    }
    d->duration = 0;
    d->lastUrl = urlToStr(arguments.url);

    // Only the main player reports play starts.
    if (d->main) {
        if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance()) {
            OrvPlayMediaData data;
            data.contentType = arguments.contentType;
            data.outerTransport = arguments.outerTransport;
            data.innerTransport = arguments.innerTransport;
            data.channelId = arguments.channelId;
            data.url = QString::fromLatin1(arguments.url.toEncoded());
            data.extraData = arguments.extraData;
            data.offset = arguments.offset;
            data.duration = d->duration;
            data.playSessionId = d->sessionId;
            data.sdpMediaId = arguments.sdpMediaId;
            data.time = orv_currentDateTime();
            data.programmeId = quint32(arguments.statisticsValue1);
            data.playOption16 = quint16(arguments.statisticsValue3);
            data.playOption32 = quint32(arguments.statisticsValue2);
            statistics->logPlayMedia(data);
        }
    }
    d->sessionActive = true;
    internalPlay(d->lastUrl, arguments.offset, arguments.audioPid, 0);
}

void OrvPlayer::stop()
{
    logMediaStop();
    internalStop();
}

void OrvPlayer::pause()
{
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logPauseMedia(playSessionId(), orv_currentDateTime());
    setSpeed(0);
}

void OrvPlayer::resume()
{
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance()) {
        if (speed() != 0)
            statistics->logResumeWoundMedia(playSessionId(), position(), orv_currentDateTime());
        else
            statistics->logResumePausedMedia(playSessionId(), orv_currentDateTime());
    }
    setSpeed(1);
}

void OrvPlayer::setSpeed(int)
{
    // Speed control of streams the base serves itself; the base serves none.
}

bool OrvPlayer::setVolumeLevel(float)
{
    return false;
}

float OrvPlayer::volumeLevel()
{
    return 1.0f;
}

bool OrvPlayer::acquireStreamStatistics(StreamStatistics *statistics) const
{
    return statistics != nullptr;
}

void OrvPlayer::flushStatistics()
{
}

void OrvPlayer::updateProgramme(quint32 programmeId)
{
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logNewProgramme(playSessionId(), programmeId, orv_currentDateTime());
}

qint32 OrvPlayer::getTOS() const
{
    return -1;
}

quint64 OrvPlayer::syncLoss() const { return 0; }
quint64 OrvPlayer::syncError() const { return 0; }
quint64 OrvPlayer::pidError() const { return 0; }
quint64 OrvPlayer::pmtError() const { return 0; }
quint64 OrvPlayer::patError() const { return 0; }
quint64 OrvPlayer::clockContinuity() const { return 0; }
quint64 OrvPlayer::continuityCount() const { return 0; }

void OrvPlayer::setState(State state, const QString &)
{
    if (state == d->state)
        return;
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logPlayerStateChange(d->sessionId, state);
    d->prevState = d->state;
    d->state = state;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << Q_FUNC_INFO << videoStateToString(d->prevState) << "->"
                                                 << videoStateToString(state);
}
