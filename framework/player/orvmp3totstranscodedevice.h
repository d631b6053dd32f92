#ifndef ORVMP3TOTSTRANSCODEDEVICE_H
#define ORVMP3TOTSTRANSCODEDEVICE_H

#include "player/orvmpegaudiototstranscodedevice.h"

#include <memory>

class MP3Codec;

// Turns an MPEG audio elementary stream (layers I to III) into a transport stream: program 1, audio and PCR on PID
// 0x1100.
class ORVFRAMEWORK_EXPORT OrvMp3ToTsTranscodeDevice : public OrvMpegAudioToTsTranscodeDevice
{
    Q_OBJECT
public:
    explicit OrvMp3ToTsTranscodeDevice(QIODevice *source, QObject *parent = nullptr);
    ~OrvMp3ToTsTranscodeDevice() override;

protected:
    unsigned codecFrameSize() const override;
    unsigned codecFrameSignatureSize() const override;
    const char *findFrame(const char *data, unsigned int size) override;
    unsigned codecFrameHeaderSize(const char *data, unsigned int size) override;
    unsigned parseCodecFrameHeader(const char *data, unsigned int size) override;
    double codecFrameDurationInNano() const override;
    const char *codecName() const override;

private:
    std::unique_ptr<MP3Codec> m_codec;
};

#endif // ORVMP3TOTSTRANSCODEDEVICE_H
