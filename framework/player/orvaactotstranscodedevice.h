#ifndef ORVAACTOTSTRANSCODEDEVICE_H
#define ORVAACTOTSTRANSCODEDEVICE_H

#include "player/orvmpegaudiototstranscodedevice.h"

#include <memory>

class AACCodec;

// Turns AAC in ADTS framing into a transport stream: program 1, audio and PCR on PID
// 0x1100.
class ORVFRAMEWORK_EXPORT OrvAacToTsTranscodeDevice : public OrvMpegAudioToTsTranscodeDevice
{
    Q_OBJECT
public:
    explicit OrvAacToTsTranscodeDevice(QIODevice *source, QObject *parent = nullptr);
    ~OrvAacToTsTranscodeDevice() override;

protected:
    unsigned codecFrameSize() const override;
    unsigned codecFrameSignatureSize() const override;
    const char *findFrame(const char *data, unsigned int size) override;
    unsigned codecFrameHeaderSize(const char *data, unsigned int size) override;
    unsigned parseCodecFrameHeader(const char *data, unsigned int size) override;
    double codecFrameDurationInNano() const override;
    const char *codecName() const override;

private:
    std::unique_ptr<AACCodec> m_codec;
};

#endif // ORVAACTOTSTRANSCODEDEVICE_H
