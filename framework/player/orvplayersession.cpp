// Play sessions and the transport controls the base reports to statistics.
#include "player/orvplayer.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "player/orvplayer_p.h"
#include "player/orvplayerstatistics.h"
#include "player/orvstopmediadata.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <optional>

namespace {

// The speed after `speed` when stepping forward: the smallest above the
// threshold, wrapping from the fastest to the slowest fast-forward.
std::optional<int> nextForwardSpeed(int speed, const QList<int> &speeds)
{
    const int threshold = speed > 0 ? speed : 1;
    std::optional<int> next;
    std::optional<int> lowest;
    for (int s : speeds) {
        if (s > threshold && (!next || s < *next))
            next = s;
        if (s >= 2 && (!lowest || s < *lowest))
            lowest = s;
    }
    if (!next && speed >= 2 && lowest)
        next = lowest;
    return next;
}

// The mirror image on the negative speeds.
std::optional<int> nextBackwardSpeed(int speed, const QList<int> &speeds)
{
    const int threshold = speed <= 0 ? speed : 0;
    std::optional<int> next;
    std::optional<int> highest;
    for (int s : speeds) {
        if (s < threshold && (!next || s > *next))
            next = s;
        if (s < 0 && (!highest || s > *highest))
            highest = s;
    }
    if (!next && speed < 0 && highest)
        next = highest;
    return next;
}

} // namespace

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

void OrvPlayer::stop()
{
    wakeUpTimer->stop();
    logMediaStop();
    internalStop();
}

void OrvPlayer::userStop()
{
    if (d->playExArgs.outerTransport == StreamSource_Rtsp) {
        if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
            statistics->logVodStopRequest(playSessionId(), orv_currentDateTime());
    }
    stop();
}

void OrvPlayer::pause()
{
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logPauseMedia(playSessionId(), orv_currentDateTime());
    setSpeed(0);
}

void OrvPlayer::freeze()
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

void OrvPlayer::forward()
{
    const std::optional<int> next = nextForwardSpeed(speed(), supportedSpeeds(d->lastUrl));
    if (!next)
        return;
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logTrickPlayStart(playSessionId(), *next, orv_currentDateTime());
    setSpeed(*next);
}

void OrvPlayer::backward()
{
    const std::optional<int> next = nextBackwardSpeed(speed(), supportedSpeeds(d->lastUrl));
    if (!next)
        return;
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logTrickPlayStart(playSessionId(), *next, orv_currentDateTime());
    setSpeed(*next);
}

void OrvPlayer::forward(int sec)
{
    const float from = position();
    const float target = from + float(sec);
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "virtual void OrvPlayer::forward(int)" << sec << "seconds from" << double(from) << "to" << double(target);
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logMediaSkip(playSessionId(), sec, target, orv_currentDateTime());
    setPosition(target);
}

void OrvPlayer::backward(int sec)
{
    const float from = position();
    const float target = from - float(sec);
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "virtual void OrvPlayer::backward(int)" << sec << "seconds from" << double(from) << "to" << double(target);
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logMediaSkip(playSessionId(), -sec, target, orv_currentDateTime());
    setPosition(target);
}

void OrvPlayer::setSpeed(int speed)
{
    const auto added = d->addedStreams.constFind(d->lastUrl);
    if (added == d->addedStreams.constEnd())
        return;
    const OrvSharedPtr<OrvLiveTSIndex> index = d->tsIndex(added.value());
    d->duration = index->getDuration();
    qint64 offset = 0;
    // Whole seconds of a duration below one second are 0: no query then.
    const qint64 wholeDuration = qint64(d->duration);
    if (wholeDuration != 0)
        offset = index->getByteOffset(float(qint64(position()) % wholeDuration));
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "Calc index parameters. mediaName=" << added.value() << "offset=" << offset << "scale=" << speed;
}

bool OrvPlayer::updatePlayArg(PlayArgument argument, const QVariant &value)
{
    switch (argument) {
    case PlayArgument_ContentType: d->playExArgs.contentType = int(value.toUInt()); break;
    case PlayArgument_OuterTransport: d->playExArgs.outerTransport = int(value.toUInt()); break;
    case PlayArgument_InnerTransport: d->playExArgs.innerTransport = int(value.toUInt()); break;
    case PlayArgument_ProgrammeId: d->playExArgs.statisticsValue1 = int(value.toUInt()); break;
    default: return false;
    }
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logUpdatePlayArg(playSessionId(), argument, value, orv_currentDateTime());
    return true;
}

void OrvPlayer::updateProgramme(quint32 programmeId)
{
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logNewProgramme(playSessionId(), programmeId, orv_currentDateTime());
}
