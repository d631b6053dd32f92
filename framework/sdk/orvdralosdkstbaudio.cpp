// Audio downmix and transcoding, codecs and stereo output.

#include "sdk/orvdralosdkstb.h"
#include "sdk/orvdralosdkstb_p.h"

#include "core/orvregistry.h"
#include "player/orvplayer.h"

#include <dralosdk/outputs.h>
#include <dralosdk/player.h>
#include <dralosdk/sysinfo.h>

#include <QtCore/QDebug>

const OrvDraloSdkDownmixedCodec g_downmixedCodecs[] = {
    {0x1004, OrvStb::DolbyDigital},
    {0x1005, OrvStb::DolbyDigitalPlus},
    {0x1006, OrvStb::DTS},
    {0, 0},
};

const OrvDraloSdkCodecType g_dralosdkCodecTypeMap[] = {
    {0x1000, 0x1000}, {0x1001, 0x1001}, {0x1002, 0x1002}, {0x1003, 0x1003}, {0x1004, 0x1004}, {0x1005, 0x1005}, {0x1006, 0x1006},
    {0x1007, 0x1007}, {0x1008, 0x1008}, {0x1009, 0x1009}, {0x100A, 0x100A}, {0x100B, 0x100B}, {0x100C, 0x100C}, {0x100D, 0x100D},
    {0x100E, 0x100E}, {0x100F, 0x100F}, {0x1010, 0x1010}, {0x3000, 0x3000}, {0x3001, 0x3001}, {0x3002, 0x3006}, {0x3003, 0x3002},
    {0x3004, 0x3003}, {0x3005, 0x3004}, {0x3006, 0x3005}, {0x2005, 0x2005}, {0x2007, 0x2007}, {0x2003, 0x2003}, {0x2006, 0x2006},
    {0x2000, 0x2000}, {0x2001, 0x2001}, {0x2002, 0x2002}, {0x2004, 0x2004}, {0x2008, 0x2008}, {0x2009, 0x2009}, {0x200A, 0x200A},
    {0x200B, 0x200B}, {0x4000, 0x4000}, {0, 0},
};

const char ORV_AUDIO_TRANSCODE_DDP_TO_DD[] = "stb.audio.transcode_ddp_to_dd";
const char ORV_AUDIO_TRANSCODE_DDP_TO_DD_ALWAYS[] = "always";
const char ORV_AUDIO_TRANSCODE_DDP_TO_DD_AUTO[] = "auto";

namespace {

int trackCodec(int sdkCodec)
{
    for (const OrvDraloSdkCodecType *row = g_dralosdkCodecTypeMap; row->sdkCodec; ++row) {
        if (row->sdkCodec == sdkCodec)
            return row->codec;
    }
    return 0;
}

bool isDownmixable(OrvStb::AudioCodec codec)
{
    for (const OrvDraloSdkDownmixedCodec *row = g_downmixedCodecs; row->sdkCodec; ++row) {
        if (row->codec == int(codec))
            return true;
    }
    return false;
}

void savePersistent(const QString &key, const QString &value)
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(key, value, OrvRegistry::Persistent);
}

} // namespace

QList<OrvStb::StereoMode> OrvDraloSdkStb::supportedStereoModes() const
{
    const int bits = DraloSdk::Outputs::instance()->supportedStereoModes();
    QList<StereoMode> modes;
    for (StereoMode mode : {Stereo2D, StereoSideBySide, StereoTopBottom, StereoFramePacking, StereoSideBySideFull}) {
        if (bits & int(mode))
            modes.append(mode);
    }
    if (modes.isEmpty())
        modes.append(Stereo2D);
    return modes;
}

void OrvDraloSdkStb::setStereoMode(StereoMode mode)
{
    int streamMode = 64;
    int sdkMode = 1;
    if (mode == StereoSideBySide) {
        streamMode = 8;
        sdkMode = 4;
    } else if (mode == StereoTopBottom) {
        streamMode = 16;
        sdkMode = 4;
    }
    if (OrvPlayer *player = OrvPlayer::player())
        player->setStreamStereoMode(OrvPlayer::StreamStereoMode(streamMode), OrvPlayer::StreamStereoFrameOrder(0));
    DraloSdk::Outputs::instance()->setStereoMode(sdkMode);
}

OrvStb::StereoMode OrvDraloSdkStb::stereoMode() const
{
    return StereoMode(DraloSdk::Outputs::instance()->stereoMode());
}

void OrvDraloSdkStb::setStereoDepth(int depth, bool save)
{
    DraloSdk::Outputs::instance()->setStereoDepth(depth, save);
}

int OrvDraloSdkStb::stereoDepth(bool *ok) const
{
    return DraloSdk::Outputs::instance()->stereoDepth(ok);
}

QSet<OrvStb::AudioCodec> OrvDraloSdkStb::audioCodecsSupportingDownmix() const
{
    const QSet<int> streams = DraloSdk::Player::instance()->supportedAudioStreams();
    QSet<AudioCodec> codecs;
    for (const OrvDraloSdkDownmixedCodec *row = g_downmixedCodecs; row->sdkCodec; ++row) {
        if (streams.contains(row->sdkCodec))
            codecs.insert(AudioCodec(row->codec));
    }
    return codecs;
}

OrvStb::AudioDownmix OrvDraloSdkStb::isAudioCodecDownmixed(AudioCodec codec) const
{
    return isDownmixable(codec) ? audioDownmix() : DownmixUnsupported;
}

OrvStb::Error OrvDraloSdkStb::setAudioCodecDownmix(AudioCodec codec, AudioDownmix downmix)
{
    if (downmix == DownmixUnsupported) {
        qWarning() << "virtual OrvStb::Error OrvDraloSdkStb::setAudioCodecDownmix(OrvStb::AudioCodec, OrvStb::AudioDownmix)"
                   << "invalid argument";
        return UnsupportedValue;
    }
    if (!isDownmixable(codec))
        return NotSupported;
    return setAudioDownmix(downmix);
}

OrvStb::AudioDownmix OrvDraloSdkStb::audioDownmix() const
{
    return DraloSdk::Player::instance()->isAudioDownmixed() ? Downmixed : NotDownmixed;
}

OrvStb::Error OrvDraloSdkStb::setAudioDownmix(AudioDownmix downmix)
{
    if (downmix == DownmixUnsupported) {
        qWarning() << "virtual OrvStb::Error OrvDraloSdkStb::setAudioDownmix(OrvStb::AudioDownmix)"
                   << "invalid argument";
        return UnsupportedValue;
    }
    const bool on = downmix == Downmixed;
    DraloSdk::Player::instance()->downmixAudio(on);
    savePersistent(QStringLiteral("stb.audio.downmix"), on ? QStringLiteral("1") : QStringLiteral("0"));
    return NoError;
}

OrvStb::CodecSet OrvDraloSdkStb::supportedAudioCodecs() const
{
    CodecSet codecs;
    for (int sdkCodec : DraloSdk::SysInfo::supportedAudioCodecs())
        codecs.insert(trackCodec(sdkCodec));
    return codecs;
}

OrvStb::CodecSet OrvDraloSdkStb::supportedVideoCodecs() const
{
    CodecSet codecs;
    for (int sdkCodec : DraloSdk::SysInfo::supportedVideoCodecs())
        codecs.insert(trackCodec(sdkCodec));
    return codecs;
}

OrvStb::Error OrvDraloSdkStb::setTranscodeDDPtoDDMode(TranscodeDDPtoDDMode mode)
{
    const bool always = mode == TranscodeAlways;
    DraloSdk::Player::instance()->setTranscodeDDPtoDDMode(always ? 2 : 1);
    d->transcodeDdpToDdMode = int(mode);
    savePersistent(QString::fromLatin1(ORV_AUDIO_TRANSCODE_DDP_TO_DD),
                   QString::fromLatin1(always ? ORV_AUDIO_TRANSCODE_DDP_TO_DD_ALWAYS : ORV_AUDIO_TRANSCODE_DDP_TO_DD_AUTO));
    return NoError;
}

OrvStb::TranscodeDDPtoDDMode OrvDraloSdkStb::transcodeDDPtoDDMode() const
{
    return TranscodeDDPtoDDMode(d->transcodeDdpToDdMode);
}
