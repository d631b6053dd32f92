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
    AspectRatio aspectRatio() const override;
    QList<AspectRatio> supportedAspectRatios() const override;
    void setAspectRatio(AspectRatio ratio) override;

public Q_SLOTS:
    void pause() override;
    void resume() override;
    void setSpeed(int speed) override;
    void setPosition(float position) override;
    void muteAudio() override;
    void unmuteAudio() override;

protected:
    void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) override;
    void internalStop() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVLINUXPLAYER_H
