#ifndef BITSTREAM_H
#define BITSTREAM_H

#include <cstdint>

// Thrown by the bit-stream reader and writer when an access would pass the
// end of the buffer.
class BitStreamException
{ };

// Base of the big-endian bit-stream reader and writer.
class BitStream
{
public:
    // Throws BitStreamException when end is not after begin.
    void setBuffer(uint8_t *begin, uint8_t *end);

    unsigned bitsLeft() const { return m_bitsLeft; }
    uint8_t *bufferStart() const { return m_buffer; }

    // Entry n has the low n bits set.
    static unsigned mask(int n);

protected:
    BitStream() = default;

    unsigned m_bitsLeft = 0;
    uint8_t *m_buffer = nullptr;
    uint8_t *m_word = nullptr;
    unsigned m_totalBits = 0;

    static unsigned m_masks[33];
    static bool m_maskInitialized;
    static void initMasks();
};

#endif // BITSTREAM_H
