#ifndef ORVPLAYERPROXY_H
#define ORVPLAYERPROXY_H

#include "orvframework_export.h"
#include "player/orvplayer.h"

// What a disposable player commands. The default proxy forwards every
// operation to OrvPlayer::player(); a subclass can put something else in the
// framework player's place. Without a framework player the default answers
// are "nothing", false and 0.
class ORVFRAMEWORK_EXPORT OrvPlayerProxy
{
public:
    OrvPlayerProxy() = default;
    virtual ~OrvPlayerProxy();

    // The request stays the caller's.
    virtual bool play(OrvPlayer::PlayExArguments *request);
    virtual void pause();
    virtual void resume();
    virtual void stop();
    virtual bool setVolumeLevel(float level);
    virtual float volumeLevel() const;
    virtual bool setMuted(bool muted);
    // False while stopped, at the end of the stream or without data.
    virtual bool isReady() const;
    virtual bool isPaused() const;
    virtual float duration() const;
    virtual bool canSetPosition() const;
    virtual void setPosition(float seconds);
    // The player's scroller position, not its raw position.
    virtual float position() const;
    virtual bool isSeeking() const;
    virtual bool isOutputWindowControlAllowed() const;
    virtual bool hasSubtitles() const;
    // Hides (-1) or shows subtitles; track -1 takes the first one. Returns
    // the track shown, -1 when none.
    virtual int setSubtitlesVisible(bool visible, int track);

    // For subclasses: passed on to the active disposable player (position
    // only when that player uses this proxy).
    void ready();
    void positionChanged(float seconds);

    // The one default proxy, made on first use.
    static OrvPlayerProxy *defaultProxy();

private:
    Q_DISABLE_COPY(OrvPlayerProxy)
};

#endif // ORVPLAYERPROXY_H
