#ifndef ORVVELMORASTATISTICSCOLLECTOR_P_H
#define ORVVELMORASTATISTICSCOLLECTOR_P_H

// Private part of the UDP statistics back-end; included by its tests.

#include "statistics/orvvelmorastatisticscollector.h"

#include "player/orvplayer.h"
#include "core/orvstb.h"

#include <dralosdk/avstatistics.h>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QSharedPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>

class QUdpSocket;

// What later records of one play session repeat; created by the play event.
struct SessionCacheEntry
{
    quint32 sessionId = 0;
    QByteArray url; // Latin-1
    quint32 regionId = 0;
    qint32 channelId = -1;
    qint32 sdpMediaId = -1;
    quint16 contentType = 0;
    quint16 outerTransport = 0;
    quint16 innerTransport = 0;
    qint64 lastTouch = 0; // device uptime, seconds
    qint64 created = 0;   // device uptime, seconds
    qint32 bitrate = 0;
    qint32 signalFlag = 0;
    qint32 signalValue1 = 0;
    qint32 signalValue2 = 0;
    QDateTime signalTime;
    quint32 bufferingCount = 0;
    quint32 bufferingSeconds = 0; // at most 65535
    qint64 bufferingSince = -1;   // -1: not buffering
    quint32 pausedSeconds = 0;    // at most 65535
    qint64 pausedSince = -1;      // -1: not paused
    quint32 programmeId = 0xFFFFFFFFu;
    quint16 playOption16 = 0;
    quint32 playOption32 = 0;
    QSharedPointer<OrvPlayer::StreamStatistics> statisticsSnapshot;

    void touch();
};

// The last two AV statistics samples of one play session.
struct AvStatisticsCacheEntry
{
    DraloSdk::AVStatistics previous{};
    DraloSdk::AVStatistics current{};
    quint32 lastEvaluation = 0;
};

class OrvVelmoraStatisticsCollector::OrvVelmoraStatisticsCollectorPriv
{
public:
    explicit OrvVelmoraStatisticsCollectorPriv(OrvVelmoraStatisticsCollector *q);

    static OrvVelmoraStatisticsCollectorPriv *get(OrvVelmoraStatisticsCollector *q) { return q->d.get(); }

    // Transport.
    bool sendDatagram(const QByteArray &datagram, Priority priority);
    bool sendRawDatagram(const void *data, size_t size, Priority priority);
    QByteArray createDatagram(unsigned int tag, unsigned int payloadSize) const;
    void writeNow(const char *data, qsizetype size);
    void flushLowPriorityBuffer();
    void startIncidentsTimer();
    // Drops the least recently used sessions beyond kMaxCachedSessions,
    // never the one to keep.
    void trimSessionCache(quint32 keep);
    void sendIncidentsDatagram();

    OrvVelmoraStatisticsCollector *q;
    QSharedPointer<QRecursiveMutex> mutex;
    QUdpSocket *socket = nullptr;
    QString macAddress;
    char macBytes[6] = {};
    QHostAddress serverAddress;
    quint16 serverPort = 10001;
    int pendingLookupId = -1;
    bool forcedConfig = false;
    bool spyStarted = false;
    quint32 incidentsQueueSize = 50;
    quint32 incidentsMaxSendPackets = 5;
    quint32 incidentsMinMsDelay = 1000;
    quint32 incidentsMaxMsDelay = 5000;
    QMap<quint32, quint32> incidentCounts;
    QList<QByteArray> incidentsQueue;
    QTimer incidentsTimer;
    quint32 maxDatagramSize = 1232;
    QByteArray lowPriorityBuffer;
    QTimer lowPrioritySendTimer;
    QHostAddress stbIpAddress;
    QByteArray serviceAccountNumber;
    quint32 regionId = 0;
    quint32 subRegionId = 0;
    quint16 mediaStatsSequence = 0;
    QMap<quint32, QSharedPointer<AvStatisticsCacheEntry>> avStatisticsCache;
    quint32 avEventCount = 0;
    QMap<quint32, quint32> mediaStatsIdMap;
    // Looked up by every player report of a session: hashed. Besides the
    // purge of idle sessions, the count is bounded: zaps in quick
    // succession would otherwise each leave an entry for ten minutes.
    static constexpr qsizetype kMaxCachedSessions = 512;
    QHash<quint32, QSharedPointer<SessionCacheEntry>> sessionCache;
    qint64 lastSessionPurge = -1;
    QByteArray modelName;
    qint64 lastKeypressUptime = 0;
    qint64 lastPowerStateUptime = 0;
    OrvStb::NetworkInterfaceStats previousInterfaceStats;
    int powerStateChangeReason = 0;
    qint64 powerStateChangeReasonMs = 0;
    bool hdmiConnected = false;
    quint16 lastTos = 0xFFFF;
    QByteArray homeMrf;
    QByteArray currentMrf;
    quint16 wifiFrequency = 0;
    QTimer cpuLoadTimer;
    quint8 maxCpuLoad = 0;
    quint8 averageCpuLoad = 0;

    // CPU load samples of the last seven periods and the next index.
    quint8 cpuLoads[7] = {};
    int cpuLoadCount = 0;

    // Values kept between media statistics records.
    quint8 nproc = 255;
    quint64 prevClockContinuity = 0;
    quint64 prevContinuityCount = 0;
    quint64 prevTsSyncLoss = 0;
    quint64 prevSyncError = 0;
    quint64 prevPatError = 0;
    quint64 prevPmtError = 0;
    quint64 prevPidError = 0;
    quint64 prevPhysicalErrors = 0;
    quint64 prevOverflowErrors = 0;

    // Boot-time values of the first boot event.
    quint32 bootLoadTimeMs = 0;
    quint32 bootAppUptimeMs = 0;
};

#endif // ORVVELMORASTATISTICSCOLLECTOR_P_H
