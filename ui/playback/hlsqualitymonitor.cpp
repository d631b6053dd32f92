#include "playback/hlsqualitymonitor.h"

#include "player/orvplayer.h"
#include "playback/orvplaybacktimersource.h"
#include "playback/orvplayermanager.h"

#include <QtCore/QUrl>

namespace Zu {

class HlsQualityMonitorPrivate
{
public:
    HlsQualityMonitor *q = nullptr;
    OrvPlayerManager *manager = nullptr;
    bool enabled = true;
    bool networkSpeedInsufficient = false;
    OrvPlaybackTimer *noDataTimer = nullptr;

    // Only the adaptive streaming kinds have bitrates to step down.
    static bool playsLowestBitrate()
    {
        OrvPlayer *player = OrvPlayer::player();
        if (!player)
            return false;
        OrvPlayer::StreamStatistics statistics;
        OrvPlayer::zeroStreamStatistics(&statistics);
        player->acquireStreamStatistics(&statistics);
        if (statistics.streamType != 4 && statistics.streamType != 5)
            return false;
        return statistics.hls.bitrates.isEmpty() || statistics.hls.downloadingBitrate == statistics.hls.bitrates.first();
    }
};

HlsQualityMonitor::HlsQualityMonitor(OrvPlayerManager *manager, QObject *parent, OrvPlaybackTimerSource *timers)
    : NetworkSpeedWatch(parent), d(new HlsQualityMonitorPrivate)
{
    if (!timers)
        timers = OrvPlaybackTimerSource::qtTimers();
    d->q = this;
    d->manager = manager;
    d->noDataTimer = timers->createTimer(this);
    d->noDataTimer->setObjectName(QStringLiteral("hlsNoData"));
    d->noDataTimer->setSingleShot(true);
    d->noDataTimer->setInterval(0);
    connect(d->noDataTimer, &OrvPlaybackTimer::timeout, this, &HlsQualityMonitor::onInsufficientSpeedDetected);
    if (manager)
        connect(manager, &OrvPlayerManager::stateChanged, this, &HlsQualityMonitor::onPlayerStateChanged);
    if (OrvPlayer *player = OrvPlayer::player())
        connect(player, &OrvPlayer::streamParamsChanged, this, &HlsQualityMonitor::onStreamParamsChanged);
    HlsQualityAccess::setInstance(this);
}

HlsQualityMonitor::~HlsQualityMonitor()
{
    if (HlsQualityAccess::instance() == this)
        HlsQualityAccess::setInstance(nullptr);
}

bool HlsQualityMonitor::isNetworkSpeedInsufficient() const
{
    return d->networkSpeedInsufficient;
}

void HlsQualityMonitor::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

void HlsQualityMonitor::setNoDataDurationForInsufficientSpeed(int msecs)
{
    d->noDataTimer->setInterval(msecs);
}

void HlsQualityMonitor::onInsufficientSpeedDetected()
{
    d->networkSpeedInsufficient = true;
    Q_EMIT insufficientSpeedDetected();
}

void HlsQualityMonitor::onPlayerStateChanged(int state)
{
    if (!d->enabled)
        return;
    if (state == OrvPlayerManager::NoData && HlsQualityMonitorPrivate::playsLowestBitrate()) {
        d->noDataTimer->start();
        return;
    }
    d->networkSpeedInsufficient = false;
    d->noDataTimer->stop();
}

void HlsQualityMonitor::onStreamParamsChanged(quint32 session, const QUrl &url, int oldBandwidth, int newBandwidth)
{
    Q_UNUSED(session)
    Q_UNUSED(url)
    if (d->enabled)
        Q_EMIT bandwidthChanged(oldBandwidth, newBandwidth);
}

} // namespace Zu

#include "moc_hlsqualitymonitor.cpp"
