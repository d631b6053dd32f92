#ifndef DRALOSDK_PLAYER_H
#define DRALOSDK_PLAYER_H

#include <QtCore/QSet>
#include <QtCore/QString>

namespace DraloSdk {

// The SDK's media player.
// Host layer: no stream runs on the host, so there are no figures to report;
// a push is only counted (pushCount). The audio settings are kept in memory.
// Safe to use from any thread.
class Player
{
public:
    Player();
    ~Player();

    // The player the device talks to.
    static Player *instance();

    // Makes the SDK report its media statistics now, through the registered
    // statistics delegate.
    void pushStatistics();

    unsigned long pushCount() const;

    void downmixAudio(bool enable);
    bool isAudioDownmixed() const;
    void setTranscodeDDPtoDDMode(int mode);
    // Audio stream codec types the decoder takes.
    QSet<int> supportedAudioStreams() const;
    void setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved);

    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

private:
    struct Private;
    Private *d;
};

} // namespace DraloSdk

#endif // DRALOSDK_PLAYER_H
