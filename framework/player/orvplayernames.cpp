// Names of the player's enumerations and the value types' small operations.
#include "player/orvplayer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

QString OrvPlayer::videoEventToString(VideoEvent event)
{
    switch (event) {
    case VideoError: return QStringLiteral("VideoError");
    case VideoPlaying: return QStringLiteral("VideoPlaying");
    case VideoEndOfStream: return QStringLiteral("VideoEndOfStream");
    case VideoStateChanged: return QStringLiteral("VideoStateChanged");
    case VideoRewindSpeedChanged: return QStringLiteral("VideoRewindSpeedChanged");
    case VideoPositionChanged: return QStringLiteral("VideoPositionChanged");
    case VideoNotFound: return QStringLiteral("VideoNotFound");
    case VideoCasStreamEncrypted: return QStringLiteral("VideoCasStreamEncrypted");
    case VideoCasHasStreamKeys: return QStringLiteral("VideoCasHasStreamKeys");
    case VideoCasNoStreamKeys: return QStringLiteral("VideoCasNoStreamKeys");
    case VideoOutOfSignalEnter: return QStringLiteral("VideoOutOfSignalEnter");
    case VideoOutOfSignalLeave: return QStringLiteral("VideoOutOfSignalLeave");
    case VideoCodecNotSupported: return QStringLiteral("VideoCodecNotSupported");
    }
    return QStringLiteral("Unknown %1").arg(int(event));
}

QString OrvPlayer::videoStateToString(State state)
{
    return videoStateToString(int(state));
}

QString OrvPlayer::videoStateToString(int state)
{
    switch (state) {
    case State_Stopped: return QStringLiteral("State_Stopped");
    case State_Playing: return QStringLiteral("State_Playing");
    case State_Forward: return QStringLiteral("State_Forward");
    case State_Backward: return QStringLiteral("State_Backward");
    case State_Paused: return QStringLiteral("State_Paused");
    case State_EOF: return QStringLiteral("State_EOF");
    case State_NoData: return QStringLiteral("State_NoData");
    default: break;
    }
    return QStringLiteral("State_Unknown");
}

QString OrvPlayer::errorCodeToString(ErrorCode code)
{
    switch (code) {
    case ErrorCode_None: return QStringLiteral("ErrorCode_None");
    case ErrorCode_NotFound: return QStringLiteral("ErrorCode_NotFound");
    case ErrorCode_TooManyConnects: return QStringLiteral("ErrorCode_TooManyConnects");
    case ErrorCode_InternalServerError: return QStringLiteral("ErrorCode_InternalServerError");
    case ErrorCode_Forbidden: return QStringLiteral("ErrorCode_Forbidden");
    case ErrorCode_FunctionNotSupported: return QStringLiteral("ErrorCode_FunctionNotSupported");
    case ErrorCode_ConnectionTimeout: return QStringLiteral("ErrorCode_ConnectionTimeout");
    case ErrorCode_NoSignal: return QStringLiteral("ErrorCode_NoSignal");
    case ErrorCode_ConnectionTerminated: return QStringLiteral("ErrorCode_ConnectionTerminated");
    case ErrorCode_SeekFailed: return QStringLiteral("ErrorCode_SeekFailed");
    case ErrorCode_FailedToStart: return QStringLiteral("ErrorCode_FailedToStart");
    case ErrorCode_InvalidUrl: return QStringLiteral("ErrorCode_InvalidUrl");
    case ErrorCode_User: return QStringLiteral("ErrorCode_User");
    }
    return QString::number(int(code));
}

QString OrvPlayer::artworkTypeToString(ArtworkType type)
{
    static const char *const names[] = {"ArtworkType_Other",
                                        "ArtworkType_FileIco",
                                        "ArtworkType_OtherFileIco",
                                        "ArtworkType_CoverFront",
                                        "ArtworkType_CoverBack",
                                        "ArtworkType_Leaflet",
                                        "ArtworkType_Media",
                                        "ArtworkType_Lead",
                                        "ArtworkType_Artist",
                                        "ArtworkType_Conductor",
                                        "ArtworkType_Band",
                                        "ArtworkType_Composer",
                                        "ArtworkType_Lyricist",
                                        "ArtworkType_Recording",
                                        "ArtworkType_DuringRecording",
                                        "ArtworkType_DuringPerformance",
                                        "ArtworkType_Video",
                                        "ArtworkType_ColouredFish",
                                        "ArtworkType_Illustration",
                                        "ArtworkType_Logo",
                                        "ArtworkType_Publisher"};
    const int value = type;
    if (value >= 0 && value <= ArtworkType_Publisher)
        return QString::fromLatin1(names[value]);
    return QStringLiteral("ArtworkType_#%1").arg(value);
}

const QList<OrvPlayer::ArtworkType> &OrvPlayer::artworkTypes()
{
    static const QList<ArtworkType> types = [] {
        QList<ArtworkType> list;
        for (int i = ArtworkType_Other; i <= ArtworkType_Publisher; ++i)
            list << ArtworkType(i);
        return list;
    }();
    return types;
}

QString OrvPlayer::aspectRatioToString(AspectRatio ratio)
{
    const int value = ratio;
    if (value >= AspectRatio_Test1 && value <= AspectRatio_Test10)
        return QStringLiteral("Test %1").arg(value - AspectRatio_Test1 + 1);
    switch (value) {
    case AspectRatio_Auto: return QCoreApplication::translate("OrvPlayer", "Auto");
    case AspectRatio_Source: return QCoreApplication::translate("OrvPlayer", "Source");
    case AspectRatio_4x3_Fullscreen: return QCoreApplication::translate("OrvPlayer", "4:3 Fullscreen");
    case AspectRatio_4x3_Letterbox: return QCoreApplication::translate("OrvPlayer", "4:3 Letterbox");
    case AspectRatio_4x3_PanAndScan: return QCoreApplication::translate("OrvPlayer", "4:3 Pan and Scan");
    case AspectRatio_16x9_Pillar: return QCoreApplication::translate("OrvPlayer", "16:9 Pillar");
    case AspectRatio_Letterbox: return QCoreApplication::translate("OrvPlayer", "Letterbox");
    case AspectRatio_16x9_Stretch: return QCoreApplication::translate("OrvPlayer", "16:9 Stretch");
    case AspectRatio_Fullscreen: return QCoreApplication::translate("OrvPlayer", "Fullscreen");
    case AspectRatio_16x9_Zoom: return QCoreApplication::translate("OrvPlayer", "16:9 Zoom");
    case AspectRatio_PanAndScan: return QCoreApplication::translate("OrvPlayer", "Pan and scan");
    case AspectRatio_Combined: return QCoreApplication::translate("OrvPlayer", "Combined");
    case AspectRatio_NonlinearFullscreen: return QCoreApplication::translate("OrvPlayer", "Nonlinear Fullscreen");
    default: break;
    }
    return QCoreApplication::translate("OrvPlayer", "Unknown");
}

QString OrvPlayer::streamStereoModeToString(StreamStereoMode mode)
{
    switch (int(mode)) {
    case StreamStereoMode_Checkerboard: return QCoreApplication::translate("OrvPlayer", "Checkerboard");
    case StreamStereoMode_ColumnInterleaving: return QCoreApplication::translate("OrvPlayer", "ColumnInterleaving");
    case StreamStereoMode_RowInterleaving: return QCoreApplication::translate("OrvPlayer", "RowInterleaving");
    case StreamStereoMode_SideBySide: return QCoreApplication::translate("OrvPlayer", "SideBySide");
    case StreamStereoMode_TopBottom: return QCoreApplication::translate("OrvPlayer", "TopBottom");
    case StreamStereoMode_FullFrame: return QCoreApplication::translate("OrvPlayer", "FullFrame");
    case StreamStereoMode_2D: return QCoreApplication::translate("OrvPlayer", "2D");
    case StreamStereoMode_LeftRightEnhancedResolution:
        return QCoreApplication::translate("OrvPlayer", "LeftRightEnhancedResolution");
    default: break;
    }
    return QCoreApplication::translate("OrvPlayer", "Default");
}

QString OrvPlayer::streamStereoFrameOrderToString(StreamStereoFrameOrder order)
{
    switch (int(order)) {
    case StreamStereoFrameOrder_LeftRight: return QCoreApplication::translate("OrvPlayer", "LeftRight");
    case StreamStereoFrameOrder_RightLeft: return QCoreApplication::translate("OrvPlayer", "RightLeft");
    default: break;
    }
    return QCoreApplication::translate("OrvPlayer", "Unspecified");
}

void OrvPlayer::zeroStreamStatistics(StreamStatistics *s)
{
    if (!s)
        return;
    s->streamType = 0;
    s->hls.playingBitrate = 0;
    s->hls.downloadingBitrate = 0;
    s->hls.bufferDuration = 0;
    s->hls.chunkSpeed = 0;
    s->hls.bitrates.clear();
    s->inputBitrate = 0;
    s->packetsLost = 0;
    s->packetsTooEarly = 0;
    s->packetsTooLate = 0;
    s->video = StreamStatistics::Video();
    s->audio = StreamStatistics::Audio();
    s->subtitles = StreamStatistics::Subtitles();
    s->injector = StreamStatistics::Injector();
}

QVariantMap OrvPlayer::StreamStatistics::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("hls.playingBitrate"), hls.playingBitrate);
    map.insert(QStringLiteral("hls.downloadingBitrate"), hls.downloadingBitrate);
    map.insert(QStringLiteral("hls.bufferDuration"), hls.bufferDuration);
    map.insert(QStringLiteral("inputBitrate"), inputBitrate);
    map.insert(QStringLiteral("packetsLost"), packetsLost);
    map.insert(QStringLiteral("packetsTooEarly"), packetsTooEarly);
    map.insert(QStringLiteral("packetsTooLate"), packetsTooLate);
    map.insert(QStringLiteral("video.frameRate"), video.frameRate);
    map.insert(QStringLiteral("video.streamFrameRate"), video.streamFrameRate);
    map.insert(QStringLiteral("video.bufferUsage"), video.bufferUsage);
    map.insert(QStringLiteral("video.bitrate"), video.bitrate);
    map.insert(QStringLiteral("video.picturesDisplayedCount"), video.picturesDisplayedCount);
    map.insert(QStringLiteral("video.dataErrorCount"), video.dataErrorCount);
    map.insert(QStringLiteral("video.pictureDecodingErrorCount"), video.pictureDecodingErrorCount);
    map.insert(QStringLiteral("video.underflowCount"), video.underflowCount);
    map.insert(QStringLiteral("video.width"), video.width);
    map.insert(QStringLiteral("video.height"), video.height);
    map.insert(QStringLiteral("audio.bufferUsage"), audio.bufferUsage);
    map.insert(QStringLiteral("audio.bitrate"), audio.bitrate);
    map.insert(QStringLiteral("subtitles.bufferUsage"), subtitles.bufferUsage);
    map.insert(QStringLiteral("injector.bufferUsage"), injector.bufferUsage);
    return map;
}

QDebug operator<<(QDebug debug, const OrvVideoInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "video event" << OrvPlayer::videoEventToString(info.videoEvent) << "prev state"
                    << OrvPlayer::videoStateToString(info.prevState) << "state" << OrvPlayer::videoStateToString(info.state);
    if (info.videoEvent == OrvPlayer::VideoError)
        debug << "video error" << OrvPlayer::errorCodeToString(info.errorCode) << ":" << info.errorText;
    return debug;
}
