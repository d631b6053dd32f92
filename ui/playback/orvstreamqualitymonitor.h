#ifndef ORVSTREAMQUALITYMONITOR_H
#define ORVSTREAMQUALITYMONITOR_H

#include <QtCore/QObject>

#include <memory>

class OrvPlayer;
class OrvPlaybackTimerSource;
class OrvStreamQualityMonitorPrivate;

// Measures, after a first delay and then once per period, the shares of
// video data errors and of picture decoding errors among the frames of the
// last period; quality is bad when both shares reach their thresholds
// (percent). The first delay and the thresholds are 0 until configured; the
// period is 30 s, and a period below 1 s keeps 30 s. Timers come from
// the source (Qt timers when null); the player is not owned.
class OrvStreamQualityMonitor : public QObject
{
    Q_OBJECT
public:
    OrvStreamQualityMonitor(OrvPlayer *player, QObject *parent = nullptr, OrvPlaybackTimerSource *timers = nullptr);
    ~OrvStreamQualityMonitor() override;

    bool badQuality() const;
    bool notificationConfirmed() const;

    int delayOfFirstMeasurement() const;
    void setDelayOfFirstMeasurement(int msecs);
    int monitoringPeriod() const;
    void setMonitoringPeriod(int msecs);
    int dataErrorThreshold() const;
    void setDataErrorThreshold(int percent);
    int decodingErrorThreshold() const;
    void setDecodingErrorThreshold(int percent);

    void startMeasurements();
    void stop();

public Q_SLOTS:
    void confirmNotification();
    void doFirstMeasurement();
    void doPeriodicMeasurement();

Q_SIGNALS:
    // After every measurement and every reset; true when the flag changed.
    void qualityUpdated(bool changed);

private:
    std::unique_ptr<OrvStreamQualityMonitorPrivate> d;
    Q_DISABLE_COPY(OrvStreamQualityMonitor)
};

#endif // ORVSTREAMQUALITYMONITOR_H
