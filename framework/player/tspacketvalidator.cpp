#include "tspacketvalidator.h"

#include "tspacket.h"
#include "tsprogramassociationsection.h"
#include "tsprogrammapsection.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"

#include <QtCore/QByteArray>

namespace {

const char Signature[] = "void TSPacketValidator::validatePacket(const char*)";

enum {
    PmtPid = 0x0010,
    AudioPid = 0x1100
};

OrvLogMessage debug()
{
    OrvLogMessage message(OrvLog::Debug, OrvLog::Common);
    message << Signature;
    return message;
}

// Unquoted in the log line.
struct Hex
{
    explicit Hex(qint64 value) : text("0x" + QByteArray::number(value, 16)) { }
    QByteArray text;
};

OrvLogMessage &operator<<(OrvLogMessage &message, const Hex &hex)
{
    return message << hex.text.constData();
}

qint64 readPts(const uint8_t *p)
{
    return (qint64(p[0] & 0x0E) << 29) | (qint64(p[1]) << 22) | (qint64(p[2] & 0xFE) << 14) | (qint64(p[3]) << 7)
           | (qint64(p[4]) >> 1);
}

} // namespace

void TSPacketValidator::validatePacket(const char *data)
{
    const auto *bytes = reinterpret_cast<const uint8_t *>(data);
    const TSPacket packet(bytes);
    debug() << "syncbyte" << int(bytes[0]);
    debug() << "TS Packet -------------------------";
    // A corrupt adaptation length may point past the packet: there is no
    // payload then.
    const int headerSize = packet.getHeaderSize();
    const int payloadSize = TSPacket::Size - headerSize;
    debug() << "pid" << Hex(packet.pid()) << "headerSize" << headerSize;
    debug() << "Payload Unit Start Indicator" << int(packet.payloadUnitStart()) << "Continuity counter"
            << packet.continuityCounter();
    const uint8_t *payload = bytes + headerSize;

    if (packet.pid() == TSPacket::PatPid && payloadSize > 0) {
        TS_program_association_section pat;
        pat.deserialize(payload, payloadSize);
        OrvLogMessage line = debug();
        line << "PAT table:";
        for (auto it = pat.programs.cbegin(); it != pat.programs.cend(); ++it)
            line << Hex(it.key()) << Hex(it.value());
    } else if (packet.pid() == PmtPid && payloadSize > 0) {
        TS_program_map_section pmt;
        pmt.deserialize(payload, payloadSize);
        debug() << "PMT table: "
                << "size" << int(pmt.pidList.size());
        for (const PMTStreamInfo &stream : pmt.pidList)
            debug() << "pid" << Hex(stream.elementary_PID) << "streamtype" << Hex(stream.stream_type) << "pmt size"
                    << Hex(stream.m_esInfoLen);
        debug() << "PCR pid:" << Hex(pmt.pcr_pid);
    } else if (packet.pid() == AudioPid) {
        if (packet.hasPCR()) {
            const qint64 pcr = packet.adaptiveField().getPCR33();
            debug() << "PCR:" << pcr << "prev PCR:" << m_prevPCR;
            m_prevPCR = pcr;
        }
        if (packet.payloadUnitStart() && payloadSize > 0) {
            if (payloadSize < 3 || payload[0] != 0 || payload[1] != 0 || payload[2] != 1) {
                const QByteArray start(reinterpret_cast<const char *>(payload), qMin(3, payloadSize));
                OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Signature << "invalid PES header" << start.toHex().constData();
                return;
            }
            // PTS_DTS_flags in byte 7, the PTS in bytes 9 to 13.
            if (payloadSize >= 14 && (payload[7] & 0x80))
                debug() << "PTS:" << readPts(payload + 9);
        }
    }
    debug() << "-----------------------------------";
}
