#ifndef TESTPLAYERSTATISTICS_H
#define TESTPLAYERSTATISTICS_H

// Records what the player reports to statistics, one readable line per
// report ("play <session> <url>", "stop <session>", ...) beside the play and
// stop records themselves. It is the reporting instance while it lives.

#include "player/orvplaymediadata.h"
#include "player/orvplayerstatistics.h"
#include "player/orvstopmediadata.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

class TestPlayerStatistics : public OrvPlayerStatistics
{
public:
    QStringList events;
    QList<OrvPlayMediaData> playRecords;
    QList<OrvStopMediaData> stopRecords;

    // The lines that begin with the word.
    QStringList eventsOf(const QString &kind) const
    {
        QStringList found;
        for (const QString &line : events) {
            if (line == kind || line.startsWith(kind + QLatin1Char(' ')))
                found << line;
        }
        return found;
    }

    void logPlayMedia(const OrvPlayMediaData &data) override
    {
        playRecords << data;
        events << QStringLiteral("play %1 %2").arg(data.playSessionId).arg(data.url);
    }
    void logStopMedia(const OrvStopMediaData &data) override
    {
        stopRecords << data;
        events << QStringLiteral("stop %1").arg(data.playSessionId);
    }
    void logPlayerStateChange(quint32 sessionId, OrvPlayer::State state) override
    {
        events << QStringLiteral("state %1 %2").arg(sessionId).arg(int(state));
    }
    void logPauseMedia(quint32 sessionId, QDateTime) override { events << QStringLiteral("pause %1").arg(sessionId); }
    void logResumePausedMedia(quint32 sessionId, QDateTime) override
    {
        events << QStringLiteral("resumePaused %1").arg(sessionId);
    }
    void logResumeWoundMedia(quint32 sessionId, double position, QDateTime) override
    {
        events << QStringLiteral("resumeWound %1 %2").arg(sessionId).arg(position);
    }
    void logTrickPlayStart(quint32 sessionId, double speed, QDateTime) override
    {
        events << QStringLiteral("trick %1 %2").arg(sessionId).arg(speed);
    }
    void logMediaSkip(quint32 sessionId, double seconds, double position, QDateTime) override
    {
        events << QStringLiteral("skip %1 %2 %3").arg(sessionId).arg(seconds).arg(position);
    }
    void logVodStopRequest(quint32 sessionId, QDateTime) override { events << QStringLiteral("vodStop %1").arg(sessionId); }
    void logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime) override
    {
        events << QStringLiteral("programme %1 %2").arg(sessionId).arg(programmeId);
    }
    void logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value, QDateTime) override
    {
        events << QStringLiteral("arg %1 %2 %3").arg(sessionId).arg(int(argument)).arg(value.toString());
    }
};

#endif // TESTPLAYERSTATISTICS_H
