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

    explicit TestPlayerBase(bool main = true, QObject *parent = nullptr) : OrvPlayer(main, parent) { }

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

    int speed() const override { return currentSpeed; }
    float position() const override { return currentPosition; }
    AspectRatio aspectRatio() const override { return ratio; }
    QList<AspectRatio> supportedAspectRatios() const override { return ratios; }
    void setAspectRatio(AspectRatio r) override { ratio = r; }
    bool needRebootForAspectRatio(AspectRatio r) const override { return rebootRatios.contains(r); }
    QList<OrvTrackInfo> audioTracks(bool *ok = nullptr) const override
    {
        if (ok)
            *ok = true;
        return tracks;
    }
    OrvTrackInfo currentAudioTrack(bool *ok = nullptr) const override
    {
        if (ok)
            *ok = true;
        return currentTrack;
    }
    bool waitForCommand(int) const override { return true; }
    bool isMuted() const override { return muted; }

    void setSpeed(int s) override
    {
        calls << QStringLiteral("setSpeed %1").arg(s);
        currentSpeed = s;
        OrvPlayer::setSpeed(s);
    }
    void setPosition(float p) override
    {
        calls << QStringLiteral("setPosition %1").arg(double(p));
        currentPosition = p;
    }
    void setRect(const QRect &) override { }
    using OrvPlayer::setRect;
    void setFullScreen() override { }
    void setAudioTrack(int) override { }
    void muteAudio() override { muted = true; }
    void unmuteAudio() override { muted = false; }
    bool setVolumeLevel(float value) override
    {
        volume = value;
        return true;
    }
    float volumeLevel() override { return volume; }

    void flushStatistics() override { ++flushes; }
    qint32 getTOS() const override { return tos; }
    bool acquireStreamStatistics(StreamStatistics *s) const override
    {
        if (!statisticsAvailable || !s)
            return false;
        *s = streamStatistics;
        return true;
    }
    quint64 clockContinuity() const override { return counters[0]; }
    quint64 continuityCount() const override { return counters[1]; }
    quint64 syncLoss() const override { return counters[2]; }
    quint64 syncError() const override { return counters[3]; }
    quint64 patError() const override { return counters[4]; }
    quint64 pmtError() const override { return counters[5]; }
    quint64 pidError() const override { return counters[6]; }
    QDateTime newMediaRequestTimestamp() const override { return request; }
    QDateTime newMediaReceiveTimestamp() const override { return receive; }
    QDateTime newMediaDecodeDelayTimestamp() const override { return decode; }
    QDateTime newMediaDisplayTimestamp() const override { return display; }

protected:
    void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) override
    {
        calls << QStringLiteral("play ") + url;
        plays << PlayCall{url, offset, audioPid, sourceSize, isHttpPlaying()};
    }
    void internalStop() override
    {
        calls << QStringLiteral("stop");
        ++stops;
    }
    QList<int> internalSupportedSpeeds(const QString &url) const override
    {
        return speeds ? *speeds : OrvPlayer::internalSupportedSpeeds(url);
    }
};

#endif // TESTPLAYERBASE_H
