#include "orvmulticaststreampacer.h"

#include "orvdatagramsink.h"
#include "orvmonotonicclock.h"
#include "tspacket.h"
#include "tsprogramassociationsection.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QIODevice>

#include <algorithm>

namespace {

const double MinTimePerPacket = 50;
const double MaxTimePerPacket = 12000;
// PCR units (1/45,000 s) per µs.
const double PcrUnitsPerMicrosecond = 0.045;
const qint64 OneSecond = 45000;
const qint64 QuarterSecond = 11250;
// The PCR search looks no further than two blocks ahead of the send position.
const qint64 SearchReach = 2 * OrvMulticastStreamPacer::BlockSize / OrvMulticastStreamPacer::PacketSize;
// Sent bytes are dropped from the front once this many have gathered.
const size_t CompactAt = 1048576;

} // namespace

OrvDatagramSink::~OrvDatagramSink() = default;

OrvMulticastStreamPacer::OrvMulticastStreamPacer(QIODevice *stream) : m_stream(stream)
{ }

OrvMulticastStreamPacer::~OrvMulticastStreamPacer() = default;

void OrvMulticastStreamPacer::initContext()
{
    m_data.clear();
    m_offset = 0;
    m_ended = false;
    m_failed = false;
    m_psiCaptured = false;
    m_startTime = 0;
    m_scheduledOffset = 0;
    m_timePerPacket = 0;
    m_pcrTargetOffset = 0;
    m_pcrPid = -1;
    m_lastPcr = 0;
    m_lastPcrPacket = -1;
    m_refPacket = -1;
    m_packetsSent = 0;
    m_searchedUpTo = 0;
    m_noDataSince = 0;
}

void OrvMulticastStreamPacer::shiftSchedule(qint64 microseconds)
{
    if (m_startTime)
        m_startTime += microseconds;
}

const uint8_t *OrvMulticastStreamPacer::packetAt(qint64 absolute) const
{
    return reinterpret_cast<const uint8_t *>(m_data.data() + m_offset + size_t(absolute - m_packetsSent) * PacketSize);
}

int OrvMulticastStreamPacer::readMore()
{
    if (!m_stream || m_stream->atEnd()) {
        m_ended = true;
        return -1;
    }
    if (m_offset >= CompactAt) {
        m_data.erase(m_data.begin(), m_data.begin() + std::ptrdiff_t(m_offset));
        m_offset = 0;
    }
    if (m_readBuffer.empty())
        m_readBuffer.resize(BlockSize);
    const qint64 n = m_stream->read(m_readBuffer.data(), BlockSize);
    if (n < 0) {
        // No data and no end: the source broke off.
        m_ended = true;
        m_failed = !m_stream->atEnd();
        return -1;
    }
    m_data.insert(m_data.end(), m_readBuffer.begin(), m_readBuffer.begin() + std::ptrdiff_t(n));
    return n > 0 ? 1 : 0;
}

void OrvMulticastStreamPacer::capturePsi()
{
    m_psiCaptured = true;
    const qint64 count = wholePackets();
    for (qint64 i = m_packetsSent; i < m_packetsSent + count; ++i) {
        const uint8_t *p = packetAt(i);
        const TSPacket packet(p);
        if (!packet.hasSync())
            continue;
        if (m_firstPat.isEmpty() && packet.pid() == TSPacket::PatPid && packet.payloadUnitStart()) {
            const int header = packet.getHeaderSize();
            if (header >= TSPacket::Size)
                continue;
            TS_program_association_section pat;
            pat.deserialize(p + header, TSPacket::Size - header);
            if (pat.programs.isEmpty())
                return;
            if (pat.programs.size() > 1)
                OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                    << "Multiple pmt found. This is not supported. Used 1-st pmt for indexing file.";
            m_firstPat = QByteArray(reinterpret_cast<const char *>(p), TSPacket::Size);
            m_pmtPid = pat.programs.firstKey();
        } else if (!m_firstPat.isEmpty() && packet.pid() == m_pmtPid) {
            m_firstPmt = QByteArray(reinterpret_cast<const char *>(p), TSPacket::Size);
            return;
        }
    }
}

int OrvMulticastStreamPacer::findNextPcr(qint64 now)
{
    const qint64 limit = m_packetsSent + SearchReach;
    qint64 from = std::max({m_packetsSent + PcrLookAhead, m_searchedUpTo, m_lastPcrPacket + 1});
    for (bool found = false; !found;) {
        const qint64 end = std::min(m_packetsSent + wholePackets(), limit);
        for (qint64 i = from; i < end && !found; ++i) {
            const uint8_t *p = packetAt(i);
            const TSPacket packet(p);
            if (!packet.hasSync() || !packet.hasAdaptationField() || p[4] == 0 || !(p[5] & 0x10))
                continue;
            if (m_pcrPid >= 0 && packet.pid() != m_pcrPid)
                continue;
            found = true;
            m_searchedUpTo = i + 1;
            if (m_pcrPid < 0)
                m_pcrPid = packet.pid();
            // The top 32 bits of the 33-bit base.
            const qint64 value = packet.adaptiveField().getPCR33() >> 1;
            if (m_lastPcrPacket < 0) {
                m_lastPcrPacket = m_packetsSent;
                m_lastPcr = value - 50 * (i - m_packetsSent);
                m_pcrTargetOffset = m_scheduledOffset;
            }
            qint64 step = value - m_lastPcr;
            // Jumps (a new programme, a splice) and steps back are paced as a
            // quarter second instead of a burst or a stall.
            if (step < 0 || step > OneSecond)
                step = QuarterSecond;
            m_pcrTargetOffset += double(step) / PcrUnitsPerMicrosecond;
            m_refPacket = m_lastPcrPacket;
            m_lastPcrPacket = i;
            m_lastPcr = value;
        }
        if (found)
            break;
        m_searchedUpTo = std::max(m_searchedUpTo, end);
        // None within reach, or none left: the present rate goes on.
        if (end >= limit || m_ended)
            break;
        const int r = readMore();
        if (r == 0)
            return NoData;
        if (r < 0)
            break;
        from = std::max(from, end);
    }
    m_timePerPacket = std::clamp(m_timePerPacket, MinTimePerPacket, MaxTimePerPacket);
    if (!m_startTime)
        m_startTime = now;
    return Sent;
}

void OrvMulticastStreamPacer::advanceSchedule(qint64 count)
{
    m_scheduledOffset += m_timePerPacket * double(count);
    m_packetsSent += count;
    if (m_refPacket < 0 || m_packetsSent < m_refPacket || m_lastPcrPacket <= m_refPacket)
        return;
    // Back to the previous PCR's packet, then at the rate that reaches the
    // newer PCR's time at its packet.
    const double atRef = m_scheduledOffset - m_timePerPacket * double(m_packetsSent - m_refPacket);
    m_timePerPacket =
        std::clamp((m_pcrTargetOffset - atRef) / double(m_lastPcrPacket - m_refPacket), MinTimePerPacket, MaxTimePerPacket);
    m_scheduledOffset = atRef + m_timePerPacket * double(m_packetsSent - m_refPacket);
    m_refPacket = -1;
}

int OrvMulticastStreamPacer::processQuant(qint64 *nextSendTime, const OrvMonotonicClock &clock, OrvDatagramSink &sink,
                                          qint64 delay)
{
    const qint64 now = clock.microseconds();
    if (!m_stream)
        return EndOfStream;
    if (wholePackets() < PacketsPerDatagram && !m_ended)
        readMore();
    if (wholePackets() == 0) {
        if (m_ended)
            return m_failed ? StreamFailed : EndOfStream;
        if (!m_noDataSince)
            m_noDataSince = now;
        return NoData;
    }
    if (!m_psiCaptured)
        capturePsi();
    if (m_lastPcrPacket < 0 || m_packetsSent + PacketsPerDatagram > m_lastPcrPacket) {
        if (findNextPcr(now) == NoData) {
            if (!m_noDataSince)
                m_noDataSince = now;
            return NoData;
        }
    } else if (!m_startTime) {
        m_startTime = now;
    }
    m_timePerPacket = std::clamp(m_timePerPacket, MinTimePerPacket, MaxTimePerPacket);
    // The wait for data is not made up for with a burst.
    if (m_noDataSince) {
        shiftSchedule(now - m_noDataSince);
        m_noDataSince = 0;
    }

    const qint64 count = std::min<qint64>(PacketsPerDatagram, wholePackets());
    sink.sendDatagram(m_data.data() + m_offset, int(count * PacketSize));
    m_offset += size_t(count) * PacketSize;
    advanceSchedule(count);
    *nextSendTime = m_startTime + qint64(m_scheduledOffset) - delay;
    return Sent;
}
