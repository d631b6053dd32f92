#ifndef ORVDRALOSDKPLAYER_H
#define ORVDRALOSDKPLAYER_H

#include "orvframework_export.h"
#include "player/orvplayer.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>

#include <memory>

class OrvDraloSdkPlayerPrivate;

// The player over the SDK player: play requests become the SDK's play
// arguments, and the SDK's numbered events come back as states, signals,
// video events and statistics. A one-second timer runs while a stream plays;
// it caches the position, ends streams whose end the SDK does not report and
// samples statistics. The SDK raises its events on its own threads; they are
// handled here on the player's thread, except authorizationRequired, which
// is emitted on the SDK's thread so that the receiver fills the
// authenticator in before the SDK goes on.
class ORVFRAMEWORK_EXPORT OrvDraloSdkPlayer : public OrvPlayer
{
    Q_OBJECT
public:
    ~OrvDraloSdkPlayer() override;

    // Position and speed
    int speed() const override;
    float position() const override;
    float scrollerPosition() const override;
    bool isSeeking() const override;
    float duration() const override;
    float duration(bool *ok) const override;
    bool waitForCommand(int msecs) const override;
    void setRTSPServerType(const QString &type) override;
    bool canSetPosition() const override;
    double bufferPositionInSec() const override;
    quint64 bufferPositionInBytes() const override;
    double liveLag() const override;

    // Tracks, subtitles and teletext
    QList<OrvTrackInfo> audioTracks(bool *ok = nullptr) const override;
    OrvTrackInfo currentAudioTrack(bool *ok = nullptr) const override;
    QList<OrvTrackInfo> subtitlesTracks(bool *ok = nullptr) const override;
    OrvSubtitlesTrackInfo currentSubtitlesTrack(bool *ok = nullptr) const override;
    OrvSubtitles getSubtitles() override;
    void subtitlesShow() override;
    void subtitlesHide() override;
    bool areSubtitlesEnabled() const override;
    void setSubtitlesTextCodec(QTextCodec *codec) override;
    bool setSubtitlesTextCodec(const QByteArray &codecName) override;
    void setSubtitlesFont(const QFont &font) override;
    // weight on the old 0 to 99 scale (50 normal, 75 bold).
    void setSubtitlesFont(const QString &family, int pointSize, int weight, bool italic) override;
    void setSubtitlesOffset(float seconds) override;
    bool setPreferredSubtitlesLanguage(const QString &language) override;
    QString preferredSubtitlesLanguage() const override;
    bool setPreferredAudioLanguage(const QString &language) override;
    QString preferredAudioLanguage() const override;
    QStringList listOfSupportedPreferedAudioLanguages() const override;
    bool videoTrackInfo(OrvTrackInfo &track) const override;
    void setTeletextPage(uchar magazine, uchar page) override;
    bool getCurrentTeletextPage(uchar *magazine, uchar *page) const override;
    void setTeletextRenderStyle(const QFont &font) override;
    QImage *renderTeletextPage(uchar magazine, uchar page, TeletextRenderFlags flags, QRect *rect) const override;
    bool gotoTeletextLink(int index) override;
    OrvTrackInfo currentTeletextTrack(bool *ok = nullptr) const override;
    void setTeletextDefaultLanguage(const QString &language) override;
    void setDetectSubtitlesInTeletext(DetectSubtitlesInTeletext mode) override;
    bool loadExternalAudio(const QUrl &url) override;

    // Window, aspect, picture and volume
    AspectRatio aspectRatio() const override;
    QList<AspectRatio> supportedAspectRatios() const override;
    void setAspectRatio(AspectRatio ratio) override;
    bool needRebootForAspectRatio(AspectRatio ratio) const override;
    void setCombinedAspectFactor(float factor) override;
    float combinedAspectFactor() const override;
    void setStreamAspectRatio(StreamAspectRatio ratio) override;
    StreamAspectRatio streamAspectRatio() const override;
    void setStreamStereoMode(StreamStereoMode mode, StreamStereoFrameOrder order) override;
    StreamStereoMode streamStereoMode() const override;
    StreamStereoFrameOrder streamStereoFrameOrder() const override;
    QList<StreamStereoMode> supportedStreamStereoModes() const override;
    bool isMuted() const override;
    OrvPlayerZOrder getZOrder() override;
    void setZOrder(OrvPlayerZOrder order) override;
    QRegion getTransparentRegion() override;
    void setTransparentRegion(const QRegion &region) override;
    void moveRect(const QSize &delta) override;
    void moveRectDelayed(const QSize &delta) override;
    void applyRectMove() override;
    QImage *captureFrame() override;
    void setDeblockingMode(DeblockingMode mode) override;
    DeblockingMode deblockingMode() const override;
    void setIQIFilterPreset(IQIFilter filter, IQIFilterPreset preset) override;
    IQIFilterPreset currentIQIFilterPreset(IQIFilter filter) const override;
    void enableIQIDemoMode(bool enable) override;
    // The SDK's answers of moveRect and applyRectMove, which the base
    // interface does not return.
    bool moveRectChecked(const QSize &delta);
    bool applyRectMoveChecked();

    // Statistics, errors and capabilities
    void setSan(const QString &san) override;
    bool isMimeTypeSupported(const QString &mimeType) const override;
    QStringList supportedMimeTypes() const override;
    bool codecSupported(const QString &codec) const override;
    QString streamContainer() const override;
    QList<StreamSource> supportedStreamSources() const override;
    QDateTime newMediaRequestTimestamp() const override;
    QDateTime newMediaReceiveTimestamp() const override;
    QDateTime newMediaDecodeDelayTimestamp() const override;
    QDateTime newMediaDisplayTimestamp() const override;

    bool setUrlCreatorDelegate(OrvUrlCreator *creator) override;

    // The SDK's codec numbers as track codecs; 0 for an unknown one.
    static OrvTrackInfo::CodecType fromSdkCodecType(int sdkCodec);

public Q_SLOTS:
    void setAudioTrack(int id) override;
    void muteAudio() override;
    void unmuteAudio() override;
    void setSubtitlesTrack(int id) override;
    bool loadExternalSubtitles(const QUrl &url) override;
    void setSpeed(int speed) override;
    void setPosition(float pos) override;
    void setOffsetInFile(double pos, const QString &uri, qint64 byteOffset) override;
    void setRect(const QRect &rect) override;
    void setFullScreen() override;
    bool isNowOutOfSignal(double *startPos = nullptr, double *endPos = nullptr) const override;
    bool setVolumeLevel(float level) override;
    float volumeLevel() override;
    QList<OrvPlayer::RequestError> requestErrors() const override;
    void resetStreamErrors() override;
    bool acquireStreamStatistics(OrvPlayer::StreamStatistics *statistics) const override;
    bool limitAdaptiveStreamingBitrates(int minBps, int maxBps) override;
    void flushStatistics() override;
    qint32 getTOS() const override;
    quint64 syncLoss() const override;
    quint64 syncError() const override;
    quint64 pidError() const override;
    quint64 pmtError() const override;
    quint64 patError() const override;
    quint64 clockContinuity() const override;
    quint64 continuityCount() const override;
    // Always [1], whatever the address; the speeds offered to callers come
    // from the SDK through internalSupportedSpeeds.
    virtual QList<int> supportedSpeeds(const QString &url) const;

public:
    using OrvPlayer::setRect;

protected:
    OrvDraloSdkPlayer(OrvDraloSdkPlayerPrivate &dd, bool main, QObject *parent);

    const char *playerTypeName() const override;
    void internalPlay(const QString &url, float position, int audioPid, qint64 sourceSize) override;
    void internalStop() override;
    QList<int> internalSupportedSpeeds(const QString &url) const override;

    OrvDraloSdkPlayerPrivate *const d_ptr;

private Q_SLOTS:
    void onPlayingTimerTick();
    void onEvent(int eventCode, int payload);
    void onEventEx(int eventCode, const QMap<QString, QVariant> &params);

private:
    Q_DISABLE_COPY(OrvDraloSdkPlayer)
    Q_DECLARE_PRIVATE(OrvDraloSdkPlayer)
};

#endif // ORVDRALOSDKPLAYER_H
