#ifndef BITSTREAMREADER_H
#define BITSTREAMREADER_H

#include "player/bitstream.h"

// Reads big-endian bit fields; never reads outside its buffer.
class BitStreamReader : public BitStream
{
public:
    void setBuffer(uint8_t *begin, uint8_t *end);
    unsigned getBits(unsigned count);
    unsigned getBit();
    void skipBit();
    void skipBits(unsigned count);
    unsigned getBitsCount() const;

private:
    unsigned getCurVal(const uint8_t *at) const;

    unsigned m_curVal = 0;
    int m_bitsInCurVal = 0;
};

#endif // BITSTREAMREADER_H
