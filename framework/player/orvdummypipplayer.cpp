#include "player/orvdummypipplayer.h"

#include "core/orvlogmessage.h"

OrvDummyPipPlayer::OrvDummyPipPlayer(QObject *parent) : OrvPlayer(false, parent)
{ }

OrvDummyPipPlayer::~OrvDummyPipPlayer() = default;

int OrvDummyPipPlayer::speed() const
{
    return 0;
}

float OrvDummyPipPlayer::position() const
{
    return 0.0f;
}

OrvPlayer::AspectRatio OrvDummyPipPlayer::aspectRatio() const
{
    return AspectRatio(0);
}

QList<OrvPlayer::AspectRatio> OrvDummyPipPlayer::supportedAspectRatios() const
{
    return {};
}

void OrvDummyPipPlayer::setAspectRatio(AspectRatio)
{ }

bool OrvDummyPipPlayer::needRebootForAspectRatio(AspectRatio) const
{
    return false;
}

QList<OrvTrackInfo> OrvDummyPipPlayer::audioTracks(bool *) const
{
    return {};
}

OrvTrackInfo OrvDummyPipPlayer::currentAudioTrack(bool *) const
{
    return OrvTrackInfo();
}

bool OrvDummyPipPlayer::waitForCommand(int) const
{
    return true;
}

bool OrvDummyPipPlayer::isMuted() const
{
    return false;
}

OrvPlayer::AudioChannels OrvDummyPipPlayer::currentAudioChannels(bool *) const
{
    return AudioChannels();
}

void OrvDummyPipPlayer::setPosition(float)
{ }

void OrvDummyPipPlayer::setRect(const QRect &)
{ }

void OrvDummyPipPlayer::setFullScreen()
{ }

void OrvDummyPipPlayer::setAudioChannels(AudioChannels)
{ }

void OrvDummyPipPlayer::setAudioTrack(int)
{ }

void OrvDummyPipPlayer::muteAudio()
{ }

void OrvDummyPipPlayer::unmuteAudio()
{ }

const char *OrvDummyPipPlayer::playerTypeName() const
{
    return "pip player";
}

void OrvDummyPipPlayer::internalPlay(const QString &url, float, int, qint64)
{
    OrvLogMessage(OrvLog::Error, OrvLog::Common)
        << "virtual void OrvDummyPipPlayer::internalPlay(const QString&, float, int, qint64)"
        << "failed to start play";
    emitVideoEvent(VideoError, url);
}

void OrvDummyPipPlayer::internalStop()
{
    setState(State_Stopped, QString());
}

#include "moc_orvdummypipplayer.cpp"
