#include "player/tscrc.h"

namespace {

// Eight tables of 256 words: table 0 is the byte-wise table; table k
// advances a byte k places further, so eight bytes cost eight lookups and
// no dependency chain between them.
struct CrcTables
{
    uint32_t t[8][256];

    CrcTables()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t crc = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
            t[0][i] = crc;
        }
        for (int k = 1; k < 8; ++k) {
            for (uint32_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        }
    }
};

const CrcTables &tables()
{
    static const CrcTables instance;
    return instance;
}

} // namespace

uint32_t CalculateCRC(const uint8_t *data, int length)
{
    const CrcTables &tab = tables();
    uint32_t crc = 0xFFFFFFFFu;
    if (!data || length <= 0)
        return crc;
    const uint8_t *p = data;
    const uint8_t *end = data + length;
    while (end - p >= 8) {
        const uint32_t high = crc ^ (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
        crc = tab.t[7][high >> 24] ^ tab.t[6][(high >> 16) & 0xFF] ^ tab.t[5][(high >> 8) & 0xFF] ^ tab.t[4][high & 0xFF]
              ^ tab.t[3][p[4]] ^ tab.t[2][p[5]] ^ tab.t[1][p[6]] ^ tab.t[0][p[7]];
        p += 8;
    }
    while (p < end)
        crc = (crc << 8) ^ tab.t[0][(crc >> 24) ^ *p++];
    return crc;
}
