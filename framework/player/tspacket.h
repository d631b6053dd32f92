#ifndef TSPACKET_H
#define TSPACKET_H

#include "orvframework_export.h"

#include <cstdint>

// Read-only views of a 188-byte transport-stream packet and of its
// adaptation field. They read only bytes the caller vouches for: the whole
// packet for TSPacket, the adaptation field up to its stated length for
// AdaptiveField.
class ORVFRAMEWORK_EXPORT AdaptiveField
{
public:
    // Starts at adaptation_field_length.
    explicit AdaptiveField(const uint8_t *field) : m_field(field) { }

    int length() const { return m_field[0]; }
    // A PCR needs the flags byte and six PCR bytes.
    bool hasPCR() const { return m_field[0] >= 7 && (m_field[1] & 0x10); }
    // program_clock_reference_base, 90 kHz; the 9-bit extension is ignored.
    int64_t getPCR33() const;

private:
    const uint8_t *m_field;
};

class ORVFRAMEWORK_EXPORT TSPacket
{
public:
    enum {
        Size = 188,
        SyncByte = 0x47,
        PatPid = 0,
        NullPid = 0x1FFF
    };

    explicit TSPacket(const uint8_t *packet) : m_packet(packet) { }

    bool hasSync() const { return m_packet[0] == SyncByte; }
    int pid() const { return ((m_packet[1] & 0x1F) << 8) | m_packet[2]; }
    bool payloadUnitStart() const { return m_packet[1] & 0x40; }
    bool hasAdaptationField() const { return m_packet[3] & 0x20; }
    bool hasPayload() const { return m_packet[3] & 0x10; }
    int continuityCounter() const { return m_packet[3] & 0x0F; }
    // 4, or 5 plus adaptation_field_length with an adaptation field; may
    // exceed the packet for a corrupt length.
    int getHeaderSize() const;
    AdaptiveField adaptiveField() const { return AdaptiveField(m_packet + 4); }
    // True with a PCR inside the packet.
    bool hasPCR() const { return hasAdaptationField() && adaptiveField().hasPCR(); }

private:
    const uint8_t *m_packet;
};

#endif // TSPACKET_H
