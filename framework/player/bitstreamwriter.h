#ifndef BITSTREAMWRITER_H
#define BITSTREAMWRITER_H

#include "player/bitstream.h"

// Writes big-endian bit fields, storing 32-bit words as they fill.
class BitStreamWriter : public BitStream
{
public:
    void setBuffer(uint8_t *begin, uint8_t *end);
    // Appends the low count bits of value, most significant first.
    void putBits(unsigned count, unsigned value);
    void putBit(unsigned value);
    // Stores the partial last word, keeping the other bits of its bytes.
    void flushBits();
    unsigned getBitsCount() const;

private:
    void storeWord();

    unsigned m_accumulator = 0;
    int m_bitsInAccumulator = 0;
};

#endif // BITSTREAMWRITER_H
