#ifndef AACCODEC_H
#define AACCODEC_H

#include "orvframework_export.h"

#include <cstdint>

// Reads and writes ADTS headers and reads AudioSpecificConfig; nothing is
// decoded.
class ORVFRAMEWORK_EXPORT AACCodec
{
public:
    static const int aac_sample_rates[13];
    static const int aac_channels[8];

    AACCodec() = default;

    // The first 0xFF followed by a byte with 1111 and layer 00; null when none.
    static const uint8_t *findAacFrame(const uint8_t *start, const uint8_t *end);
    // 7 or 9 when the two bytes start with the syncword, else 0.
    static int getAdtsHeaderSize(const uint8_t *start, const uint8_t *end);
    // The ADTS frame_length (header included), 0 for any bad or short header.
    int decodeFrame(const uint8_t *start, const uint8_t *end);
    double getFrameDurationNano() const;
    // Returns the channel count; throws BitStreamException on a short buffer.
    int readConfig(unsigned char *buffer, int length);
    // Writes a 7-byte header for a frame of frameLength bytes, header
    // included.
    void buildADTSHeader(unsigned char *buffer, int frameLength);
    static int getFrameSize(const unsigned char *header);

    int id = 0;
    int layer = 0;
    int channels = 0;
    int sample_rate = 48000;
    int samples = 0;
    int bit_rate = 0;
    int sampling_index = 0;
    int channel_config = 0;
    int profile = 0;
    int frame_length = 0;
    int header_size = 0;
    int num_aac_frames = 0;
};

#endif // AACCODEC_H
