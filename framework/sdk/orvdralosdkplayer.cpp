#include "sdk/orvdralosdkplayer.h"
#include "sdk/orvdralosdkplayer_p.h"
#include "sdk/orvdralosdkteletextrenderer.h"
#include "sdk/orvdralosdkurlcreator.h"

#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "statistics/orvstatisticscollector.h"

#include <dralosdk/player.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QAuthenticator>

namespace {

const char s_combinedAspectFactorKey[] = "player.video.combined_aspect_factor";

// Payloads with any of these bits set belong to the SDK alone.
bool isInternalPayload(int payload)
{
    return (payload & 0xF000) != 0;
}

} // namespace

OrvDraloSdkPlayerPrivate::OrvDraloSdkPlayerPrivate() = default;

OrvDraloSdkPlayerPrivate::~OrvDraloSdkPlayerPrivate() = default;

QString OrvDraloSdkPlayerPrivate::eventToString(int eventCode)
{
    static const char *const names[] = {
        "Player::Event_Error",
        "Player::Event_VideoStreamStarted",
        "Player::Event_AudioStreamStarted",
        nullptr,
        "Player::Event_VideoStreamStopped",
        "Player::Event_AudioStreamStopped",
        nullptr,
        "Player::Event_SpeedChanged",
        "Player::Event_DataLevelChanged",
        "Player::Event_DurationUpdated",
        "Player::Event_PositionChanged",
        "Player::Event_SubtitleChanged",
        "Player::Event_EOF",
        "Player::Event_TracksUpdated",
        "Player::Event_AVSynchronised",
        "Player::Event_HlsBitratesUpdated",
        "Player::Event_AboutToStop",
        "Player::Event_TeletextPageUpdated",
        "Player::Event_OutOfSignalEnter",
        "Player::Event_OutOfSignalLeave",
        nullptr,
        "Player::Event_BandwidthChange",
    };
    if (eventCode >= 0 && eventCode < int(sizeof names / sizeof names[0]) && names[eventCode])
        return QString::fromLatin1(names[eventCode]);
    return QStringLiteral("Unknown event: ") + QString::number(eventCode);
}

OrvDraloSdkPlayer::OrvDraloSdkPlayer(OrvDraloSdkPlayerPrivate &dd, bool main, QObject *parent)
    : OrvPlayer(main, parent)
    , d_ptr(&dd)
{
    Q_D(OrvDraloSdkPlayer);
    d->owner = this;
    d->sdkPlayer = DraloSdk::Player::instance();
    qRegisterMetaType<QMap<QString, QVariant>>("QMap<QString,QVariant>");

    connect(d->sdkPlayer, &DraloSdk::Player::eventEx, this, &OrvDraloSdkPlayer::onEventEx, Qt::QueuedConnection);
    connect(d->sdkPlayer, &DraloSdk::Player::firstPictureDisplayed, this, &OrvPlayer::firstPictureDisplayed);
    connect(d->sdkPlayer, &DraloSdk::Player::authRequested, this, &OrvPlayer::authorizationRequired, Qt::DirectConnection);

    d->playingTimer.setSingleShot(false);
    d->playingTimer.setInterval(1000);
    connect(&d->playingTimer, &QTimer::timeout, this, &OrvDraloSdkPlayer::onPlayingTimerTick);

    connect(d->sdkPlayer, &DraloSdk::Player::contentZapped, this, &OrvPlayer::contentZapped);

    float factor = 0.5f;
    if (OrvRegistry *registry = OrvRegistry::instance())
        factor = registry->value(QString::fromLatin1(s_combinedAspectFactorKey), 0.5f).toFloat();
    setCombinedAspectFactor(factor);

    d->teletextRenderer.reset(new OrvDraloSdkTeletextRenderer);
}

OrvDraloSdkPlayer::~OrvDraloSdkPlayer()
{
    delete d_ptr;
}

const char *OrvDraloSdkPlayer::playerTypeName() const
{
    return "main player";
}

void OrvDraloSdkPlayer::internalPlay(const QString &url, float position, int audioPid, qint64 sourceSize)
{
    Q_D(OrvDraloSdkPlayer);
    static const char sig[] = "virtual void OrvDraloSdkPlayer::internalPlay(const QString&, float, int, qint64)";
    if (d->playNesting++ > 0)
        qWarning() << sig << "nesting function call. Can cause crash";
    const quint64 serial = ++d->playSerial;

    d->seeking = false;
    d->playingTimer.stop();
    setState(State_Stopped, QString());

    d->lastPosition = 0;
    d->lastLiveLag = 0;
    d->lastBitrate = 0;
    d->lastSignalGoodFlag = 0;
    d->signalQualitySamples.clear();

    if (sourceSize > 0)
        d->sdkPlayer->setSourceSize(sourceSize);

    const QString urlText = url;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (serial != d->playSerial) {
        // A newer play ran inside processEvents and already reached the SDK.
        qWarning() << sig << "overtaken by a newer play request, not passed on";
        --d->playNesting;
        return;
    }

    QUrl streamUrl = OrvPlayer::strToUrl(urlText);
    const PlayExArguments &args = playExArgs();
    if ((streamUrl.scheme() == QLatin1String("igmp") || streamUrl.scheme() == QLatin1String("udp"))
        && !args.plcStream.isEmpty()) {
        QUrlQuery query(streamUrl);
        query.addQueryItem(QStringLiteral("plc_url"), args.plcStream.toString());
        streamUrl.setQuery(query);
    }

    if (isHttpPlaying())
        d->sdkPlayer->setDurationHint(OrvPlayer::duration());
    if (args.durationHint > 0)
        d->sdkPlayer->setDurationHint(args.durationHint);

    d->sdkPlayer->setPlayingInBrowser(args.playOptions.testFlag(PlayOption_PlayInBrowser));
    d->sdkPlayer->setHttpHeaderParams(args.httpHeaders);
    d->pauseOnStart = args.playOptions.testFlag(PlayOption_PauseOnStart);

    setTeletextPage(255, 255);

    DraloSdk::Player::PlayArgs sdkArgs;
    sdkArgs.reserved = 0;
    sdkArgs.url = streamUrl;
    sdkArgs.position = position;
    if (args.contentType == 2 && streamUrl.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
        && sdkArgs.position > -1)
        sdkArgs.position = -1;
    sdkArgs.premium = args.premium;
    if (audioPid != -1)
        sdkArgs.audioPid = quint16(audioPid);
    sdkArgs.subtitlesPid = quint16(args.subtitlesPid);
    sdkArgs.text = args.passThroughText;
    sdkArgs.freezeVideo = args.freezeVideo;
    sdkArgs.sessionId = playSessionId();
    sdkArgs.newHls = args.useNewHls;
    sdkArgs.newHlsOption = args.passThroughFlag;
    sdkArgs.pauseLive = args.pauseLive;
    sdkArgs.startTimeout = args.startTimeout;
    if (args.playOptions.testFlag(PlayOption_DeviceFlag1))
        sdkArgs.flags = 1;
    if (args.playOptions.testFlag(PlayOption_NoDecryption))
        sdkArgs.flags = 2;

    if (!d->sdkPlayer->play(sdkArgs)) {
        qWarning() << sig << "failed to start play";
        emitVideoEvent(VideoError, url);
    }
    --d->playNesting;
}

void OrvDraloSdkPlayer::internalStop()
{
    Q_D(OrvDraloSdkPlayer);
    qDebug() << "virtual void OrvDraloSdkPlayer::internalStop()";
    d->playingTimer.stop();
    d->sdkPlayer->stop();
    setState(State_Stopped, QString());
}

void OrvDraloSdkPlayer::onEvent(int eventCode, int payload)
{
    QMap<QString, QVariant> params;
    params.insert(QStringLiteral("payload"), payload);
    onEventEx(eventCode, params);
}

void OrvDraloSdkPlayer::onEventEx(int eventCode, const QMap<QString, QVariant> &params)
{
    Q_D(OrvDraloSdkPlayer);
    static const char sig[] = "void OrvDraloSdkPlayer::onEventEx(int, const QMap<QString, QVariant>&)";
    const int payload = params.value(QStringLiteral("payload"), 0).toInt();
    const uint session = params.value(QStringLiteral("sessionId"), 0u).toUInt();
    const QUrl url = params.value(QStringLiteral("url")).toUrl();
    if (eventCode != 8) {
        qDebug() << sig << "eventCode" << OrvDraloSdkPlayerPrivate::eventToString(eventCode) << "payload" << payload << "session"
                 << session;
    }

    const bool wasPlaying = d->fAudioPlaying || d->fVideoPlaying;
    const QString urlText = urlToStr(url);

    switch (eventCode) {
    case 0: {
        if (isInternalPayload(payload))
            return;
        QString text;
        ErrorCode code = ErrorCode_None;
        switch (payload) {
        case 0:
            text = QStringLiteral("failed to start playback");
            code = ErrorCode_FailedToStart;
            break;
        case 1:
            text = QStringLiteral("opposite side terminated connection");
            code = ErrorCode_ConnectionTerminated;
            break;
        case 2:
            text = QStringLiteral("Failed to set position/speed");
            code = ErrorCode_SeekFailed;
            d->seeking = false;
            break;
        case 4:
            text = QStringLiteral("playback start timeout");
            code = ErrorCode_ConnectionTimeout;
            break;
        case 3:
            qWarning() << sig << "Requested media not found";
            emitVideoEvent(VideoNotFound, urlText);
            break;
        default: break;
        }
        if (!text.isEmpty())
            qDebug() << "DraloSdk::Player::Event_Error :" << text;
        if (payload != 3)
            emitError(code, text, urlText);
        break;
    }
    case 1:
        if (isInternalPayload(payload))
            return;
        d->fVideoPlaying = true;
        break;
    case 2: d->fAudioPlaying = true; break;
    case 4:
        if (isInternalPayload(payload))
            return;
        d->fVideoPlaying = false;
        if (session == playSessionId())
            logMediaStop();
        break;
    case 5:
        d->fAudioPlaying = false;
        if (session == playSessionId())
            logMediaStop();
        break;
    case 7:
        d->currentSpeed = payload;
        if (payload == 0) {
            if (state() != State_NoData)
                setState(State_Paused, QString());
        } else if (payload > 1) {
            setState(State_Forward, QString());
        } else if (payload < -1) {
            setState(State_Backward, QString());
        } else {
            setState(State_Playing, QString());
        }
        if (payload > 1 || payload < -1)
            emitVideoEvent(VideoRewindSpeedChanged, urlText);
        return;
    case 8: {
        const bool rtsp = url.scheme() == QLatin1String("rtsp");
        OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance();
        if (payload != 0) {
            if (payload < 1 || state() != State_NoData)
                return;
            if (statistics)
                statistics->logBufferingState(session, false, orv_currentDateTime());
            if (rtsp) {
                if (!d->playingTimer.isActive())
                    d->playingTimer.start();
            } else {
                setSpeed(1);
            }
            setState(State_Playing, QString());
        } else {
            if (state() == State_NoData)
                return;
            if (statistics)
                statistics->logBufferingState(session, true, orv_currentDateTime());
            if (rtsp)
                d->playingTimer.stop();
            else
                setSpeed(0);
            setState(State_NoData, QString());
        }
        return;
    }
    case 9: Q_EMIT durationUpdated(); return;
    case 10:
        emitVideoEvent(VideoPositionChanged, urlText);
        d->seeking = false;
        return;
    case 11:
        qDebug() << sig << "got subtitle event";
        Q_EMIT gotSubtitle(payload != 0);
        break;
    case 12:
        if (!isInternalPayload(payload))
            emitVideoEvent(VideoEndOfStream, urlText);
        break;
    case 13:
        if (!isInternalPayload(payload))
            Q_EMIT tracksUpdated();
        break;
    case 14: Q_EMIT avSyncDone(); break;
    case 15:
        if (!isInternalPayload(payload))
            Q_EMIT adaptiveStreamingBitratesUpdated();
        break;
    case 16:
        if (session == playSessionId())
            logMediaStop();
        break;
    case 17:
        if (d->detectSubtitlesMode != 0 && d->subtitleMagazine != 255) {
            qDebug() << sig << "got tetetext subt event";
            Q_EMIT gotSubtitle(true);
        } else {
            Q_EMIT teletextPageUpdated((payload >> 8) & 0xF, payload & 0xFF);
        }
        break;
    case 18: {
        bool ok = false;
        const double start = params.value(QStringLiteral("start")).toDouble(&ok);
        d->outOfSignalStart = ok ? start : -1.0;
        const double end = params.value(QStringLiteral("end")).toDouble(&ok);
        d->outOfSignalEnd = ok ? end : -1.0;
        emitVideoEvent(VideoOutOfSignalEnter, QString());
        break;
    }
    case 19:
        d->outOfSignalStart = -1.0;
        d->outOfSignalEnd = -1.0;
        emitVideoEvent(VideoOutOfSignalLeave, QString());
        break;
    case 20: {
        const QUrl address = url.isEmpty() ? OrvPlayer::strToUrl(lastUrl()) : url;
        Q_EMIT codecNotSupported(address, fromSdkCodecType(payload));
        break;
    }
    case 21:
        Q_EMIT streamParamsChanged(session, url, int(params.value(QStringLiteral("oldBandwidth"), 0u).toUInt()),
                                   int(params.value(QStringLiteral("newBandwidth"), 0u).toUInt()));
        break;
    default: break;
    }

    const bool playing = d->fAudioPlaying || d->fVideoPlaying;
    if (!playing && wasPlaying) {
        qDebug() << sig << "stream stopped: fAudioPlaying" << d->fAudioPlaying << "fVideoPlaying" << d->fVideoPlaying;
        d->playingTimer.stop();
        setState(State_Stopped, urlText);
    } else if (playing && !wasPlaying) {
        qDebug() << sig << "stream started: fAudioPlaying" << d->fAudioPlaying << "fVideoPlaying" << d->fVideoPlaying;
        if (state() == State_Stopped)
            setState(State_Playing, urlText);
        d->playingTimer.start();
        if (d->pauseOnStart)
            pause();
    }
}

#include "moc_orvdralosdkplayer.cpp"
