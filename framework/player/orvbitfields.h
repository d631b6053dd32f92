#ifndef ORVBITFIELDS_H
#define ORVBITFIELDS_H

class BitStreamReader;

// Bit fields of big-endian bit buffers: bit 0 is the most significant bit of
// the first byte.

// Overwrites bitCount bits (0 to 32) from bitOffset with the low bits of
// value, leaving every other bit as it was. Only the bytes that hold the
// field are touched. Throws BitStreamException for a null buffer, a
// negative offset or a count outside 0 to 32.
void updateBits(unsigned char *buffer, int bitOffset, int bitCount, int value);
// The same on the buffer start of a reader.
void updateBits(const BitStreamReader &reader, int bitOffset, int bitCount, int value);

// Moves bitCount bits from sourceBit to destinationBit (not below it),
// overlapping ranges included. Bits after the run in its last destination
// byte keep their values; the bits before destinationBit in its byte come
// from the source, zero-filled before the byte that holds sourceBit.
void moveBits(unsigned char *buffer, int sourceBit, int destinationBit, int bitCount);

#endif // ORVBITFIELDS_H
