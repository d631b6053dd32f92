#ifndef CHANNELINPUTACCESS_H
#define CHANNELINPUTACCESS_H

namespace Zu {

// What the shell asks of the channel switch controller: the channel number
// being typed and the channels the user can switch to. The controller
// installs itself; without one no number is typed and no channel is there.
class ChannelInputAccess
{
public:
    virtual ~ChannelInputAccess() = default;

    virtual bool waitingForInput() const = 0;
    // Plays the channel whose number was typed.
    virtual void finishChannelInput() = 0;
    // True when the user can switch to the channel with this id ("bcid",
    // not its number).
    virtual bool hasVisibleChannel(int channelId) const = 0;

    // Not owned; null until a channel switch controller exists.
    static ChannelInputAccess *instance();
    static void setInstance(ChannelInputAccess *access);
};

} // namespace Zu

#endif // CHANNELINPUTACCESS_H
