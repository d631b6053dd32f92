#ifndef PLAYERFACADEACCESS_H
#define PLAYERFACADEACCESS_H

#include "core/orvid.h"
#include "platform/client/orvplayeraccess.h"

class OrvDataStorageItem;

namespace Sdp {
namespace Vod {
class Asset;
}
} // namespace Sdp

namespace Zu {

// What the shell asks of the player facade to play a channel: the facade
// checks access, tells the user why a channel does not play and answers
// with its verdict. The facade installs itself; without one no channel is
// played by the shell.
class PlayerFacadeAccess
{
public:
    virtual ~PlayerFacadeAccess() = default;

    // Resumes the channel when live TV or pause-live plays already, else
    // plays it from the profile's saved position or live.
    virtual Orv::PlayerAccess resumeChannelOrPlayFromSavedPosition(const OrvDataStorageItem &channel) = 0;
    // Plays the channel from the profile's saved pause-live position or live.
    virtual Orv::PlayerAccess playChannelFromSavedPosition(const OrvDataStorageItem &channel) = 0;
    // Plays the channel of the last request live; false: as a preview.
    virtual void playLive(bool subscribed) = 0;
    // Plays the channel from the time (seconds since the epoch) after the
    // same check.
    virtual Orv::PlayerAccess playChannelFromTime(const OrvDataStorageItem &channel, unsigned int time) = 0;
    // False when the movie does not play.
    virtual bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position) = 0;
    // The channel to show after start; invalid when there is none.
    virtual OrvId channelIdToPlayAfterStart() const = 0;
    // The channel that played before the current one; invalid when none did.
    virtual OrvId previousChannelId() const = 0;
    // The access check of a channel without playing it; the user is told
    // why a channel is refused.
    virtual Orv::PlayerAccess checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel) = 0;

    // Not owned; null until a player facade exists.
    static PlayerFacadeAccess *instance();
    static void setInstance(PlayerFacadeAccess *access);
};

} // namespace Zu

#endif // PLAYERFACADEACCESS_H
