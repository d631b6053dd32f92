#ifndef ORVVELMORASTATISTICSCOLLECTOR_H
#define ORVVELMORASTATISTICSCOLLECTOR_H

#include "orvframework_export.h"

#include "statistics/orvstatisticscollectorimpl.h"

#include <memory>
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QHostInfo;
struct orv_media_stat_v14_s;
namespace DraloSdk {
struct AVStatistics;
}

// The statistics back-end of the statistics server: turns events into
// binary records and sends them over UDP, batching low-priority records and
// spreading incidents over time. Nothing is sent until the server address,
// port and MAC address are configured (through the properties or forced by
// the device).
class ORVFRAMEWORK_EXPORT OrvVelmoraStatisticsCollector : public OrvStatisticsCollectorImpl
{
    Q_OBJECT
    Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress)
    // Taken as a variant so that a value that is not a port is refused
    // instead of being cut to 16 bits.
    Q_PROPERTY(QVariant serverPort READ serverPortValue WRITE setServerPortValue)
    Q_PROPERTY(QString macAddress READ macAddress WRITE setMacAddress)
    Q_PROPERTY(bool forcedConfig READ forcedConfig WRITE setForcedConfig)
    Q_PROPERTY(quint32 incidentsQueueSize READ incidentsQueueSize WRITE setIncidentsQueueSize)
    Q_PROPERTY(quint32 incidentsMaxSendPackets READ incidentsMaxSendPackets WRITE setIncidentsMaxSendPackets)
    Q_PROPERTY(quint32 incidentsMinMsDelay READ incidentsMinMsDelay WRITE setIncidentsMinMsDelay)
    Q_PROPERTY(quint32 incidentsMaxMsDelay READ incidentsMaxMsDelay WRITE setIncidentsMaxMsDelay)
    Q_PROPERTY(QString serviceAccountNumber READ serviceAccountNumber WRITE setServiceAccountNumber)
    Q_PROPERTY(quint32 regionId READ regionId WRITE setRegionId)
    Q_PROPERTY(quint32 subRegionId READ subRegionId WRITE setSubRegionId)
    Q_PROPERTY(QString stbIpAddress READ stbIpAddress WRITE setStbIpAddress)
    Q_PROPERTY(QByteArray currentMrf READ currentMrf WRITE setCurrentMrf)
    Q_PROPERTY(QByteArray homeMrf READ homeMrf WRITE setHomeMrf)
    Q_PROPERTY(quint64 wifiFrequency READ wifiFrequency WRITE setWifiFrequency)
public:
    // Send priority of a datagram: 0, 1 and above 5 go at once; 2 at once
    // together with buffered data; 3 and 4 are batched; 5 is an incident.
    enum Priority {
        Priority_Immediate = 0,
        Priority_Urgent = 1,
        Priority_High = 2,
        Priority_Separate = 3,
        Priority_Low = 4,
        Priority_Incident = 5
    };

    explicit OrvVelmoraStatisticsCollector(QObject *parent = nullptr);
    ~OrvVelmoraStatisticsCollector() override;

    QString type() const override;

    QString serverAddress() const;
    void setServerAddress(const QString &address);
    quint16 serverPort() const;
    void setServerPort(quint16 port);
    QString macAddress() const;
    void setMacAddress(const QString &address);
    bool forcedConfig() const;
    void setForcedConfig(bool forced);
    quint32 incidentsQueueSize() const;
    void setIncidentsQueueSize(quint32 size);
    quint32 incidentsMaxSendPackets() const;
    void setIncidentsMaxSendPackets(quint32 count);
    quint32 incidentsMinMsDelay() const;
    void setIncidentsMinMsDelay(quint32 ms);
    quint32 incidentsMaxMsDelay() const;
    void setIncidentsMaxMsDelay(quint32 ms);
    QString serviceAccountNumber() const;
    void setServiceAccountNumber(const QString &number);
    quint32 regionId() const;
    void setRegionId(quint32 id);
    quint32 subRegionId() const;
    void setSubRegionId(quint32 id);
    QString stbIpAddress() const;
    void setStbIpAddress(QString address);
    QByteArray currentMrf() const;
    void setCurrentMrf(const QByteArray &mrf);
    QByteArray homeMrf() const;
    void setHomeMrf(const QByteArray &mrf);
    quint64 wifiFrequency() const;
    void setWifiFrequency(quint64 frequency);

    void logChannelChange(quint32 channelId, int number, OrvStatisticsCollector::StreamType streamType, QDateTime time) override;
    void logVodTitlePurchased(int titleId, int price, const QDateTime &validFrom, const QDateTime &validTo,
                              QDateTime time) override;
    void logVodTitleSelected(quint32 sessionId, int titleId, quint32 position, quint32 duration,
                             OrvStatisticsCollector::StreamType streamType, QDateTime time) override;
    void logHighlightVodItem(int itemId, quint32 position, const QString &text, QDateTime time) override;
    void logMenuOpened(const QString &name, QDateTime time) override;
    void logTimeShiftSelected(quint32 channelId, int shift, int duration, QDateTime time) override;
    void logPauseMedia(quint32 sessionId, QDateTime time) override;
    void logPlayerStateChange(quint32 sessionId, OrvPlayer::State state) override;
    void logBrowserInvoked(QDateTime time) override;
    void logStbEnterStandby(OrvStatisticsCollector::PowerState state, QDateTime time) override;
    void logStbExitStandby(QDateTime time) override;
    void logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime time) override;
    void logMediaEvent(quint32 sessionId, OrvStatisticsCollector::MediaEvent event, QString text, QDateTime time) override;
    void logPlayMedia(const OrvStatisticsCollector::PlayMediaData &data) override;
    void logStopMedia(const OrvStatisticsCollector::StopMediaData &data) override;
    void logKeypress(int key, QDateTime time) override;
    void logBillEvent(OrvStatisticsCollector::BillEventType type, QString period, int sum, QDateTime time) override;
    void logResumePausedMedia(quint32 sessionId, QDateTime time) override;
    void logResumeWoundMedia(quint32 sessionId, double position, QDateTime time) override;
    void logStbIncident(const OrvStatisticsCollector::StbIncidentData &data) override;
    void logMediaStats(void *data) override;
    void logAVStats(void *data) override;
    void logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime time) override;
    void logSignalQuality(quint32 sessionId, OrvStatisticsCollector::SignalGoodFlag flag, int value1, int value2,
                          QDateTime time) override;
    void logBufferingState(quint32 sessionId, bool started, QDateTime time) override;
    void logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime time) override;
    void logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value, QDateTime time) override;
    void logPowerStateChangeReason(OrvStb::PowerStateChangeReason reason, QDateTime time) override;
    void logShelfVodSelected(int movieId, quint32 position, const QString &shelf, quint32 duration, QDateTime time) override;
    void logMediaZapTime(const QDateTime &zapStart, QDateTime time) override;
    void logBootTime(QDateTime time) override;

    // Corrects the content type and transports of a media statistics record
    // from the session's address.
    void validateMsgAttributes(orv_media_stat_v14_s *record, quint32 sessionId);
    void fillAvFields(quint32 sessionId, qint64 reportMs, orv_media_stat_v14_s *record);
    void sendMediaRecord(quint32 tag, const QDateTime &frameTime, orv_media_stat_v14_s *record, quint32 sessionId,
                         const QByteArray &serial, const QByteArray &url);
    // Evaluates the AV statistics of a session; fills output with the deltas
    // of one report period when they are plausible.
    void logAVStatsInternal(quint32 sessionId, DraloSdk::AVStatistics *output);

    class OrvVelmoraStatisticsCollectorPriv;

private Q_SLOTS:
    void onCpuLoadTimer();
    void onServerAddressLookedUp(const QHostInfo &hostInfo);
    void onIncidentsTimer();
    void onLowPrioritySendTimer();

private:
    Q_DISABLE_COPY(OrvVelmoraStatisticsCollector)
    QVariant serverPortValue() const;
    void setServerPortValue(const QVariant &value);

    std::unique_ptr<OrvVelmoraStatisticsCollectorPriv> d;
    friend class OrvVelmoraStatisticsCollectorPriv;
};

#endif // ORVVELMORASTATISTICSCOLLECTOR_H
