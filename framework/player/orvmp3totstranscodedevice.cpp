#include "player/orvmp3totstranscodedevice.h"

#include "player/mp3codec.h"

namespace {

inline const uint8_t *mp3Bytes(const char *data)
{
    return reinterpret_cast<const uint8_t *>(data);
}

} // namespace

OrvMp3ToTsTranscodeDevice::OrvMp3ToTsTranscodeDevice(QIODevice *source, QObject *parent)
    : OrvMpegAudioToTsTranscodeDevice(0x1100, 4, 8068, source, parent)
    , m_codec(std::make_unique<MP3Codec>())
{
    setObjectName(name() + QStringLiteral(" -> mp3 -> ts"));
}

OrvMp3ToTsTranscodeDevice::~OrvMp3ToTsTranscodeDevice() = default;

unsigned OrvMp3ToTsTranscodeDevice::codecFrameSize() const
{
    return unsigned(m_codec->frame_size);
}

unsigned OrvMp3ToTsTranscodeDevice::codecFrameSignatureSize() const
{
    return 4;
}

const char *OrvMp3ToTsTranscodeDevice::findFrame(const char *data, unsigned int size)
{
    return reinterpret_cast<const char *>(MP3Codec::mp3FindFrame(mp3Bytes(data), mp3Bytes(data) + size));
}

unsigned OrvMp3ToTsTranscodeDevice::codecFrameHeaderSize(const char *, unsigned int)
{
    return 4;
}

unsigned OrvMp3ToTsTranscodeDevice::parseCodecFrameHeader(const char *data, unsigned int size)
{
    return unsigned(m_codec->mp3DecodeFrame(mp3Bytes(data), mp3Bytes(data) + size));
}

double OrvMp3ToTsTranscodeDevice::codecFrameDurationInNano() const
{
    return m_codec->getFrameDurationNano();
}

const char *OrvMp3ToTsTranscodeDevice::codecName() const
{
    return "mp3";
}

#include "moc_orvmp3totstranscodedevice.cpp"
