#ifndef ZUTVQUALITYCONTROLLER_H
#define ZUTVQUALITYCONTROLLER_H

#include "app/core/tvqualityaccess.h"
#include "playback/multicastqualityselector.h"

#include <QtCore/QObject>

#include <memory>

class OrvPlayerManager;
class OrvPlaybackTimerSource;
class OrvStreamQualityMonitor;
class ZuTvQualityControllerPrivate;

namespace Zu {
class ApplicationContext;
}

// Watches the picture quality of live TV: keeps the stream quality monitor
// measuring while a channel that wants it plays, switches an automatically
// controlled channel to its low-quality stream or shows the bad-quality
// notice, tries the low-quality stream and the backup addresses after a
// stream error, and runs the line-quality test. Installs itself as the
// TV quality access while it lives. The shell is reached through the
// context; the manager is the context's when null; timers come from the
// source (Qt timers when null).
class ZuTvQualityController : public QObject, public Zu::TvQualityAccess, public Zu::MulticastQualitySelector
{
    Q_OBJECT
public:
    explicit ZuTvQualityController(Zu::ApplicationContext *context, QObject *parent = nullptr,
                                   OrvPlayerManager *player = nullptr, OrvPlaybackTimerSource *timers = nullptr);
    ~ZuTvQualityController() override;

    OrvStreamQualityMonitor *monitor() const;
    void setTestingDuration(int msecs) override;
    void configureMonitor(int firstDelayMsecs, int periodMsecs, int dataErrorThreshold,
                          int decodingErrorThreshold) override;
    // A test channel is tested whether subscribed or not; a regular one
    // only when it may be watched. Ignored while a test runs.
    void startTesting(int channelId) override;
    bool abortTestingIfInProgress();
    // quality: 0 low, 1 high; control: 0 manual, 1 automatic. True when
    // the channel plays afterwards.
    bool setMulticastQuality(int quality, int control) override;
    void setNotificationEnabled(bool enabled);

public Q_SLOTS:
    void updateState() override;
    void onTestingTimeExpired();
    void onStoppedBecauseOfError();
    void onQualityUpdated(bool changed);

private:
    std::unique_ptr<ZuTvQualityControllerPrivate> d;
    friend class ZuTvQualityControllerPrivate;
    Q_DISABLE_COPY(ZuTvQualityController)
};

#endif // ZUTVQUALITYCONTROLLER_H
