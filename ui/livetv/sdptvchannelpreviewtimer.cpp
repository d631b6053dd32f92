#include "livetv/sdptvchannelpreviewtimer.h"

#include "livetv/orvsdpchannel.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>

namespace Sdp {
namespace Tv {

namespace {

OrvLogMessage log()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "CHANNEL_PREVIEW:";
}

unsigned now()
{
    return unsigned(orv_currentDateTime().toSecsSinceEpoch());
}

} // namespace

class ChannelPreviewTimerPrivate
{
public:
    QMap<int, ChannelPreviewInfo> previews;
    QList<int> blacklist;
    int defaultResetInterval = 7200;
    int currentChannelId = -1;
    int defaultDuration = 300;
    bool enabled = true;
    unsigned penaltyForRebootTime = 0;
    QTimer timer;

    int duration(const OrvSdpChannel &channel) const
    {
        const int own = channel.previewDuration();
        return own < 0 ? defaultDuration : own;
    }
    int resetInterval(const OrvSdpChannel &channel) const
    {
        const int own = channel.previewResetInterval();
        return own < 0 ? defaultResetInterval : own;
    }
    bool dueForReset(const ChannelPreviewInfo &info, const OrvSdpChannel &channel) const
    {
        return qint64(info.lastValidTime()) + resetInterval(channel) < qint64(now());
    }
    int remaining(const OrvSdpChannel &channel) const
    {
        int left = duration(channel);
        const auto it = previews.constFind(channel.id());
        if (it != previews.constEnd() && !dueForReset(*it, channel))
            left = it->isValid() ? left - it->elapsedTime() : 0;
        // A used-up preview must not turn into one second under fast time.
        return orv_applyFastTimeMultiplyer(qMax(0, left));
    }
    void closeCurrent()
    {
        ChannelPreviewInfo &info = previews[currentChannelId];
        info.setEndTime(now());
        info.updateElapsedTime();
    }
};

ChannelPreviewTimer::ChannelPreviewTimer(QObject *parent) : QObject(parent), d(new ChannelPreviewTimerPrivate)
{
    d->timer.setSingleShot(true);
    connect(&d->timer, &QTimer::timeout, this, &ChannelPreviewTimer::onFinished);
}

ChannelPreviewTimer::~ChannelPreviewTimer() = default;

bool ChannelPreviewTimer::isEnabled() const
{
    return d->enabled;
}

void ChannelPreviewTimer::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

int ChannelPreviewTimer::defaultDuration() const
{
    return d->defaultDuration;
}

void ChannelPreviewTimer::setDefaultDuration(int seconds)
{
    d->defaultDuration = seconds;
}

int ChannelPreviewTimer::defaultResetInterval() const
{
    return orv_applyFastTimeMultiplyer(d->defaultResetInterval);
}

void ChannelPreviewTimer::setDefaultResetInterval(int seconds)
{
    d->defaultResetInterval = seconds;
}

void ChannelPreviewTimer::setPenaltyForRebootTime(unsigned int time)
{
    d->penaltyForRebootTime = time;
    log() << "set penalty for reboot time to" << QDateTime::fromSecsSinceEpoch(time);
}

void ChannelPreviewTimer::setBlacklist(const QList<int> &channelIds)
{
    d->blacklist = channelIds;
}

const QMap<int, ChannelPreviewInfo> &ChannelPreviewTimer::previews() const
{
    return d->previews;
}

void ChannelPreviewTimer::setPreviews(const QMap<int, ChannelPreviewInfo> &previews)
{
    d->previews = previews;
}

bool ChannelPreviewTimer::isActive() const
{
    return d->timer.isActive();
}

bool ChannelPreviewTimer::isPreviewAvailable(const OrvSdpChannel &channel) const
{
    if (!d->enabled)
        return false;
    if (d->blacklist.contains(channel.id())) {
        log() << "channel" << channel.id() << "is in blacklist";
        return false;
    }
    if (now() < d->penaltyForRebootTime) {
        log() << "penalty time for reboot is active until" << QDateTime::fromSecsSinceEpoch(d->penaltyForRebootTime);
        return false;
    }
    return d->remaining(channel) > 0;
}

int ChannelPreviewTimer::start(const OrvSdpChannel &channel)
{
    if (d->timer.isActive())
        stop();
    const auto it = d->previews.find(channel.id());
    if (it != d->previews.end() && d->dueForReset(*it, channel))
        d->previews.erase(it);
    const int remaining = d->remaining(channel);
    log() << "start preview for channel" << channel.id() << "remained" << remaining << "sec.";
    d->currentChannelId = channel.id();
    d->timer.start(remaining * 1000);
    ChannelPreviewInfo &info = d->previews[d->currentChannelId];
    info.invalidate();
    info.setStartTime(now());
    return remaining;
}

void ChannelPreviewTimer::stop()
{
    if (!d->timer.isActive())
        return;
    d->timer.stop();
    d->closeCurrent();
    log() << "stop preview for channel" << d->currentChannelId;
}

void ChannelPreviewTimer::onFinished()
{
    d->timer.stop();
    d->closeCurrent();
    log() << "finish preview for channel" << d->currentChannelId;
    Q_EMIT finished(d->currentChannelId);
}

} // namespace Tv
} // namespace Sdp

#include "moc_sdptvchannelpreviewtimer.cpp"
