#include "player/mp3codec.h"

namespace {

const int SampleRates[3] = {44100, 48000, 32000};

// kbit/s by [lsf][layer - 1][bit-rate index].
const int BitRates[2][3][15] = {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                 {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                 {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
                                {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                 {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                 {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};

bool plausibleHeader(const uint8_t *p)
{
    return p[0] == 0xFF && p[1] >= 0xE0 && (p[1] & 0x06) != 0 && (p[2] & 0xF0) != 0xF0 && (p[2] & 0x0C) != 0x0C;
}

} // namespace

const uint8_t *MP3Codec::mp3FindFrame(const uint8_t *start, const uint8_t *end)
{
    if (!start || !end)
        return nullptr;
    for (const uint8_t *p = start; end - p >= 4; ++p) {
        if (plausibleHeader(p))
            return p;
    }
    return nullptr;
}

int MP3Codec::mp3DecodeFrame(const uint8_t *start, const uint8_t *end)
{
    if (!start || !end || end - start < 4)
        return 0;
    const uint32_t h = (uint32_t(start[0]) << 24) | (uint32_t(start[1]) << 16) | (uint32_t(start[2]) << 8) | start[3];
    int lsf;
    int mpeg25;
    if (h & (1u << 20)) {
        lsf = (h & (1u << 19)) ? 0 : 1;
        mpeg25 = 0;
    } else {
        lsf = 1;
        mpeg25 = 1;
    }
    const int newLayer = 4 - int((h >> 17) & 3);
    if (newLayer == 4)
        return 0;
    const int rateIndex = int((h >> 10) & 3);
    if (rateIndex == 3)
        return 0;
    const int bitRateIndex = int((h >> 12) & 0xF);
    if (bitRateIndex == 15)
        return 0;

    layer = newLayer;
    sample_rate = SampleRates[rateIndex] >> (lsf + mpeg25);
    sample_rate_index = rateIndex + 3 * (lsf + mpeg25);
    bit_rate_index = bitRateIndex;
    mode = int((h >> 6) & 3);
    mode_ext = int((h >> 4) & 3);
    nb_channels = mode == 3 ? 1 : 2;
    samples_per_frame = layer == 1 ? 384 : 1152;
    if (bitRateIndex == 0) {
        frame_size = 0;
        bit_rate = 0;
        return 0;
    }

    const int kbps = BitRates[lsf][layer - 1][bitRateIndex];
    const int padding = int((h >> 9) & 1);
    bit_rate = kbps * 1000;
    switch (layer) {
    case 1: frame_size = (kbps * 12000 / sample_rate + padding) * 4; break;
    case 2: frame_size = kbps * 144000 / sample_rate + padding; break;
    default: frame_size = kbps * 144000 / (sample_rate << lsf) + padding; break;
    }
    return frame_size;
}

double MP3Codec::getFrameDurationNano() const
{
    if (sample_rate <= 0)
        return 0;
    // Layer III of MPEG-2 and 2.5 carries half the samples of MPEG-1.
    const bool lsf = sample_rate_index >= 3;
    const int samples = (layer == 3 && lsf) ? samples_per_frame / 2 : samples_per_frame;
    return double(samples) * 1e9 / sample_rate;
}
