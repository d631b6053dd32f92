#ifndef ORVPAUSELIVEMANAGER_H
#define ORVPAUSELIVEMANAGER_H

#include "playback/orvplayargs.h"

#include <QtCore/QObject>

#include <memory>

class OrvDataStorageItem;
class OrvPauseLiveManagerPrivate;
class OrvPlaybackTimerSource;
class OrvPlayerManager;
struct OrvVideoInfo;

// Plays channels live or time-shifted for the player manager, through its
// playTv(). Positions here are relative: seconds from now, negative in the
// past; the live point is the player's live lag. A saved position is an
// absolute time in UNIX seconds of application time. Pause-live returns to
// live after the configured time-out, at the end or failure of its stream,
// and at stop(). GUI thread only.
class OrvPauseLiveManager : public QObject
{
    Q_OBJECT
public:
    enum State {
        StateIdle = 0,
        StateLive = 1,
        StatePauseLive = 2
    };

    // manager: the owner, not owned; timers: not owned, Qt timers when null.
    OrvPauseLiveManager(OrvPlayerManager *manager, OrvPlaybackTimerSource *timers, QObject *parent = nullptr);
    ~OrvPauseLiveManager() override;

    // Disabling goes idle and stops the time-out.
    void setEnabled(bool enabled);
    bool isEnabled() const;
    int state() const;

    // The configured validity of saved positions, in seconds; the one that
    // applies now may be the shorter time-shift window of the channel.
    void setPauseLiveValidPosDuration(int secs);
    int pauseLiveValidPosDuration() const;
    int maxPauseLiveValidPosDuration() const;
    void updateTstvDuration();
    // 0 or less: pause-live never returns to live by itself.
    void setPauseLiveTimeout(int secs);
    int pauseLiveTimeout() const;

    // The next first picture pauses the player.
    void pauseAfterFirstImage();

    void playLive(const OrvDataStorageItem &channel, bool freezeVideo, bool forceNewStream);
    Orv::PlayResult activatePauseLive(bool pauseAfterStart);
    void returnToLive();
    // Back to live unless live already plays.
    void stop();
    void playChannelFromSavedPosition(const OrvDataStorageItem &channel, bool resume);
    void resumeChannel(const OrvDataStorageItem &channel);
    // False when the time is live or later, the channel has no pause-live
    // or no address.
    bool playChannelFromTime(const OrvDataStorageItem &channel, unsigned time);
    void playProgramFromStart(const OrvDataStorageItem &programme);
    void processVideoEvent(const OrvVideoInfo &info);

    // A saved absolute time as a relative position: the live lag when none,
    // too old or in the future.
    float convertSavedPosition(unsigned time) const;

Q_SIGNALS:
    void needSubscribePauseLive();

private Q_SLOTS:
    void firstPictureDisplayed();
    void onTimeout();

private:
    Q_DECLARE_PRIVATE(OrvPauseLiveManager)
    Q_DISABLE_COPY(OrvPauseLiveManager)
    std::unique_ptr<OrvPauseLiveManagerPrivate> d_ptr;
};

#endif // ORVPAUSELIVEMANAGER_H
