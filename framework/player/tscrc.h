#ifndef TSCRC_H
#define TSCRC_H

#include "orvframework_export.h"

#include <cstdint>

// The CRC_32 of MPEG-2 sections: polynomial 0x04C11DB7, no reflection,
// initial value all ones, no final complement. A section followed by its own
// CRC gives 0.
ORVFRAMEWORK_EXPORT uint32_t CalculateCRC(const uint8_t *data, int length);

#endif // TSCRC_H
