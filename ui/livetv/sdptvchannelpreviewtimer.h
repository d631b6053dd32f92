#ifndef SDPTVCHANNELPREVIEWTIMER_H
#define SDPTVCHANNELPREVIEWTIMER_H

#include "livetv/sdptvchannelpreviewinfo.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>

#include <memory>

class OrvSdpChannel;

namespace Sdp {
namespace Tv {

class ChannelPreviewTimerPrivate;

// Meters the free preview of unsubscribed channels, per channel id, on
// application time. Only one preview runs at a time; its timer runs in real
// time, so its length is divided by the fast-time multiplier. Records live
// in memory only; a restart is covered by the penalty-for-reboot time.
class ChannelPreviewTimer : public QObject
{
    Q_OBJECT
public:
    explicit ChannelPreviewTimer(QObject *parent = nullptr);
    ~ChannelPreviewTimer() override;

    bool isEnabled() const;
    void setEnabled(bool enabled);
    // Seconds, for channels without a length of their own.
    int defaultDuration() const;
    void setDefaultDuration(int seconds);
    // Scaled by the fast-time multiplier; the setter takes plain seconds.
    int defaultResetInterval() const;
    void setDefaultResetInterval(int seconds);
    // No preview before this application time (seconds since 1970).
    void setPenaltyForRebootTime(unsigned int time);
    void setBlacklist(const QList<int> &channelIds);
    const QMap<int, ChannelPreviewInfo> &previews() const;
    void setPreviews(const QMap<int, ChannelPreviewInfo> &previews);

    bool isActive() const;
    bool isPreviewAvailable(const OrvSdpChannel &channel) const;
    // Closes a running preview first; returns the seconds the new one runs.
    int start(const OrvSdpChannel &channel);
    void stop();

public Q_SLOTS:
    void onFinished();

Q_SIGNALS:
    void finished(int channelId);

private:
    std::unique_ptr<ChannelPreviewTimerPrivate> d;
};

} // namespace Tv
} // namespace Sdp

#endif // SDPTVCHANNELPREVIEWTIMER_H
