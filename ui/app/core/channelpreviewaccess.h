#ifndef CHANNELPREVIEWACCESS_H
#define CHANNELPREVIEWACCESS_H

namespace Sdp {
namespace Tv {
class ChannelPreviewTimer;
} // namespace Tv
} // namespace Sdp

namespace Zu {

// What the configuration sets on the channel preview controller: whether
// free previews run, and the defaults of the timer that meters them. The
// controller installs itself; without one the preview settings are left
// alone.
class ChannelPreviewAccess
{
public:
    virtual ~ChannelPreviewAccess() = default;

    virtual void setEnabled(bool enabled) = 0;
    // Owned by the controller.
    virtual Sdp::Tv::ChannelPreviewTimer *timer() const = 0;

    // Not owned; null until a channel preview controller exists.
    static ChannelPreviewAccess *instance();
    static void setInstance(ChannelPreviewAccess *access);
};

} // namespace Zu

#endif // CHANNELPREVIEWACCESS_H
