#include "sdk/orvdralosdkpipplayer.h"

#include "core/orvlogmessage.h"

#include <dralosdk/pipplayer.h>

#include <QtCore/QUrl>

OrvDraloSdkPipPlayer::OrvDraloSdkPipPlayer(QObject *parent) : OrvDummyPipPlayer(parent)
{
    DraloSdk::PipPlayer *sdk = DraloSdk::PipPlayer::instance();
    // The SDK reports from its own threads.
    connect(sdk, &DraloSdk::PipPlayer::eventEx, this, &OrvDraloSdkPipPlayer::onEventEx, Qt::QueuedConnection);
    connect(sdk, &DraloSdk::PipPlayer::firstPictureDisplayed, this, &OrvPlayer::firstPictureDisplayed, Qt::QueuedConnection);
}

OrvDraloSdkPipPlayer::~OrvDraloSdkPipPlayer() = default;

void OrvDraloSdkPipPlayer::setRect(const QRect &rect)
{
    DraloSdk::PipPlayer::instance()->setWindow(rect);
}

void OrvDraloSdkPipPlayer::internalPlay(const QString &url, float, int, qint64)
{
    m_audio = m_video = false;
    DraloSdk::Player::PlayArgs args;
    args.url = QUrl(url);
    args.sessionId = playSessionId();
    if (!DraloSdk::PipPlayer::instance()->play(args)) {
        OrvLogMessage(OrvLog::Error, OrvLog::Common)
            << "virtual void OrvDraloSdkPipPlayer::internalPlay(const QString&, float, int, qint64)"
            << "failed to start play";
        emitVideoEvent(VideoError, url);
    }
}

void OrvDraloSdkPipPlayer::internalStop()
{
    DraloSdk::PipPlayer::instance()->stop();
    m_audio = m_video = false;
    setState(State_Stopped, QString());
}

void OrvDraloSdkPipPlayer::onEventEx(int eventCode, const QMap<QString, QVariant> &params)
{
    // Events of a request that a later one replaced are stale.
    if (params.value(QStringLiteral("sessionId")).toUInt() != playSessionId())
        return;
    const QString url = params.value(QStringLiteral("url")).toUrl().toString();
    const int payload = params.value(QStringLiteral("payload")).toInt();
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "OrvDraloSdkPipPlayer: event" << eventCode << "payload" << payload;
    const bool wasPlaying = m_audio || m_video;
    switch (eventCode) {
    case 0: emitVideoEvent(payload == 3 ? VideoNotFound : VideoError, url); return;
    case 1: m_video = true; break;
    case 2: m_audio = true; break;
    case 4: m_video = false; break;
    case 5: m_audio = false; break;
    default: return;
    }
    const bool playing = m_audio || m_video;
    if (playing && !wasPlaying)
        setState(State_Playing, url);
    else if (!playing && wasPlaying)
        setState(State_Stopped, url);
}

#include "moc_orvdralosdkpipplayer.cpp"
