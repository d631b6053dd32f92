#ifndef PESPACKET_H
#define PESPACKET_H

#include "orvframework_export.h"

#include <cstdint>

// PTS and DTS fields: 33 bits in 5 bytes with marker bits. The prefix goes
// in the high nibble of the first byte: 0x20 for a lone PTS, 0x30 for a PTS
// followed by a DTS, 0x10 for that DTS.
ORVFRAMEWORK_EXPORT void set_pts_int(uint8_t *destination, int64_t value, uint8_t prefix);
ORVFRAMEWORK_EXPORT int64_t get_pts(const uint8_t *source);

// The fixed part of a PES packet header, laid out byte by byte; the caller
// places it in front of the payload and fills PES_packet_length itself.
struct ORVFRAMEWORK_EXPORT PESPacket
{
    enum {
        HeaderSize = 9,
        HeaderSizeWithPts = 14,
        HeaderSizeWithPtsDts = 19
    };

    uint8_t packet_start_code_prefix[3];
    uint8_t stream_id;
    uint8_t PES_packet_length[2];
    uint8_t flags;         // '10' marker and the scrambling/priority flags
    uint8_t PTS_DTS_flags; // with the other flags of its byte
    uint8_t PES_header_data_length;
    uint8_t timeStamps[10];

    // Without time stamps; returns the header size.
    int serialize(uint8_t streamId);
    int serialize(uint8_t streamId, int64_t pts);
    int serialize(uint8_t streamId, int64_t pts, int64_t dts);

    void setPacketLength(uint16_t length);
    int headerSize() const { return HeaderSize + PES_header_data_length; }
};

static_assert(sizeof(PESPacket) == 19, "PESPacket is a byte layout");

#endif // PESPACKET_H
