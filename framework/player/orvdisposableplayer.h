#ifndef ORVDISPOSABLEPLAYER_H
#define ORVDISPOSABLEPLAYER_H

#include "orvframework_export.h"
#include "player/orvplayer.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QRegion>

#include <memory>

class OrvPlayerProxy;
class OrvTrackInfo;
struct OrvVideoInfo;
class OrvDisposablePlayerPrivate;

// A one-shot player for one piece of media over the one framework player.
// Any number may exist; at most one is active (connected to the framework
// player). A passive one answers from its stored request and cached facts;
// a command that needs the framework player activates it, which stops the
// one active before, unless that one has not been answered yet.
// All on the framework player's thread.
class ORVFRAMEWORK_EXPORT OrvDisposablePlayer : public QObject
{
    Q_OBJECT
public:
    explicit OrvDisposablePlayer(QObject *parent = nullptr);
    ~OrvDisposablePlayer() override;

    // Not owned; null restores the default proxy.
    void setPlayerProxy(OrvPlayerProxy *proxy);

    bool isReady() const;
    float duration() const;
    float position() const;
    bool isSeeking() const;
    double bufferPositionInSec() const;
    qint64 bufferPositionInBytes() const;
    bool isPaused() const;
    bool canSetPosition() const;
    bool hasVideo() const;
    bool hasAudio() const;
    bool hasSubtitles() const;
    float volumeLevel() const;
    QSize videoFrameSize() const;
    bool videoTrackInfo(OrvTrackInfo &track) const;
    // Owned by the framework player; null when passive.
    QImage *captureFrame();

    static QStringList supportedMimeTypes();
    static bool isMimeTypeSupported(const QString &mimeType);
    static bool isCodecSupported(const QString &codec);

    // Takes the request. Bit PlayOption_PauseOnStart pauses at the first
    // state report and is never passed on. Stored while passive; when
    // already active it is played and released.
    bool play(OrvPlayer::PlayExArguments *request);
    void pause();
    void resume();
    void setPosition(float seconds);
    bool setVolumeLevel(float level);
    bool setMuted(bool muted);
    void setSubtitlesVisible(bool visible);
    void cancelLoad();
    void lower();
    void resetOutputWindow();
    void setOutputWindow(const QRect &rect, bool clip, const QRegion &region);

Q_SIGNALS:
    void ready();
    void stateChanged();
    void eof();
    void positionChanged(float seconds);
    void networkError();
    void decodingError();

private Q_SLOTS:
    void gotExtendedVideoEvent(const OrvVideoInfo &info);

private:
    friend class OrvDisposablePlayerPrivate;
    friend class OrvPlayerProxy;
    std::unique_ptr<OrvDisposablePlayerPrivate> d;
};

#endif // ORVDISPOSABLEPLAYER_H
