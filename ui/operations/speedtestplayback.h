#ifndef ZU_SPEEDTESTPLAYBACK_H
#define ZU_SPEEDTESTPLAYBACK_H

#include <QtCore/QString>

namespace Zu {

// What the network speed test needs of playback: stop it for the
// measurement and resume it afterwards, but only on a channel that may
// still be watched. The composition root hands in the program's; without
// one the test leaves playback alone.
class SpeedTestPlayback
{
public:
    // The verdicts of the channel access check that let a channel resume.
    enum Verdict {
        AllowedSubscribed = 1,
        AllowedPreview = 2,
        NotSubscribed = 6
    };
    // The player manager's enable modes.
    enum EnableMode {
        Resume = 0,
        Stop = 1
    };

    virtual ~SpeedTestPlayback() = default;

    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled, EnableMode mode) = 0;
    // Live television or pause-live is what plays.
    virtual bool isBtvOrPauseLive() const = 0;
    virtual QString lastChannelId() const = 0;
    // The access check of the channel, which tells the user why not itself.
    virtual int checkChannelIsPermittedAndNotifyWhyNot(const QString &channelId) = 0;
};

} // namespace Zu

#endif // ZU_SPEEDTESTPLAYBACK_H
