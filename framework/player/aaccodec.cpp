#include "player/aaccodec.h"

#include "player/bitstream.h"
#include "player/bitstreamreader.h"
#include "player/bitstreamwriter.h"

const int AACCodec::aac_sample_rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                            22050, 16000, 12000, 11025, 8000,  7350};
const int AACCodec::aac_channels[8] = {0, 1, 2, 3, 4, 5, 6, 8};

const uint8_t *AACCodec::findAacFrame(const uint8_t *start, const uint8_t *end)
{
    if (!start || !end)
        return nullptr;
    for (const uint8_t *p = start; end - p >= 2; ++p) {
        if (p[0] == 0xFF && (p[1] & 0xF6) == 0xF0)
            return p;
    }
    return nullptr;
}

int AACCodec::getAdtsHeaderSize(const uint8_t *start, const uint8_t *end)
{
    if (!start || !end || end - start < 2)
        return 0;
    if (start[0] != 0xFF || (start[1] & 0xF0) != 0xF0)
        return 0;
    return (start[1] & 0x01) ? 7 : 9;
}

int AACCodec::decodeFrame(const uint8_t *start, const uint8_t *end)
{
    if (!start || !end || end <= start)
        return 0;
    try {
        BitStreamReader reader;
        reader.setBuffer(const_cast<uint8_t *>(start), const_cast<uint8_t *>(end));
        if (reader.getBits(12) != 0xFFF)
            return 0;
        const int newId = int(reader.getBit());
        const int newLayer = int(reader.getBits(2));
        const int protectionAbsent = int(reader.getBit());
        const int newProfile = int(reader.getBits(2));
        const int index = int(reader.getBits(4));
        if (index >= 13)
            return 0;
        reader.skipBit(); // private_bit
        const int configuration = int(reader.getBits(3));
        if (configuration == 0)
            return 0;
        reader.skipBits(4); // original_copy, home, copyright bits
        const int length = int(reader.getBits(13));
        reader.getBits(11); // adts_buffer_fullness
        const int blocks = int(reader.getBits(2));

        id = newId;
        layer = newLayer;
        header_size = protectionAbsent ? 7 : 9;
        profile = newProfile;
        sampling_index = index;
        channel_config = configuration;
        channels = aac_channels[configuration];
        sample_rate = aac_sample_rates[index];
        num_aac_frames = blocks;
        samples = (blocks + 1) * 1024;
        frame_length = length;
        bit_rate = int(int64_t(sample_rate) * length * 8 / samples);
        return length;
    } catch (const BitStreamException &) {
        return 0;
    }
}

double AACCodec::getFrameDurationNano() const
{
    if (sample_rate <= 0)
        return 0;
    return double(samples) * 1e9 / sample_rate;
}

int AACCodec::readConfig(unsigned char *buffer, int length)
{
    BitStreamReader reader;
    reader.setBuffer(buffer, buffer + length);
    int objectType = int(reader.getBits(5));
    if (objectType == 31)
        objectType = 32 + int(reader.getBits(6));
    profile = objectType % 4 - 1;
    sampling_index = int(reader.getBits(4));
    if (sampling_index == 15)
        sample_rate = int(reader.getBits(24));
    else if (sampling_index < 13)
        sample_rate = aac_sample_rates[sampling_index];
    channel_config = int(reader.getBits(4));
    channels = channel_config < 8 ? aac_channels[channel_config] : 0;
    return channels;
}

void AACCodec::buildADTSHeader(unsigned char *buffer, int frameLength)
{
    sampling_index = 0;
    for (int i = 0; i < 13; ++i) {
        if (aac_sample_rates[i] == sample_rate) {
            sampling_index = i;
            break;
        }
    }
    channel_config = 0;
    for (int i = 0; i < 8; ++i) {
        if (aac_channels[i] == channels) {
            channel_config = i;
            break;
        }
    }
    BitStreamWriter writer;
    writer.setBuffer(buffer, buffer + 7);
    writer.putBits(12, 0xFFF);
    writer.putBits(1, unsigned(id));
    writer.putBits(2, unsigned(layer));
    writer.putBits(1, 1);
    writer.putBits(2, unsigned(profile));
    writer.putBits(4, unsigned(sampling_index));
    writer.putBits(1, 0);
    writer.putBits(3, unsigned(channel_config));
    writer.putBits(4, 0);
    writer.putBits(13, unsigned(frameLength));
    writer.putBits(11, 0x7FF);
    writer.putBits(2, unsigned(num_aac_frames));
    writer.flushBits();
}

int AACCodec::getFrameSize(const unsigned char *header)
{
    return ((header[3] & 0x03) << 11) | (header[4] << 3) | (header[5] >> 5);
}
