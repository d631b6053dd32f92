#ifndef CHANNELPREVIEWCONTROLLER_H
#define CHANNELPREVIEWCONTROLLER_H

#include "app/core/channelpreviewaccess.h"

#include <QtCore/QObject>

#include <memory>

class OrvPlayerManager;
class OrvSDPServiceControllerEvent;

namespace Sdp {
class Preferences;
}

namespace Zu {

class ApplicationContext;
class ChannelPreviewControllerPrivate;

// Runs the free preview of an unsubscribed channel: the preview timer
// starts with the first picture of such a channel, a repeating notice
// offers a package, playback stopping or the channel being subscribed
// stops the timer, and when the time is up playback stops and the
// subscription is offered. The preview window (when the budget resets)
// starts at the time kept in the platform's preferences; until those are
// set the window counts as expired and nothing is stored. Installs itself
// as Zu::ChannelPreviewAccess. GUI thread only.
class ChannelPreviewController : public QObject, public ChannelPreviewAccess
{
    Q_OBJECT
public:
    // The player manager of the context when none is given.
    explicit ChannelPreviewController(ApplicationContext *context, QObject *parent = nullptr,
                                      OrvPlayerManager *player = nullptr);
    ~ChannelPreviewController() override;

    bool isEnabled() const;
    void setEnabled(bool enabled) override;
    // Not owned; null until the controller sets them.
    void setPreferences(Sdp::Preferences *preferences);
    Sdp::Tv::ChannelPreviewTimer *timer() const override;
    // Inside a running preview window no preview is given until one full
    // reset interval from now (the box was restarted to get a new one).
    void countPenaltyForRebootTimeIfNeed();

public Q_SLOTS:
    void onTimerFinished(int channelId);
    void onFirstPlayingReceived();
    void onPlayerStateChanged(int state);
    void onServicesChanged();
    void onServiceControllerEvent(const OrvSDPServiceControllerEvent &event);

private:
    void connectToOutside();
    std::unique_ptr<ChannelPreviewControllerPrivate> d;
};

} // namespace Zu

#endif // CHANNELPREVIEWCONTROLLER_H
