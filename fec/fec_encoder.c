/* Systematic Raptor encoder: per block of K source symbols it solves the
 * code once and hands out K source and R repair packets, each behind the
 * 4-byte FEC packet header. */
#include "fec_internal.h"

#include <stdio.h>
#include <string.h>

static void build_source_matrix(OrvRaptorEncoderContext *enc)
{
    OrvRaptorBaseContext *b = enc->base;
    memset(b->matrixA, 0, b->matrixSize);
    fec_build_constraint_rows(b);
    const uint32_t sh = b->S + b->H;
    for (uint32_t i = 0; i < b->K; ++i) {
        const uint32_t *t = b->precalcTripNumbers + 3 * i;
        LTEncTest(b, b->matrixA + (size_t)(sh + i) * b->rowBytes, 0, t[0], t[1], t[2]);
    }
    for (uint32_t i = 0; i < enc->matrixRows; ++i)
        enc->rowPerm[i] = i;
}

/* The source matrix depends on K only: one trial solve tells whether any
 * block can be encoded. */
static int code_solvable(OrvRaptorEncoderContext *enc)
{
    build_source_matrix(enc);
    const int ok = fec_solve(enc->base, enc->base->L, enc->rowPerm) == 0;
    queue_clear(enc->base);
    enc->base->status = FEC_STATUS_IDLE;
    return ok;
}

OrvRaptorEncoderContext *fecAllocEncoderContext(uint32_t K, uint32_t T, uint32_t R, uint32_t symbolsPerPacket)
{
    if (symbolsPerPacket < 1 || symbolsPerPacket > 8) {
        printf("fecAllocEncoderContext: symbols per packet %u outside 1..8\n", symbolsPerPacket);
        return NULL;
    }
    K -= K % symbolsPerPacket;
    if (K < FEC_MIN_K || K > FEC_HEADER_MAX_K) {
        printf("fecAllocEncoderContext: K=%u outside %u..%u\n", K, FEC_MIN_K, FEC_HEADER_MAX_K);
        return NULL;
    }
    /* Repair ids must fit the header's 11 bits and the receiver's K..2K-1. */
    if (R > K || K + R > FEC_HEADER_MAX_ESI + 1) {
        printf("fecAllocEncoderContext: R=%u too large for K=%u\n", R, K);
        return NULL;
    }
    OrvRaptorEncoderContext *enc = raptoralloc(sizeof *enc);
    if (!enc) {
        puts("FATAL can't allocate OrvRaptorEncoderContext");
        return NULL;
    }
    memset(enc, 0, sizeof *enc);
    enc->base = fecAllocBaseContext(K, T);
    if (!enc->base) {
        raptorfree(enc);
        return NULL;
    }
    OrvRaptorBaseContext *b = enc->base;
    enc->R = R;
    enc->matrixRows = b->S + b->H + K + R;
    enc->symbolsPerBlock = K + R;
    enc->symbolsPerPacket = symbolsPerPacket;
    enc->blockNumber = -1;
    const uint64_t copySize = (uint64_t)T * (K + R);
    const uint64_t repairSize = (uint64_t)T * (R ? R : 1);
    if (!fec_alloc_matrix(b, enc->matrixRows)) {
        puts("FATAL error can't alloc BASECONTEXT->matrixA");
    } else if (!(enc->sourceCopy = raptoralloc((uint32_t)copySize))) {
        printf("FATAL can't allocate enc->sourceCopy size=%llu\n", (unsigned long long)copySize);
    } else if (!(enc->rowPerm = raptoralloc(enc->matrixRows * 4))) {
        printf("FATAL can't allocate enc->rowPerm size=%u\n", enc->matrixRows * 4);
    } else if (!(enc->repairSymbols = raptoralloc((uint32_t)repairSize))) {
        printf("FATAL can't allocate enc->repairSymbols size=%llu\n", (unsigned long long)repairSize);
    } else {
        memset(enc->sourceCopy, 0, (size_t)copySize);
        memset(enc->repairSymbols, 0, (size_t)repairSize);
        for (uint32_t i = 0; i < enc->matrixRows; ++i)
            enc->rowPerm[i] = i;
        if (code_solvable(enc))
            return enc;
        /* The fixed-point parameter rule makes the code singular for a few
         * K; no block of such a K could be protected. */
        printf("fecAllocEncoderContext: K=%u gives a singular code, choose another K\n", K);
    }
    fecFreeEncoderContext(enc);
    return NULL;
}

void fecFreeEncoderContext(OrvRaptorEncoderContext *enc)
{
    if (!enc)
        return;
    if (enc->base) {
        raptorfree(enc->base->matrixA);
        enc->base->matrixA = NULL;
    }
    raptorfree(enc->sourceCopy);
    raptorfree(enc->rowPerm);
    raptorfree(enc->repairSymbols);
    fecFreeBaseContext(enc->base);
    raptorfree(enc);
}

int fecStartNewBlock(OrvRaptorEncoderContext *enc)
{
    if (!enc)
        return 0;
    OrvRaptorBaseContext *b = enc->base;
    queue_clear(b);
    memset(b->matrixA, 0, b->matrixSize);
    baseContextReset(b);
    for (uint32_t i = 0; i < enc->matrixRows; ++i)
        enc->rowPerm[i] = i;
    for (uint32_t j = 0; j < b->L; ++j)
        b->C[j] = j;
    enc->nextSymbol = 0;
    enc->blockNumber = (int32_t)((uint32_t)enc->blockNumber + 1u);
    enc->blockOpen = 1;
    enc->solveFailed = 0;
    enc->sourceBlock = NULL;
    return 1;
}

int fecEncodeSourceBlock(OrvRaptorEncoderContext *enc, const uint8_t *source, uint32_t length)
{
    if (!enc || !enc->blockOpen)
        return -1;
    OrvRaptorBaseContext *b = enc->base;
    const uint32_t K = b->K, T = b->T;
    if (!source || length != K * T) {
        printf("fecEncodeSourceBlock: block of %u bytes, expected K*T=%u\n", length, K * T);
        return -1;
    }
    enc->sourceBlock = source;
    memcpy(enc->sourceCopy, source, length);

    baseContextReset(b);
    build_source_matrix(enc);
    if (fec_solve(b, b->L, enc->rowPerm) != 0) {
        /* No repair data goes out for a block whose code was not solved. */
        printf("fecEncodeSourceBlock: block %d not solved (status %d, queue %s)\n", enc->blockNumber, b->status,
               b->queueOverflow ? "full" : "ok");
        enc->solveFailed = 1;
        return -1;
    }
    xorLongElements(b, enc->sourceCopy);
    generateIntermidiate(b, enc->sourceCopy, enc->rowPerm, b->C);
    for (uint32_t k = 0; k < enc->R; ++k) {
        uint32_t t[3];
        fec_triple(b, K + k, t);
        LTEnc(b, t[0], t[1], t[2], enc->repairSymbols + (size_t)k * T);
    }
    return 0;
}

void fecFreeEncodeSourceBlock(OrvRaptorEncoderContext *enc)
{
    if (!enc)
        return;
    enc->blockOpen = 0;
    enc->sourceBlock = NULL;
}

/* Symbols of this block: no repair part when its code was not solved. */
static uint32_t block_symbols(const OrvRaptorEncoderContext *enc)
{
    return enc->solveFailed ? enc->base->K : enc->symbolsPerBlock;
}

uint32_t addHeader(OrvRaptorEncoderContext *enc, uint8_t *out)
{
    if (!enc || !out)
        return 0;
    const uint32_t total = block_symbols(enc);
    const uint32_t left = enc->nextSymbol < total ? total - enc->nextSymbol : 0;
    uint32_t count = enc->symbolsPerPacket < left ? enc->symbolsPerPacket : left;
    const uint32_t field = count ? count - 1 : 0;
    const uint32_t word = (enc->base->K << 16) | ((field & 7u) << 13) | (((uint32_t)enc->blockNumber & 3u) << 11) |
                          (enc->nextSymbol & 0x7FFu);
    out[0] = (uint8_t)(word >> 24);
    out[1] = (uint8_t)(word >> 16);
    out[2] = (uint8_t)(word >> 8);
    out[3] = (uint8_t)word;
    return count;
}

uint8_t *fecNextEncodedPacket(OrvRaptorEncoderContext *enc, uint8_t *out)
{
    if (!enc || !out || !enc->blockOpen || !enc->sourceBlock)
        return NULL;
    const uint32_t total = block_symbols(enc);
    if (enc->nextSymbol >= total)
        return NULL;
    const uint32_t count = addHeader(enc, out);
    const uint32_t K = enc->base->K, T = enc->base->T;
    uint8_t *p = out + 4;
    for (uint32_t n = 0; n < count; ++n, p += T) {
        const uint32_t id = enc->nextSymbol + n;
        if (id < K)
            memcpy(p, enc->sourceBlock + (size_t)id * T, T);
        else
            memcpy(p, enc->repairSymbols + (size_t)(id - K) * T, T);
    }
    enc->nextSymbol += count;
    return p;
}

uint8_t *fecNextEncodedSymbol(OrvRaptorEncoderContext *enc, uint8_t *out, uint32_t room)
{
    if (!enc || !out || room < 4)
        return NULL;
    if (enc->nextSymbol + enc->symbolsPerPacket - 1 >= enc->base->K)
        return NULL;
    addHeader(enc, out);
    enc->nextSymbol += enc->symbolsPerPacket;
    return out;
}

uint32_t fecMissPacket(OrvRaptorEncoderContext *enc, uint32_t n)
{
    if (!enc)
        return 0;
    const uint32_t before = enc->nextSymbol;
    enc->nextSymbol += n;
    return before;
}

void setSymbolsPerPacket(OrvRaptorEncoderContext *enc, uint32_t n)
{
    if (!enc)
        return;
    if (n < 1 || n > 8) {
        printf("setSymbolsPerPacket: %u outside 1..8\n", n);
        return;
    }
    enc->symbolsPerPacket = n;
}

uint32_t fecEncodedSourceBlockSize(const OrvRaptorEncoderContext *enc)
{
    if (!enc)
        return 0;
    const uint32_t n = enc->symbolsPerBlock, p = enc->symbolsPerPacket, T = enc->base->T;
    uint32_t size = (n / p) * (p * T + 4);
    if (n % p)
        size += (n % p) * T + 4;
    return size;
}

uint32_t fecEncodedPacketSize(const OrvRaptorEncoderContext *enc)
{
    return enc ? enc->symbolsPerPacket * enc->base->T + 4 : 0;
}

uint32_t fecEncodedNumberOfPackets(const OrvRaptorEncoderContext *enc)
{
    return enc ? enc->symbolsPerBlock : 0;
}

uint32_t fecEncodedOverHeadSize(const OrvRaptorEncoderContext *enc)
{
    return enc ? enc->R * (enc->symbolsPerPacket * enc->base->T + 4) : 0;
}

uint32_t fecPacketHeaderSize(void)
{
    return 4;
}
