#ifndef ORVDUMMYPIPPLAYER_H
#define ORVDUMMYPIPPLAYER_H

#include "player/orvplayer.h"

// The picture-in-picture player of a device without a second decoder: it
// accepts every call, plays nothing and answers each play request with a
// video error, so that callers may use OrvPlayer::pipPlayer()
// unconditionally. Play requests still open sessions and are logged,
// checked and substituted like any other.
class ORVFRAMEWORK_EXPORT OrvDummyPipPlayer : public OrvPlayer
{
    Q_OBJECT
public:
    explicit OrvDummyPipPlayer(QObject *parent = nullptr);
    ~OrvDummyPipPlayer() override;

    int speed() const override;
    float position() const override;
    AspectRatio aspectRatio() const override;
    QList<AspectRatio> supportedAspectRatios() const override;
    void setAspectRatio(AspectRatio ratio) override;
    bool needRebootForAspectRatio(AspectRatio ratio) const override;
    QList<OrvTrackInfo> audioTracks(bool *ok = nullptr) const override;
    OrvTrackInfo currentAudioTrack(bool *ok = nullptr) const override;
    bool waitForCommand(int msecs) const override;
    bool isMuted() const override;
    AudioChannels currentAudioChannels(bool *ok = nullptr) const override;

public Q_SLOTS:
    void setPosition(float pos) override;
    void setRect(const QRect &rect) override;
    void setFullScreen() override;
    void setAudioChannels(OrvPlayer::AudioChannels flags) override;
    void setAudioTrack(int PID) override;
    void muteAudio() override;
    void unmuteAudio() override;

public:
    using OrvPlayer::setRect;

protected:
    const char *playerTypeName() const override;
    void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) override;
    void internalStop() override;
};

#endif // ORVDUMMYPIPPLAYER_H
