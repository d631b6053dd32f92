#include "player/orvbitfields.h"

#include "player/bitstreamreader.h"
#include "player/bitstreamwriter.h"

#include <cstddef>
#include <vector>

void updateBits(unsigned char *buffer, int bitOffset, int bitCount, int value)
{
    if (!buffer || bitOffset < 0 || bitCount < 0 || bitCount > 32)
        throw BitStreamException();
    if (bitCount == 0)
        return;
    unsigned char *first = buffer + bitOffset / 8;
    const int lead = bitOffset % 8;
    const int bytes = (lead + bitCount + 7) / 8;
    const int tail = bytes * 8 - lead - bitCount;

    BitStreamWriter writer;
    writer.setBuffer(first, first + bytes);
    if (lead)
        writer.putBits(unsigned(lead), unsigned(first[0] >> (8 - lead)));
    writer.putBits(unsigned(bitCount), unsigned(value));
    if (tail)
        writer.putBits(unsigned(tail), unsigned(first[bytes - 1]) & BitStream::mask(tail));
    writer.flushBits();
}

void updateBits(const BitStreamReader &reader, int bitOffset, int bitCount, int value)
{
    updateBits(reader.bufferStart(), bitOffset, bitCount, value);
}

void moveBits(unsigned char *buffer, int sourceBit, int destinationBit, int bitCount)
{
    if (!buffer || bitCount <= 0 || sourceBit < 0 || destinationBit < sourceBit)
        return;
    const int shift = destinationBit - sourceBit;
    const int firstSourceByte = sourceBit / 8;
    const int firstDestByte = destinationBit / 8;
    const int lastDestBit = destinationBit + bitCount - 1;
    const int lastDestByte = lastDestBit / 8;

    // A copy of the source bytes makes overlapping ranges safe.
    const int lastSourceByte = (sourceBit + bitCount - 1) / 8;
    const std::vector<unsigned char> source(buffer + firstSourceByte, buffer + lastSourceByte + 1);
    auto sourceBitAt = [&](int position) -> int {
        if (position < firstSourceByte * 8)
            return 0;
        const int index = position / 8 - firstSourceByte;
        return (source[std::size_t(index)] >> (7 - position % 8)) & 1;
    };

    for (int byte = lastDestByte; byte >= firstDestByte; --byte) {
        unsigned char result = buffer[byte];
        for (int bit = 0; bit < 8; ++bit) {
            const int position = byte * 8 + bit;
            if (position > lastDestBit)
                continue; // after the run: keeps its value
            const unsigned char maskBit = (unsigned char)(0x80 >> bit);
            if (sourceBitAt(position - shift))
                result |= maskBit;
            else
                result &= (unsigned char)~maskBit;
        }
        buffer[byte] = result;
    }
}
