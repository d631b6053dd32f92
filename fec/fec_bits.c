/* Bit counting and byte-matrix helpers (0/1 entries or plain bytes). */
#include "fec_internal.h"

#include <stdio.h>
#include <string.h>

uint32_t calcBits8(uint32_t x)
{
    return (uint32_t)__builtin_popcount(x & 0xFFu);
}

uint32_t firstBitNum(uint32_t x)
{
    x &= 0xFFu;
    for (uint32_t pos = 0; pos < 8; ++pos) {
        if (x & (0x80u >> pos))
            return pos;
    }
    return 8;
}

uint32_t bitCount(uint32_t x)
{
    return (uint32_t)__builtin_popcount(x);
}

uint32_t bitCountReverse(uint32_t low, uint32_t high, uint32_t n)
{
    if (n == 0)
        return 0;
    if (n > 64)
        n = 64;
    const uint64_t v = ((uint64_t)high << 32) | low;
    return (uint32_t)__builtin_popcountll(v >> (64 - n));
}

uint32_t buildIntermediate(const uint8_t *src, uint8_t *dst, const uint32_t *srcIndex, const uint32_t *dstIndex,
                           uint32_t n)
{
    if (!src || !dst || !srcIndex || !dstIndex)
        return 0;
    for (uint32_t i = 0; i < n; ++i)
        dst[dstIndex[i]] = src[srcIndex[i]];
    return n;
}

void mulMatrixGF2(const uint8_t *A, const uint8_t *B, uint8_t *out, uint32_t n)
{
    if (!A || !B || !out)
        return;
    for (uint32_t r = 0; r < n; ++r) {
        for (uint32_t c = 0; c < n; ++c) {
            uint8_t acc = 0;
            for (uint32_t k = 0; k < n; ++k)
                acc ^= (uint8_t)(A[(size_t)r * n + k] * B[(size_t)k * n + c]);
            out[(size_t)r * n + c] = acc;
        }
    }
}

void mulMatrixVecGF2(const uint8_t *A, const uint8_t *v, uint8_t *out, uint32_t n)
{
    if (!A || !v || !out)
        return;
    for (uint32_t j = 0; j < n; ++j) {
        uint8_t acc = 0;
        for (uint32_t i = 0; i < n; ++i)
            acc ^= (uint8_t)(v[i] * A[(size_t)j * n + i]);
        out[j] = acc;
    }
}

void xorRows(uint8_t *a, const uint8_t *b, uint32_t n)
{
    if (!a || !b)
        return;
    for (uint32_t i = 0; i < n; ++i)
        a[i] ^= b[i];
}

void xorRows2(uint8_t *out, const uint8_t *a, const uint8_t *b, uint32_t n)
{
    if (!out || !a || !b)
        return;
    for (uint32_t i = 0; i < n; ++i)
        out[i] = a[i] ^ b[i];
}

void changeRows(uint8_t *a, uint8_t *b, uint32_t n)
{
    if (!a || !b)
        return;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t t = a[i];
        a[i] = b[i];
        b[i] = t;
    }
}

void changeCols(uint8_t *a, uint8_t *b, uint32_t n, uint32_t step)
{
    if (!a || !b)
        return;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t t = a[(size_t)i * step];
        a[(size_t)i * step] = b[(size_t)i * step];
        b[(size_t)i * step] = t;
    }
}

uint8_t *toRowStart(uint8_t *pos, uint8_t *base, uint32_t rowLen, uint32_t *rowOut)
{
    if (!pos || !base || rowLen == 0 || pos < base)
        return base;
    const uint32_t row = (uint32_t)((size_t)(pos - base) / rowLen);
    if (rowOut)
        *rowOut = row;
    return base + (size_t)rowLen * row;
}

uint8_t *toColumnStart(uint8_t *pos, uint8_t *base, uint32_t rowLen, uint32_t *colOut)
{
    if (!pos || !base || rowLen == 0 || pos < base)
        return base;
    const uint32_t col = (uint32_t)((size_t)(pos - base) % rowLen);
    if (colOut)
        *colOut = col;
    return base + col;
}

uint8_t xorElements(uint8_t *buf, uint32_t i, uint32_t j)
{
    if (!buf)
        return 0;
    buf[j] ^= buf[i];
    return buf[j];
}

void changeElements(uint32_t *arr, uint32_t i, uint32_t j)
{
    if (!arr)
        return;
    const uint32_t t = arr[i];
    arr[i] = arr[j];
    arr[j] = t;
}

void reverse(uint64_t *value)
{
    if (!value)
        return;
    uint64_t v = *value, r = 0;
    for (int i = 0; i < 64; ++i, v >>= 1)
        r = (r << 1) | (v & 1u);
    *value = r;
}

void showBitMAtrix(const uint8_t *matrix, uint32_t rows, uint32_t columns, uint32_t step)
{
    if (!matrix)
        return;
    for (uint32_t r = 0; r < rows; ++r) {
        const uint8_t *row = matrix + (size_t)r * step;
        for (uint32_t c = 0; c < columns; ++c)
            putchar((row[c >> 3] & (0x80u >> (c & 7))) ? '1' : '0');
        putchar('\n');
    }
}
