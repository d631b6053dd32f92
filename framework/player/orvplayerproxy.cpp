#include "player/orvplayerproxy.h"

#include "player/orvplayerproxy_p.h"
#include "player/orvtrackinfo.h"

#include <atomic>
#include <memory>

namespace {

std::atomic<OrvPlayerProxy *> s_defaultProxy{nullptr};

struct DefaultProxyOwner
{
    ~DefaultProxyOwner() { delete s_defaultProxy.exchange(nullptr); }
};
DefaultProxyOwner s_owner;

OrvPlayer *framework()
{
    return OrvPlayer::player();
}

} // namespace

bool orvStateIsPaused(int state)
{
    return state == 0 || state == 4 || state == 5 || state == 6;
}

OrvPlayerProxy::~OrvPlayerProxy() = default;

OrvPlayerProxy *OrvPlayerProxy::defaultProxy()
{
    OrvPlayerProxy *proxy = s_defaultProxy.load();
    if (proxy)
        return proxy;
    auto fresh = std::make_unique<OrvPlayerProxy>();
    if (s_defaultProxy.compare_exchange_strong(proxy, fresh.get()))
        return fresh.release();
    return proxy; // another thread won; ours is dropped
}

bool OrvPlayerProxy::play(OrvPlayer::PlayExArguments *request)
{
    OrvPlayer *player = framework();
    if (!player || !request)
        return false;
    player->play(*request);
    return true;
}

void OrvPlayerProxy::pause()
{
    if (OrvPlayer *player = framework())
        player->pause();
}

void OrvPlayerProxy::resume()
{
    if (OrvPlayer *player = framework())
        player->resume();
}

void OrvPlayerProxy::stop()
{
    if (OrvPlayer *player = framework())
        player->stop();
}

bool OrvPlayerProxy::setVolumeLevel(float level)
{
    OrvPlayer *player = framework();
    return player && player->setVolumeLevel(level);
}

float OrvPlayerProxy::volumeLevel() const
{
    OrvPlayer *player = framework();
    return player ? player->volumeLevel() : 0;
}

bool OrvPlayerProxy::setMuted(bool muted)
{
    OrvPlayer *player = framework();
    if (!player)
        return false;
    if (muted)
        player->muteAudio();
    else
        player->unmuteAudio();
    return true;
}

bool OrvPlayerProxy::isReady() const
{
    OrvPlayer *player = framework();
    if (!player)
        return false;
    const int state = player->state();
    return state != OrvPlayer::State_Stopped && state != OrvPlayer::State_EOF && state != OrvPlayer::State_NoData;
}

bool OrvPlayerProxy::isPaused() const
{
    OrvPlayer *player = framework();
    return !player || orvStateIsPaused(player->state());
}

float OrvPlayerProxy::duration() const
{
    OrvPlayer *player = framework();
    return player ? player->duration() : 0;
}

bool OrvPlayerProxy::canSetPosition() const
{
    OrvPlayer *player = framework();
    return player && player->canSetPosition();
}

void OrvPlayerProxy::setPosition(float seconds)
{
    if (OrvPlayer *player = framework())
        player->setPosition(seconds);
}

float OrvPlayerProxy::position() const
{
    OrvPlayer *player = framework();
    return player ? player->scrollerPosition() : 0;
}

bool OrvPlayerProxy::isSeeking() const
{
    OrvPlayer *player = framework();
    return player && player->isSeeking();
}

bool OrvPlayerProxy::isOutputWindowControlAllowed() const
{
    return true;
}

bool OrvPlayerProxy::hasSubtitles() const
{
    OrvPlayer *player = framework();
    if (!player)
        return false;
    bool ok = false;
    const QList<OrvTrackInfo> tracks = player->subtitlesTracks(&ok);
    return ok && !tracks.isEmpty();
}

int OrvPlayerProxy::setSubtitlesVisible(bool visible, int track)
{
    OrvPlayer *player = framework();
    if (!player)
        return -1;
    if (!visible) {
        player->setSubtitlesTrack(-1);
        return -1;
    }
    if (track == -1) {
        bool ok = false;
        const QList<OrvTrackInfo> tracks = player->subtitlesTracks(&ok);
        if (ok && !tracks.isEmpty())
            track = tracks.first().pid;
    }
    player->setSubtitlesTrack(track);
    return track;
}
