#ifndef PLAYERMETAINFOKEEPER_H
#define PLAYERMETAINFOKEEPER_H

#include "core/orvid.h"

#include <memory>

class OrvPlaybackTimerSource;

namespace Zu {

class PlayerMetaInfoKeeperPrivate;

// The current and the previous channel (0: none). A channel that stays
// current for LastChannelSettleMs is written to the persistent registry as
// "lastChannel" and flushed; zapping through channels writes nothing, and a
// channel that has not settled yet is written when the program quits or the
// keeper ends. GUI thread only.
class PlayerMetaInfoKeeper
{
public:
    static constexpr int LastChannelSettleMs = 30 * 1000;

    // Timers from the source (not owned; Qt timers when null).
    explicit PlayerMetaInfoKeeper(OrvPlaybackTimerSource *timers = nullptr);
    ~PlayerMetaInfoKeeper();

    void saveCurrentChannel(OrvId id);
    // The current channel becomes the previous one; nothing is written.
    void clearCurrentChannel();
    OrvId currentChannelId() const;
    OrvId previousChannelId() const;

    // Writes a channel still waiting to settle now.
    void flushPendingChannel();

private:
    PlayerMetaInfoKeeper(const PlayerMetaInfoKeeper &) = delete;
    PlayerMetaInfoKeeper &operator=(const PlayerMetaInfoKeeper &) = delete;
    std::unique_ptr<PlayerMetaInfoKeeperPrivate> d;
};

} // namespace Zu

#endif // PLAYERMETAINFOKEEPER_H
