#ifndef ORVLINUXPLAYER_H
#define ORVLINUXPLAYER_H

#include "player/orvplayer.h"

#include <memory>

// The player of programs without a screen: it accepts every command, plays
// nothing, reports an idle player and keeps only the chosen aspect ratio.
class OrvLinuxPlayer : public OrvPlayer
{
    Q_OBJECT
public:
    OrvLinuxPlayer(bool main, QObject *parent = nullptr);
    ~OrvLinuxPlayer() override;

    int speed() const override;
    float position() const override;
    using OrvPlayer::duration;
    float duration() const override;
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
    void pause() override;
    void resume() override;
    void forward() override;
    void backward() override;
    void setSpeed(int speed) override;
    void setPosition(float position) override;
    void setRect(const QRect &rect) override;
    void setFullScreen() override;
    void setAudioChannels(OrvPlayer::AudioChannels flags) override;
    void setAudioTrack(int PID) override;
    void muteAudio() override;
    void unmuteAudio() override;

public:
    using OrvPlayer::backward;
    using OrvPlayer::forward;
    using OrvPlayer::setRect;

protected:
    void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) override;
    void internalStop() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVLINUXPLAYER_H
