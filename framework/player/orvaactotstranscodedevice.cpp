#include "player/orvaactotstranscodedevice.h"

#include "player/aaccodec.h"

namespace {

inline const uint8_t *aacBytes(const char *data)
{
    return reinterpret_cast<const uint8_t *>(data);
}

} // namespace

OrvAacToTsTranscodeDevice::OrvAacToTsTranscodeDevice(QIODevice *source, QObject *parent)
    : OrvMpegAudioToTsTranscodeDevice(0x1100, 0x0F, 8192, source, parent)
    , m_codec(std::make_unique<AACCodec>())
{
    setObjectName(name() + QStringLiteral(" -> mp3 -> ts"));
}

OrvAacToTsTranscodeDevice::~OrvAacToTsTranscodeDevice() = default;

unsigned OrvAacToTsTranscodeDevice::codecFrameSize() const
{
    return unsigned(m_codec->frame_length);
}

unsigned OrvAacToTsTranscodeDevice::codecFrameSignatureSize() const
{
    return 2;
}

const char *OrvAacToTsTranscodeDevice::findFrame(const char *data, unsigned int size)
{
    return reinterpret_cast<const char *>(AACCodec::findAacFrame(aacBytes(data), aacBytes(data) + size));
}

unsigned OrvAacToTsTranscodeDevice::codecFrameHeaderSize(const char *data, unsigned int size)
{
    return unsigned(AACCodec::getAdtsHeaderSize(aacBytes(data), aacBytes(data) + size));
}

unsigned OrvAacToTsTranscodeDevice::parseCodecFrameHeader(const char *data, unsigned int size)
{
    return unsigned(m_codec->decodeFrame(aacBytes(data), aacBytes(data) + size));
}

double OrvAacToTsTranscodeDevice::codecFrameDurationInNano() const
{
    return m_codec->getFrameDurationNano();
}

const char *OrvAacToTsTranscodeDevice::codecName() const
{
    return "aac";
}

#include "moc_orvaactotstranscodedevice.cpp"
