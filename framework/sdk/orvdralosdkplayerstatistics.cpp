#include "sdk/orvdralosdkplayer.h"
#include "sdk/orvdralosdkplayer_p.h"
#include "sdk/orvdralosdkurlcreator.h"

#include "core/orvstb.h"

#include <dralosdk/player.h>
#include <dralosdk/sysinfo.h>

bool OrvDraloSdkPlayer::acquireStreamStatistics(OrvPlayer::StreamStatistics *stats) const
{
    if (!stats)
        return false;
    DraloSdk::StreamStatistics sdk;
    d_ptr->sdkPlayer->acquireStreamStatistics(sdk);
    stats->streamType = (sdk.streamType >= 1 && sdk.streamType <= 8) ? sdk.streamType : 0;
    stats->hls.playingBitrate = sdk.hlsPlayingBitrate;
    stats->hls.downloadingBitrate = sdk.hlsDownloadingBitrate;
    stats->hls.bitrates = sdk.hlsBitrates;
    stats->hls.bufferDuration = sdk.hlsBufferDuration;
    stats->hls.playlistUrl = sdk.hlsPlaylistUrl;
    stats->hls.playlistIp = sdk.hlsPlaylistIp;
    stats->hls.childPlaylistUrl = sdk.hlsChildPlaylistUrl;
    stats->hls.childPlaylistIp = sdk.hlsChildPlaylistIp;
    stats->hls.chunkUrl = sdk.hlsChunkUrl;
    stats->hls.chunkIp = sdk.hlsChunkIp;
    stats->hls.chunkSpeed = sdk.hlsChunkSpeed;
    stats->inputBitrate = sdk.inputBitrate;
    stats->packetsLost = sdk.packetsLost;
    stats->packetsTooEarly = sdk.packetsTooEarly;
    stats->packetsTooLate = sdk.packetsTooLate;
    stats->video.frameRate = sdk.videoFrameRate;
    // The SDK does not measure the stream's own frame rate.
    stats->video.streamFrameRate = -1;
    stats->video.bufferUsage = sdk.videoBufferUsage;
    stats->video.bitrate = sdk.videoBitrate;
    stats->video.picturesDisplayedCount = sdk.videoPicturesDisplayedCount;
    stats->video.dataErrorCount = sdk.videoDataErrorCount;
    stats->video.pictureDecodingErrorCount = sdk.videoPictureDecodingErrorCount;
    stats->video.underflowCount = sdk.videoUnderflowCount;
    stats->video.width = sdk.videoWidth;
    stats->video.height = sdk.videoHeight;
    stats->audio.bufferUsage = sdk.audioBufferUsage;
    stats->audio.bitrate = sdk.audioBitrate;
    stats->subtitles.bufferUsage = sdk.subtitlesBufferUsage;
    stats->injector.bufferUsage = sdk.injectorBufferUsage;
    return true;
}

QList<OrvPlayer::RequestError> OrvDraloSdkPlayer::requestErrors() const
{
    QList<RequestError> errors;
    const QList<DraloSdk::Player::RequestError> sdkErrors = d_ptr->sdkPlayer->requestErrors();
    for (const DraloSdk::Player::RequestError &sdkError : sdkErrors) {
        RequestError error;
        error.timestamp = quint64(sdkError.timestamp);
        error.url = sdkError.url;
        error.description = sdkError.description;
        errors << error;
    }
    return errors;
}

void OrvDraloSdkPlayer::resetStreamErrors()
{
    d_ptr->sdkPlayer->resetRequestErrors();
}

qint32 OrvDraloSdkPlayer::getTOS() const
{
    return d_ptr->sdkPlayer->getTOS();
}

quint64 OrvDraloSdkPlayer::syncLoss() const
{
    return DraloSdk::Player::instance()->syncLoss();
}

quint64 OrvDraloSdkPlayer::syncError() const
{
    return DraloSdk::Player::instance()->syncError();
}

quint64 OrvDraloSdkPlayer::pidError() const
{
    return DraloSdk::Player::instance()->pidError();
}

quint64 OrvDraloSdkPlayer::pmtError() const
{
    return DraloSdk::Player::instance()->pmtError();
}

quint64 OrvDraloSdkPlayer::patError() const
{
    return DraloSdk::Player::instance()->patError();
}

quint64 OrvDraloSdkPlayer::clockContinuity() const
{
    return DraloSdk::Player::instance()->clockContinuity();
}

quint64 OrvDraloSdkPlayer::continuityCount() const
{
    return DraloSdk::Player::instance()->continuityCount();
}

QDateTime OrvDraloSdkPlayer::newMediaRequestTimestamp() const
{
    return DraloSdk::Player::instance()->newMediaRequestTimestamp();
}

QDateTime OrvDraloSdkPlayer::newMediaReceiveTimestamp() const
{
    return DraloSdk::Player::instance()->newMediaReceiveTimestamp();
}

QDateTime OrvDraloSdkPlayer::newMediaDecodeDelayTimestamp() const
{
    return DraloSdk::Player::instance()->newMediaDecodeDelayTimestamp();
}

QDateTime OrvDraloSdkPlayer::newMediaDisplayTimestamp() const
{
    return DraloSdk::Player::instance()->newMediaDisplayTimestamp();
}

QString OrvDraloSdkPlayer::streamContainer() const
{
    return d_ptr->sdkPlayer->streamContainer(DraloSdk::Player::PlayerType_Main);
}

QStringList OrvDraloSdkPlayer::supportedMimeTypes() const
{
    return DraloSdk::SysInfo::supportedMimeTypes();
}

bool OrvDraloSdkPlayer::isMimeTypeSupported(const QString &mimeType) const
{
    return DraloSdk::SysInfo::isMimeTypeSupported(mimeType);
}

bool OrvDraloSdkPlayer::codecSupported(const QString &codec) const
{
    return d_ptr->sdkPlayer->codecSupported(codec);
}

QList<OrvPlayer::StreamSource> OrvDraloSdkPlayer::supportedStreamSources() const
{
    if (OrvStb::instance() && OrvStb::instance()->boardType() == 14)
        return {StreamSource_Multicast, StreamSource_Rtsp};
    // Source 6 has no name among the player's sources; the device offers it.
    return {StreamSource_Multicast, StreamSource_Rtsp, StreamSource(6), StreamSource_Http, StreamSource_File, StreamSource_Dvb};
}

bool OrvDraloSdkPlayer::limitAdaptiveStreamingBitrates(int minBps, int maxBps)
{
    return d_ptr->sdkPlayer->limitAdaptiveStreamingBitrates(minBps, maxBps);
}

void OrvDraloSdkPlayer::flushStatistics()
{
    DraloSdk::Player::instance()->pushStatistics();
}

void OrvDraloSdkPlayer::setSan(const QString &san)
{
    d_ptr->sdkPlayer->setSan(san);
}

bool OrvDraloSdkPlayer::setUrlCreatorDelegate(OrvUrlCreator *creator)
{
    // The new adapter registers itself before the old one goes, so the SDK
    // is never left without one or with a deleted one.
    std::unique_ptr<OrvDraloSdkUrlCreator> replacement(new OrvDraloSdkUrlCreator(creator));
    d_ptr->urlCreator.swap(replacement);
    return true;
}
