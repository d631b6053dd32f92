#ifndef HLSQUALITYMONITOR_H
#define HLSQUALITYMONITOR_H

#include "app/core/hlsqualityaccess.h"
#include "playback/networkspeedwatch.h"

#include <QtCore/QObject>

#include <memory>

class OrvPlayerManager;
class OrvPlaybackTimerSource;
class QUrl;

namespace Zu {

class HlsQualityMonitorPrivate;

// Watches adaptive (HLS) playback: when the player has had no data for the
// set time while it already plays the lowest bitrate, the network speed is
// insufficient; every bitrate change of the stream is passed on. Disabling
// only stops future reactions: a running no-data timer still fires. The
// no-data duration is 0 until configured. Timers come from the source (Qt
// timers when null); the manager is not owned. Installs itself as the HLS
// quality access while it lives.
class HlsQualityMonitor : public NetworkSpeedWatch, public HlsQualityAccess
{
    Q_OBJECT
public:
    HlsQualityMonitor(OrvPlayerManager *manager, QObject *parent = nullptr, OrvPlaybackTimerSource *timers = nullptr);
    ~HlsQualityMonitor() override;

    bool isNetworkSpeedInsufficient() const override;
    void setEnabled(bool enabled) override;
    void setNoDataDurationForInsufficientSpeed(int msecs) override;

public Q_SLOTS:
    void onInsufficientSpeedDetected();
    void onPlayerStateChanged(int state);
    void onStreamParamsChanged(quint32 session, const QUrl &url, int oldBandwidth, int newBandwidth);

private:
    std::unique_ptr<HlsQualityMonitorPrivate> d;
    Q_DISABLE_COPY(HlsQualityMonitor)
};

} // namespace Zu

#endif // HLSQUALITYMONITOR_H
