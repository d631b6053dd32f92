#include "player/bitstream.h"
#include "player/bitstreamreader.h"
#include "player/bitstreamwriter.h"

#include <mutex>

unsigned BitStream::m_masks[33];
bool BitStream::m_maskInitialized = false;

void BitStream::initMasks()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int n = 0; n < 32; ++n)
            m_masks[n] = (1u << n) - 1u;
        m_masks[32] = 0xffffffffu;
        m_maskInitialized = true;
    });
}

unsigned BitStream::mask(int n)
{
    initMasks();
    return m_masks[n < 0 ? 0 : (n > 32 ? 32 : n)];
}

void BitStream::setBuffer(uint8_t *begin, uint8_t *end)
{
    initMasks();
    if (!begin || !end || end <= begin)
        throw BitStreamException();
    m_buffer = begin;
    m_word = begin;
    m_totalBits = unsigned(end - begin) * 8u;
    m_bitsLeft = m_totalBits;
}

// ---- reader ------------------------------------------------------------------

void BitStreamReader::setBuffer(uint8_t *begin, uint8_t *end)
{
    BitStream::setBuffer(begin, end);
    m_curVal = getCurVal(m_word);
    m_bitsInCurVal = m_bitsLeft >= 32 ? 32 : int(m_bitsLeft);
}

unsigned BitStreamReader::getCurVal(const uint8_t *at) const
{
    // m_bitsLeft counts from the current word on while a word is loaded.
    const unsigned available = m_totalBits - unsigned(at - m_buffer) * 8u;
    if (available >= 32)
        return unsigned(at[0]) << 24 | unsigned(at[1]) << 16 | unsigned(at[2]) << 8 | at[3];
    if (available >= 24)
        return unsigned(at[0]) << 24 | unsigned(at[1]) << 16 | unsigned(at[2]) << 8;
    if (available >= 16)
        return unsigned(at[0]) << 24 | unsigned(at[1]) << 16;
    if (available >= 8)
        return unsigned(at[0]) << 24;
    throw BitStreamException();
}

unsigned BitStreamReader::getBits(unsigned count)
{
    if (count > 32 || count > m_bitsLeft)
        throw BitStreamException();
    unsigned result = 0;
    unsigned remaining = count;
    while (remaining > 0) {
        if (m_bitsInCurVal == 0) {
            m_word += 4;
            m_curVal = getCurVal(m_word);
            const unsigned available = m_totalBits - unsigned(m_word - m_buffer) * 8u;
            m_bitsInCurVal = available >= 32 ? 32 : int(available);
        }
        const unsigned take = remaining < unsigned(m_bitsInCurVal) ? remaining : unsigned(m_bitsInCurVal);
        const unsigned bits = (m_curVal >> (32 - take)) & mask(int(take));
        result = take == 32 ? bits : (result << take) | bits;
        m_curVal = take == 32 ? 0 : m_curVal << take;
        m_bitsInCurVal -= int(take);
        m_bitsLeft -= take;
        remaining -= take;
    }
    return result;
}

unsigned BitStreamReader::getBit()
{
    return getBits(1);
}

void BitStreamReader::skipBit()
{
    getBits(1);
}

void BitStreamReader::skipBits(unsigned count)
{
    if (count > m_bitsLeft)
        throw BitStreamException();
    while (count > 32) {
        getBits(32);
        count -= 32;
    }
    getBits(count);
}

unsigned BitStreamReader::getBitsCount() const
{
    return m_totalBits - m_bitsLeft;
}

// ---- writer ------------------------------------------------------------------

void BitStreamWriter::setBuffer(uint8_t *begin, uint8_t *end)
{
    BitStream::setBuffer(begin, end);
    m_accumulator = 0;
    m_bitsInAccumulator = 0;
}

void BitStreamWriter::storeWord()
{
    m_word[0] = uint8_t(m_accumulator >> 24);
    m_word[1] = uint8_t(m_accumulator >> 16);
    m_word[2] = uint8_t(m_accumulator >> 8);
    m_word[3] = uint8_t(m_accumulator);
    m_word += 4;
    m_accumulator = 0;
    m_bitsInAccumulator = 0;
}

void BitStreamWriter::putBits(unsigned count, unsigned value)
{
    if (count > 32 || count > m_bitsLeft)
        throw BitStreamException();
    if (count == 0)
        return;
    value &= mask(int(count));
    const unsigned room = 32u - unsigned(m_bitsInAccumulator);
    if (count <= room) {
        m_accumulator = count == 32 ? value : (m_accumulator << count) | value;
        m_bitsInAccumulator += int(count);
    } else {
        const unsigned high = count - room;
        m_accumulator = (m_accumulator << room) | (value >> high);
        m_bitsInAccumulator = 32;
        storeWord();
        m_accumulator = value & mask(int(high));
        m_bitsInAccumulator = int(high);
    }
    m_bitsLeft -= count;
    if (m_bitsInAccumulator == 32)
        storeWord();
}

void BitStreamWriter::putBit(unsigned value)
{
    putBits(1, value & 1u);
}

void BitStreamWriter::flushBits()
{
    if (m_bitsInAccumulator == 0)
        return;
    // Left-align the pending bits in a word and merge them byte by byte.
    const unsigned bits = unsigned(m_bitsInAccumulator);
    const unsigned aligned = m_accumulator << (32 - bits);
    const unsigned bytes = (bits + 7) / 8;
    for (unsigned i = 0; i < bytes; ++i) {
        const unsigned bitsInByte = (i + 1) * 8 <= bits ? 8 : bits - i * 8;
        const uint8_t keep = uint8_t(0xff >> bitsInByte);
        const uint8_t newBits = uint8_t(aligned >> (24 - 8 * i)) & uint8_t(~keep);
        m_word[i] = uint8_t((m_word[i] & keep) | newBits);
    }
}

unsigned BitStreamWriter::getBitsCount() const
{
    return m_totalBits - m_bitsLeft;
}
