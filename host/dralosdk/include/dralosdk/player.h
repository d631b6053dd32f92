#ifndef DRALOSDK_PLAYER_H
#define DRALOSDK_PLAYER_H

namespace DraloSdk {

// The SDK's media player, as far as the statistics use it.
// Host layer: no stream runs on the host, so there are no figures to report;
// a push is only counted (pushCount). Safe to use from any thread.
class Player
{
public:
    Player();
    ~Player();

    // Makes the SDK report its media statistics now, through the registered
    // statistics delegate.
    void pushStatistics();

    unsigned long pushCount() const;

    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

private:
    struct Private;
    Private *d;
};

} // namespace DraloSdk

#endif // DRALOSDK_PLAYER_H
