#ifndef DRALOSDK_PLAYER_H
#define DRALOSDK_PLAYER_H

#include <dralosdk/playertypes.h>

#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QRect>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtGui/QRegion>

class QAuthenticator;

namespace DraloSdk {

// The SDK's media player: playback, tracks, teletext, window, audio and
// statistics. Its signals may come from any of the SDK's threads.
// Host layer: no stream is decoded on the host. Every setter is journalled
// and a push of statistics is only counted (pushCount). Scripted by a test,
// every answer comes from the test control (dralosdk/testcontrol.h);
// unscripted, play requests, position, speed and duration behave as on a
// device (see TestControl::setScripted). Safe to use from any thread; the
// unscripted playback runs on the thread of the first play request.
class Player : public QObject
{
    Q_OBJECT
public:
    enum PlayerType {
        PlayerType_Main = 0
    };

    // One play request, in the SDK's field order.
    struct PlayArgs
    {
        int reserved = 0;
        QUrl url;
        double position = 0;
        bool premium = false;
        quint16 audioPid = 0x1FFF; // the SDK's "choose yourself"
        quint16 subtitlesPid = 0x1FFF;
        QString text;
        bool freezeVideo = false;
        quint32 sessionId = 0;
        bool newHls = false;
        bool newHlsOption = false;
        bool pauseLive = false;
        int startTimeout = 0;
        int flags = 0;
    };

    // A failed stream request.
    struct RequestError
    {
        qint64 timestamp = 0; // milliseconds since the epoch
        QUrl url;
        QString description;
    };

    // What currentSubtitles() hands out: kind 1 text, 3 images, else none.
    struct Subtitles
    {
        int kind = 0;
        QString text;
        QList<QImage> images;
    };

    static Player *instance();

    // Playback
    bool play(const PlayArgs &args);
    void stop();
    void setSourceSize(qint64 size);
    void setDurationHint(double seconds);
    void setPlayingInBrowser(bool inBrowser);
    void setHttpHeaderParams(const QMap<QString, QString> &params);

    // Position and speed
    double speed() const;
    bool setSpeed(double speed);
    QSet<int> supportedSpeeds() const;
    double position() const;
    void setPosition(double seconds);
    double duration(bool *ok) const;
    QPair<QDateTime, QDateTime> availableInterval() const;
    bool canSetPosition() const;
    double bufferPositionInSec() const;
    qint64 bufferPositionInBytes() const;
    void setRTSPServerType(const QString &type);
    bool isPauseLive() const;

    // Tracks, subtitles, teletext
    TracksInfoMap audioTracks(bool *ok) const;
    int audioTrackID() const;
    void setAudioTrack(int pid);
    bool loadExternalAudio(const QUrl &url);
    TracksInfoMap subtitlesTracks(bool *ok) const;
    int subtitlesTrackID() const;
    void setSubtitlesTrack(int pid);
    bool loadExternalSubtitles(const QUrl &url);
    bool subtitlesShow();
    void subtitlesHide();
    void setSubtitlesOffset(float seconds);
    Subtitles currentSubtitles() const;
    bool videoTrackInfo(TrackInfo &track) const;
    TracksInfoMap teletextTracks(bool *ok) const;
    int teletextTrackID() const;
    void setTeletextPage(uchar magazine, uchar page);
    // Null when the page has not been received.
    QSharedPointer<TeletextPage> teletextPage(uchar magazine, uchar page) const;
    void setTeletextDefaultLanguage(const QString &language);

    // Window, picture, audio
    bool setMainWindow(const QRect &rect);
    QRect getMainWindow() const;
    int getMainVideoZOrder() const;
    void setMainVideoZOrder(int order);
    QRegion getTransparentRegion() const;
    void setTransparentRegion(const QRegion &region);
    // Owned by the caller; null when there is no picture.
    QImage *captureFrame();
    int currentAspectRatio() const;
    QSet<int> supportedAspectRatios() const;
    void setAspectRatio(int ratio);
    float combinedAspectFactor() const;
    void setCombinedAspectFactor(float factor);
    void setStreamAspectRatio(int ratio);
    int streamAspectRatio() const;
    void setStreamStereoMode(int mode, int order);
    int streamStereoMode() const;
    int streamStereoFrameOrder() const;
    int supportedStreamStereoModes() const; // flags
    bool setVolumeLevel(float level);
    float volumeLevel(bool *ok) const;
    void muteAudio();
    void unmuteAudio();
    bool isMuted() const;

    // Statistics and capabilities
    void acquireStreamStatistics(StreamStatistics &statistics) const;
    QList<RequestError> requestErrors() const;
    void resetRequestErrors();
    int getTOS() const;
    quint64 syncLoss() const;
    quint64 syncError() const;
    quint64 pidError() const;
    quint64 patError() const;
    quint64 pmtError() const;
    quint64 clockContinuity() const;
    quint64 continuityCount() const;
    QDateTime newMediaRequestTimestamp() const;
    QDateTime newMediaReceiveTimestamp() const;
    QDateTime newMediaDecodeDelayTimestamp() const;
    QDateTime newMediaDisplayTimestamp() const;
    QString streamContainer(PlayerType type) const;
    bool codecSupported(const QString &codec) const;
    bool limitAdaptiveStreamingBitrates(int minBps, int maxBps);
    void setSan(const QString &san);

    // Makes the SDK report its media statistics now, through the registered
    // statistics delegate.
    void pushStatistics();
    unsigned long pushCount() const;

    // Audio set-up of the device
    void downmixAudio(bool enable);
    bool isAudioDownmixed() const;
    void setTranscodeDDPtoDDMode(int mode);
    // Audio stream codec types the decoder takes.
    QSet<int> supportedAudioStreams() const;
    void setCacheDirectory(const QString &path, qint64 size, qint8 level, qint64 reserved);

Q_SIGNALS:
    // "url" (QUrl), "payload" (int) and "sessionId" (uint), plus the keys of
    // some events.
    void eventEx(int eventCode, const QMap<QString, QVariant> &params);
    void firstPictureDisplayed();
    void contentZapped();
    // The SDK waits until the receiver has filled the authenticator in.
    void authRequested(const QUrl &url, QAuthenticator *authenticator);

private:
    Player();
    ~Player() override;
    Q_DISABLE_COPY(Player)
};

} // namespace DraloSdk

Q_DECLARE_METATYPE(DraloSdk::Player::PlayArgs)

#endif // DRALOSDK_PLAYER_H
