#ifndef ORVRTSPCLIENTEMULATOR_H
#define ORVRTSPCLIENTEMULATOR_H

#include "extras/orvabstractrtspclient.h"

#include <memory>

class OrvRtspClientEmulatorPrivate;

// An RTSP client without a network: the URL names a local media file with
// an asset index, and playing opens the media or trick-play part file at the
// offset the index gives. The play clock is the process uptime clock.
class ORVFRAMEWORK_EXPORT OrvRtspClientEmulator : public OrvAbstractRtspClient
{
    Q_OBJECT

public:
    OrvRtspClientEmulator();
    ~OrvRtspClientEmulator() override;

    // False when the asset index could not be opened.
    bool open(const QString &url) override;
    QIODevice *play(float position, int speed) override;
    int stop() override;
    int pause() override;
    float getDuration() const override;
    int sendKeepAlive(const QUrl &url) override;
    float position() const override;
    int sessionTimeout() override;
    int lastErrorCode() const override;
    QString lastErrorString() const override;
    QUrl redirectUrl() const override;
    QIODevice *sendPlay(const QUrl &url, float position, int speed, QIODevice *device) override;
    float trickSpeed() const override;

private:
    std::unique_ptr<OrvRtspClientEmulatorPrivate> d;
};

#endif // ORVRTSPCLIENTEMULATOR_H
