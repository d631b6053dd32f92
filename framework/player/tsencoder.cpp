#include "player/tsencoder.h"

#include "player/bitstream.h"
#include "player/pespacket.h"

#include <algorithm>
#include <cstring>

namespace {

// Program 1 on PMT PID 0x0010, transport_stream_id 1, version 0.
const uint8_t PAT_TABLE[21] = {0x47, 0x40, 0x00, 0x10, 0x00, 0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1,
                               0x00, 0x00, 0x00, 0x01, 0xE0, 0x10, 0x76, 0xF1, 0x44, 0xD1};

const double MinClockFactor = 0.85;
const double MaxClockFactor = 1.15;
const double ClockStep = 1.01;
const int PesHeaderWithPts = 14;

void writePcr(uint8_t *field, qint64 pcr)
{
    const quint64 base = quint64(pcr) & 0x1FFFFFFFFull;
    field[0] = uint8_t(base >> 25);
    field[1] = uint8_t(base >> 17);
    field[2] = uint8_t(base >> 9);
    field[3] = uint8_t(base >> 1);
    field[4] = uint8_t(((base & 1) << 7) | 0x7E);
    field[5] = 0;
}

} // namespace

TSEncoder::TSEncoder()
{
    resetPCR();
}

void TSEncoder::setVideoPid(unsigned short pid, unsigned short streamType)
{
    if (m_pmt.video_pid == pid)
        return;
    m_pmt.video_pid = pid;
    m_pmt.video_type = streamType;
    buildPMT();
}

void TSEncoder::setAudioPid(unsigned short pid, unsigned short streamType)
{
    if (m_pmt.audio_pid == pid)
        return;
    m_pmt.audio_pid = pid;
    m_pmt.audio_type = streamType;
    buildPMT();
}

void TSEncoder::setCASPid(unsigned short pid, unsigned short caSystemId)
{
    if (m_pmt.casPID == pid)
        return;
    m_pmt.casPID = pid;
    m_pmt.casID = caSystemId;
    buildPMT();
}

void TSEncoder::setPCRPid(unsigned short pid)
{
    if (m_pmt.pcr_pid == pid)
        return;
    m_pmt.pcr_pid = pid;
    buildPMT();
}

void TSEncoder::setSubPid(unsigned short pid)
{
    if (m_pmt.sub_pid == pid)
        return;
    m_pmt.sub_pid = pid;
    buildPMT();
}

void TSEncoder::setProgramNumber(unsigned short number)
{
    if (m_pmt.program_number == number)
        return;
    m_pmt.program_number = number;
    buildPMT();
}

void TSEncoder::buildPMT()
{
    std::memset(m_pmtPacket, 0xFF, PacketSize);
    m_pmtPacket[0] = 0x47;
    m_pmtPacket[1] = 0x40;
    m_pmtPacket[2] = PmtPid;
    m_pmtPacket[3] = 0x10;
    // One program with a handful of streams always fits in one packet.
    m_pmt.serialize(m_pmtPacket + 4, PacketSize - 4);
}

int TSEncoder::pidOfType(TSEncodeType type) const
{
    switch (type) {
    case Video: return m_pmt.video_pid;
    case Audio: return m_pmt.audio_pid;
    case Subtitles: return m_pmt.sub_pid;
    case Pcr: return m_pmt.pcr_pid;
    case Null: return 0x1FFF;
    case Cas: return m_pmt.casPID;
    case Pat:
    case Pmt: break;
    }
    return m_pid;
}

uint8_t *TSEncoder::ff_find_next_pes(uint8_t *from, uint8_t *end, const uint8_t *begin)
{
    uint8_t *p = std::max(from, const_cast<uint8_t *>(begin) + 3);
    for (; p < end; ++p) {
        if (*p > 0xB8 && p[-1] == 1 && p[-2] == 0 && p[-3] == 0)
            return p - 3;
    }
    return end;
}

void TSEncoder::updateClockFromPes(const uint8_t *pes)
{
    if (pes + PesHeaderWithPts > m_bufferEnd || !(pes[7] & 0x80))
        return;
    const qint64 pts = get_pts(pes + 9);
    if (m_firstPts < 0)
        m_firstPts = pts;
    if (m_lastPcr < 0) {
        m_lastPcr = pts;
        return;
    }
    const double predicted = double(m_lastPcr) + double(m_bytesSincePcr) * m_ticksPerByte * m_clockFactor;
    if (double(pts) < predicted)
        m_clockFactor = std::max(MinClockFactor, m_clockFactor / ClockStep);
    else if (double(pts) > predicted)
        m_clockFactor = std::min(MaxClockFactor, m_clockFactor * ClockStep);
}

void TSEncoder::setBuffer(uint8_t *data, unsigned length, TSEncodeType type, ScrambledInfo *scrambled, bool insertTables,
                          bool wholeBuffer)
{
    uint8_t *end = data + length;
    qint64 pts = -1;
    if (wholeBuffer) {
        if (length >= unsigned(PesHeaderWithPts) && (data[7] & 0x80))
            pts = get_pts(data + 9);
    } else {
        for (uint8_t *pes = ff_find_next_pes(data + 3, end, data); pes < end; pes = ff_find_next_pes(pes + 4, end, data)) {
            if (pes + PesHeaderWithPts <= end && (pes[7] & 0x80))
                pts = get_pts(pes + 9);
        }
    }
    if (pts >= 0 && length > 0) {
        const qint64 delta = pts - m_previousPts;
        // After a reopen the time line restarts: keep the old rate rather
        // than dividing by a step that is not positive.
        if (delta > 0) {
            m_ticksPerByte = double(delta) / length;
            m_pcrInterval = unsigned(length / (double(delta) / 90000.0 * 40.0));
        }
        m_previousPts = pts;
    }

    m_encodedInBuffer = 0;
    m_scrambled = scrambled;
    m_bufferStart = data;
    m_read = data;
    m_pesEnd = data;
    m_bufferEnd = end;
    m_remaining = int(length);
    m_bufferLength = int(length);
    m_type = type;
    m_wholeBuffer = wholeBuffer;
    if (type != Pat && type != Pmt)
        m_pid = uint16_t(pidOfType(type));
    m_patSent = m_pmtSent = !insertTables;
}

int TSEncoder::scrambledLimit(int *control)
{
    *control = 0;
    if (!m_scrambled || m_scrambled->entries.isEmpty())
        return PacketSize;
    const QVector<ScrambledData> &entries = m_scrambled->entries;
    const int base = m_scrambled->baseOffset;
    const int position = m_encodedInBuffer;
    int &i = m_scrambled->current;
    i = std::max(i, 0);
    // Empty regions would never let the position move on.
    while (i < entries.size() && (entries[i].offset - base < position || entries[i].length <= 0))
        ++i;
    if (i < entries.size() && entries[i].offset - base == position) {
        *control = entries[i].scramblingControl & 3;
        return entries[i].length;
    }
    if (i > 0) {
        const ScrambledData &previous = entries[i - 1];
        const int previousEnd = previous.offset - base + previous.length;
        if (previousEnd > position) {
            *control = previous.scramblingControl & 3;
            return previousEnd - position;
        }
    }
    if (i < entries.size())
        return entries[i].offset - base - position;
    return PacketSize;
}

int TSEncoder::encode(uint8_t *out)
{
    if (!m_patSent) {
        std::memcpy(out, PAT_TABLE, sizeof(PAT_TABLE));
        out[3] = uint8_t((out[3] & 0xF0) | (m_counters[Pat] & 0x0F));
        ++m_counters[Pat];
        std::memset(out + sizeof(PAT_TABLE), 0xFF, PacketSize - sizeof(PAT_TABLE));
        m_patSent = true;
        return 1;
    }
    if (!m_pmtSent) {
        std::memcpy(out, m_pmtPacket, PacketSize);
        out[3] = uint8_t((out[3] & 0xF0) | (m_counters[Pmt] & 0x0F));
        ++m_counters[Pmt];
        m_pmtSent = true;
        return 1;
    }
    if (m_remaining <= 0)
        return 0;

    std::memset(out, 0, PacketSize);
    out[0] = 0x47;
    out[1] = uint8_t((m_pid >> 8) & 0x1F);
    out[2] = uint8_t(m_pid & 0xFF);
    out[3] = uint8_t(0x10 | (m_counters[m_type] & 0x0F));
    if (m_type != Null)
        ++m_counters[m_type];

    if (m_read >= m_pesEnd) {
        if (m_type == Null || m_type == Cas) {
            if (m_type == Cas)
                out[1] |= 0x40;
            m_pesEnd = m_bufferEnd;
        } else {
            out[1] |= 0x40;
            updateClockFromPes(m_read);
            m_pesEnd = m_wholeBuffer ? m_bufferEnd : ff_find_next_pes(m_read + 4, m_bufferEnd, m_bufferStart);
        }
    }

    int control = 0;
    const int limit = scrambledLimit(&control);
    out[3] |= uint8_t(control << 6);

    int header = 4;
    if (control == 0 && m_lastPcr >= 0
        && (m_bytesSincePcr == 0 || (m_pcrInterval > 0 && m_bytesSincePcr >= qint64(m_pcrInterval)))) {
        qint64 pcr;
        if (m_maxPcr != std::numeric_limits<qint64>::max() && m_bufferLength > 0)
            pcr = m_firstPts + qint64(double(m_maxPcr - m_firstPts) * m_encodedInBuffer / m_bufferLength);
        else
            pcr = m_lastPcr + qint64(double(m_bytesSincePcr) * m_ticksPerByte * m_clockFactor);
        if (pcr < m_maxPcr) {
            out[3] |= 0x20;
            out[4] = 7;
            out[5] = 0x10;
            writePcr(out + 6, pcr);
            header = 12;
            m_bytesSincePcr = 0;
            m_lastPcr = pcr;
        }
    }

    int length = std::min(PacketSize - header, limit);
    if (m_pesEnd - m_read < length) {
        if (control != 0 && !m_wholeBuffer)
            m_pesEnd = ff_find_next_pes(m_read + 4, m_bufferEnd, m_bufferStart);
        length = std::min<int>(length, int(m_pesEnd - m_read));
    }
    length = std::max(length, 0);

    if (control == 0 && header + length < PacketSize) {
        if (!(out[3] & 0x20)) {
            out[3] |= 0x20;
            out[4] = 1;
            out[5] = 0;
            header = 6;
            if (header + length > PacketSize)
                length = PacketSize - header;
        }
        const int gap = PacketSize - header - length;
        std::memset(out + header, 0xFF, gap);
        out[4] = uint8_t(out[4] + gap);
        header += gap;
    }

    std::memcpy(out + header, m_read, length);
    m_read += length;
    m_remaining -= length;
    m_bytesSincePcr += length;
    m_encodedInBuffer += length;
    m_totalEncoded += length;
    return 1;
}

void TSEncoder::resetPCR()
{
    m_bytesSincePcr = 0;
    m_lastPcr = -1;
    m_firstPts = -1;
    m_clockFactor = 1.0;
}

void TSEncoder::setMaxPCR(long long maxPcr)
{
    m_maxPcr = maxPcr;
}

void TSEncoder::setScrambledInfoOffset(unsigned offset)
{
    if (m_scrambled)
        m_scrambled->baseOffset = int(offset);
}
