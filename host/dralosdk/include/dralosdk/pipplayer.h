#ifndef DRALOSDK_PIPPLAYER_H
#define DRALOSDK_PIPPLAYER_H

#include <dralosdk/player.h>

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

namespace DraloSdk {

// The SDK's picture-in-picture player: the device's second decoder, a small
// live picture in a window over the main one. It plays one address at a
// time from its start, without seeking, trick speeds or tracks, and reports
// with the main player's event codes and parameters.
// Host layer: scripted, a play request is journalled and answered true and
// nothing follows; unscripted, it opens or fails as the main player's do.
// Safe to use from any thread.
class PipPlayer : public QObject
{
    Q_OBJECT
public:
    static PipPlayer *instance();

    // Only the address and the session id of the request are used.
    bool play(const Player::PlayArgs &args);
    void stop();
    bool setWindow(const QRect &rect);
    QRect window() const;

Q_SIGNALS:
    // As Player::eventEx: "url", "payload" and "sessionId".
    void eventEx(int eventCode, const QMap<QString, QVariant> &params);
    void firstPictureDisplayed();

private:
    PipPlayer();
    ~PipPlayer() override;
    Q_DISABLE_COPY(PipPlayer)
};

} // namespace DraloSdk

#endif // DRALOSDK_PIPPLAYER_H
