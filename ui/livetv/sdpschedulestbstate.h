#ifndef SDPSCHEDULESTBSTATE_H
#define SDPSCHEDULESTBSTATE_H

#include <QtCore/QByteArray>

namespace Sdp {
namespace Schedule {

// One state of a scheduled entry: what the device does and for how long.
class StbState
{
public:
    enum Type {
        None = 0,
        StandBy = 1,
        NoSignal = 2,
        VodPlayback = 3,
        MediaUrlPlayback = 4,
        TvChannelPlayback = 5
    };

    class Builder;

    Type type() const { return m_type; }
    int duration() const { return m_duration; }
    int contentId() const { return m_contentId; }
    QByteArray mediaUrl() const { return m_mediaUrl; }
    bool isStandBy() const { return m_type == StandBy; }
    bool isNoSignal() const { return m_type == NoSignal; }
    bool isPlayback() const { return m_type == VodPlayback || m_type == MediaUrlPlayback || m_type == TvChannelPlayback; }

private:
    Type m_type = None;
    int m_duration = -1;
    int m_contentId = -1;
    QByteArray m_mediaUrl;
};

class StbState::Builder
{
public:
    Builder &type(Type type)
    {
        m_state.m_type = type;
        return *this;
    }
    Builder &contentId(int id)
    {
        m_state.m_contentId = id;
        return *this;
    }
    // Seconds; -1 lasts until the entry ends.
    Builder &duration(int seconds)
    {
        m_state.m_duration = seconds;
        return *this;
    }
    Builder &mediaUrl(const QByteArray &url)
    {
        m_state.m_mediaUrl = url;
        return *this;
    }
    StbState build() const { return m_state; }

private:
    StbState m_state;
};

} // namespace Schedule
} // namespace Sdp

#endif // SDPSCHEDULESTBSTATE_H
