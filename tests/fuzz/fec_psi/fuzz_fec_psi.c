/* Fuzz target: the PAT and PMT readers on a section of exactly the input's
 * length. */
#include "fecstream.h"

#include <stdlib.h>
#include <string.h>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return 0;
    uint8_t *copy = malloc(size ? size : 1);
    memcpy(copy, data, size);
    SpyPat pat;
    pat_init(&pat);
    pat_deserialize(&pat, copy, (uint32_t)size);
    SpyPmt pmt;
    pmt_init(&pmt);
    pmt_deserialize(&pmt, copy, (uint32_t)size);
    free(copy);
    return 0;
}
