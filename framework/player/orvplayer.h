#ifndef ORVPLAYER_H
#define ORVPLAYER_H

#include "orvframework_export.h"
#include "core/orvobject.h"
#include "core/orvplayercontrol.h"
#include "player/orvtrackinfo.h"
#include "storage/upnpitemres.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <memory>

class QAuthenticator;
class QFont;
class QImage;
class QRegion;
class QTextCodec;
class QTimer;
class QWidget;
class OrvSubtitles;
class OrvUrlCreator;
struct OrvVideoInfo;

// The abstract media player. The main and the picture-in-picture player are
// reached through player() and pipPlayer(); device back-ends derive from it
// and implement the pure operations. The base completes, logs and checks
// every play request, numbers it as a play session, reports playback events
// to statistics (OrvPlayerStatistics) and hands the request to the
// back-end's internalPlay. Operations a back-end leaves out answer a fixed
// default; those marked "reports" below log "TODO: implement me !!!" first.
// Everything runs on the GUI thread.
class ORVFRAMEWORK_EXPORT OrvPlayer : public OrvObject, public OrvPlayerControl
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

    enum VideoEvent : int {
        VideoError = 0,
        VideoPlaying = 1,
        VideoEndOfStream = 3,
        VideoStateChanged = 5,
        VideoRewindSpeedChanged = 6,
        VideoPositionChanged = 7,
        VideoNotFound = 8,
        VideoCasStreamEncrypted = 9,
        VideoCasHasStreamKeys = 10,
        VideoCasNoStreamKeys = 11,
        VideoOutOfSignalEnter = 12,
        VideoOutOfSignalLeave = 13,
        VideoCodecNotSupported = 14
    };
    Q_ENUM(VideoEvent)

    enum ErrorCode {
        ErrorCode_None = 0,
        ErrorCode_NotFound = 1,
        ErrorCode_TooManyConnects = 2,
        ErrorCode_InternalServerError = 3,
        ErrorCode_Forbidden = 4,
        ErrorCode_FunctionNotSupported = 5,
        ErrorCode_ConnectionTimeout = 6,
        ErrorCode_NoSignal = 7,
        ErrorCode_ConnectionTerminated = 8,
        ErrorCode_SeekFailed = 9,
        ErrorCode_FailedToStart = 10,
        ErrorCode_InvalidUrl = 11,
        ErrorCode_User = 100
    };
    Q_ENUM(ErrorCode)

    // Bit values; 40, 68, 144 and 184 are unions of the simple ones.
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
    Q_ENUM(AspectRatio)

    enum StreamStereoMode {
        StreamStereoMode_Checkerboard = 1,
        StreamStereoMode_ColumnInterleaving = 2,
        StreamStereoMode_RowInterleaving = 4,
        StreamStereoMode_SideBySide = 8,
        StreamStereoMode_TopBottom = 16,
        StreamStereoMode_FullFrame = 32,
        StreamStereoMode_2D = 64,
        StreamStereoMode_LeftRightEnhancedResolution = 128,
        StreamStereoMode_Default = 256
    };
    Q_ENUM(StreamStereoMode)

    enum StreamStereoFrameOrder {
        StreamStereoFrameOrder_Unspecified = 0,
        StreamStereoFrameOrder_LeftRight = 1,
        StreamStereoFrameOrder_RightLeft = 2
    };
    Q_ENUM(StreamStereoFrameOrder)

    enum ArtworkType {
        ArtworkType_Other = 0,
        ArtworkType_FileIco = 1,
        ArtworkType_OtherFileIco = 2,
        ArtworkType_CoverFront = 3,
        ArtworkType_CoverBack = 4,
        ArtworkType_Leaflet = 5,
        ArtworkType_Media = 6,
        ArtworkType_Lead = 7,
        ArtworkType_Artist = 8,
        ArtworkType_Conductor = 9,
        ArtworkType_Band = 10,
        ArtworkType_Composer = 11,
        ArtworkType_Lyricist = 12,
        ArtworkType_Recording = 13,
        ArtworkType_DuringRecording = 14,
        ArtworkType_DuringPerformance = 15,
        ArtworkType_Video = 16,
        ArtworkType_ColouredFish = 17,
        ArtworkType_Illustration = 18,
        ArtworkType_Logo = 19,
        ArtworkType_Publisher = 20
    };
    Q_ENUM(ArtworkType)

    enum StreamSource {
        StreamSource_Multicast = 1,
        StreamSource_Rtsp = 2,
        StreamSource_Http = 3,
        StreamSource_File = 4,
        StreamSource_Dvb = 5
    };
    Q_ENUM(StreamSource)

    enum PlayArgument {
        PlayArgument_ContentType = 0,
        PlayArgument_OuterTransport = 1,
        PlayArgument_InnerTransport = 2,
        PlayArgument_ProgrammeId = 3
    };
    Q_ENUM(PlayArgument)

    // The values below are handed to the device back-end, which gives them
    // their meaning; the base passes them through.
    enum PlayOption {
        PlayOption_None = 0,
        PlayOption_PlayInBrowser = 1,
        PlayOption_PauseOnStart = 2,
        PlayOption_DeviceFlag1 = 4,
        PlayOption_NoDecryption = 8
    };
    Q_DECLARE_FLAGS(PlayOptions, PlayOption)
    Q_FLAG(PlayOptions)

    enum AudioChannel {
        AudioChannel_Left = 1,
        AudioChannel_Right = 2
    };
    Q_DECLARE_FLAGS(AudioChannels, AudioChannel)
    Q_FLAG(AudioChannels)

    enum StreamAspectRatio {
        StreamAspectRatio_Unknown = 0,
        StreamAspectRatio_Auto = 1,
        StreamAspectRatio_4x3 = 2,
        StreamAspectRatio_16x9 = 3,
        StreamAspectRatio_221x1 = 4,
        StreamAspectRatio_1x1 = 5
    };
    Q_ENUM(StreamAspectRatio)

    enum OrvPlayerZOrder {
        ZOrder_BelowGraphics = 0,
        ZOrder_AboveGraphics = 1
    };
    Q_ENUM(OrvPlayerZOrder)

    enum IQIFilter {
        IQIFilter_None = 0,
        IQIFilter_1 = 1,
        IQIFilter_2 = 2,
        IQIFilter_3 = 3,
        IQIFilter_4 = 4
    };
    Q_ENUM(IQIFilter)

    enum IQIFilterPreset {
        IQIFilterPreset_None = 0,
        IQIFilterPreset_1 = 1,
        IQIFilterPreset_2 = 2,
        IQIFilterPreset_3 = 3,
        IQIFilterPreset_4 = 4
    };
    Q_ENUM(IQIFilterPreset)

    enum DeblockingMode {
        DeblockingMode_Unknown = -1,
        DeblockingMode_0 = 0,
        DeblockingMode_1 = 1,
        DeblockingMode_2 = 2,
        DeblockingMode_3 = 3
    };
    Q_ENUM(DeblockingMode)

    enum DetectSubtitlesInTeletext {
        DetectSubtitlesInTeletext_Off = 0,
        DetectSubtitlesInTeletext_AsImages = 1,
        DetectSubtitlesInTeletext_AsText = 2
    };
    Q_ENUM(DetectSubtitlesInTeletext)

    enum TeletextRenderFlag {
        TeletextRender_NoBackground = 1,
        TeletextRender_Reveal = 2,
        TeletextRender_Flag4 = 4,
        TeletextRender_Flag8 = 8
    };
    Q_DECLARE_FLAGS(TeletextRenderFlags, TeletextRenderFlag)
    Q_FLAG(TeletextRenderFlags)

    // The full playback request.
    struct PlayExArguments
    {
        QUrl url;
        float offset = 0;
        bool premium = false;
        int audioPid = -1;
        int subtitlesPid = -1;
        int videoPid = -1;
        QUrl plcStream; // repair (FEC) stream
        bool pauseLive = false;
        bool freezeVideo = false;
        double durationHint = -1.0;
        PlayOptions playOptions;
        bool useNewHls = false;
        bool passThroughFlag = false;
        QMap<QString, QString> httpHeaders;
        QString passThroughText;
        int contentType = 0; // 2 live TV, 11 DLNA over HTTP, 12 local file
        qint32 channelId = -1;
        int outerTransport = 0; // StreamSource, 0 unset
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
        struct Hls
        {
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
        struct Video
        {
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
        struct Audio
        {
            int bufferUsage = 0;
            int bitrate = 0;
        } audio;
        struct Subtitles
        {
            int bufferUsage = 0;
        } subtitles;
        struct Injector
        {
            int bufferUsage = 0;
        } injector;

        // 21 counters by name; "hls.bufferDuration" is a double, the rest int.
        QVariantMap toMap() const;
    };

    // A stream request that failed, as the device back-end lists them.
    struct RequestError
    {
        quint64 timestamp = 0; // milliseconds since the epoch
        QUrl url;
        QString description;
    };

    // Artwork of a media file; nothing in the system reads it yet.
    struct Artwork
    {
        int index = 0;
        int size = 0;
        QString mimeType;
    };

    // Makes itself the main instance (main) or the picture-in-picture one,
    // then reads the fake and added streams of "settings.cfg". Setting those
    // may create the other player, whose constructor in turn addresses this
    // one: only non-virtual setters are called across.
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
    // The address handed to the back-end by the last accepted request, after
    // fake-stream substitution.
    QString lastUrl() const;
    QUrl lastUsedUrl() const;
    const PlayExArguments &playExArgs() const;
    // True while home-network media plays over HTTP.
    bool isHttpPlaying() const;
    void setEncrypted(bool encrypted);
    bool isEncrypted() const;
    // The back-end's speeds for the address after fake-stream substitution.
    QList<int> supportedSpeeds(const QString &url) const;

    // The current play session, 0 when none is open.
    quint32 playSessionId() const;
    // The id the next play will take, without using it up.
    quint32 peekNextPlaySessionId() const;
    // Reports the stop of the open session and advances the number; the
    // next accepted play opens the new session.
    quint32 newPlaySession();
    // Reports the stop of the open session, if any, and closes it.
    void logMediaStop();

    // Fake streams replace addresses of one scheme ("igmp", "rtsp") in turn,
    // each address keeping the stream it got first.
    void setFakeMulticastStreams(const QStringList &streams);
    void setFakeVodStreams(const QStringList &streams);
    // Plays the local TS file when toUrl is requested.
    void addStream(const QString &fromFile, const QString &toUrl);
    // Membership of the repair stream's multicast group (the request's
    // plcStream); false when there is none or the socket fails.
    bool joinToFECStream();
    bool leaveFECStream();

    static QString urlToStr(const QUrl &url);
    static QUrl strToUrl(const QString &text);
    static QString videoEventToString(VideoEvent event);
    static QString videoStateToString(State state);
    static QString videoStateToString(int state);
    static QString errorCodeToString(ErrorCode code);
    static QString artworkTypeToString(ArtworkType type);
    static QString aspectRatioToString(AspectRatio ratio);
    static QString streamStereoModeToString(StreamStereoMode mode);
    static QString streamStereoFrameOrderToString(StreamStereoFrameOrder order);
    static const QList<ArtworkType> &artworkTypes();
    static void zeroStreamStatistics(StreamStatistics *statistics);

    virtual int speed() const = 0;
    virtual float position() const = 0;
    virtual float scrollerPosition() const;
    virtual bool isSeeking() const;
    virtual float duration() const;
    // Sets ok to false.
    virtual float duration(bool *ok) const;
    virtual void setDuration(float duration);
    virtual AspectRatio aspectRatio() const = 0;
    virtual QList<AspectRatio> supportedAspectRatios() const = 0;
    virtual void setAspectRatio(AspectRatio ratio) = 0;
    virtual bool needRebootForAspectRatio(AspectRatio ratio) const = 0;
    virtual void setCombinedAspectFactor(float factor);                                    // reports
    virtual float combinedAspectFactor() const;                                            // reports, 0.5
    virtual void setStreamAspectRatio(StreamAspectRatio ratio);                            // reports
    virtual StreamAspectRatio streamAspectRatio() const;                                   // reports, 0
    virtual void setStreamStereoMode(StreamStereoMode mode, StreamStereoFrameOrder order); // reports
    virtual StreamStereoMode streamStereoMode() const;                                     // reports, 256
    virtual StreamStereoFrameOrder streamStereoFrameOrder() const;                         // reports, 0
    virtual QList<StreamStereoMode> supportedStreamStereoModes() const;
    virtual QList<OrvTrackInfo> audioTracks(bool *ok = nullptr) const = 0;
    virtual OrvTrackInfo currentAudioTrack(bool *ok = nullptr) const = 0;
    virtual QList<OrvTrackInfo> subtitlesTracks(bool *ok = nullptr) const;                        // reports
    virtual OrvSubtitlesTrackInfo currentSubtitlesTrack(bool *ok = nullptr) const;                // reports
    virtual OrvSubtitles getSubtitles();                                                          // reports
    virtual void subtitlesShow();                                                                 // reports
    virtual void subtitlesHide();                                                                 // reports
    virtual bool areSubtitlesEnabled() const;                                                     // reports
    virtual void setSubtitlesTextCodec(QTextCodec *codec);                                        // reports
    virtual bool setSubtitlesTextCodec(const QByteArray &codecName);                              // reports
    virtual void setSubtitlesFont(const QFont &font);                                             // reports
    virtual void setSubtitlesFont(const QString &family, int pointSize, int weight, bool italic); // reports
    virtual void setSubtitlesOffset(float seconds);                                               // reports
    virtual bool waitForCommand(int msecs) const = 0;
    virtual bool isMuted() const = 0;
    virtual AudioChannels currentAudioChannels(bool *ok = nullptr) const;
    virtual void setRTSPServerType(const QString &type);
    virtual QString getRTSPServerType() const;
    virtual void setRTSPServerTimeout(int seconds);
    virtual int getRTSPServerTimeout();
    virtual void setSan(const QString &san);
    bool eventHook(QObject *receiver, QEvent *event) override;
    virtual bool setPreferredSubtitlesLanguage(const QString &language);
    virtual QString preferredSubtitlesLanguage() const;
    virtual bool setPreferredAudioLanguage(const QString &language);
    virtual QString preferredAudioLanguage() const;
    virtual QStringList listOfSupportedPreferedAudioLanguages() const;
    virtual bool isFileExtensionSupported(const QString &extension) const;
    virtual bool isMimeTypeSupported(const QString &mimeType) const; // reports, true
    virtual OrvPlayerZOrder getZOrder();                             // reports, 0
    virtual void setZOrder(OrvPlayerZOrder order);                   // reports
    virtual QRegion getTransparentRegion();                          // reports
    virtual void setTransparentRegion(const QRegion &region);        // reports
    virtual void moveRect(const QSize &offset);                      // reports
    virtual void moveRectDelayed(const QSize &offset);               // reports
    virtual void applyRectMove();                                    // reports
    virtual QStringList supportedMimeTypes() const;                  // reports
    virtual bool codecSupported(const QString &codec) const;         // reports, true
    virtual bool canSetPosition() const;                             // reports, false
    virtual double bufferPositionInSec() const;                      // reports, 0
    virtual quint64 bufferPositionInBytes() const;                   // reports, 0
    // Owned by the caller; null when no frame can be captured.
    virtual QImage *captureFrame(); // reports
    // Leaves the track untouched and answers false.
    virtual bool videoTrackInfo(OrvTrackInfo &track) const; // reports
    virtual QString streamContainer() const;
    // Limits the offset of pause-live HTTP requests (-1 until set).
    virtual void setPauseLiveOffset(double offset);
    // Ownership passes to the player when it answers true.
    virtual bool setUrlCreatorDelegate(OrvUrlCreator *creator);
    virtual double liveLag() const;
    virtual QList<StreamSource> supportedStreamSources() const;
    virtual void setTeletextPage(uchar magazine, uchar page);
    // Writes 255 to each output for "no page".
    virtual bool getCurrentTeletextPage(uchar *magazine, uchar *page) const;
    virtual void setTeletextRenderStyle(const QFont &font);
    // The image belongs to the player; null without one.
    virtual QImage *renderTeletextPage(uchar magazine, uchar page, TeletextRenderFlags flags, QRect *rect) const;
    virtual bool gotoTeletextLink(int link);
    virtual OrvTrackInfo currentTeletextTrack(bool *ok = nullptr) const;
    virtual void setTeletextDefaultLanguage(const QString &language);
    virtual void setDetectSubtitlesInTeletext(DetectSubtitlesInTeletext mode);
    virtual void setDeblockingMode(DeblockingMode mode);
    virtual DeblockingMode deblockingMode() const;
    virtual void setIQIFilterPreset(IQIFilter filter, IQIFilterPreset preset);
    virtual IQIFilterPreset currentIQIFilterPreset(IQIFilter filter) const;
    virtual void enableIQIDemoMode(bool enable);
    virtual bool isNowOutOfSignal(double *startPos = nullptr, double *endPos = nullptr) const;
    // Changes an argument of the running playback for statistics (the
    // back-end is not told); false for an unknown argument.
    virtual bool updatePlayArg(PlayArgument argument, const QVariant &value);
    virtual int getArtworkCount(ArtworkType type) const;
    virtual Artwork readArtwork(ArtworkType type, int index);
    virtual QDateTime newMediaRequestTimestamp() const;
    virtual QDateTime newMediaReceiveTimestamp() const;
    virtual QDateTime newMediaDecodeDelayTimestamp() const;
    virtual QDateTime newMediaDisplayTimestamp() const;

public Q_SLOTS:
    void play(const QString &urlStr, float offset = 0, int audioPid = -1);
    void play(const OrvPlayer::PlayExArguments &exArgs);
    void playDlna(const UpnpItemRes *videoObj, float offset = 0, int audioPid = -1);
    void play(const QString &urlStr, OrvPlayer::PlayOptions options, float offset = 0);
    void setFECPort(quint16 value);
    void stop() override;
    // Stop asked for by the user: a VOD stop request goes to statistics.
    void userStop();
    virtual void pause();
    virtual void freeze();
    virtual void resume();
    // Step through the supported speeds, wrapping to the slowest.
    virtual void forward();
    virtual void backward();
    // Skip by seconds.
    virtual void forward(int sec);
    virtual void backward(int sec);
    // The base serves DLNA over HTTP and added streams.
    virtual void setSpeed(int speed);
    virtual void setPosition(float pos) = 0;
    virtual void setOffsetInFile(double pos, const QString &uri, qint64 byteOffset);
    virtual void setRect(const QRect &rect) = 0;
    virtual void setRect(const QRect &rect, double scaleFactor);
    virtual void setFullScreen() = 0;
    virtual void setSubtitlesTrack(int PID); // reports
    // Emits externalSubtitlesLoaded and answers false.
    virtual bool loadExternalSubtitles(const QUrl &url);
    virtual bool loadExternalAudio(const QUrl &url);
    virtual bool adjustAudioTimeOffset(int msecs);
    virtual void setAudioChannels(OrvPlayer::AudioChannels flags);
    virtual void setAudioTrack(int PID) = 0;
    virtual void muteAudio() = 0;
    virtual void unmuteAudio() = 0;
    virtual void volumeUp();
    virtual void volumeDown();
    virtual bool setVolumeLevel(float value);
    virtual float volumeLevel();
    virtual bool isStatisticShowed() const;
    virtual void hideStatistic();
    virtual void showStatistic();
    virtual void setBackgroundImage(const QString &fileName);
    void setMainWidget(QWidget *widget) override;
    virtual QWidget *addUpdateRect(const QRect &rect);
    virtual void deleteUpdateRect(QWidget *widget);
    virtual void mainWidgetChanged(const QRect &rect);
    virtual QString lastErrorText() const;
    virtual OrvPlayer::ErrorCode lastErrorCode() const;
    virtual QList<OrvPlayer::RequestError> requestErrors() const;
    virtual void resetStreamErrors();
    // True for a non-null record, which the base leaves untouched.
    virtual bool acquireStreamStatistics(OrvPlayer::StreamStatistics *streamStatistics) const;
    virtual bool limitAdaptiveStreamingBitrates(int min_bps, int max_bps);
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

Q_SIGNALS:
    void gotVideoEvent(int videoEvent, int currentState, int prevState);
    void gotExtendedVideoEvent(const OrvVideoInfo &info);
    void externalSubtitlesLoaded(const QUrl &url);
    void gotSubtitle(bool show);
    void teletextPageUpdated(int magazine, int number);
    void codecNotSupported(const QUrl &url, OrvTrackInfo::CodecType codecType);
    void streamParamsChanged(quint32 session, const QUrl &url, int oldBandwidth, int newBandwidth);
    void tracksUpdated();
    void durationUpdated();
    void adaptiveStreamingBitratesUpdated();
    void avSyncDone();
    void contentZapped();
    void firstPictureDisplayed();
    // Emitted on the device's thread: receivers must be thread-safe.
    void authorizationRequired(const QUrl &url, QAuthenticator *auth);
    void playRequested(const QUrl &url);
    void externalAudioLoadFailed(const QUrl &url);
    void externalDefSubtitlesLoaded(const QStringList &fileExtensions);
    void externalAudioIndexBuildDone(int pid, const QUrl &url);
    void externalAudioIndexBuildFailed(int pid, const QUrl &url);
    void artworkUpdated();

protected Q_SLOTS:
    // Touches the file of a paused local medium so that its disk stays awake.
    void wakeUpHardDrive();

protected:
    // Called by the back-ends from device events: reports the change to
    // statistics, moves the address bookkeeping and emits the event pair.
    virtual void setState(State newState, const QString &text = QString());
    // Keeps code and text as the last error and emits VideoError.
    virtual void emitError(ErrorCode code, const QString &text, QString url = QString());
    // Emits gotVideoEvent and gotExtendedVideoEvent; an empty url stands for
    // the address now playing.
    void emitVideoEvent(VideoEvent event, QString url = QString());

    virtual const char *playerTypeName() const;
    virtual void internalPlay(const QString &url, float offset, int audioPid, qint64 sourceSize) = 0;
    virtual void internalStop() = 0;
    virtual QList<int> internalSupportedSpeeds(const QString &url) const;

private:
    class OrvPlayerPriv;
    Q_DISABLE_COPY(OrvPlayer)
    std::unique_ptr<OrvPlayerPriv> d;
    QTimer *wakeUpTimer;
    static OrvPlayer *m_mainInstance;
    static OrvPlayer *m_pipInstance;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvPlayer::PlayOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(OrvPlayer::AudioChannels)
Q_DECLARE_OPERATORS_FOR_FLAGS(OrvPlayer::TeletextRenderFlags)
Q_DECLARE_METATYPE(OrvPlayer::PlayExArguments)
Q_DECLARE_METATYPE(OrvPlayer::StreamStatistics)
Q_DECLARE_METATYPE(OrvPlayer::RequestError)

#include "player/orvvideoinfo.h"

#endif // ORVPLAYER_H
