#ifndef ORVMPEGAUDIOTOTSTRANSCODEDEVICE_H
#define ORVMPEGAUDIOTOTSTRANSCODEDEVICE_H

#include "player/orvtranscodedevice.h"

#include <memory>

class OrvMpegAudioToTsTranscodeDevicePrivate;

// Turns an elementary audio stream into a transport stream of one program:
// each frame becomes one PES with a PTS, cut into TS packets. PAT and PMT go
// before the first frame and again after each second of audio. Nothing is
// decoded; the codec subclass finds and measures frames.
//
// Garbage and bad headers are skipped byte by byte until a header parses.
// When the source ends, frames and packets already buffered are still
// delivered; atEnd() holds only when nothing is pending. A source read
// error ends the stream: bytes already copied in that call are returned and
// the next call answers -1.
class ORVFRAMEWORK_EXPORT OrvMpegAudioToTsTranscodeDevice : public OrvTranscodeDevice
{
    Q_OBJECT
public:
    OrvMpegAudioToTsTranscodeDevice(int pid, int streamType, unsigned int frameBufferSize, QIODevice *source,
                                    QObject *parent = nullptr);
    ~OrvMpegAudioToTsTranscodeDevice() override;

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    void close() override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

    // Of the last parsed header, header included.
    virtual unsigned codecFrameSize() const = 0;
    virtual unsigned codecFrameSignatureSize() const = 0;
    virtual const char *findFrame(const char *data, unsigned int size) = 0;
    // 0 when the signature does not start a header.
    virtual unsigned codecFrameHeaderSize(const char *data, unsigned int size) = 0;
    // The frame size, 0 for a bad header.
    virtual unsigned parseCodecFrameHeader(const char *data, unsigned int size) = 0;
    virtual double codecFrameDurationInNano() const = 0;
    virtual const char *codecName() const = 0;

private:
    friend class OrvMpegAudioToTsTranscodeDevicePrivate;
    std::unique_ptr<OrvMpegAudioToTsTranscodeDevicePrivate> d;
};

#endif // ORVMPEGAUDIOTOTSTRANSCODEDEVICE_H
