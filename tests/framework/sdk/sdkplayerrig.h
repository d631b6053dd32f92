#ifndef SDKPLAYERRIG_H
#define SDKPLAYERRIG_H

// The SDK player over the in-memory SDK, with a plain registry, a statistics
// facade whose back-end records the player's reports as lines, and a DVB
// manager whose tuner status the test sets.

#include "core/orvfakedvbmanager.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "sdk/orvbrcmplayer.h"
#include "sdk/orvdralosdkplayer_p.h"
#include "statistics/orvstatisticscollector.h"
#include "statistics/orvstatisticscollectorimpl.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <memory>

class RecordingStatisticsBackend : public OrvStatisticsCollectorImpl
{
public:
    explicit RecordingStatisticsBackend(QStringList *lines) : m_lines(lines) { }

    void logStopMedia(const OrvStatisticsCollector::StopMediaData &data) override
    {
        *m_lines << QStringLiteral("stop %1").arg(data.playSessionId);
    }
    void logBufferingState(quint32 sessionId, bool started, QDateTime) override
    {
        *m_lines << QStringLiteral("buffering %1 %2").arg(sessionId).arg(started ? "start" : "end");
    }
    void logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime) override
    {
        *m_lines << QStringLiteral("bitrate %1 %2").arg(sessionId).arg(bitrate);
    }
    void logSignalQuality(quint32 sessionId, OrvStatisticsCollector::SignalGoodFlag flag, int average, int value,
                          QDateTime) override
    {
        *m_lines << QStringLiteral("signal %1 %2 %3 %4").arg(sessionId).arg(int(flag)).arg(average).arg(value);
    }
    void logMediaEvent(quint32 sessionId, OrvStatisticsCollector::MediaEvent event, QString, QDateTime) override
    {
        *m_lines << QStringLiteral("mediaEvent %1 %2").arg(sessionId).arg(int(event));
    }

private:
    QStringList *m_lines;
};

class ScriptedDvbManager : public OrvFakeDvbManager
{
public:
    TunerStatus status;
    QList<QUrl> askedUrls;

    TunerStatus tunerStatus(TunerIndex) override { return status; }
    TunerParams tunerParams(const QUrl &url) override
    {
        askedUrls << url;
        return TunerParams();
    }
};

// The player with its private record open to the test.
class ProbePlayer : public OrvBrcmPlayer
{
public:
    ProbePlayer() : OrvBrcmPlayer(true, nullptr) { }
    OrvDraloSdkPlayerPrivate *priv() const { return d_ptr; }
    bool timerRunning() const { return d_ptr->playingTimer.isActive(); }
    using OrvPlayer::setState;
};

class SdkPlayerRig
{
public:
    SdkPlayerRig()
    {
        DraloSdk::TestControl::reset();
        registry = std::make_unique<OrvRegistry>();
        statistics = std::make_unique<OrvStatisticsCollector>();
        statistics->addStatisticCollectorImpl(new RecordingStatisticsBackend(&lines));
        player = std::make_unique<ProbePlayer>();
    }

    ~SdkPlayerRig()
    {
        player.reset();
        statistics.reset();
        registry.reset();
    }

    // Lines that begin with the word.
    QStringList linesOf(const QString &kind) const
    {
        QStringList found;
        for (const QString &line : lines) {
            if (line.startsWith(kind + QLatin1Char(' ')))
                found << line;
        }
        return found;
    }

    // Raised as the SDK raises it, then delivered through the queued
    // connection.
    void event(int code, const QMap<QString, QVariant> &map)
    {
        DraloSdk::TestControl::emitPlayerEvent(code, map);
        QCoreApplication::sendPostedEvents(player.get(), QEvent::MetaCall);
    }

    void tick() { QMetaObject::invokeMethod(player.get(), "onPlayingTimerTick", Qt::DirectConnection); }

    static QMap<QString, QVariant> params(int payload, quint32 session, const QString &url = QString())
    {
        QMap<QString, QVariant> map;
        map.insert(QStringLiteral("payload"), payload);
        map.insert(QStringLiteral("sessionId"), session);
        if (!url.isEmpty())
            map.insert(QStringLiteral("url"), QUrl(url));
        return map;
    }

    QStringList lines;
    std::unique_ptr<OrvRegistry> registry;
    std::unique_ptr<OrvStatisticsCollector> statistics;
    std::unique_ptr<ProbePlayer> player;
};

#endif // SDKPLAYERRIG_H
