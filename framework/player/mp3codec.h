#ifndef MP3CODEC_H
#define MP3CODEC_H

#include "orvframework_export.h"

#include <cstdint>

// Finds and reads MPEG audio frame headers (MPEG-1, MPEG-2 and MPEG-2.5,
// layers I to III); nothing is decoded.
class ORVFRAMEWORK_EXPORT MP3Codec
{
public:
    // The first plausible header with four bytes before end; null when none.
    static const uint8_t *mp3FindFrame(const uint8_t *start, const uint8_t *end);
    // The frame size in bytes, 0 for a short, invalid or free-format header
    // (whose other fields are still set).
    int mp3DecodeFrame(const uint8_t *start, const uint8_t *end);
    double getFrameDurationNano() const;

    int frame_size = 0;
    int nb_channels = 0;
    int mode_ext = 0;
    int mode = 0;
    int bit_rate_index = 0;
    int sample_rate_index = 0;
    int sample_rate = 0;
    int layer = 0;
    int samples_per_frame = 0;
    int bit_rate = 0;
};

#endif // MP3CODEC_H
