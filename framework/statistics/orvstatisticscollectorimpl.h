#ifndef ORVSTATISTICSCOLLECTORIMPL_H
#define ORVSTATISTICSCOLLECTORIMPL_H

#include "orvframework_export.h"

#include "statistics/orvstatisticscollector.h"

#include <QtCore/QObject>

// A statistics back-end. The base writes debug lines only; the facade owns
// every back-end registered with it.
class ORVFRAMEWORK_EXPORT OrvStatisticsCollectorImpl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type)
public:
    explicit OrvStatisticsCollectorImpl(QObject *parent = nullptr);
    ~OrvStatisticsCollectorImpl() override;

    virtual QString type() const;
    virtual void logChannelChange(quint32 channelId, int number, OrvStatisticsCollector::StreamType streamType, QDateTime time);
    virtual void logVodTitlePurchased(int titleId, int price, const QDateTime &validFrom, const QDateTime &validTo,
                                      QDateTime time);
    virtual void logVodTitleSelected(quint32 sessionId, int titleId, quint32 position, quint32 duration,
                                     OrvStatisticsCollector::StreamType streamType, QDateTime time);
    virtual void logHighlightVodItem(int itemId, quint32 position, const QString &text, QDateTime time);
    virtual void logMenuOpened(const QString &name, QDateTime time);
    virtual void logTimeShiftSelected(quint32 channelId, int shift, int duration, QDateTime time);
    virtual void logPauseMedia(quint32 sessionId, QDateTime time);
    virtual void logPlayerStateChange(quint32 sessionId, OrvPlayer::State state);
    virtual void logBrowserInvoked(QDateTime time);
    virtual void logBrowserLeft(QDateTime time);
    virtual void logStbEnterStandby(OrvStatisticsCollector::PowerState state, QDateTime time);
    virtual void logStbExitStandby(QDateTime time);
    virtual void logCheckPoint(unsigned int id, unsigned int value, unsigned int extra, QDateTime time);
    virtual void logMediaEvent(quint32 sessionId, OrvStatisticsCollector::MediaEvent event, QString text, QDateTime time);
    virtual void logPlayMedia(const OrvStatisticsCollector::PlayMediaData &data);
    virtual void logStopMedia(const OrvStatisticsCollector::StopMediaData &data);
    virtual void logKeypress(int key, QDateTime time);
    virtual void logBillEvent(OrvStatisticsCollector::BillEventType type, QString period, int sum, QDateTime time);
    virtual void logStbPowerOff(QDateTime time);
    virtual void logResumePausedMedia(quint32 sessionId, QDateTime time);
    virtual void logResumeWoundMedia(quint32 sessionId, double position, QDateTime time);
    virtual void logTrickPlayStart(quint32 sessionId, double speed, QDateTime time);
    virtual void logMediaSkip(quint32 sessionId, double seconds, double position, QDateTime time);
    virtual void logMediaSwitchToLive(quint32 sessionId, QDateTime time);
    virtual void logVodStopRequest(quint32 sessionId, QDateTime time);
    virtual void logStbIncident(const OrvStatisticsCollector::StbIncidentData &data);
    // data points to a DraloSdk::MediaStatsData the facade owns.
    virtual void logMediaStats(void *data);
    // data points to a DraloSdk::AVStatistics the facade owns.
    virtual void logAVStats(void *data);
    virtual void logPlayBitrateChange(quint32 sessionId, int bitrate, QDateTime time);
    virtual void logSignalQuality(quint32 sessionId, OrvStatisticsCollector::SignalGoodFlag flag, int value1, int value2,
                                  QDateTime time);
    virtual void logBufferingState(quint32 sessionId, bool started, QDateTime time);
    virtual void logNewProgramme(quint32 sessionId, quint32 programmeId, QDateTime time);
    virtual void logUpdatePlayArg(quint32 sessionId, OrvPlayer::PlayArgument argument, const QVariant &value, QDateTime time);
    virtual void logPowerStateChangeReason(OrvStb::PowerStateChangeReason reason, QDateTime time);
    virtual void logShelfVodSelected(int movieId, quint32 position, const QString &shelf, quint32 duration, QDateTime time);
    virtual void logMediaZapTime(const QDateTime &zapStart, QDateTime time);
    virtual void logBootTime(QDateTime time);

private:
    Q_DISABLE_COPY(OrvStatisticsCollectorImpl)
};

#endif // ORVSTATISTICSCOLLECTORIMPL_H
