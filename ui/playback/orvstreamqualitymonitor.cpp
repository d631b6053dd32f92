#include "playback/orvstreamqualitymonitor.h"

#include "core/orvlogmessage.h"
#include "player/orvplayer.h"
#include "playback/orvplaybacktimersource.h"

#include <cmath>

namespace {
const char s_streamQualityTag[] = "QUALITY_MONITOR:";
// Each measurement reads the device and writes a log line: a shorter period
// would keep the box busy with nothing but that.
const int s_streamQualityMinPeriodMs = 1000;
const int s_streamQualityDefaultPeriodMs = 30000;

// a * 100 / b rounded to the nearest integer, halves away from zero.
int streamQualityPercentage(qint64 a, qint64 b)
{
    return int(std::lround(double(a) * 100.0 / double(b)));
}
} // namespace

class OrvStreamQualityMonitorPrivate
{
public:
    struct Counters
    {
        int displayed = 0;
        int dataErrors = 0;
        int decodingErrors = 0;
        bool valid() const { return displayed != -1 && dataErrors != -1 && decodingErrors != -1; }
    };

    OrvStreamQualityMonitor *q = nullptr;
    OrvPlayer *player = nullptr;
    OrvPlaybackTimer *firstTimer = nullptr;
    OrvPlaybackTimer *periodicTimer = nullptr;
    int dataErrorThreshold = 0;
    int decodingErrorThreshold = 0;
    bool badQuality = false;
    bool notificationConfirmed = false;
    Counters saved;

    Counters read() const
    {
        Counters counters;
        if (!player)
            return Counters{-1, -1, -1};
        OrvPlayer::StreamStatistics statistics;
        OrvPlayer::zeroStreamStatistics(&statistics);
        player->acquireStreamStatistics(&statistics);
        counters.displayed = statistics.video.picturesDisplayedCount;
        counters.dataErrors = statistics.video.dataErrorCount;
        counters.decodingErrors = statistics.video.pictureDecodingErrorCount;
        return counters;
    }

    void resetFlags()
    {
        const bool wasBad = badQuality;
        badQuality = false;
        notificationConfirmed = false;
        Q_EMIT q->qualityUpdated(wasBad);
    }

    void measure();
};

void OrvStreamQualityMonitorPrivate::measure()
{
    const Counters now = read();
    if (!now.valid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << s_streamQualityTag << "acquireStreamStatistics() returned invalid value";
        return;
    }
    // Counters restart lower after a zap: a negative difference counts as
    // nothing rather than as a negative share. 64 bits keep sums near the
    // integer limit exact.
    const qint64 displayed = qMax<qint64>(0, qint64(now.displayed) - saved.displayed);
    const qint64 dataErrors = qMax<qint64>(0, qint64(now.dataErrors) - saved.dataErrors);
    const qint64 decodingErrors = qMax<qint64>(0, qint64(now.decodingErrors) - saved.decodingErrors);
    saved = now;

    const qint64 total = displayed + dataErrors;
    const int dataShare = total > 0 ? streamQualityPercentage(dataErrors, total) : 0;
    const int decodingShare = total > 0 ? streamQualityPercentage(decodingErrors, total) : 0;
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << s_streamQualityTag << "total frames" << total << "displayed" << displayed
                                            << "dataErrors" << dataErrors << "(" << dataShare << "%)" << "decodingErrors"
                                            << decodingErrors << "(" << decodingShare << "%)";
    const bool bad = dataShare >= dataErrorThreshold && decodingShare >= decodingErrorThreshold;
    if (bad)
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << s_streamQualityTag << "Bad quality is detected!";
    const bool changed = bad != badQuality;
    badQuality = bad;
    Q_EMIT q->qualityUpdated(changed);
}

OrvStreamQualityMonitor::OrvStreamQualityMonitor(OrvPlayer *player, QObject *parent, OrvPlaybackTimerSource *timers)
    : QObject(parent), d(new OrvStreamQualityMonitorPrivate)
{
    if (!timers)
        timers = OrvPlaybackTimerSource::qtTimers();
    d->q = this;
    d->player = player;
    d->firstTimer = timers->createTimer(this);
    d->firstTimer->setObjectName(QStringLiteral("firstMeasurement"));
    d->firstTimer->setSingleShot(true);
    d->firstTimer->setInterval(0);
    d->periodicTimer = timers->createTimer(this);
    d->periodicTimer->setObjectName(QStringLiteral("periodicMeasurement"));
    d->periodicTimer->setSingleShot(false);
    d->periodicTimer->setInterval(s_streamQualityDefaultPeriodMs);
    connect(d->firstTimer, &OrvPlaybackTimer::timeout, this, &OrvStreamQualityMonitor::doFirstMeasurement);
    connect(d->periodicTimer, &OrvPlaybackTimer::timeout, this, &OrvStreamQualityMonitor::doPeriodicMeasurement);
}

OrvStreamQualityMonitor::~OrvStreamQualityMonitor() = default;

bool OrvStreamQualityMonitor::badQuality() const
{
    return d->badQuality;
}

bool OrvStreamQualityMonitor::notificationConfirmed() const
{
    return d->notificationConfirmed;
}

int OrvStreamQualityMonitor::delayOfFirstMeasurement() const
{
    return d->firstTimer->interval();
}

void OrvStreamQualityMonitor::setDelayOfFirstMeasurement(int msecs)
{
    d->firstTimer->setInterval(msecs);
}

int OrvStreamQualityMonitor::monitoringPeriod() const
{
    return d->periodicTimer->interval();
}

void OrvStreamQualityMonitor::setMonitoringPeriod(int msecs)
{
    if (msecs < s_streamQualityMinPeriodMs) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << s_streamQualityTag << "monitoring period" << msecs
                                                   << "ms is below one second; keeping" << s_streamQualityDefaultPeriodMs << "ms";
        msecs = s_streamQualityDefaultPeriodMs;
    }
    d->periodicTimer->setInterval(msecs);
}

int OrvStreamQualityMonitor::dataErrorThreshold() const
{
    return d->dataErrorThreshold;
}

void OrvStreamQualityMonitor::setDataErrorThreshold(int percent)
{
    d->dataErrorThreshold = percent;
}

int OrvStreamQualityMonitor::decodingErrorThreshold() const
{
    return d->decodingErrorThreshold;
}

void OrvStreamQualityMonitor::setDecodingErrorThreshold(int percent)
{
    d->decodingErrorThreshold = percent;
}

void OrvStreamQualityMonitor::startMeasurements()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << s_streamQualityTag << "Restart measurements. initial delay"
                                            << delayOfFirstMeasurement() << "ms" << "period" << monitoringPeriod() << "ms";
    d->resetFlags();
    d->saved = d->read();
    d->firstTimer->start();
    d->periodicTimer->stop();
}

void OrvStreamQualityMonitor::stop()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << s_streamQualityTag << "Stop measurements";
    d->resetFlags();
    d->firstTimer->stop();
    d->periodicTimer->stop();
}

void OrvStreamQualityMonitor::confirmNotification()
{
    d->notificationConfirmed = true;
}

void OrvStreamQualityMonitor::doFirstMeasurement()
{
    d->measure();
    d->periodicTimer->start();
}

void OrvStreamQualityMonitor::doPeriodicMeasurement()
{
    d->measure();
}

#include "moc_orvstreamqualitymonitor.cpp"
