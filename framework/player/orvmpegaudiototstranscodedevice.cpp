#include "player/orvmpegaudiototstranscodedevice.h"

#include "core/orvlogmessage.h"
#include "player/pespacket.h"
#include "player/tsencoder.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

enum State {
    LookingForFrame = 0,
    ReadingHeader = 1,
    WritingPesHeader = 2,
    CopyingFrame = 3,
    SendingPackets = 4
};

const double NanosPerTick = 1e9 / 90000.0;
const double TablesInterval = 90000.0; // one second of audio
const int PesHeaderSize = PESPacket::HeaderSizeWithPts;
const uint8_t AudioStreamId = 0xC0;

} // namespace

class OrvMpegAudioToTsTranscodeDevicePrivate
{
public:
    OrvMpegAudioToTsTranscodeDevicePrivate(OrvMpegAudioToTsTranscodeDevice *owner, unsigned size)
        : q(owner)
        , frameBuffer(size)
        , frameBufferSize(size)
        , pesBuffer(size + PESPacket::HeaderSizeWithPtsDts)
    { }

    unsigned needed() const
    {
        switch (state) {
        case LookingForFrame: return q->codecFrameSignatureSize();
        case ReadingHeader: return headerSize;
        case WritingPesHeader:
        case CopyingFrame: return frameLeft;
        default: return 0;
        }
    }
    const char *unconsumed() const { return reinterpret_cast<const char *>(frameBuffer.data()) + offset; }
    void drop(unsigned count)
    {
        offset += count;
        used -= count;
        if (used == 0)
            offset = 0;
    }
    bool hasPendingOutput() const;
    // -1 on a read error, else the bytes read.
    qint64 fill(unsigned need);
    void writePesHeader();
    void wrapFrame();

    OrvMpegAudioToTsTranscodeDevice *q;
    TSEncoder encoder;
    qint64 delivered = 0;
    std::vector<uint8_t> frameBuffer;
    unsigned frameBufferSize;
    unsigned offset = 0;
    unsigned used = 0;
    unsigned frameLeft = 0;
    unsigned headerSize = 0;
    int state = LookingForFrame;
    std::vector<uint8_t> pesBuffer;
    unsigned pesWriteOffset = 0;
    double currentPts = 0;
    bool encoderFinished = true;
    uint8_t tsPacket[TSEncoder::PacketSize] = {};
    unsigned tsLeft = 0;
    bool insertTables = true;
    double lastPmtPts = 0;
    bool pendingError = false;
};

bool OrvMpegAudioToTsTranscodeDevicePrivate::hasPendingOutput() const
{
    if (state == SendingPackets)
        return tsLeft > 0 || !encoderFinished;
    return used >= needed();
}

qint64 OrvMpegAudioToTsTranscodeDevicePrivate::fill(unsigned need)
{
    QIODevice *source = q->source();
    if (!source)
        return -1;
    if (offset + need > frameBufferSize) {
        std::memmove(frameBuffer.data(), frameBuffer.data() + offset, used);
        offset = 0;
    }
    const qint64 space = qint64(frameBufferSize) - offset - used;
    if (space <= 0)
        return 0;
    const qint64 count = source->read(reinterpret_cast<char *>(frameBuffer.data()) + offset + used, space);
    if (count < 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "OrvMpegAudioToTsTranscodeDevice::readData" << q->name() << "failed to read data from underlying device"
            << "isOpen" << source->isOpen() << "isReadable" << source->isReadable() << "atEnd" << source->atEnd() << "pos"
            << source->pos() << "size" << source->size();
        return -1;
    }
    used += unsigned(count);
    return count;
}

void OrvMpegAudioToTsTranscodeDevicePrivate::writePesHeader()
{
    currentPts += q->codecFrameDurationInNano() / NanosPerTick;
    if ((currentPts - lastPmtPts) / TablesInterval > 1.0) {
        insertTables = true;
        lastPmtPts = currentPts;
    }
    PESPacket *pes = reinterpret_cast<PESPacket *>(pesBuffer.data());
    // The guard keeps whole tick counts (1920.0 held as 1919.99...) whole.
    pes->serialize(AudioStreamId, int64_t(currentPts + 1e-6));
    pes->flags |= 0x04; // data_alignment_indicator
    pes->setPacketLength(uint16_t(frameLeft + 8));
    pesWriteOffset = PesHeaderSize;
}

void OrvMpegAudioToTsTranscodeDevicePrivate::wrapFrame()
{
    std::memcpy(pesBuffer.data() + pesWriteOffset, unconsumed(), frameLeft);
    pesWriteOffset += frameLeft;
    drop(frameLeft);
    frameLeft = 0;
    encoder.setBuffer(pesBuffer.data(), pesWriteOffset, TSEncoder::Audio, nullptr, insertTables, true);
    encoderFinished = false;
    insertTables = false;
}

OrvMpegAudioToTsTranscodeDevice::OrvMpegAudioToTsTranscodeDevice(int pid, int streamType, unsigned int frameBufferSize,
                                                                 QIODevice *source, QObject *parent)
    : OrvTranscodeDevice(source, parent)
    , d(std::make_unique<OrvMpegAudioToTsTranscodeDevicePrivate>(this, frameBufferSize))
{
    d->encoder.setAudioPid(uint16_t(pid), uint16_t(streamType));
    d->encoder.setPCRPid(uint16_t(pid));
    d->encoder.setProgramNumber(1);
}

OrvMpegAudioToTsTranscodeDevice::~OrvMpegAudioToTsTranscodeDevice() = default;

bool OrvMpegAudioToTsTranscodeDevice::isSequential() const
{
    return true;
}

bool OrvMpegAudioToTsTranscodeDevice::open(OpenMode mode)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common)
        << "OrvMpegAudioToTsTranscodeDevice::open" << __LINE__ << name() << codecName() << "m_frameBufOffset" << d->offset
        << "m_frameBufUsed" << d->used << "m_headerSize" << d->headerSize << "m_state" << d->state << "m_pesBufWriteOffset"
        << d->pesWriteOffset << "m_currentPts" << d->currentPts << "m_intermediateTsBufUsed" << d->tsLeft << "m_lastPmtPts"
        << d->lastPmtPts;
    if (!openSource(mode))
        return false;
    d->state = LookingForFrame;
    d->offset = d->used = 0;
    d->frameLeft = 0;
    d->pesWriteOffset = 0;
    d->currentPts = 0;
    d->encoder.resetPCR();
    d->encoderFinished = true;
    d->insertTables = true;
    d->tsLeft = 0;
    d->lastPmtPts = 0;
    d->pendingError = false;
    return QIODevice::open(mode);
}

void OrvMpegAudioToTsTranscodeDevice::close()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "OrvMpegAudioToTsTranscodeDevice::close" << __LINE__ << name();
    if (source())
        source()->close();
    QIODevice::close();
}

bool OrvMpegAudioToTsTranscodeDevice::atEnd() const
{
    const bool sourceAtEnd = !source() || !source()->isOpen() || source()->atEnd();
    return sourceAtEnd && !d->hasPendingOutput() && QIODevice::bytesAvailable() == 0;
}

qint64 OrvMpegAudioToTsTranscodeDevice::bytesAvailable() const
{
    return d->tsLeft + QIODevice::bytesAvailable();
}

qint64 OrvMpegAudioToTsTranscodeDevice::writeData(const char *, qint64)
{
    return -1;
}

qint64 OrvMpegAudioToTsTranscodeDevice::readData(char *data, qint64 maxSize)
{
    if (d->pendingError) {
        d->pendingError = false;
        return -1;
    }
    qint64 done = 0;
    while (done < maxSize) {
        if (d->state == SendingPackets) {
            if (d->tsLeft > 0) {
                const unsigned count = unsigned(std::min<qint64>(d->tsLeft, maxSize - done));
                std::memcpy(data + done, d->tsPacket + TSEncoder::PacketSize - d->tsLeft, count);
                d->tsLeft -= count;
                done += count;
            } else if (!d->encoderFinished) {
                if (d->encoder.encode(d->tsPacket))
                    d->tsLeft = TSEncoder::PacketSize;
                else
                    d->encoderFinished = true;
            } else {
                d->state = LookingForFrame;
            }
            continue;
        }

        const unsigned need = d->needed();
        if (d->used < need) {
            if (d->fill(need) < 0) {
                if (done > 0) {
                    d->pendingError = true;
                    break;
                }
                return -1;
            }
            if (d->used < need)
                break;
        }

        switch (d->state) {
        case LookingForFrame: {
            const unsigned signature = codecFrameSignatureSize();
            const char *found = findFrame(d->unconsumed(), d->used);
            if (!found) {
                const unsigned skip = d->used - (signature - 1);
                OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "OrvMpegAudioToTsTranscodeDevice::readData" << __LINE__
                                                               << name() << "bytes to skip" << QString::number(skip, 16);
                d->drop(skip);
                break;
            }
            d->drop(unsigned(found - d->unconsumed()));
            d->headerSize = d->used >= signature ? codecFrameHeaderSize(d->unconsumed(), d->used) : 0;
            if (d->headerSize == 0)
                d->drop(1);
            else
                d->state = ReadingHeader;
            break;
        }
        case ReadingHeader: {
            const unsigned frameSize = parseCodecFrameHeader(d->unconsumed(), d->headerSize);
            if (frameSize < d->headerSize || frameSize > d->frameBufferSize) {
                // Not a frame after all: look for the next signature one byte on.
                d->drop(1);
                d->state = LookingForFrame;
            } else {
                d->frameLeft = frameSize;
                d->state = WritingPesHeader;
            }
            break;
        }
        case WritingPesHeader:
            d->writePesHeader();
            d->state = CopyingFrame;
            break;
        case CopyingFrame:
            d->wrapFrame();
            d->state = SendingPackets;
            break;
        default: break;
        }
    }
    d->delivered += done;
    return done;
}

#include "moc_orvmpegaudiototstranscodedevice.cpp"
