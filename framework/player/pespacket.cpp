#include "player/pespacket.h"

void set_pts_int(uint8_t *destination, int64_t value, uint8_t prefix)
{
    const uint64_t v = uint64_t(value) & 0x1FFFFFFFFull;
    destination[0] = uint8_t(prefix | ((v >> 29) & 0x0E) | 1);
    destination[1] = uint8_t(v >> 22);
    destination[2] = uint8_t(((v >> 14) & 0xFE) | 1);
    destination[3] = uint8_t(v >> 7);
    destination[4] = uint8_t(((v << 1) & 0xFE) | 1);
}

int64_t get_pts(const uint8_t *source)
{
    return (int64_t(source[0] & 0x0E) << 29) | (int64_t(source[1]) << 22) | (int64_t(source[2] & 0xFE) << 14)
           | (int64_t(source[3]) << 7) | (int64_t(source[4]) >> 1);
}

static void startHeader(PESPacket *packet, uint8_t streamId)
{
    packet->packet_start_code_prefix[0] = 0;
    packet->packet_start_code_prefix[1] = 0;
    packet->packet_start_code_prefix[2] = 1;
    packet->stream_id = streamId;
    packet->PES_packet_length[0] = 0;
    packet->PES_packet_length[1] = 0;
    packet->flags = 0x80;
}

int PESPacket::serialize(uint8_t streamId)
{
    startHeader(this, streamId);
    PTS_DTS_flags = 0;
    PES_header_data_length = 0;
    return HeaderSize;
}

int PESPacket::serialize(uint8_t streamId, int64_t pts)
{
    startHeader(this, streamId);
    PTS_DTS_flags = 0x80;
    PES_header_data_length = 5;
    set_pts_int(timeStamps, pts, 0x20);
    return HeaderSizeWithPts;
}

int PESPacket::serialize(uint8_t streamId, int64_t pts, int64_t dts)
{
    startHeader(this, streamId);
    PTS_DTS_flags = 0xC0;
    PES_header_data_length = 10;
    set_pts_int(timeStamps, pts, 0x30);
    set_pts_int(timeStamps + 5, dts, 0x10);
    return HeaderSizeWithPtsDts;
}

void PESPacket::setPacketLength(uint16_t length)
{
    PES_packet_length[0] = uint8_t(length >> 8);
    PES_packet_length[1] = uint8_t(length);
}
