/* Raptor code core: parameters, generators, constraint matrix and its solve.
 * Matrix rows are bit rows, most significant bit first in each byte, padded
 * to whole 64-bit words. Symbol work is recorded as index pairs in the XOR
 * queue during elimination and applied in one pass afterwards. */
#include "fec_internal.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

uint32_t xorQueue[FEC_XOR_QUEUE_PAIRS][2];
uint8_t m_precomputedBitOne[2048];
uint8_t m_precomputedBitOneRev[256];
uint8_t m_precomputeBitCount[256];
uint8_t m_precomputeBitCountLeft[2048];
uint8_t m_precomputeBitCountRight[2048];

#define RAPTOR_Q 65521u

/* ---- words of a bit row ------------------------------------------------ */

static inline uint64_t load_word(const uint8_t *p)
{
    uint64_t w;
    memcpy(&w, p, sizeof w);
    return w;
}

static inline void store_word(uint8_t *p, uint64_t w)
{
    memcpy(p, &w, sizeof w);
}

/* Converts between a word as stored and the same word read most significant
 * bit first, so that bit j of a row is bit 63 - (j % 64) of word j / 64. */
static inline uint64_t to_msb_first(uint64_t w)
{
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return __builtin_bswap64(w);
#else
    return w;
#endif
}

static inline void bit_set(uint8_t *row, uint32_t j)
{
    row[j >> 3] |= (uint8_t)(0x80u >> (j & 7));
}

/* Stored-form mask of the columns [lo, hi) that fall in word w. */
static inline uint64_t band_mask(uint32_t w, uint32_t lo, uint32_t hi)
{
    const uint32_t first = w * 64;
    const uint32_t from = lo > first ? lo - first : 0;
    const uint32_t to = hi - first >= 64 ? 64 : hi - first;
    uint64_t m = ~0ull >> from;
    if (to < 64)
        m &= ~(~0ull >> to);
    return to_msb_first(m);
}

void fec_build_bit_tables(void)
{
    for (uint32_t v = 0; v < 256; ++v) {
        uint32_t ones = 0;
        uint32_t first = 8;
        for (uint32_t pos = 0; pos < 8; ++pos) {
            if (v & (0x80u >> pos)) {
                ++ones;
                if (first == 8)
                    first = pos;
            }
        }
        m_precomputeBitCount[v] = (uint8_t)ones;
        m_precomputedBitOneRev[v] = (uint8_t)(v ? 8 - first : 8);
        for (uint32_t off = 0; off < 8; ++off) {
            uint32_t right = 0;
            uint32_t left = 0;
            uint32_t firstRight = 8;
            for (uint32_t pos = 0; pos < 8; ++pos) {
                if (!(v & (0x80u >> pos)))
                    continue;
                if (pos >= off) {
                    ++right;
                    if (firstRight == 8)
                        firstRight = pos;
                } else {
                    ++left;
                }
            }
            m_precomputeBitCountRight[off * 256 + v] = (uint8_t)right;
            m_precomputeBitCountLeft[off * 256 + v] = (uint8_t)left;
            m_precomputedBitOne[off * 256 + v] = (uint8_t)firstRight;
        }
    }
}

/* ---- generators ---------------------------------------------------------- */

uint32_t raptor_rand(uint32_t X, uint32_t i, uint32_t m)
{
    if (m == 0)
        return 0;
    return (randV0[(X + i) & 0xFFu] ^ randV1[((X >> 8) + i) & 0xFFu]) % m;
}

uint32_t deg(uint32_t v)
{
    for (uint32_t j = 1; j < 8; ++j) {
        if (v < degF[j])
            return degD[j];
    }
    return degD[7];
}

void trip(const OrvRaptorBaseContext *base, uint32_t X, uint32_t *d, uint32_t *a, uint32_t *b)
{
    if (!base)
        return;
    const uint32_t J = J_OF_K[base->K <= FEC_MAX_K ? base->K : 0];
    const uint32_t A = (53591u + 997u * J) % RAPTOR_Q;
    const uint32_t B = (10267u * (J + 1u)) % RAPTOR_Q;
    const uint32_t Y = (uint32_t)(((uint64_t)X * A + B) % RAPTOR_Q);
    if (d)
        *d = deg(raptor_rand(Y, 0, 1u << 20));
    if (a)
        *a = 1 + raptor_rand(Y, 1, base->Lp - 1);
    if (b)
        *b = raptor_rand(Y, 2, base->Lp);
}

void fec_triple(const OrvRaptorBaseContext *base, uint32_t esi, uint32_t out[3])
{
    if (esi < base->tripCount) {
        memcpy(out, base->precalcTripNumbers + 3 * esi, 3 * sizeof(uint32_t));
        return;
    }
    /* Ids past the precomputed range are made on the spot. */
    trip(base, esi, &out[0], &out[1], &out[2]);
}

uint32_t choose(uint32_t n, uint32_t k)
{
    if (k > n)
        return 0;
    uint32_t num = 1;
    for (uint32_t i = n - k + 1; i <= n; ++i)
        num *= i;
    uint32_t den = 1;
    for (uint32_t i = 2; i <= k; ++i)
        den *= i;
    return den ? num / den : 0;
}

int isPrime(uint32_t n)
{
    if (n <= 3)
        return 1;
    const int32_t r = fixed_to_int(fixed_add(fixed_sqrt(int_to_fixed((int32_t)n)), 4096));
    if (r <= 1)
        return 1;
    if ((n & 1u) == 0)
        return 0;
    for (uint32_t i = 3; i <= (uint32_t)r; ++i) {
        if (n % i == 0)
            return 0;
    }
    return 1;
}

/* ---- base context -------------------------------------------------------- */

static void compute_parameters(OrvRaptorBaseContext *b, uint32_t K)
{
    const int32_t root = fixed_sqrt(int_to_fixed((int32_t)(8 * K + 1)));
    const int32_t X = fixed_to_int(fixed_ceil(fixed_div(fixed_add(int_to_fixed(1), root), int_to_fixed(2))));
    uint32_t S = (uint32_t)X + (uint32_t)fixed_to_int(fixed_ceil(fixed_mul(40, int_to_fixed((int32_t)K))));
    while (!isPrime(S))
        ++S;
    uint32_t H = 1;
    while (choose(H, (H + 1) >> 1) < K + S)
        ++H;
    uint32_t L = K + S + H;
    uint32_t Lp = L;
    while (!isPrime(Lp))
        ++Lp;
    b->K = K;
    b->S = S;
    b->H = H;
    b->Hp = (H + 1) >> 1;
    b->L = L;
    b->Lp = Lp;
    b->Lpad = (L + 63) & ~63u;
    b->rowBytes = b->Lpad / 8;
    b->rowWords = b->Lpad / 64;
}

static void *alloc_zeroed(uint64_t size, const char *what)
{
    void *p = size <= UINT32_MAX ? raptoralloc((uint32_t)size) : NULL;
    if (!p) {
        printf("FATAL can't allocate ctx->%s size=%llu\n", what, (unsigned long long)size);
        return NULL;
    }
    memset(p, 0, (size_t)size);
    return p;
}

OrvRaptorBaseContext *fecAllocBaseContext(uint32_t K, uint32_t T)
{
    if (K < FEC_MIN_K || K > FEC_MAX_K || T == 0 || (T & 3u) != 0 || T > FEC_MAX_T) {
        printf("fecAllocBaseContext: unsupported K=%u T=%u (K 4..8192, T a multiple of 4)\n", K, T);
        return NULL;
    }
    OrvRaptorBaseContext *b = raptoralloc(sizeof *b);
    if (!b) {
        puts("FATAL can't allocate OrvRaptorBaseContext in struct OrvRaptorBaseContext* "
             "fecAllocBaseContext(unsigned K, unsigned T)");
        return NULL;
    }
    memset(b, 0, sizeof *b);
    compute_parameters(b, K);
    b->T = T;
    b->vectorDSize = T * (b->S + b->H);
    b->status = FEC_STATUS_IDLE;
    b->tripCount = K + K / 2;

    b->vectorD = alloc_zeroed(b->vectorDSize, "vectorD");
    if (b->vectorD)
        b->C = alloc_zeroed((uint64_t)b->L * 4, "C");
    if (b->C)
        b->mk = alloc_zeroed((uint64_t)(K + b->S) * 4, "mk");
    if (b->mk)
        b->precalcTripNumbers = alloc_zeroed((uint64_t)b->tripCount * 12, "precalcTripNumbers");
    if (b->precalcTripNumbers)
        b->Intermidiate = alloc_zeroed((uint64_t)b->L * T, "Intermidiate");
    if (!b->Intermidiate) {
        b->failed = 1;
        fecFreeBaseContext(b);
        return NULL;
    }

    uint32_t filled = 0;
    for (uint32_t i = 1; filled < K + b->S; ++i) {
        const uint32_t g = i ^ (i >> 1);
        if ((uint32_t)__builtin_popcount(g) == b->Hp)
            b->mk[filled++] = g;
    }
    for (uint32_t x = 0; x < b->tripCount; ++x) {
        uint32_t *t = b->precalcTripNumbers + 3 * x;
        trip(b, x, &t[0], &t[1], &t[2]);
    }
    for (uint32_t j = 0; j < b->L; ++j)
        b->C[j] = j;
    fec_build_bit_tables();
    return b;
}

void fecFreeBaseContext(OrvRaptorBaseContext *base)
{
    if (!base)
        return;
    raptorfree(base->mk);
    raptorfree(base->precalcTripNumbers);
    raptorfree(base->C);
    raptorfree(base->vectorD);
    raptorfree(base->Intermidiate);
    raptorfree(base->matrixA);
    raptorfree(base);
}

int fec_alloc_matrix(OrvRaptorBaseContext *base, uint32_t rows)
{
    const uint64_t size = (uint64_t)rows * base->rowBytes;
    if (size > UINT32_MAX)
        return 0;
    raptorfree(base->matrixA);
    base->matrixA = raptoralloc((uint32_t)size);
    base->work = base->matrixA;
    if (!base->matrixA) {
        base->matrixSize = 0;
        base->matrixRows = 0;
        return 0;
    }
    memset(base->matrixA, 0, (size_t)size);
    base->matrixSize = (uint32_t)size;
    base->matrixRows = rows;
    return 1;
}

void baseContextReset(OrvRaptorBaseContext *base)
{
    if (base && base->vectorD)
        memset(base->vectorD, 0, base->vectorDSize);
}

void queue_clear(OrvRaptorBaseContext *base)
{
    if (!base)
        return;
    base->queueRead = 0;
    base->queueWrite = 0;
    base->queueOverflow = 0;
}

void fec_queue_push(OrvRaptorBaseContext *base, uint32_t from, uint32_t to)
{
    if (base->queueWrite < base->queueRead) {
        base->queueRead = 0;
        base->queueWrite = 0;
    }
    if (base->queueWrite >= FEC_XOR_QUEUE_PAIRS) {
        /* The solve fails rather than run past the queue. */
        base->queueOverflow = 1;
        return;
    }
    xorQueue[base->queueWrite][0] = from;
    xorQueue[base->queueWrite][1] = to;
    ++base->queueWrite;
}

/* ---- LT encoding ----------------------------------------------------------- */

static uint32_t lt_indices(const OrvRaptorBaseContext *base, uint32_t d, uint32_t a, uint32_t b, uint32_t *idx)
{
    const uint32_t L = base->L;
    const uint32_t Lp = base->Lp;
    if (Lp == 0 || L == 0)
        return 0;
    a %= Lp;
    b %= Lp;
    if (a == 0)
        a = 1;
    while (b >= L)
        b = (b + a) % Lp;
    uint32_t n = 0;
    idx[n++] = b;
    const uint32_t count = d < L ? d : L;
    for (uint32_t j = 1; j < count; ++j) {
        b = (b + a) % Lp;
        while (b >= L)
            b = (b + a) % Lp;
        idx[n++] = b;
    }
    return n;
}

void fec_xor_bytes(uint8_t *restrict dst, const uint8_t *restrict src, uint32_t n)
{
    uint32_t i = 0;
    for (; i + 8 <= n; i += 8)
        store_word(dst + i, load_word(dst + i) ^ load_word(src + i));
    for (; i + 4 <= n; i += 4) {
        uint32_t x, y;
        memcpy(&x, dst + i, 4);
        memcpy(&y, src + i, 4);
        x ^= y;
        memcpy(dst + i, &x, 4);
    }
}

void LTEnc(const OrvRaptorBaseContext *base, uint32_t d, uint32_t a, uint32_t b, uint8_t *out)
{
    if (!base || !out || !base->Intermidiate)
        return;
    uint32_t idx[64];
    if (d > 40)
        d = 40;
    const uint32_t n = lt_indices(base, d, a, b, idx);
    if (n == 0)
        return;
    const uint32_t T = base->T;
    memcpy(out, base->Intermidiate + (size_t)idx[0] * T, T);
    for (uint32_t j = 1; j < n; ++j)
        fec_xor_bytes(out, base->Intermidiate + (size_t)idx[j] * T, T);
}

void LTEncTest(const OrvRaptorBaseContext *base, uint8_t *rowStart, uint32_t bitOffset, uint32_t d, uint32_t a,
               uint32_t b)
{
    if (!base || !rowStart)
        return;
    uint32_t idx[64];
    if (d > 40)
        d = 40;
    const uint32_t n = lt_indices(base, d, a, b, idx);
    for (uint32_t j = 0; j < n; ++j)
        bit_set(rowStart, bitOffset + idx[j]);
}

/* ---- constraint matrix ------------------------------------------------------- */

void fec_build_constraint_rows(OrvRaptorBaseContext *base)
{
    const uint32_t K = base->K, S = base->S, H = base->H, rb = base->rowBytes;
    uint8_t *m = base->matrixA;
    for (uint32_t i = 0; i < K; ++i) {
        const uint32_t a = 1 + ((i / S) % (S - 1));
        uint32_t b = i % S;
        bit_set(m + (size_t)b * rb, i);
        b = (b + a) % S;
        bit_set(m + (size_t)b * rb, i);
        b = (b + a) % S;
        bit_set(m + (size_t)b * rb, i);
    }
    for (uint32_t r = 0; r < S; ++r)
        bit_set(m + (size_t)r * rb, K + r);
    for (uint32_t j = 0; j < K + S; ++j) {
        uint32_t g = base->mk[j];
        while (g) {
            const uint32_t h = (uint32_t)__builtin_ctz(g);
            g &= g - 1;
            if (h < H)
                bit_set(m + (size_t)(S + h) * rb, j);
        }
    }
    for (uint32_t h = 0; h < H; ++h)
        bit_set(m + (size_t)(S + h) * rb, K + S + h);
}

uint8_t *toRowStartBit(uint8_t *matrix, uint32_t bitPos, uint32_t rowBits)
{
    if (!matrix || rowBits == 0)
        return matrix;
    return matrix + (size_t)(bitPos / rowBits) * (rowBits / 8);
}

void changeRowsBits(uint8_t *rowA, uint8_t *rowB, uint32_t words)
{
    if (!rowA || !rowB || rowA == rowB)
        return;
    for (uint32_t w = 0; w < words; ++w) {
        const uint64_t x = load_word(rowA + 8 * w);
        store_word(rowA + 8 * w, load_word(rowB + 8 * w));
        store_word(rowB + 8 * w, x);
    }
}

/* Exchanges the two columns' bits in every row without a branch: the bits
 * of a random matrix differ half of the time, which a branch mispredicts. */
void changeColumnsBits(uint8_t *matrix, uint32_t rowBytes, uint32_t rows, uint32_t colA, uint32_t colB)
{
    if (!matrix || colA == colB)
        return;
    const uint32_t byteA = colA >> 3, byteB = colB >> 3;
    const uint32_t sa = 7 - (colA & 7), sb = 7 - (colB & 7);
    uint8_t *row = matrix;
    for (uint32_t r = 0; r < rows; ++r, row += rowBytes) {
        const uint8_t diff = (uint8_t)(((row[byteA] >> sa) ^ (row[byteB] >> sb)) & 1u);
        row[byteA] ^= (uint8_t)(diff << sa);
        row[byteB] ^= (uint8_t)(diff << sb);
    }
}

/* ---- elimination ------------------------------------------------------------ */

/* Ones of a word. The default build of x86-64 has no popcount instruction
 * and the compiler's builtin becomes a libgcc call, so the count is done
 * word-at-a-time unless the target has the instruction. */
static inline uint32_t popcount64_portable(uint64_t x)
{
#if defined(__POPCNT__) || defined(__ARM_NEON) || defined(__aarch64__)
    return (uint32_t)__builtin_popcountll(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return (uint32_t)((x * 0x0101010101010101ull) >> 56);
#endif
}

/* Transposes a 64 x 64 bit block held as 64 words read most significant
 * bit first (bit 63 - j of word i is row i, column j). */
static void transpose64(uint64_t a[64])
{
    uint64_t m = 0x00000000FFFFFFFFull;
    for (uint32_t j = 32; j; j >>= 1, m ^= m << j) {
        for (uint32_t k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const uint64_t t = (a[k] ^ (a[k | j] >> j)) & m;
            a[k] ^= t;
            a[k | j] ^= t << j;
        }
    }
}

/* Puts physical column order[k] of every row at column from + k, for
 * k < count: the column exchanges of an elimination pass in one go. The
 * affected words are transposed, so that columns become rows and move as
 * whole words, and transposed back. */
static int permute_columns(uint8_t *M, uint32_t rb, uint32_t rows, uint32_t from, const uint32_t *order,
                           uint32_t count)
{
    if (!count || !rows)
        return 0;
    const uint32_t wlo = from >> 6, whi = (from + count - 1) >> 6;
    const uint32_t cols = (whi - wlo + 1) * 64;
    const uint32_t rowBlocks = (rows + 63) / 64;
    /* Column c (relative to wlo * 64) as a row of rowBlocks words. */
    uint64_t *t = (uint64_t *)malloc((size_t)cols * rowBlocks * sizeof(uint64_t) * 2);
    if (!t)
        return -1;
    uint64_t *moved = t + (size_t)cols * rowBlocks;
    uint64_t block[64];
    for (uint32_t rbk = 0; rbk < rowBlocks; ++rbk) {
        for (uint32_t w = wlo; w <= whi; ++w) {
            for (uint32_t i = 0; i < 64; ++i) {
                const uint32_t r = rbk * 64 + i;
                block[i] = r < rows ? to_msb_first(load_word(M + (size_t)r * rb + 8 * w)) : 0;
            }
            transpose64(block);
            for (uint32_t j = 0; j < 64; ++j)
                t[(size_t)((w - wlo) * 64 + j) * rowBlocks + rbk] = block[j];
        }
    }
    memcpy(moved, t, (size_t)cols * rowBlocks * sizeof(uint64_t));
    const uint32_t base = wlo * 64;
    for (uint32_t k = 0; k < count; ++k)
        memcpy(moved + (size_t)(from + k - base) * rowBlocks, t + (size_t)(order[k] - base) * rowBlocks,
               rowBlocks * sizeof(uint64_t));
    for (uint32_t rbk = 0; rbk < rowBlocks; ++rbk) {
        for (uint32_t w = wlo; w <= whi; ++w) {
            for (uint32_t j = 0; j < 64; ++j)
                block[j] = moved[(size_t)((w - wlo) * 64 + j) * rowBlocks + rbk];
            transpose64(block);
            for (uint32_t i = 0; i < 64; ++i) {
                const uint32_t r = rbk * 64 + i;
                if (r < rows)
                    store_word(M + (size_t)r * rb + 8 * w, to_msb_first(block[i]));
            }
        }
    }
    free(t);
    return 0;
}

/* Runs body with r set to each row of a column set (a bit per row, most
 * significant first, from first_row on), in row order. */
#define FOR_EACH_ROW(set, words, first_row, r, body)                                   \
    for (uint32_t fw_ = 0; fw_ < (words); ++fw_) {                                     \
        uint64_t fb_ = (set)[fw_];                                                     \
        while (fb_) {                                                                  \
            const uint32_t fl_ = (uint32_t)__builtin_clzll(fb_);                       \
            fb_ &= ~(0x8000000000000000ull >> fl_);                                    \
            const uint32_t r = (first_row) + fw_ * 64 + fl_;                           \
            body                                                                       \
        }                                                                              \
    }

/* One pass of the first phase over the band of columns [diag, diag + cols)
 * and the rows [diag, diag + rows).
 *
 * Nothing moves while the pass runs. The band is a mask of the columns
 * still in it, and a column-wise copy of its bits lists the rows that have
 * a one in each band column: the rows a pivot column eliminates, and the
 * rows whose count falls when columns leave the band, are read from there
 * instead of testing every row at every step. The copy stays exact without
 * updates: a pivot row has no ones in what stays of the band, so adding it
 * to a row changes none of that row's band bits. The chosen rows and
 * columns are written down in order, and at the end the rows, then the
 * columns, take their new places in one pass each, which leaves the matrix
 * as exchanging them step by step would. */
int firstPhase(OrvRaptorBaseContext *base, uint32_t diag, uint32_t rows, uint32_t cols, uint32_t totalRows,
               uint32_t *rowPerm, uint32_t *doneOut, uint32_t *asideOut)
{
    uint8_t *M = base->work;
    const uint32_t rb = base->rowBytes, rw = base->rowWords;
    const uint32_t endRow = diag + rows;
    const uint32_t rowWords = (rows + 63) / 64;
    uint32_t i = 0, u = 0;
    uint64_t band[FEC_MAX_K / 32 + 8];
    uint32_t pivotWords[FEC_MAX_K / 32 + 8];
    const uint32_t bwlo = diag >> 6, bwhi = cols ? (diag + cols - 1) >> 6 : bwlo;
    int status = 0;

    /* Ones of each row inside the band. */
    uint32_t *degree = (uint32_t *)calloc((size_t)(rows ? rows : 1), sizeof(uint32_t));
    /* Physical column of each position of the band in its new order:
     * diagonal columns from the front, set-aside ones from the back. */
    uint32_t *order = (uint32_t *)malloc((size_t)(cols ? cols : 1) * sizeof(uint32_t));
    /* Physical row of each position in the new row order. */
    uint32_t *rowOrder = (uint32_t *)malloc((size_t)(rows ? rows : 1) * sizeof(uint32_t));
    uint8_t *pivoted = (uint8_t *)calloc((size_t)(rows ? rows : 1), 1);
    /* Rows seen at one band one, most recent on top; an entry is checked
     * when taken. Degrees only fall during a pass: a row enters once. */
    uint32_t *singles = (uint32_t *)malloc((size_t)(rows ? rows : 1) * sizeof(uint32_t));
    uint32_t nsingles = 0;
    /* Column c of the band as a row set: colBits + (c - diag) * rowWords. */
    uint64_t *colBits = (uint64_t *)calloc((size_t)(cols ? cols : 1) * (rowWords ? rowWords : 1), sizeof(uint64_t));
    if (!degree || !order || !rowOrder || !pivoted || !singles || !colBits) {
        free(degree);
        free(order);
        free(rowOrder);
        free(pivoted);
        free(singles);
        free(colBits);
        base->status = FEC_STATUS_SINGULAR;
        return FEC_STATUS_SINGULAR;
    }
    for (uint32_t w = 0; w < rw; ++w)
        band[w] = cols && w >= bwlo && w <= bwhi ? band_mask(w, diag, diag + cols) : 0;
    if (cols > 0) {
        uint64_t block[64];
        for (uint32_t rbk = 0; rbk < rowWords; ++rbk) {
            for (uint32_t w = bwlo; w <= bwhi; ++w) {
                for (uint32_t k = 0; k < 64; ++k) {
                    const uint32_t r = diag + rbk * 64 + k;
                    block[k] = r < endRow ? to_msb_first(load_word(M + (size_t)r * rb + 8 * w) & band[w]) : 0;
                    if (r < endRow)
                        degree[r - diag] += popcount64_portable(block[k]);
                }
                transpose64(block);
                for (uint32_t j = 0; j < 64; ++j) {
                    const uint32_t c = w * 64 + j;
                    if (c >= diag && c < diag + cols)
                        colBits[(size_t)(c - diag) * rowWords + rbk] = block[j];
                }
            }
        }
        for (uint32_t r = endRow; r-- > diag;) {
            if (degree[r - diag] == 1)
                singles[nsingles++] = r;
        }
    }

    while (i + u < cols) {
        uint32_t best = UINT32_MAX, pivot = UINT32_MAX;
        while (nsingles) {
            const uint32_t r = singles[--nsingles];
            if (!pivoted[r - diag] && degree[r - diag] == 1) {
                best = 1;
                pivot = r;
                break;
            }
        }
        if (pivot == UINT32_MAX) {
            for (uint32_t r = diag; r < endRow; ++r) {
                const uint32_t count = degree[r - diag];
                if (!pivoted[r - diag] && count > 0 && count < best) {
                    best = count;
                    pivot = r;
                }
            }
        }
        if (pivot == UINT32_MAX) {
            base->status = FEC_STATUS_SINGULAR;
            status = FEC_STATUS_SINGULAR;
            break;
        }
        pivoted[pivot - diag] = 1;
        rowOrder[i] = pivot;

        /* The pivot row's first one in the band becomes the diagonal column;
         * its other ones leave the band for its back end, and the rows with
         * ones there lose them from their counts. */
        const uint8_t *row = M + (size_t)pivot * rb;
        uint32_t first = UINT32_MAX;
        uint32_t back = cols - u;
        for (uint32_t w = bwlo; w <= bwhi; ++w) {
            const uint64_t v = load_word(row + 8 * w) & band[w];
            if (!v)
                continue;
            band[w] &= ~v;
            uint64_t bits = to_msb_first(v);
            while (bits) {
                const uint32_t lead = (uint32_t)__builtin_clzll(bits);
                bits &= ~(0x8000000000000000ull >> lead);
                const uint32_t c = w * 64 + lead;
                if (first == UINT32_MAX) {
                    first = c;
                    continue;
                }
                order[--back] = c;
                const uint64_t *set = colBits + (size_t)(c - diag) * rowWords;
                FOR_EACH_ROW(set, rowWords, diag, r, {
                    if (r != pivot && --degree[r - diag] == 1 && !pivoted[r - diag])
                        singles[nsingles++] = r;
                })
            }
        }
        order[i] = first;

        /* The words the pivot row has ones in: the XOR below needs no others. */
        uint32_t nwords = 0;
        for (uint32_t w = bwlo; w < rw; ++w) {
            if (load_word(row + 8 * w))
                pivotWords[nwords++] = w;
        }
        const uint64_t *set = colBits + (size_t)(first - diag) * rowWords;
        FOR_EACH_ROW(set, rowWords, diag, r, {
            if (r != pivot) {
                if (--degree[r - diag] == 1 && !pivoted[r - diag])
                    singles[nsingles++] = r;
                uint8_t *other = M + (size_t)r * rb;
                for (uint32_t k = 0; k < nwords; ++k) {
                    const uint32_t w = pivotWords[k];
                    store_word(other + 8 * w, load_word(other + 8 * w) ^ load_word(row + 8 * w));
                }
                fec_queue_push(base, rowPerm[pivot], rowPerm[r]);
            }
        })
        ++i;
        u += best - 1;
    }

    /* Rows: the pivots in their order, then the others as they stand. */
    uint32_t next = i;
    for (uint32_t r = diag; r < endRow; ++r) {
        if (!pivoted[r - diag])
            rowOrder[next++] = r;
    }
    /* Columns still in the band (a pass that found no pivot) keep their
     * order between the diagonal and the set-aside ones. */
    uint32_t middle = i;
    for (uint32_t w = bwlo; w <= bwhi && i + u < cols; ++w) {
        uint64_t bits = to_msb_first(band[w]);
        while (bits) {
            const uint32_t lead = (uint32_t)__builtin_clzll(bits);
            bits &= ~(0x8000000000000000ull >> lead);
            order[middle++] = w * 64 + lead;
        }
    }
    free(colBits);
    free(singles);
    free(pivoted);
    free(degree);
    int moved = 0;
    if (rows > 0) {
        uint8_t *copy = (uint8_t *)malloc((size_t)rows * rb);
        uint32_t *labels = (uint32_t *)malloc((size_t)rows * sizeof(uint32_t));
        if (copy && labels) {
            memcpy(copy, M + (size_t)diag * rb, (size_t)rows * rb);
            for (uint32_t k = 0; k < rows; ++k) {
                memcpy(M + (size_t)(diag + k) * rb, copy + (size_t)(rowOrder[k] - diag) * rb, rb);
                labels[k] = rowPerm[rowOrder[k]];
            }
            memcpy(rowPerm + diag, labels, (size_t)rows * sizeof(uint32_t));
        } else {
            moved = -1;
        }
        free(copy);
        free(labels);
    }
    free(rowOrder);
    if (moved == 0 && cols > 0) {
        /* The column labels follow their columns. */
        uint32_t *labels = (uint32_t *)malloc((size_t)cols * sizeof(uint32_t));
        if (labels && permute_columns(M, rb, totalRows, diag, order, cols) == 0) {
            for (uint32_t k = 0; k < cols; ++k)
                labels[k] = base->C[order[k]];
            memcpy(base->C + diag, labels, (size_t)cols * sizeof(uint32_t));
        } else {
            moved = -1;
        }
        free(labels);
    }
    free(order);
    if (moved != 0) {
        base->status = FEC_STATUS_SINGULAR;
        return FEC_STATUS_SINGULAR;
    }
    if (doneOut)
        *doneOut = i;
    if (asideOut)
        *asideOut = u;
    return status;
}

#undef FOR_EACH_ROW

int reverseFirstPhaseRFC(OrvRaptorBaseContext *base, const uint32_t *rowPerm)
{
    const uint8_t *M = base->work;
    const uint32_t rb = base->rowBytes, rw = base->rowWords, L = base->L;
    for (uint32_t n = L; n-- > 0;) {
        const uint8_t *row = M + (size_t)n * rb;
        for (uint32_t w = (n + 1) >> 6; w < rw; ++w) {
            uint64_t v = to_msb_first(load_word(row + 8 * w));
            if (w == ((n + 1) >> 6))
                v &= ~0ull >> ((n + 1) & 63);
            while (v) {
                const uint32_t j = w * 64 + (uint32_t)__builtin_clzll(v);
                v &= ~(0x8000000000000000ull >> (j & 63));
                if (j >= L)
                    break;
                fec_queue_push(base, rowPerm[j], rowPerm[n]);
            }
        }
    }
    return base->queueOverflow ? -1 : 0;
}

static inline uint8_t *symbol_at(OrvRaptorBaseContext *base, uint8_t *data, uint32_t index)
{
    const uint32_t sh = base->S + base->H;
    if (index < sh)
        return base->vectorD + (size_t)index * base->T;
    return data + (size_t)(index - sh) * base->T;
}

uint32_t xorLongElements(OrvRaptorBaseContext *base, uint8_t *dataSymbols)
{
    if (!base || !dataSymbols)
        return 0;
    const uint32_t n = base->T & ~3u;
    uint32_t applied = 0;
    for (uint32_t q = base->queueRead; q < base->queueWrite; ++q, ++applied) {
        fec_xor_bytes(symbol_at(base, dataSymbols, xorQueue[q][1]), symbol_at(base, dataSymbols, xorQueue[q][0]),
                      n);
    }
    base->queueRead = base->queueWrite;
    return applied;
}

void generateIntermidiate(OrvRaptorBaseContext *base, const uint8_t *dataSymbols, const uint32_t *rowPerm,
                          const uint32_t *colPerm)
{
    if (!base || !dataSymbols || !rowPerm || !colPerm)
        return;
    for (uint32_t i = 0; i < base->L; ++i) {
        memcpy(base->Intermidiate + (size_t)colPerm[i] * base->T,
               symbol_at(base, (uint8_t *)dataSymbols, rowPerm[i]), base->T);
    }
}

int fec_solve(OrvRaptorBaseContext *base, uint32_t rows, uint32_t *rowPerm)
{
    queue_clear(base);
    base->work = base->matrixA;
    for (uint32_t j = 0; j < base->L; ++j)
        base->C[j] = j;
    uint32_t d = 0;
    while (d < base->L) {
        if (d >= rows) {
            base->status = FEC_STATUS_SINGULAR;
            return -1;
        }
        uint32_t done = 0, aside = 0;
        if (firstPhase(base, d, rows - d, base->L - d, rows, rowPerm, &done, &aside) == FEC_STATUS_SINGULAR)
            return -1;
        if (done == 0)
            break;
        d += done;
    }
    if (base->queueOverflow)
        return -1;
    return reverseFirstPhaseRFC(base, rowPerm);
}
