#include "player/tspacket.h"

int64_t AdaptiveField::getPCR33() const
{
    const uint8_t *pcr = m_field + 2;
    return (int64_t(pcr[0]) << 25) | (int64_t(pcr[1]) << 17) | (int64_t(pcr[2]) << 9) | (int64_t(pcr[3]) << 1)
           | (int64_t(pcr[4]) >> 7);
}

int TSPacket::getHeaderSize() const
{
    return hasAdaptationField() ? 5 + m_packet[4] : 4;
}
