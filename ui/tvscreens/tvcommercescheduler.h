#ifndef ZU_TVCOMMERCESCHEDULER_H
#define ZU_TVCOMMERCESCHEDULER_H

#include "tvscreens/tvcommerceschedule.h"

#include "services/tvcommerce/gstvrecords.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <list>
#include <memory>

class QRandomGenerator;
class QTimer;

namespace gstv {
class GetShopTvManager;
}

namespace Zu {

class ApplicationContext;
class TvCommerceSchedulerPrivate;

// The TV-commerce schedule of the channel that plays full screen. Per
// channel: a random initial delay, the first playlist, then each event at
// its time (a banner to load and queue, or the next playlist), banners shown
// at their time for their duration, and the microsite on ok.
//
// Times come from the service as seconds since the epoch and are compared
// with application time; all arithmetic on them is 64-bit and saturating.
// An event or banner due later than a timer can wait (about 24 days) is
// skipped with a warning; a banner duration that is not a positive finite
// number keeps the banner until it is closed, a longer one is capped at the
// timer's range.
//
// The client of the service is built on the platform's internet access
// manager and owned; the host and the context are not owned and must
// outlive the schedule. Every piece of the context may be missing (null):
// the schedule then leaves out what needs it. GUI thread only.
class TvCommerceScheduler : public QObject, public TvCommerceSchedule
{
    Q_OBJECT
public:
    enum Timer : int {
        InitialPlaylistTimer = 0,
        BannerLoadTimer = 1,
        NextPlaylistTimer = 2,
        BannerDisplayTimer = 3,
        BannerCloseTimer = 4
    };

    TvCommerceScheduler(TvCommerceHost *host, ApplicationContext *context, QObject *parent);
    ~TvCommerceScheduler() override;

    void activate() override;
    void deactivate() override;
    void processChannelSwitch() override;
    void onPlayerStateChanged(int state, bool liveTv) override;
    void bannerActivated() override;
    void bannerDismissed() override;
    void micrositeEntered() override;

    gstv::GetShopTvManager *client() const;
    // Not owned; null (the default) uses the system's generator.
    void setRandomGenerator(QRandomGenerator *generator);
    // Seconds before the first playlist request of a channel.
    int initialGetShopPlaylistRequestDelay() const;

    // The events not yet scheduled, the banners waiting (latest first), the
    // id of the event last scheduled and whether live playback must restart
    // the schedule.
    QVector<gstv::Event> playlist() const;
    const std::list<gstv::Banner> &bannerQueue() const;
    QString currentEventId() const;
    bool restartPending() const;
    // The schedule's own timers, single shot.
    QTimer *timer(Timer which) const;

public Q_SLOTS:
    void loadInitialGetShopPlaylist();
    void loadNextGetShopPlaylist();
    void loadBanner();
    void onGetShopPlaylistLoaded(const QVector<gstv::Event> &events);
    void restartGetShopPlaylistLoadingTimer();
    void scheduleNextEventInGetShopPlaylist();
    void displayFirstBannerInQueue();
    void onBannerLoaded(const gstv::Banner &banner);
    void onClientInfoLoaded(const gstv::MaskedClientInfo &clientInfo);
    void onMicrositeLoaded(const gstv::Microsite &microsite);
    void processGetShopTvFailure(const QString &error);
    void onCodeRequested(const QString &phone);
    void onCodeByPhoneIdRequested(const QString &phoneId);
    void onPurchaseRequested(const QString &screenId, const QString &buttonId, const QString &code, const QString &phone,
                             const QString &phoneId);
    void onDeletePhoneRequested(const QString &phoneId);
    void closeMicrosite();
    void closeBanner() override;
    // Standby or a failure: back to full-screen TV from the banner or microsite.
    void leaveGetShopTv();
    void sendLogMessage(const gstv::LogEvent &event);
    void sendError(const gstv::LogEvent &event);
    void onMicrositeWidgetError(const QString &error);
    void onClientInfoLoadingFailed();
    void onBannerLoadingFailed();
    void onMicrositeLoadingFailed();
    void onTermsLoadingFailed();
    void showGetShopErrorMessage();

private:
    friend class TvCommerceSchedulerPrivate;
    std::unique_ptr<TvCommerceSchedulerPrivate> d;
};

} // namespace Zu

#endif // ZU_TVCOMMERCESCHEDULER_H
