#ifndef ORVPLAYERSTATISTICS_H
#define ORVPLAYERSTATISTICS_H

#include "orvframework_export.h"
#include "player/orvplayer.h"

#include <QtCore/QDateTime>

class QVariant;
struct OrvPlayMediaData;
struct OrvStopMediaData;

// What the player reports to statistics. The statistics facade implements
// it; the object registers itself as the instance for its lifetime, and the
// player reports nothing while there is none.
class ORVFRAMEWORK_EXPORT OrvPlayerStatistics
{
public:
    OrvPlayerStatistics();
    virtual ~OrvPlayerStatistics();

    static OrvPlayerStatistics *instance();

    virtual void logPlayMedia(const OrvPlayMediaData &data) = 0;
    virtual void logStopMedia(const OrvStopMediaData &data) = 0;
    virtual void logPlayerStateChange(quint32 sessionId, OrvPlayer::State state) = 0;
    virtual void logPauseMedia(quint32 sessionId, QDateTime time) = 0;
    virtual void logResumePausedMedia(quint32 sessionId, QDateTime time) = 0;
    virtual void logResumeWoundMedia(quint32 sessionId, double position, QDateTime time) = 0;
    virtual void logTrickPlayStart(quint32 sessionId, double speed, QDateTime time) = 0;
    virtual void logMediaSkip(quint32 sessionId, double seconds, double position, QDateTime time) = 0;
    virtual void logVodStopRequest(quint32 sessionId, QDateTime time) = 0;
    virtual void logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime time) = 0;
    virtual void logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value, QDateTime time) = 0;

private:
    OrvPlayerStatistics(const OrvPlayerStatistics &) = delete;
    OrvPlayerStatistics &operator=(const OrvPlayerStatistics &) = delete;
    static OrvPlayerStatistics *s_instance;
};

#endif // ORVPLAYERSTATISTICS_H
