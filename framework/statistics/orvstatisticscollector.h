#ifndef ORVSTATISTICSCOLLECTOR_H
#define ORVSTATISTICSCOLLECTOR_H

#include "orvframework_export.h"

#include "player/orvplayer.h"
#include "player/orvplayerstatistics.h"
#include "player/orvplaymediadata.h"
#include "core/orvstatisticsfacade.h"
#include "core/orvstb.h"
#include "player/orvstopmediadata.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

class QTimer;
class OrvStatisticsCollectorImpl;
class OrvSdkStatisticsDelegate;

namespace DraloSdk {
struct AVStatistics;
struct MediaStatsData;
} // namespace DraloSdk

// The one statistics facade of the process. It hands every event to its
// back-ends in registration order and owns them. It also registers the
// device SDK's statistics delegate: SDK records posted on SDK threads reach
// the back-ends on the facade's thread and are freed after the last one.
class ORVFRAMEWORK_EXPORT OrvStatisticsCollector : public QObject, public OrvStatisticsFacade, public OrvPlayerStatistics
{
    Q_OBJECT
public:
    enum StreamType {
        StreamType_Unknown = 0,
        StreamType_Vod = 3
    };

    enum MediaEvent {
        MediaEvent_RtspConnectFailed = 1,
        MediaEvent_VodAssetNotFound = 2,
        MediaEvent_NoVideo = 3,
        MediaEvent_RtspStreamStart = 4,
        MediaEvent_AuthenticationRequired = 5,
        MediaEvent_FurtherActionRequired = 6,
        MediaEvent_PvrClipPlaying = 7,
        MediaEvent_PvrUdpStreamEnd = 8,
        MediaEvent_RtspSendFailed = 9,
        MediaEvent_RtspDecodeFailed = 10,
        MediaEvent_ServerConnectionEnded = 11,
        MediaEvent_RtspConnectionClosed = 12,
        MediaEvent_ResumableEndOfStream = 13,
        MediaEvent_VodAssetEnd = 14,
        MediaEvent_IgmpStreamPlaying = 15,
        MediaEvent_UdpStreamPlaying = 16,
        MediaEvent_IgmpStreamEnd = 17,
        MediaEvent_UdpStreamEnd = 18,
        MediaEvent_RtspMiscMessage = 19
    };

    enum BillEventType {
        BillEvent_Entered = 1,
        BillEvent_Category = 2,
        BillEvent_Details = 3,
        BillEvent_TopUp = 4
    };

    enum PowerState {
        PowerState_NoChange = -1,
        PowerState_EnterStandby = 1,
        PowerState_ExitStandby = 2
    };

    enum SignalGoodFlag {
        Signal_Bad = -1,
        Signal_Good = 1
    };

    enum IncidentCode {
        Incident_MemoryUsage = 1
    };

    typedef OrvPlayMediaData PlayMediaData;
    typedef OrvStopMediaData StopMediaData;

    struct StbIncidentData
    {
        IncidentCode code = Incident_MemoryUsage;
        QByteArray data;
        QDateTime time;
    };

    OrvStatisticsCollector();
    ~OrvStatisticsCollector() override;

    // Null before the application object has created the facade.
    static OrvStatisticsCollector *instance();

    // Appends a back-end and takes ownership of it.
    void addStatisticCollectorImpl(OrvStatisticsCollectorImpl *impl);

    // Starts (ms > 0) or stops (ms 0) the periodic system statistics check points.
    void startHardwareStatisticCollection(int ms);

    // One value per back-end, invalid where the back-end has no such property.
    virtual QList<QVariant> property(const char *name) const;
    // Sets the property on every back-end; always true.
    virtual bool setProperty(const char *name, const QVariant &value);
    virtual QStringList type() const;

    virtual void logChannelChange(quint32 channelId, int number, StreamType streamType, QDateTime time);
    virtual void logVodTitlePurchased(int titleId, int price, const QDateTime &validFrom, const QDateTime &validTo,
                                      QDateTime time);
    virtual void logVodTitleSelected(quint32 sessionId, int titleId, quint32 position, quint32 duration, StreamType streamType,
                                     QDateTime time);
    virtual void logHighlightVodItem(int itemId, quint32 position, const QString &text, QDateTime time);
    virtual void logMenuOpened(const QString &name, QDateTime time);
    virtual void logTimeShiftSelected(quint32 channelId, int shift, int duration, QDateTime time);
    void logPlayMedia(const PlayMediaData &data) override;
    void logPauseMedia(quint32 sessionId, QDateTime time) override;
    void logPlayerStateChange(quint32 sessionId, OrvPlayer::State state) override;
    void logStopMedia(const StopMediaData &data) override;
    virtual void logBrowserInvoked(QDateTime time);
    virtual void logBrowserLeft(QDateTime time);
    virtual void logStbEnterStandby(PowerState state, QDateTime time);
    virtual void logStbExitStandby(QDateTime time);
    virtual void logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime time);
    virtual void logMediaEvent(quint32 sessionId, MediaEvent event, QString text, QDateTime time);
    // Digits 1 to 9 reach the back-ends as 0.
    void logKeypress(int key, const QDateTime &time) override;
    virtual void logBillEvent(BillEventType type, QString period, int sum, QDateTime time);
    virtual void logStbPowerOff(QDateTime time);
    void logResumePausedMedia(quint32 sessionId, QDateTime time) override;
    void logResumeWoundMedia(quint32 sessionId, double position, QDateTime time) override;
    void logTrickPlayStart(quint32 sessionId, double speed, QDateTime time) override;
    void logMediaSkip(quint32 sessionId, double seconds, double position, QDateTime time) override;
    virtual void logMediaSwitchToLive(quint32 sessionId, QDateTime time);
    void logVodStopRequest(quint32 sessionId, QDateTime time) override;
    virtual void logStbIncident(const StbIncidentData &data);
    void logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime time) override;
    void logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value, QDateTime time) override;
    void logPowerStateChangeReason(int reason, const QDateTime &time) override;
    virtual void logShelfVodSelected(int movieId, quint32 position, const QString &shelf, quint32 duration, QDateTime time);
    virtual void logMediaZapTime(const QDateTime &zapStart, QDateTime time);
    virtual void logBootTime(QDateTime time);
    // The SDK delegate's entry points; any thread.
    void postMediaStats(DraloSdk::MediaStatsData *data);
    void postAVStats(DraloSdk::AVStatistics *data);

    // The core's form of the standby report: an int power state.
    void logStbEnterStandby(int state, const QDateTime &time) override;

    void logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime time);
    void logSignalQuality(quint32 sessionId, SignalGoodFlag flag, int value1, int value2, QDateTime time);
    void logBufferingState(quint32 sessionId, bool started, QDateTime time);

    // Convenience forms that build the record with the defaults.
    void logPlayMedia(int offset, int duration);
    void logStopMedia();
    void logStbIncident(IncidentCode code, const QByteArray &data);

    static QString mediaEventToString(MediaEvent event);

Q_SIGNALS:
    void queueMediaStats(void *data);
    void queueAVStats(void *data);

public Q_SLOTS:
    void logMediaStats(void *data);
    void logAVStats(void *data);
    void onWifiFrequencyUpdated(quint64 frequency);

private Q_SLOTS:
    void onHardwareStatisticsTimerTimeout();

private:
    Q_DISABLE_COPY(OrvStatisticsCollector)
    QList<OrvStatisticsCollectorImpl *> m_impls;
    QTimer *m_hardwareTimer;
    std::unique_ptr<OrvSdkStatisticsDelegate> m_sdkDelegate;
    static OrvStatisticsCollector *m_instance;
};

#endif // ORVSTATISTICSCOLLECTOR_H
