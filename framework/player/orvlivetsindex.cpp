#include "player/orvlivetsindex.h"

#include "core/orvlogmessage.h"
#include "player/tspacket.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <cstring>
#include <vector>

namespace {

const qint64 BlockSize = 131072;
const qint64 PcrWrap = qint64(1) << 33;
const qint64 HalfSecond = 45000;
const int MaxPasses = 30;

} // namespace

class OrvLiveTSIndexPrivate
{
public:
    qint64 scan(OrvLiveTSIndex::ScanMethod method);
    // The last PCR of the next length bytes (at most one block).
    qint64 lastPcr(qint64 length);
    qint64 unwrapped(qint64 pcr) const { return pcr < startPcr ? pcr + PcrWrap : pcr; }

    QMap<qint64, qint64> index; // PCR -> byte offset
    QFile file;
    int packetSize = TSPacket::Size;
    int prefixSize = 0;
    std::vector<uint8_t> buffer;
    qint64 startPcr = -1;
    qint64 endPcr = -1;
    qint64 patOffset = -1;
};

qint64 OrvLiveTSIndexPrivate::scan(OrvLiveTSIndex::ScanMethod method)
{
    patOffset = -1;
    qint64 pending = -1;
    qint64 walked = 0; // offset of buffer[0] from where the scan started
    int carry = 0;
    bool firstBlock = true;
    uint8_t *buf = buffer.data();
    for (;;) {
        const qint64 got = file.read(reinterpret_cast<char *>(buf) + carry, BlockSize);
        if (got <= 0)
            return -1;
        const int available = carry + int(got);
        int offset = 0;
        for (; offset + packetSize <= available; offset += packetSize) {
            const TSPacket packet(buf + offset + prefixSize);
            if (!packet.hasSync())
                continue;
            if (packet.pid() == TSPacket::PatPid) {
                if (patOffset < 0)
                    patOffset = walked + offset;
                if (pending >= 0)
                    return pending;
            }
            if (packet.hasPCR()) {
                const qint64 pcr = packet.adaptiveField().getPCR33();
                if (patOffset >= 0 || (method == OrvLiveTSIndex::ScanMethod_FirstPcr && firstBlock))
                    return pcr;
                pending = pcr;
            }
        }
        carry = available - offset;
        if (carry > 0)
            std::memmove(buf, buf + offset, size_t(carry));
        walked += offset;
        firstBlock = false;
    }
}

qint64 OrvLiveTSIndexPrivate::lastPcr(qint64 length)
{
    uint8_t *buf = buffer.data();
    const qint64 got = file.read(reinterpret_cast<char *>(buf), length);
    qint64 last = -1;
    for (qint64 offset = 0; offset + packetSize <= got; offset += packetSize) {
        const TSPacket packet(buf + offset + prefixSize);
        if (packet.hasSync() && packet.hasPCR())
            last = packet.adaptiveField().getPCR33();
    }
    return last;
}

OrvLiveTSIndex::OrvLiveTSIndex(const QString &fileName) : d(new OrvLiveTSIndexPrivate)
{
    if (fileName.endsWith(QLatin1String(".m2ts"))) {
        d->packetSize = 192;
        d->prefixSize = 4;
    }
    d->buffer.resize(size_t(d->packetSize + BlockSize));
    d->file.setFileName(fileName);
    if (d->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        d->startPcr = scanForPCR(ScanMethod_FirstPcr);

        // The end PCR is the last one of the last window that holds one,
        // which the index maps to the end of the file. Windows step back
        // from the end and each scan stays inside its own, so a file
        // without PCR costs one read of it.
        const qint64 window = BlockSize - BlockSize % d->packetSize;
        const qint64 fileSize = d->file.size();
        const qint64 wholePackets = fileSize - fileSize % d->packetSize;
        qint64 position = qMax<qint64>(0, wholePackets - window);
        while (d->endPcr < 0 && d->file.seek(position)) {
            d->endPcr = d->lastPcr(qMin(window, wholePackets - position));
            if (position == 0)
                break;
            position = qMax<qint64>(0, position - window);
        }
        if (d->startPcr >= 0 && d->endPcr >= 0) {
            d->endPcr = d->unwrapped(d->endPcr);
            d->index.insert(d->startPcr, 0);
            d->index.insert(d->endPcr, fileSize);
        }
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "OrvLiveTSIndex::OrvLiveTSIndex(const QString&)"
                                                       << "cannot open" << fileName;
    }
    if (d->startPcr < 0)
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Can't determine start PCR for media file " << fileName;
    if (d->endPcr < 0)
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Can't determine end PCR for media file " << fileName;
}

OrvLiveTSIndex::~OrvLiveTSIndex() = default;

float OrvLiveTSIndex::getDuration() const
{
    if (d->startPcr < 0 || d->endPcr < 0)
        return 0;
    return float(double(d->endPcr - d->startPcr) / 90000.0);
}

qint64 OrvLiveTSIndex::getByteOffset(float seconds)
{
    if (d->startPcr < 0 || d->endPcr < 0)
        return 0;
    const qint64 target = qint64(double(seconds) * 90000.0 + double(d->startPcr));
    if (target <= d->startPcr || target > d->endPcr)
        return 0;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const auto hi = d->index.lowerBound(target);
        if (hi == d->index.end() || hi == d->index.begin())
            return 0;
        const auto lo = std::prev(hi);
        if (qAbs(hi.key() - target) <= HalfSecond)
            return hi.value();
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << "hi.key=" << double(hi.key() - d->startPcr) / 90000.0 << "hi.value=" << hi.value()
            << "low.key=" << double(lo.key() - d->startPcr) / 90000.0 << "low.value=" << lo.value();
        const double share = double(target - lo.key()) / double(hi.key() - lo.key());
        qint64 estimate = lo.value() + qint64(double(hi.value() - lo.value()) * share);
        estimate -= estimate % d->packetSize;
        if (!d->file.seek(estimate))
            return 0;
        const qint64 pcr = scanForPCR(ScanMethod_Seek);
        // Without a new point every further pass would repeat this one.
        if (pcr < 0)
            return 0;
        const qint64 key = d->unwrapped(pcr);
        const qint64 offset = estimate + d->patOffset;
        const auto known = d->index.constFind(key);
        if (known != d->index.constEnd() && known.value() == offset)
            return 0;
        d->index.insert(key, offset);
    }
    return 0;
}

qint64 OrvLiveTSIndex::scanForPCR(ScanMethod method)
{
    return d->scan(method);
}

qint64 OrvLiveTSIndex::startPCR() const
{
    return d->startPcr;
}

qint64 OrvLiveTSIndex::endPCR() const
{
    return d->endPcr;
}

int OrvLiveTSIndex::packetSize() const
{
    return d->packetSize;
}

qint64 OrvLiveTSIndex::patOffset() const
{
    return d->patOffset;
}
