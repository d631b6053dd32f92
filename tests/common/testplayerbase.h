#ifndef TESTPLAYERBASE_H
#define TESTPLAYERBASE_H

// A scriptable player: the answers of the device operations are plain
// fields, the back-end calls (internalPlay, internalStop, speed and
// position changes) are recorded, and the back-end's protected operations
// (setState, emitError, emitVideoEvent) are open to the test.

#include "player/orvplayer.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <optional>

class TestPlayerBase : public OrvPlayer
{
public:
    struct PlayCall
    {
        QString url;
        float offset = 0;
        int audioPid = -1;
        qint64 sourceSize = 0;
        bool httpPlaying = false; // isHttpPlaying() during the call
    };

    explicit TestPlayerBase(bool main = true, QObject *parent = nullptr);

    // Answers.
    int currentSpeed = 1;
    float currentPosition = 0;
    std::optional<QList<int>> speeds; // unset: the base's list
    float volume = 1.0f;
    bool muted = false;
    AspectRatio ratio = AspectRatio_Auto;
    QList<AspectRatio> ratios;
    QList<AspectRatio> rebootRatios; // ratios whose change needs a reboot
    QList<OrvTrackInfo> tracks;
    OrvTrackInfo currentTrack;
    bool statisticsAvailable = false;
    StreamStatistics streamStatistics;
    QList<RequestError> errors; // oldest first
    qint32 tos = -1;
    // clockContinuity, continuityCount, syncLoss, syncError, patError,
    // pmtError, pidError
    quint64 counters[7] = {};
    QDateTime request, receive, decode, display;

    // Records.
    QStringList calls; // "play <url>", "stop", "setSpeed <n>", "setPosition <p>"
    QList<PlayCall> plays;
    int stops = 0;
    int flushes = 0;

    using OrvPlayer::emitError;
    using OrvPlayer::emitVideoEvent;
    using OrvPlayer::playerTypeName;
    using OrvPlayer::setState;

    int speed() const override;
    float position() const override;
    AspectRatio aspectRatio() const override;
    QList<AspectRatio> supportedAspectRatios() const override;
    void setAspectRatio(AspectRatio r) override;
    bool needRebootForAspectRatio(AspectRatio r) const override;
    QList<OrvTrackInfo> audioTracks(bool *ok = nullptr) const override;
    OrvTrackInfo currentAudioTrack(bool *ok = nullptr) const override;
    bool waitForCommand(int) const override;
    bool isMuted() const override;

    void setSpeed(int s) override;
    void setPosition(float p) override;
    void setRect(const QRect &) override;
    using OrvPlayer::setRect;
    void setFullScreen() override;
    void setAudioTrack(int) override;
    void muteAudio() override;
    void unmuteAudio() override;
    bool setVolumeLevel(float value) override;
    float volumeLevel() override;

    void flushStatistics() override;
    qint32 getTOS() const override;
    bool acquireStreamStatistics(StreamStatistics *s) const override;
    QList<RequestError> requestErrors() const override;
    quint64 clockContinuity() const override;
    quint64 continuityCount() const override;
    quint64 syncLoss() const override;
    quint64 syncError() const override;
    quint64 patError() const override;
    quint64 pmtError() const override;
    quint64 pidError() const override;
    QDateTime newMediaRequestTimestamp() const override;
    QDateTime newMediaReceiveTimestamp() const override;
    QDateTime newMediaDecodeDelayTimestamp() const override;
    QDateTime newMediaDisplayTimestamp() const override;

protected:
    void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) override;
    void internalStop() override;
    QList<int> internalSupportedSpeeds(const QString &url) const override;
};

#endif // TESTPLAYERBASE_H
