#ifndef ORVPROFILEPLAYERSTATE_H
#define ORVPROFILEPLAYERSTATE_H

// What the viewing budgets read of the player: whether media plays and of
// which kind. The playback subsystem registers its player manager here;
// with none registered nothing plays, so no budget counts.
class OrvProfilePlayerState
{
public:
    enum State {
        Stopped = 0,
        Paused = 1,
        Playing = 2
    };

    virtual ~OrvProfilePlayerState() = default;
    virtual int state() const = 0;
    // Television of any kind is playing.
    virtual bool isBTV() const = 0;
    // A VOD movie or a trailer is playing.
    virtual bool isVodOrTrailer() const = 0;

    // Not owned; null until registered.
    static OrvProfilePlayerState *instance();
    static void setInstance(OrvProfilePlayerState *state);
};

#endif // ORVPROFILEPLAYERSTATE_H
