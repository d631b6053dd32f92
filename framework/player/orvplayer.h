#ifndef ORVPLAYER_H
#define ORVPLAYER_H

#include "core/orvobject.h"
#include "core/orvplayercontrol.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class QImage;
class OrvSubtitles;
class OrvPlayerPrivate;

// The abstract media player. The main and the picture-in-picture player are
// reached through player() and pipPlayer(); device back-ends derive from it
// and implement the pure operations. The base keeps the play sessions and
// reports playback events to statistics.
class OrvPlayer : public OrvObject, public OrvPlayerControl
{
    Q_OBJECT
public:
    enum State {
        State_Stopped = 0,
        State_Playing = 1,
        State_Forward = 2,
        State_Backward = 3,
        State_Paused = 4,
        State_EOF = 5,
        State_NoData = 7
    };
    Q_ENUM(State)

    enum AspectRatio {
        AspectRatio_Auto = 1,
        AspectRatio_Source = 2,
        AspectRatio_4x3_Fullscreen = 4,
        AspectRatio_4x3_Letterbox = 8,
        AspectRatio_4x3_PanAndScan = 16,
        AspectRatio_16x9_Pillar = 32,
        AspectRatio_Letterbox = 40,
        AspectRatio_16x9_Stretch = 64,
        AspectRatio_Fullscreen = 68,
        AspectRatio_16x9_Zoom = 128,
        AspectRatio_PanAndScan = 144,
        AspectRatio_Combined = 184,
        AspectRatio_NonlinearFullscreen = 256,
        AspectRatio_Test1 = 4096,
        AspectRatio_Test10 = 4105
    };

    enum PlayArgument {
        PlayArgument_ContentType = 0,
        PlayArgument_OuterTransport = 1,
        PlayArgument_InnerTransport = 2,
        PlayArgument_ProgrammeId = 3
    };

    enum StreamSource {
        StreamSource_Multicast = 1,
        StreamSource_Rtsp = 2,
        StreamSource_Http = 3,
        StreamSource_File = 4,
        StreamSource_Dvb = 5
    };

    enum PlayOption {
        PlayOption_None = 0
    };
    Q_DECLARE_FLAGS(PlayOptions, PlayOption)

    // The full playback request.
    struct PlayExArguments
    {
        QUrl url;
        float offset = 0;
        bool premium = false;
        int audioPid = -1;
        int subtitlesPid = -1;
        int videoPid = -1;
        QUrl plcStream;
        bool pauseLive = false;
        bool freezeVideo = false;
        double durationHint = -1.0;
        PlayOptions playOptions;
        bool useNewHls = false;
        bool passThroughFlag = false;
        QMap<QString, QString> httpHeaders;
        QString passThroughText;
        int contentType = 0;
        qint32 channelId = -1;
        int outerTransport = 0;
        int innerTransport = 0;
        QByteArray extraData;
        qint32 sdpMediaId = -1;
        int statisticsValue1 = -1;
        int statisticsValue2 = 0;
        qint16 statisticsValue3 = 0;
        int startTimeout = 0;
    };

    // Quality counters of the current stream, filled by the device back-end.
    struct StreamStatistics
    {
        int streamType = 0;
        struct Hls {
            int playingBitrate = 0;
            int downloadingBitrate = 0;
            QList<int> bitrates;
            double bufferDuration = 0;
            QUrl playlistUrl;
            QString playlistIp;
            QUrl childPlaylistUrl;
            QString childPlaylistIp;
            QUrl chunkUrl;
            QString chunkIp;
            int chunkSpeed = 0;
        } hls;
        int inputBitrate = 0;
        int packetsLost = 0;
        int packetsTooEarly = 0;
        int packetsTooLate = 0;
        struct Video {
            int frameRate = 0;
            int streamFrameRate = 0;
            int bufferUsage = 0;
            int bitrate = 0;
            int picturesDisplayedCount = 0;
            int dataErrorCount = 0;
            int pictureDecodingErrorCount = 0;
            int underflowCount = 0;
            int width = 0;
            int height = 0;
        } video;
        struct Audio {
            int bufferUsage = 0;
            int bitrate = 0;
        } audio;
        struct Subtitles {
            int bufferUsage = 0;
        } subtitles;
        struct Injector {
            int bufferUsage = 0;
        } injector;

        QVariantMap toMap() const;
    };

    OrvPlayer(bool main, QObject *parent = nullptr);
    ~OrvPlayer() override;

    // Created on first use through the application object's factory; null
    // while no player exists and none can be created.
    static OrvPlayer *player();
    static OrvPlayer *pipPlayer();

    State state() const;
    State prevState() const;
    // True unless stopped or at the end of the stream.
    bool isPlaying() const;
    QString lastUrl() const;
    const PlayExArguments &playExArgs() const;

    // The current play session, 0 when none is open.
    quint32 playSessionId() const;
    quint32 peekNextPlaySessionId() const;
    // Closes the open session and advances the number; the next play opens it.
    quint32 newPlaySession();
    // Reports the stop of the open session, if any, and closes it.
    void logMediaStop();

    static QString urlToStr(const QUrl &url);
    static QString videoStateToString(State state);
    static QString aspectRatioToString(AspectRatio ratio);
    static void zeroStreamStatistics(StreamStatistics *statistics);

    virtual int speed() const = 0;
    virtual float position() const = 0;
    virtual AspectRatio aspectRatio() const = 0;
    virtual QList<AspectRatio> supportedAspectRatios() const = 0;
    virtual void setAspectRatio(AspectRatio ratio) = 0;
    virtual void setCombinedAspectFactor(float factor);
    virtual float combinedAspectFactor() const;
    virtual OrvSubtitles getSubtitles();
    virtual void setRTSPServerType(const QString &type);
    virtual QString getRTSPServerType() const;
    bool eventHook(QObject *receiver, QEvent *event) override;
    void setMainWidget(QWidget *widget) override;
    virtual bool updatePlayArg(PlayArgument argument, const QVariant &value);
    virtual QDateTime newMediaRequestTimestamp() const;
    virtual QDateTime newMediaReceiveTimestamp() const;
    virtual QDateTime newMediaDecodeDelayTimestamp() const;
    virtual QDateTime newMediaDisplayTimestamp() const;
    // Owned by the caller; null when no frame can be captured.
    virtual QImage *captureFrame();

public Q_SLOTS:
    void play(const OrvPlayer::PlayExArguments &arguments);
    void stop() override;
    virtual void pause();
    virtual void resume();
    virtual void setSpeed(int speed);
    virtual void setPosition(float position) = 0;
    virtual void muteAudio() = 0;
    virtual void unmuteAudio() = 0;
    virtual bool setVolumeLevel(float level);
    virtual float volumeLevel();
    virtual bool acquireStreamStatistics(OrvPlayer::StreamStatistics *statistics) const;
    virtual void flushStatistics();
    virtual void updateProgramme(quint32 programmeId);
    virtual qint32 getTOS() const;
    virtual quint64 syncLoss() const;
    virtual quint64 syncError() const;
    virtual quint64 pidError() const;
    virtual quint64 pmtError() const;
    virtual quint64 patError() const;
    virtual quint64 clockContinuity() const;
    virtual quint64 continuityCount() const;

protected:
    // Called by the back-ends from device events.
    void setState(State state, const QString &text = QString());

    virtual void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) = 0;
    virtual void internalStop() = 0;

private:
    Q_DISABLE_COPY(OrvPlayer)
    OrvPlayerPrivate *d;
    static OrvPlayer *m_mainInstance;
    static OrvPlayer *m_pipInstance;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvPlayer::PlayOptions)

#endif // ORVPLAYER_H
