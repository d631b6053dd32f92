/* Q12 fixed-point arithmetic. The code parameters depend on its exact
 * rounding, so the operations are spelled out bit by bit; everything is
 * computed in unsigned 32-bit arithmetic to stay clear of signed overflow. */
#include "fec_internal.h"

int32_t int_to_fixed(int32_t n)
{
    return (int32_t)((uint32_t)n << 12);
}

int32_t fixed_to_int(int32_t x)
{
    return x >> 12;
}

int32_t fixed_add(int32_t x, int32_t y)
{
    return (int32_t)((uint32_t)x + (uint32_t)y);
}

int32_t fixed_sub(int32_t x, int32_t y)
{
    return (int32_t)((uint32_t)x - (uint32_t)y);
}

int32_t fixed_mul(int32_t x, int32_t y)
{
    return (int32_t)((uint32_t)x * (uint32_t)y) >> 12;
}

int32_t fixed_ceil(int32_t x)
{
    if (((uint32_t)x & 0xFFFu) == 0)
        return x;
    return (int32_t)(((uint32_t)x & ~0xFFFu) + 4096u);
}

int32_t fixed_floor(int32_t x)
{
    return (int32_t)((uint32_t)x & ~0xFFFu);
}

static uint32_t magnitude(int32_t v)
{
    return v < 0 ? 0u - (uint32_t)v : (uint32_t)v;
}

int32_t fixed_div(int32_t x, int32_t y)
{
    if (y == 0)
        return 0;
    const uint32_t a = magnitude(x);
    uint32_t b = magnitude(y);
    uint32_t bit = 4096;
    uint32_t e = 12;
    uint32_t q = 0;
    uint32_t r = a;
    if (b < a) {
        r = a - b;
        q = 4096;
        if (b < (a >> 1)) {
            while (b < (a >> 1)) {
                b <<= 1;
                ++e;
            }
            bit = e < 32 ? 1u << e : 0u;
            q = bit;
            r = a - b;
        }
    }
    while (r != 0 && e != 0) {
        if (r >= b) {
            r -= b;
            q += bit;
            continue;
        }
        uint32_t k = 0;
        do {
            b >>= 1;
            ++k;
        } while (r < b && k != e);
        bit = k < 32 ? bit >> k : 0u;
        r -= b;
        e -= k;
        q += bit;
        if (r == 0 || b == 0)
            break;
    }
    if ((x < 0) != (y < 0))
        q = 0u - q;
    return (int32_t)q;
}

int32_t fixed_sqrt(int32_t x)
{
    int32_t r = (int32_t)((uint32_t)x + 4096u) >> 1;
    for (int i = 0; i < 8; ++i)
        r = fixed_add(r, fixed_div(x, r)) >> 1;
    return r;
}
