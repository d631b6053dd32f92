#include "player/orvlivetsindex.h"

#include "core/orvlogmessage.h"
#include "player/tspacket.h"
#include "player/tsprogramassociationsection.h"
#include "player/tsprogrammapsection.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 BlockSize = 131072;
const qint64 PcrWrap = qint64(1) << 33;
const qint64 HalfSecond = 45000;
const int MaxPasses = 30;
// Packets in a row that must start with the sync byte where the packet
// grid is taken up (fewer at the end of the data).
const int SyncRun = 3;
// The PAT and PMT that name the clock are looked for this far.
const qint64 ProgramSearch = 32 * BlockSize;
// Points taken across the file to find where its clock breaks.
const int Samples = 16;
// Below this many bytes a break is looked for packet by packet.
const qint64 SmallRange = 2 * BlockSize;
// The longest time two PCRs can lie apart: the stream carries at least
// 1,000 bytes a second (the PCR packets alone come to more), plus a second.
const qint64 TicksPerByte = 90;
const qint64 Slack = 90000;
// A clock that moves further than this between two points was reset, not
// wrapped: a step back of less than half the clock's range is no wrap.
const qint64 MaxStep = PcrWrap / 2;
// A break is bridged as the time its bytes take at the rate before it, at
// most the longest PCR interval allowed.
const qint64 MaxBridge = 9000;

struct Pcr
{
    qint64 offset = -1; // of the packet that carries it
    qint64 value = -1;  // the 33-bit base
};

// The clock's step from a to b, wrap taken into account; -1 when b does not
// follow a (a reset, or a leap the bytes between cannot carry).
qint64 step(const Pcr &a, const Pcr &b)
{
    const qint64 forward = ((b.value - a.value) % PcrWrap + PcrWrap) % PcrWrap;
    const qint64 reach = std::min(MaxStep, (b.offset - a.offset) * TicksPerByte + Slack);
    return forward <= reach ? forward : -1;
}

} // namespace

class OrvLiveTSIndexPrivate
{
public:
    struct Point
    {
        qint64 pcr;
        qint64 time; // 90 kHz ticks from the first PCR, across wraps and breaks
    };
    // A packet at a file offset; false stops the walk.
    using PacketVisitor = std::function<bool(qint64, const uint8_t *)>;

    // Up to length bytes from the offset into to, the file left positioned
    // after them; the count, 0 at the end. Holes of a sparse file hold no
    // packets: they are filled with zeros, not read.
    qint64 readAt(qint64 offset, uint8_t *to, qint64 length);

    // The first offset at or after from that starts a packet: one on the
    // trusted grid (file offsets that are phase modulo the packet size;
    // phase -1: none) with the sync byte, or one where SyncRun packets in a
    // row (all up to the end when final) start with it. -1 when none lies
    // before available; -2 when more data is needed to tell whether the one
    // at *resume is. base is the file offset of the buffer's start.
    qint64 findSync(qint64 from, qint64 available, bool final, qint64 base, qint64 phase, qint64 *resume) const;
    // Visits the packets from `from` up to `limit` (-1: the end of the
    // file), taking up the packet grid wherever it is lost.
    void walk(qint64 from, qint64 limit, const PacketVisitor &visit);
    bool isClock(const TSPacket &packet) const
    {
        return packet.hasPCR() && (pcrPid < 0 || packet.pid() == pcrPid);
    }
    Pcr firstPcr(qint64 from, qint64 limit);
    Pcr lastPcr(qint64 from, qint64 limit);
    // The scan of scanForPCR(), with where its PCR lies.
    Pcr scan(qint64 from, OrvLiveTSIndex::ScanMethod method);
    void findClockPid();
    qint64 findGrid();
    // Gives b its time after a, finding and bridging the breaks between.
    void place(const Pcr &a, const Pcr &b);
    void bridge(const Pcr &a, const Pcr &b, qint64 rateFrom);
    qint64 timeOf(const Pcr &pcr) const;

    QMap<qint64, qint64> index;  // time -> byte offset of a PAT (0 and the file size at the ends)
    QMap<qint64, Point> points; // byte offset of a PCR -> its clock and time
    QFile file;
    int packetSize = TSPacket::Size;
    int prefixSize = 0;
    std::vector<uint8_t> buffer;
    qint64 grid = 0; // offset of the first packet
    int pcrPid = -1;
    qint64 startPcr = -1;
    qint64 duration = -1;
    qint64 patOffset = -1;
};

qint64 OrvLiveTSIndexPrivate::readAt(qint64 offset, uint8_t *to, qint64 length)
{
    const int fd = file.handle();
    struct stat info;
    if (fd < 0 || length <= 0 || ::fstat(fd, &info) != 0)
        return 0;
    length = std::min(length, qint64(info.st_size) - offset);
    qint64 done = 0;
    while (done < length) {
        const qint64 at = offset + done;
        qint64 data = at;
#ifdef SEEK_DATA
        data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0)
            data = errno == ENXIO ? offset + length : at; // ENXIO: a hole to the end
#endif
        if (data > at) {
            const qint64 zeros = std::min(data - at, length - done);
            std::memset(to + done, 0, size_t(zeros));
            done += zeros;
            continue;
        }
        qint64 end = offset + length;
#ifdef SEEK_HOLE
        const qint64 hole = ::lseek(fd, at, SEEK_HOLE);
        if (hole > at)
            end = std::min(end, hole);
#endif
        const ssize_t got = ::pread(fd, to + done, size_t(end - at), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    file.seek(offset + done);
    return done;
}

qint64 OrvLiveTSIndexPrivate::findSync(qint64 from, qint64 available, bool final, qint64 base, qint64 phase,
                                       qint64 *resume) const
{
    const uint8_t *buf = buffer.data();
    for (qint64 i = from; i + prefixSize < available; ++i) {
        const void *sync = std::memchr(buf + i + prefixSize, TSPacket::SyncByte, size_t(available - i - prefixSize));
        if (!sync)
            return -1;
        i = static_cast<const uint8_t *>(sync) - buf - prefixSize;
        if (phase >= 0 && (base + i - phase) % packetSize == 0)
            return i + packetSize <= available ? i : -1;
        int run = 0;
        qint64 at = i + prefixSize;
        while (run < SyncRun && at < available && buf[at] == TSPacket::SyncByte) {
            ++run;
            at += packetSize;
        }
        if (run == SyncRun || (run > 0 && at >= available)) {
            if (run == SyncRun || final)
                return i + packetSize <= available ? i : -1;
            *resume = i;
            return -2;
        }
    }
    return -1;
}

void OrvLiveTSIndexPrivate::walk(qint64 from, qint64 limit, const PacketVisitor &visit)
{
    if (from < 0 || from > file.size())
        return;
    uint8_t *buf = buffer.data();
    qint64 base = from; // file offset of buf[0]
    qint64 held = 0;
    bool synced = false;
    // The grid found at the file's start is trusted until another one shows.
    qint64 phase = grid >= 0 ? grid % packetSize : -1;
    for (;;) {
        qint64 want = BlockSize;
        if (limit >= 0)
            want = std::min(want, limit - base - held);
        const qint64 got = want > 0 ? readAt(base + held, buf + held, want) : 0;
        const qint64 available = held + std::max<qint64>(0, got);
        const bool final = got < want || got <= 0;
        qint64 offset = 0;
        while (offset + packetSize <= available) {
            if (!synced || buf[offset + prefixSize] != TSPacket::SyncByte) {
                qint64 resume = offset;
                const qint64 found = findSync(offset + (synced ? 1 : 0), available, final, base, phase, &resume);
                synced = false;
                if (found == -2) {
                    offset = resume;
                    break;
                }
                if (found < 0) {
                    offset = std::max(offset, available - packetSize + 1);
                    break;
                }
                offset = found;
                synced = true;
                phase = (base + offset) % packetSize;
            }
            if (!visit(base + offset, buf + offset + prefixSize))
                return;
            offset += packetSize;
        }
        if (final)
            return;
        held = available - offset;
        if (held > 0)
            std::memmove(buf, buf + offset, size_t(held));
        base += offset;
    }
}

Pcr OrvLiveTSIndexPrivate::firstPcr(qint64 from, qint64 limit)
{
    Pcr found;
    walk(from, limit, [&](qint64 offset, const uint8_t *p) {
        const TSPacket packet(p);
        if (!isClock(packet))
            return true;
        found = {offset, packet.adaptiveField().getPCR33()};
        return false;
    });
    return found;
}

Pcr OrvLiveTSIndexPrivate::lastPcr(qint64 from, qint64 limit)
{
    Pcr found;
    walk(from, limit, [&](qint64 offset, const uint8_t *p) {
        const TSPacket packet(p);
        if (isClock(packet))
            found = {offset, packet.adaptiveField().getPCR33()};
        return true;
    });
    return found;
}

Pcr OrvLiveTSIndexPrivate::scan(qint64 from, OrvLiveTSIndex::ScanMethod method)
{
    patOffset = -1;
    Pcr pending;
    Pcr result;
    walk(from, -1, [&](qint64 offset, const uint8_t *p) {
        const TSPacket packet(p);
        if (packet.pid() == TSPacket::PatPid) {
            if (patOffset < 0)
                patOffset = offset - from;
            if (pending.value >= 0) {
                result = pending;
                return false;
            }
        }
        if (!isClock(packet))
            return true;
        const Pcr pcr{offset, packet.adaptiveField().getPCR33()};
        if (patOffset >= 0 || (method == OrvLiveTSIndex::ScanMethod_FirstPcr && offset - from < BlockSize)) {
            result = pcr;
            return false;
        }
        pending = pcr;
        return true;
    });
    return result;
}

qint64 OrvLiveTSIndexPrivate::findGrid()
{
    // Three packets in a row settle it. A file of lone packets with holes
    // between is taken at its first pair, else at its first packet.
    for (const qint64 length : {BlockSize, ProgramSearch}) {
        std::vector<uint8_t> head(static_cast<size_t>(length));
        const auto *buf = head.data();
        const qint64 size = readAt(0, head.data(), length);
        const bool whole = size < length;
        for (int need = SyncRun; need >= (length == BlockSize && !whole ? SyncRun : 1); --need) {
            for (qint64 i = 0; i + packetSize <= size; ++i) {
                const void *sync = std::memchr(buf + i + prefixSize, TSPacket::SyncByte, size_t(size - i - prefixSize));
                if (!sync)
                    break;
                i = static_cast<const uint8_t *>(sync) - buf - prefixSize;
                if (i + packetSize > size)
                    break;
                int run = 0;
                qint64 at = i + prefixSize;
                while (run < need && at < size && buf[at] == TSPacket::SyncByte) {
                    ++run;
                    at += packetSize;
                }
                if (run == need || (whole && at >= size))
                    return i;
            }
        }
        if (whole)
            return -1;
    }
    return -1;
}

void OrvLiveTSIndexPrivate::findClockPid()
{
    // The clock of the first program: the PCR PID of its PMT. Without a
    // readable PAT and PMT, the PID of the first PCR.
    int pmtPid = -1;
    int firstPcrPid = -1;
    walk(grid, grid + ProgramSearch, [&](qint64, const uint8_t *p) {
        const TSPacket packet(p);
        if (packet.hasPCR() && firstPcrPid < 0)
            firstPcrPid = packet.pid();
        const int header = packet.getHeaderSize();
        if (!packet.payloadUnitStart() || header >= TSPacket::Size)
            return true;
        if (pmtPid < 0 && packet.pid() == TSPacket::PatPid) {
            TS_program_association_section pat;
            if (pat.deserialize(p + header, TSPacket::Size - header) && !pat.programs.isEmpty())
                pmtPid = pat.programs.firstKey();
        } else if (pmtPid >= 0 && packet.pid() == pmtPid) {
            TS_program_map_section pmt;
            if (pmt.deserialize(p + header, TSPacket::Size - header) && pmt.pcr_pid != TSPacket::NullPid) {
                pcrPid = pmt.pcr_pid;
                return false;
            }
        }
        return true;
    });
    if (pcrPid < 0)
        pcrPid = firstPcrPid;
}

qint64 OrvLiveTSIndexPrivate::timeOf(const Pcr &pcr) const
{
    auto before = points.upperBound(pcr.offset);
    if (before == points.constBegin())
        return -1;
    --before;
    const qint64 s = step({before.key(), before.value().pcr}, pcr);
    if (s < 0)
        return -1;
    const qint64 time = before.value().time + s;
    // It must not pass the next known point either.
    const auto after = points.upperBound(pcr.offset);
    return after == points.constEnd() || time <= after.value().time ? time : -1;
}

void OrvLiveTSIndexPrivate::bridge(const Pcr &a, const Pcr &b, qint64 rateFrom)
{
    const Point before = points.value(a.offset);
    double gap = 1;
    const auto from = points.constFind(rateFrom);
    if (from != points.constEnd() && a.offset > rateFrom && before.time > from.value().time)
        gap = double(b.offset - a.offset) * double(before.time - from.value().time) / double(a.offset - rateFrom);
    points.insert(b.offset, {b.value, before.time + qint64(std::clamp<double>(gap, 1, MaxBridge))});
}

void OrvLiveTSIndexPrivate::place(const Pcr &first, const Pcr &b)
{
    Pcr a = first;
    const qint64 rateFrom = points.firstKey();
    // Halve the range while it is large: the break lies before the first
    // PCR of a half that does not follow from a.
    qint64 high = b.offset;
    Pcr upper = b;
    while (high - a.offset > SmallRange) {
        const qint64 middle = a.offset + (high - a.offset) / 2 / packetSize * packetSize;
        const Pcr m = firstPcr(middle, high);
        if (m.offset < 0 || m.offset >= high) {
            high = middle;
            continue;
        }
        const qint64 s = step(a, m);
        if (s >= 0) {
            points.insert(m.offset, {m.value, points.value(a.offset).time + s});
            a = m;
        } else {
            upper = m;
            high = m.offset;
        }
    }
    // Packet by packet: every PCR up to the upper one, the break bridged.
    std::vector<Pcr> chain;
    walk(a.offset + packetSize, high, [&](qint64 offset, const uint8_t *p) {
        const TSPacket packet(p);
        if (isClock(packet))
            chain.push_back({offset, packet.adaptiveField().getPCR33()});
        return true;
    });
    chain.push_back(upper);
    for (const Pcr &next : chain) {
        if (next.offset <= a.offset)
            continue;
        const qint64 s = step(a, next);
        if (s >= 0)
            points.insert(next.offset, {next.value, points.value(a.offset).time + s});
        else
            bridge(a, next, rateFrom);
        a = next;
    }
    // What lies between the upper PCR and b may break again.
    if (upper.offset != b.offset) {
        const qint64 s = step(upper, b);
        if (s >= 0)
            points.insert(b.offset, {b.value, points.value(upper.offset).time + s});
        else
            place(upper, b);
    }
}

OrvLiveTSIndex::OrvLiveTSIndex(const QString &fileName) : d(new OrvLiveTSIndexPrivate)
{
    if (fileName.endsWith(QLatin1String(".m2ts"))) {
        d->packetSize = 192;
        d->prefixSize = 4;
    }
    d->buffer.resize(size_t(BlockSize + (SyncRun + 1) * d->packetSize));
    d->file.setFileName(fileName);
    if (d->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // The file may start inside a packet.
        d->grid = d->findGrid();
        const qint64 fileSize = d->file.size();
        Pcr first;
        Pcr last;
        if (d->grid >= 0) {
            d->findClockPid();
            first = d->firstPcr(d->grid, -1);
        }
        if (first.offset >= 0) {
            // The last PCR lies in the last window that holds one; windows
            // step back from the end.
            const qint64 window = BlockSize - BlockSize % d->packetSize;
            const qint64 wholePackets = d->grid + (fileSize - d->grid) / d->packetSize * d->packetSize;
            qint64 end = wholePackets;
            for (;;) {
                const qint64 position = std::max(d->grid, end - window);
                last = d->lastPcr(position, end);
                if (last.offset >= 0 || position <= first.offset)
                    break;
                end = position;
            }
        }
        if (first.offset >= 0 && last.offset >= 0) {
            d->startPcr = first.value;
            d->points.insert(first.offset, {first.value, 0});
            // Points across the file; each one after the last is placed from
            // it, so that wraps, resets and a clock that stops are told apart.
            std::vector<Pcr> samples;
            const qint64 span = last.offset - first.offset;
            for (int i = 1; i < Samples && span > SmallRange; ++i) {
                const qint64 at = first.offset + span * i / Samples / d->packetSize * d->packetSize;
                const Pcr s = d->firstPcr(at, last.offset);
                if (s.offset > first.offset && s.offset < last.offset
                    && (samples.empty() || s.offset > samples.back().offset))
                    samples.push_back(s);
            }
            samples.push_back(last);
            Pcr previous = first;
            for (const Pcr &s : samples) {
                if (s.offset <= previous.offset)
                    continue;
                const qint64 st = step(previous, s);
                if (st >= 0)
                    d->points.insert(s.offset, {s.value, d->points.value(previous.offset).time + st});
                else
                    d->place(previous, s);
                previous = s;
            }
            d->duration = d->points.value(last.offset).time;
            d->index.insert(0, 0);
            d->index.insert(d->duration, fileSize);
        }
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "OrvLiveTSIndex::OrvLiveTSIndex(const QString&)"
                                                       << "cannot open" << fileName;
    }
    if (d->startPcr < 0)
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Can't determine start PCR for media file " << fileName;
    if (d->duration < 0)
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Can't determine end PCR for media file " << fileName;
}

OrvLiveTSIndex::~OrvLiveTSIndex() = default;

float OrvLiveTSIndex::getDuration() const
{
    if (d->duration < 0)
        return 0;
    return float(double(d->duration) / 90000.0);
}

qint64 OrvLiveTSIndex::getByteOffset(float seconds)
{
    if (d->duration < 0)
        return 0;
    const qint64 target = qint64(double(seconds) * 90000.0);
    if (target <= 0 || target > d->duration)
        return 0;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const auto hi = d->index.lowerBound(target);
        if (hi == d->index.end() || hi == d->index.begin())
            return 0;
        const auto lo = std::prev(hi);
        if (qAbs(hi.key() - target) <= HalfSecond)
            return hi.value();
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << "hi.key=" << double(hi.key()) / 90000.0 << "hi.value=" << hi.value() << "low.key=" << double(lo.key()) / 90000.0
            << "low.value=" << lo.value();
        const double share = double(target - lo.key()) / double(hi.key() - lo.key());
        qint64 estimate = lo.value() + qint64(double(hi.value() - lo.value()) * share);
        estimate = std::max(d->grid, d->grid + (estimate - d->grid) / d->packetSize * d->packetSize);
        const Pcr pcr = d->scan(estimate, ScanMethod_Seek);
        // Without a new point every further pass would repeat this one.
        if (pcr.value < 0)
            return 0;
        const qint64 time = d->timeOf(pcr);
        if (time < 0)
            return 0;
        const qint64 offset = estimate + d->patOffset;
        const auto known = d->index.constFind(time);
        if (known != d->index.constEnd() && known.value() == offset)
            return 0;
        d->index.insert(time, offset);
    }
    return 0;
}

qint64 OrvLiveTSIndex::scanForPCR(ScanMethod method)
{
    return d->scan(d->file.pos(), method).value;
}

qint64 OrvLiveTSIndex::startPCR() const
{
    return d->startPcr;
}

qint64 OrvLiveTSIndex::endPCR() const
{
    return d->duration < 0 ? -1 : d->startPcr + d->duration;
}

int OrvLiveTSIndex::packetSize() const
{
    return d->packetSize;
}

qint64 OrvLiveTSIndex::patOffset() const
{
    return d->patOffset;
}
