#include "testplayerbase.h"

TestPlayerBase::TestPlayerBase(bool main, QObject *parent)
    : OrvPlayer(main, parent)
{
}

int TestPlayerBase::speed() const
{
    return currentSpeed;
}

float TestPlayerBase::position() const
{
    return currentPosition;
}

auto TestPlayerBase::aspectRatio() const -> AspectRatio
{
    return ratio;
}

auto TestPlayerBase::supportedAspectRatios() const -> QList<AspectRatio>
{
    return ratios;
}

void TestPlayerBase::setAspectRatio(AspectRatio r)
{
    ratio = r;
}

bool TestPlayerBase::needRebootForAspectRatio(AspectRatio r) const
{
    return rebootRatios.contains(r);
}

QList<OrvTrackInfo> TestPlayerBase::audioTracks(bool *ok) const
{
    if (ok)
        *ok = true;
    return tracks;
}

OrvTrackInfo TestPlayerBase::currentAudioTrack(bool *ok) const
{
    if (ok)
        *ok = true;
    return currentTrack;
}

bool TestPlayerBase::waitForCommand(int) const
{
    return true;
}

bool TestPlayerBase::isMuted() const
{
    return muted;
}

void TestPlayerBase::setSpeed(int s)
{
    calls << QStringLiteral("setSpeed %1").arg(s);
    currentSpeed = s;
    OrvPlayer::setSpeed(s);
}

void TestPlayerBase::setPosition(float p)
{
    calls << QStringLiteral("setPosition %1").arg(double(p));
    currentPosition = p;
}

void TestPlayerBase::setRect(const QRect &)
{
}

void TestPlayerBase::setFullScreen()
{
}

void TestPlayerBase::setAudioTrack(int)
{
}

void TestPlayerBase::muteAudio()
{
    muted = true;
}

void TestPlayerBase::unmuteAudio()
{
    muted = false;
}

bool TestPlayerBase::setVolumeLevel(float value)
{
    volume = value;
    return true;
}

float TestPlayerBase::volumeLevel()
{
    return volume;
}

void TestPlayerBase::flushStatistics()
{
    ++flushes;
}

qint32 TestPlayerBase::getTOS() const
{
    return tos;
}

QList<OrvPlayer::RequestError> TestPlayerBase::requestErrors() const
{
    return errors;
}

bool TestPlayerBase::acquireStreamStatistics(StreamStatistics *s) const
{
    if (!statisticsAvailable || !s)
        return false;
    *s = streamStatistics;
    return true;
}

quint64 TestPlayerBase::clockContinuity() const
{
    return counters[0];
}

quint64 TestPlayerBase::continuityCount() const
{
    return counters[1];
}

quint64 TestPlayerBase::syncLoss() const
{
    return counters[2];
}

quint64 TestPlayerBase::syncError() const
{
    return counters[3];
}

quint64 TestPlayerBase::patError() const
{
    return counters[4];
}

quint64 TestPlayerBase::pmtError() const
{
    return counters[5];
}

quint64 TestPlayerBase::pidError() const
{
    return counters[6];
}

QDateTime TestPlayerBase::newMediaRequestTimestamp() const
{
    return request;
}

QDateTime TestPlayerBase::newMediaReceiveTimestamp() const
{
    return receive;
}

QDateTime TestPlayerBase::newMediaDecodeDelayTimestamp() const
{
    return decode;
}

QDateTime TestPlayerBase::newMediaDisplayTimestamp() const
{
    return display;
}

void TestPlayerBase::internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize)
{
    calls << QStringLiteral("play ") + url;
    plays << PlayCall{url, offset, audioPid, sourceSize, isHttpPlaying()};
}

void TestPlayerBase::internalStop()
{
    calls << QStringLiteral("stop");
    ++stops;
}

QList<int> TestPlayerBase::internalSupportedSpeeds(const QString &url) const
{
    return speeds ? *speeds : OrvPlayer::internalSupportedSpeeds(url);
}
