#include "linux/orvlinuxplayer.h"

#include "core/orvlogmessage.h"

struct OrvLinuxPlayer::Private
{
    AspectRatio aspectRatio = AspectRatio(0);
};

OrvLinuxPlayer::OrvLinuxPlayer(bool main, QObject *parent) : OrvPlayer(main, parent), d(std::make_unique<Private>())
{ }

OrvLinuxPlayer::~OrvLinuxPlayer() = default;

int OrvLinuxPlayer::speed() const
{
    return 1;
}

float OrvLinuxPlayer::position() const
{
    return 0.0f;
}

float OrvLinuxPlayer::duration() const
{
    return 0.0f;
}

OrvPlayer::AspectRatio OrvLinuxPlayer::aspectRatio() const
{
    return d->aspectRatio;
}

QList<OrvPlayer::AspectRatio> OrvLinuxPlayer::supportedAspectRatios() const
{
    return {AspectRatio_Source,      AspectRatio_4x3_Letterbox, AspectRatio_4x3_PanAndScan,
            AspectRatio_16x9_Pillar, AspectRatio_16x9_Stretch,  AspectRatio_16x9_Zoom};
}

void OrvLinuxPlayer::setAspectRatio(AspectRatio ratio)
{
    if (!supportedAspectRatios().contains(ratio)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "virtual void OrvLinuxPlayer::setAspectRatio(OrvPlayer::AspectRatio)"
                                                     << "unsupported aspect ratio" << int(ratio);
        return;
    }
    d->aspectRatio = ratio;
}

bool OrvLinuxPlayer::needRebootForAspectRatio(AspectRatio) const
{
    return false;
}

QList<OrvTrackInfo> OrvLinuxPlayer::audioTracks(bool *ok) const
{
    if (ok)
        *ok = false;
    return {};
}

OrvTrackInfo OrvLinuxPlayer::currentAudioTrack(bool *ok) const
{
    if (ok)
        *ok = false;
    return OrvTrackInfo();
}

bool OrvLinuxPlayer::waitForCommand(int) const
{
    return true;
}

bool OrvLinuxPlayer::isMuted() const
{
    return false;
}

OrvPlayer::AudioChannels OrvLinuxPlayer::currentAudioChannels(bool *ok) const
{
    if (ok)
        *ok = false;
    return AudioChannels();
}

// Nothing plays, so there is nothing to control.
void OrvLinuxPlayer::pause()
{ }
void OrvLinuxPlayer::resume()
{ }
void OrvLinuxPlayer::forward()
{ }
void OrvLinuxPlayer::backward()
{ }
void OrvLinuxPlayer::setSpeed(int)
{ }
void OrvLinuxPlayer::setPosition(float)
{ }
void OrvLinuxPlayer::setRect(const QRect &)
{ }
void OrvLinuxPlayer::setFullScreen()
{ }
void OrvLinuxPlayer::setAudioChannels(AudioChannels)
{ }
void OrvLinuxPlayer::setAudioTrack(int)
{ }
void OrvLinuxPlayer::muteAudio()
{ }
void OrvLinuxPlayer::unmuteAudio()
{ }
void OrvLinuxPlayer::internalPlay(const QString &, float, int, qint64)
{ }
void OrvLinuxPlayer::internalStop()
{ }

#include "moc_orvlinuxplayer.cpp"
