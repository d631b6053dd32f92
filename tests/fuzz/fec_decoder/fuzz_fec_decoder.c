/* Fuzz target: a decoder fed with a script of source and repair-stream
 * datagrams. Every datagram sits in a buffer of exactly its length. */
#include "fecstream.h"

#include <stdlib.h>
#include <string.h>

typedef struct {
    const uint8_t *p;
    size_t n;
} Input;

static uint32_t take(Input *in, unsigned bytes)
{
    uint32_t v = 0;
    for (unsigned i = 0; i < bytes; ++i) {
        v <<= 8;
        if (in->n) {
            v |= *in->p++;
            --in->n;
        }
    }
    return v;
}

static uint8_t *copy_bytes(Input *in, size_t length)
{
    uint8_t *b = malloc(length ? length : 1);
    for (size_t i = 0; i < length; ++i)
        b[i] = (uint8_t)take(in, 1);
    return b;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in = { data, size };
    const uint32_t K = 4 + take(&in, 1) % 29;
    const uint32_t T = 12 + 4 * (take(&in, 1) % 8);
    OrvRaptorDecoderContext *dec = fecAllocDecoderContext(K, T);
    if (!dec)
        return 0;
    uint8_t *out = malloc(K * T);
    int steps = 0;
    while (in.n && steps++ < 400) {
        const uint32_t op = take(&in, 1) % 7;
        switch (op) {
        case 0: { /* source datagram of the context's size */
            const uint32_t seq = take(&in, 2);
            uint8_t *d = copy_bytes(&in, T);
            int consumed = 0;
            fecDecoderReadDatagram(dec, d, out, T, K * T, seq, &consumed);
            if (!consumed)
                fecDecoderReadDatagram(dec, d, out, T, K * T, seq, &consumed);
            free(d);
            break;
        }
        case 1: { /* any repair-stream datagram */
            const uint32_t length = take(&in, 2) % 2100;
            uint8_t *d = copy_bytes(&in, length);
            fecDecoderReadRepairDatagram(dec, d, length);
            free(d);
            break;
        }
        case 2: { /* a well-formed repair table */
            const uint32_t kField = take(&in, 2) & 0x3FF;
            const uint32_t flags = take(&in, 1);
            const uint32_t first = take(&in, 2);
            const uint32_t extra = take(&in, 1) % 8;
            const uint32_t length = 16 + 2 * (kField > K ? kField : K) + extra;
            uint8_t *d = calloc(length, 1);
            memcpy(d, "raptorcc", 8);
            const uint32_t word = (kField << 16) | ((flags & 7u) << 13) | (((flags >> 3) & 3u) << 11);
            d[8] = (uint8_t)(word >> 24);
            d[9] = (uint8_t)(word >> 16);
            d[10] = (uint8_t)(word >> 8);
            d[11] = (uint8_t)word;
            for (uint32_t i = 0; 16 + 2 * i + 1 < length; ++i) {
                d[16 + 2 * i] = (uint8_t)((first + i) >> 8);
                d[17 + 2 * i] = (uint8_t)(first + i);
            }
            fecDecoderReadRepairDatagram(dec, d, length);
            free(d);
            break;
        }
        case 3: { /* a repair symbol of the context's size */
            const uint32_t word = take(&in, 4);
            uint8_t *d = copy_bytes(&in, T + 4);
            d[0] = (uint8_t)(word >> 24);
            d[1] = (uint8_t)(word >> 16);
            d[2] = (uint8_t)(word >> 8);
            d[3] = (uint8_t)word;
            fecDecoderReadRepairDatagram(dec, d, T + 4);
            free(d);
            break;
        }
        case 4: { /* source datagram of any length */
            const uint32_t length = take(&in, 1);
            uint8_t *d = copy_bytes(&in, length);
            int consumed = 0;
            fecDecoderReadDatagram(dec, d, out, length, K * T, take(&in, 2), &consumed);
            free(d);
            break;
        }
        case 5: {
            const uint32_t length = take(&in, 2) % 1600;
            uint8_t *d = copy_bytes(&in, length < 4 ? 4 : length);
            uint32_t blockBytes = 0;
            fecIsRaptorStream(&dec, d, length, &blockBytes);
            free(d);
            break;
        }
        default:
            if (take(&in, 1) == 0xA5)
                fecDecoderContextReset(dec);
            else
                fecResetRepairStream(dec);
            break;
        }
    }
    free(out);
    fecFreeDecoderContext(dec);
    return 0;
}
