/* Raptor decoder. Source datagrams pass straight through until the repair
 * table of the block shows a gap; from then on the rest of the block is held
 * back and, at the block's end, returned with the missing datagrams made from
 * the repair symbols. What the repair stream sends of the next block waits
 * beside the current one and takes its place at the block's end. */
#include "fec_internal.h"

#include <stdio.h>
#include <string.h>

uint16_t repair_table[FEC_REPAIR_TABLE_ENTRIES];
uint16_t *cur_repair_table;
uint16_t *repair_table_ptr = repair_table;
int32_t repair_table_index = -1;
int32_t repairTableParams[4] = { 0, 0, 0, -1 };
const char REPAIR_TABLE_MAGIC[8] = { 'r', 'a', 'p', 't', 'o', 'r', 'c', 'c' };
uint32_t detectedPacketLost;
uint32_t isItRepairTable;

#define FEC_READY_LIMIT 0x28000u

static uint32_t read_be32(const uint8_t *p)
{
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

static uint32_t read_be16(const uint16_t *entry)
{
    const uint8_t *p = (const uint8_t *)entry;
    return ((uint32_t)p[0] << 8) | p[1];
}

/* ---- table cursor ---------------------------------------------------------- */

void initRepairTable(void)
{
    cur_repair_table = NULL;
    repair_table_index = -1;
}

uint16_t *getCurrentField(void)
{
    return cur_repair_table;
}

uint16_t *getNextField(void)
{
    const int32_t k = repairTableParams[1];
    if (k <= 0 || k > (int32_t)FEC_REPAIR_TABLE_ENTRIES) {
        initRepairTable();
        return NULL;
    }
    if (!cur_repair_table) {
        repair_table_index = 0;
    } else if (++repair_table_index >= k) {
        initRepairTable();
        return NULL;
    }
    cur_repair_table = repair_table_ptr + repair_table_index;
    return cur_repair_table;
}

/* Puts the cursor back on the entry before the one just read, so that entry
 * is looked at again by the next datagram. */
static void cursor_step_back(void)
{
    if (repair_table_index <= 0) {
        initRepairTable();
        return;
    }
    --repair_table_index;
    cur_repair_table = repair_table_ptr + repair_table_index;
}

static void cursor_to_last(void)
{
    const int32_t k = repairTableParams[1];
    if (k <= 0 || k > (int32_t)FEC_REPAIR_TABLE_ENTRIES) {
        initRepairTable();
        return;
    }
    repair_table_index = k - 1;
    cur_repair_table = repair_table_ptr + repair_table_index;
}

int valcmp16(uint32_t a, uint32_t b)
{
    a &= 0xFFFFu;
    b &= 0xFFFFu;
    if (a == b)
        return 0;
    if (b < a)
        return a - b < 0x8000u ? 1 : -1;
    return b - a < 0x8000u ? -1 : 1;
}

int fecIsRepairTable(const uint8_t *datagram)
{
    return datagram && memcmp(datagram, REPAIR_TABLE_MAGIC, sizeof REPAIR_TABLE_MAGIC) == 0;
}

int fecIsRaptorSize(uint32_t length)
{
    return length >= 4 && (length - 4) % 188 == 0;
}

int fecIsRaptorStream(OrvRaptorDecoderContext **decoderSlot, const uint8_t *header, uint32_t length,
                      uint32_t *blockBytesOut)
{
    printf("SIZE IN FUNCTION=%d\n", (int)length);
    if (!header || !fecIsRaptorSize(length))
        return 0;
    const uint32_t word = read_be32(header);
    const uint32_t p = ((word >> 13) & 7u) + 1;
    const uint32_t kField = (word >> 16) % 1024;
    const uint32_t k = kField - kField % p;
    if (blockBytesOut)
        *blockBytesOut = k * ((length - 4) / p);
    if (decoderSlot && *decoderSlot)
        (*decoderSlot)->symbolsPerPacket = p;
    return 1;
}

/* ---- construction ---------------------------------------------------------- */

static void block_reset(OrvRaptorDecoderContext *dec)
{
    dec->storePos = dec->encoded;
    dec->lostCount = 0;
    dec->esiCount = 0;
    dec->symbolsUsed = 0;
    dec->nextTablePos = 0;
    dec->sourceCount = 0;
    dec->sourceTripFill = 0;
    dec->firstLoss = 0;
    dec->lossInBlock = 0;
    dec->passedInBlock = 0;
    dec->blockUnprotected = 0;
    dec->base->status = FEC_STATUS_IDLE;
}

static void clear_next_block(OrvRaptorDecoderContext *dec)
{
    dec->nextBlockNumber = -1;
    dec->nextTableHeld = 0;
    dec->nextTableK = 0;
    dec->nextRepairCount = 0;
}

/* Empties the repair area of the current block. */
static void clear_current_repair(OrvRaptorDecoderContext *dec)
{
    initRepairTable();
    dec->sourceTripLimit = 3 * dec->K;
    dec->repairTripFill = 3 * dec->K;
    dec->repairArea = dec->encoded + (size_t)dec->K * dec->base->T;
    dec->repairStorePos = dec->repairArea;
    dec->tableReceived = 0;
    dec->repairCount = 0;
}

void fecResetRepairStream(OrvRaptorDecoderContext *dec)
{
    if (!dec || !dec->base || !dec->encoded)
        return;
    clear_current_repair(dec);
    clear_next_block(dec);
    dec->repairActive = 0;
    dec->synchronised = 0;
    dec->resetTime = time(NULL);
    detectedPacketLost = 0;
    isItRepairTable = 0;
}

void fecDecoderContextReset(OrvRaptorDecoderContext *dec)
{
    if (!dec || !dec->base || !dec->encoded) {
        printf("FATAL can't reset Base context ctx=%p  BASECONTEXT=%p\n", (void *)dec,
               dec ? (void *)dec->base : NULL);
        return;
    }
    baseContextReset(dec->base);
    block_reset(dec);
    /* Starting over means both streams start from block 0 again. */
    dec->sourceBlockNumber = 0;
    dec->repairBlockNumber = -1;
    repairTableParams[3] = -1;
    fecResetRepairStream(dec);
}

static void *alloc_buffer(uint64_t size, const char *message)
{
    void *p = size <= UINT32_MAX ? raptoralloc((uint32_t)size) : NULL;
    if (!p)
        printf(message, (int)size);
    else
        memset(p, 0, (size_t)size);
    return p;
}

OrvRaptorDecoderContext *fecAllocDecoderContext(uint32_t K, uint32_t T)
{
    if (K < FEC_MIN_K || K > FEC_HEADER_MAX_K) {
        printf("fecAllocDecoderContext: K=%u outside %u..%u\n", K, FEC_MIN_K, FEC_HEADER_MAX_K);
        return NULL;
    }
    OrvRaptorDecoderContext *dec = raptoralloc(sizeof *dec);
    if (!dec) {
        puts("FATAL Can't allocate ctx");
        return NULL;
    }
    memset(dec, 0, sizeof *dec);
    dec->K = K;
    dec->base = fecAllocBaseContext(K, T);
    if (!dec->base) {
        puts("FATAL Can't allocate BASECONTEXT");
        dec->failed = 1;
        raptorfree(dec);
        return NULL;
    }
    OrvRaptorBaseContext *b = dec->base;
    const uint32_t sh = b->S + b->H;
    const uint64_t encodedSize = (uint64_t)(2 * K + 2) * (T + 4);
    dec->tripLimit = 6 * K;
    if (!fec_alloc_matrix(b, sh + 2 * K)) {
        puts("FATAL error can't alloc BASECONTEXT->matrixA");
    } else if (!(dec->encoded = alloc_buffer(encodedSize, "FATAL can't alloc ctx->encoded size=%d\n"))) {
    } else if (!(dec->D = alloc_buffer((uint64_t)(sh + 2 * K) * 4, "FATAL can't allocate ctx->D size=%d\n"))) {
    } else if (!(dec->tripNumbers = alloc_buffer((uint64_t)6 * K * 4,
                                                 "FATAL can't allocate ctx->tripNumbers size=%d\n"))) {
    } else if (!(dec->encodedESI = alloc_buffer((uint64_t)2 * K * 4,
                                                "FATAL can't allocate ctx->encodedESI size=%d\n"))) {
    } else if (!(dec->lost_indexes = alloc_buffer((uint64_t)K * 4,
                                                  "FATAL can't allocate ctx->lost_indexes size=%d\n"))) {
    } else if (!(dec->nextTable = alloc_buffer((uint64_t)FEC_REPAIR_TABLE_ENTRIES * 2,
                                               "FATAL can't allocate ctx->nextTable size=%d\n"))) {
    } else if (!(dec->nextRepair = alloc_buffer((uint64_t)K * T, "FATAL can't allocate ctx->nextRepair size=%d\n"))) {
    } else if (!(dec->nextTrip = alloc_buffer((uint64_t)3 * K * 4, "FATAL can't allocate ctx->nextTrip size=%d\n"))) {
    } else {
        dec->encodedSize = (uint32_t)encodedSize;
        dec->encodedEnd = dec->encoded + encodedSize;
        fecDecoderContextReset(dec);
        dec->raptorPresent = 0;
        return dec;
    }
    /* A context with a missing buffer is never handed out. */
    dec->failed = 1;
    fecFreeDecoderContext(dec);
    return NULL;
}

void fecFreeDecoderContext(OrvRaptorDecoderContext *dec)
{
    if (!dec)
        return;
    if (dec->base) {
        raptorfree(dec->base->matrixA);
        dec->base->matrixA = NULL;
    }
    raptorfree(dec->encoded);
    raptorfree(dec->D);
    raptorfree(dec->tripNumbers);
    raptorfree(dec->encodedESI);
    raptorfree(dec->lost_indexes);
    raptorfree(dec->nextTable);
    raptorfree(dec->nextRepair);
    raptorfree(dec->nextTrip);
    fecFreeBaseContext(dec->base);
    raptorfree(dec);
}

/* ---- repair stream ------------------------------------------------------------ */

/* The current source block has begun: the repair stream's next block must
 * wait beside it. */
static int block_in_progress(const OrvRaptorDecoderContext *dec)
{
    return dec->nextTablePos > 0 || dec->lossInBlock || dec->passedInBlock > 0;
}

/* The repair stream's next block becomes the current one: its table goes
 * into the process-wide table, its repair symbols into the repair area. */
static void promote_next_block(OrvRaptorDecoderContext *dec, int32_t block)
{
    const uint32_t T = dec->base->T;
    clear_current_repair(dec);
    repairTableParams[3] = -1;
    if (dec->nextBlockNumber == block) {
        if (dec->nextTableHeld) {
            memcpy(repair_table, dec->nextTable, 2 * (size_t)dec->nextTableK);
            repairTableParams[1] = (int32_t)dec->nextTableK;
            repairTableParams[3] = block;
            dec->tableReceived = 1;
        }
        memcpy(dec->repairArea, dec->nextRepair, (size_t)dec->nextRepairCount * T);
        memcpy(dec->tripNumbers + dec->repairTripFill, dec->nextTrip, (size_t)dec->nextRepairCount * 3 * 4);
        dec->repairCount = dec->nextRepairCount;
        dec->repairTripFill += 3 * dec->nextRepairCount;
        dec->repairStorePos = dec->repairArea + (size_t)dec->nextRepairCount * T;
    }
    clear_next_block(dec);
    dec->repairBlockNumber = block;
}

/* Length of a table's list: K rounded down to whole packets; 0 when it does
 * not fit the context or the datagram. */
static uint32_t table_length(const OrvRaptorDecoderContext *dec, uint32_t header, uint32_t length)
{
    const uint32_t kField = (header >> 16) & 0x3FFu;
    const uint32_t p = ((header >> 13) & 7u) + 1;
    const uint32_t k = kField - kField % p;
    if (k > dec->K || 16 + 2 * k > length) {
        printf("repair table of %u entries does not fit K=%u and %u bytes\n", k, dec->K, length);
        return 0;
    }
    if (k == 0)
        printf("*****params.K=%d params.SBN=%d\n", (int)k, (int)((header >> 11) & 3u));
    return k;
}

/* A datagram of the current repair block. */
static int take_current(OrvRaptorDecoderContext *dec, const uint8_t *datagram, uint32_t length, uint32_t header,
                        int isTable)
{
    const uint32_t K = dec->K, T = dec->base->T;
    const int32_t block = (int32_t)((header >> 11) & 3u);
    if (isTable) {
        if (dec->tableReceived && block == repairTableParams[3])
            return 2;
        const uint32_t k = table_length(dec, header, length);
        if (k == 0) {
            fecResetRepairStream(dec);
            return 3;
        }
        repairTableParams[3] = block;
        memcpy(repair_table, datagram + 16, 2 * (size_t)k);
        repairTableParams[1] = (int32_t)k;
        initRepairTable();
        dec->tableReceived = 1;
        dec->raptorPresent = 1;
        /* The block began before its table: its datagrams passed unrecorded. */
        if (dec->passedInBlock)
            dec->blockUnprotected = 1;
        return 2;
    }
    if (dec->repairCount < K && dec->repairTripFill + 3 <= dec->tripLimit &&
        dec->repairStorePos + T <= dec->encodedEnd) {
        fec_triple(dec->base, header & 0x7FFu, dec->tripNumbers + dec->repairTripFill);
        dec->repairTripFill += 3;
        ++dec->repairCount;
        memcpy(dec->repairStorePos, datagram + 4, T);
        dec->repairStorePos += T;
        return 2;
    }
    fecResetRepairStream(dec);
    return 3;
}

/* A datagram of the block after the current one, which the source stream
 * has not reached yet. */
static int take_next(OrvRaptorDecoderContext *dec, const uint8_t *datagram, uint32_t length, uint32_t header,
                     int isTable)
{
    const uint32_t K = dec->K, T = dec->base->T;
    const int32_t block = (int32_t)((header >> 11) & 3u);
    const int first = dec->nextBlockNumber != block;
    if (first) {
        clear_next_block(dec);
        dec->nextBlockNumber = block;
    }
    if (isTable) {
        if (dec->nextTableHeld)
            return first ? 1 : 2;
        const uint32_t k = table_length(dec, header, length);
        if (k == 0)
            return 3;
        memcpy(dec->nextTable, datagram + 16, 2 * (size_t)k);
        dec->nextTableK = k;
        dec->nextTableHeld = 1;
        dec->raptorPresent = 1;
    } else if (dec->nextRepairCount < K) {
        fec_triple(dec->base, header & 0x7FFu, dec->nextTrip + 3 * dec->nextRepairCount);
        memcpy(dec->nextRepair + (size_t)dec->nextRepairCount * T, datagram + 4, T);
        ++dec->nextRepairCount;
    } else {
        return 3;
    }
    return first ? 1 : 2;
}

int fecDecoderReadRepairDatagram(OrvRaptorDecoderContext *dec, const uint8_t *datagram, uint32_t length)
{
    if (!dec || !dec->base || dec->failed)
        return 0;
    if (!datagram || length < 13)
        return 3;
    OrvRaptorBaseContext *b = dec->base;
    const uint32_t K = dec->K, T = b->T;
    const int isTable = fecIsRepairTable(datagram);
    const uint32_t header = read_be32(datagram + (isTable ? 8 : 0));
    const int32_t block = (int32_t)((header >> 11) & 3u);

    if (isTable) {
        ++isItRepairTable;
        if (length < 2 * (K + 8))
            return 3;
    } else {
        /* A repair symbol: one symbol of exactly the context's size. */
        if (length != T + 4)
            return 3;
        const uint32_t esi = header & 0x7FFu;
        if (esi < K || esi >= 2 * K)
            return 3;
    }

    if (dec->repairBlockNumber < 0) {
        dec->repairBlockNumber = block;
        b->status = FEC_STATUS_RECEIVING;
    }
    if (block == dec->repairBlockNumber)
        return take_current(dec, datagram, length, header, isTable);

    if (block == ((dec->repairBlockNumber + 1) & 3)) {
        if (!dec->repairActive && !dec->tableReceived) {
            /* Nothing to work against yet: the repair stream starts over here. */
            puts("~~~ REPAIR table not found");
            fecResetRepairStream(dec);
            dec->repairBlockNumber = block;
            return 3;
        }
        /* With a table in hand the decoder works from the block change on. */
        const int wasActive = dec->repairActive;
        dec->repairActive = 1;
        if (block_in_progress(dec))
            return take_next(dec, datagram, length, header, isTable);
        /* The source stream has not begun the current block: it is left out. */
        promote_next_block(dec, block);
        const int taken = take_current(dec, datagram, length, header, isTable);
        return wasActive ? taken : (taken == 3 ? 3 : 1);
    }
    if (block == ((dec->repairBlockNumber + 3) & 3))
        return 3; /* late: its block has ended */

    /* Two blocks ahead: the streams are apart; start over from this block. */
    puts("~~~ REPAIR table not found");
    fecResetRepairStream(dec);
    dec->repairBlockNumber = block;
    return 3;
}

/* ---- restoring solve ------------------------------------------------------------ */

uint32_t fecDecoderDecode(OrvRaptorDecoderContext *dec, uint8_t *encoded, uint32_t bytes, uint8_t *out,
                          uint32_t count, uint8_t *storedEnd)
{
    (void)bytes;
    if (!dec || !dec->base || dec->failed || !out || encoded != dec->encoded)
        return 0;
    OrvRaptorBaseContext *b = dec->base;
    const uint32_t K = dec->K, T = b->T, sh = b->S + b->H;
    const uint32_t sources = dec->sourceCount;
    if (storedEnd != encoded + (size_t)sources * T || count != sources + dec->repairCount || count > 2 * K ||
        dec->sourceTripFill != 3 * sources || dec->firstLoss > sources)
        return 0;

    dec->symbolsUsed = count;
    dec->bytesUsed = count * T;
    dec->rows = sh + count;
    memset(b->matrixA, 0, (size_t)dec->rows * b->rowBytes);
    baseContextReset(b);
    queue_clear(b);
    for (uint32_t i = 0; i < dec->rows; ++i)
        dec->D[i] = i;
    if (storedEnd != dec->repairArea && dec->repairCount) {
        memmove(storedEnd, dec->repairArea, (size_t)dec->repairCount * T);
        memmove(dec->tripNumbers + dec->sourceTripFill, dec->tripNumbers + dec->sourceTripLimit,
                (size_t)dec->repairCount * 3 * sizeof(uint32_t));
        /* The repair symbols now follow the source ones. */
        dec->repairArea = storedEnd;
        dec->repairStorePos = storedEnd + (size_t)dec->repairCount * T;
        dec->sourceTripLimit = dec->sourceTripFill;
        dec->repairTripFill = dec->sourceTripFill + 3 * dec->repairCount;
    }
    fec_build_constraint_rows(b);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t *t = dec->tripNumbers + 3 * i;
        LTEncTest(b, b->matrixA + (size_t)(sh + i) * b->rowBytes, 0, t[0], t[1], t[2]);
    }
    if (fec_solve(b, dec->rows, dec->D) != 0)
        return 0;

    const uint32_t first = dec->firstLoss;
    for (uint32_t i = first; i < sources; ++i) {
        const uint32_t m = dec->encodedESI[i];
        if (m >= first && m < K)
            memcpy(out + (size_t)(m - first) * T, encoded + (size_t)i * T, T);
    }
    xorLongElements(b, encoded);
    generateIntermidiate(b, encoded, dec->D, b->C);
    for (uint32_t i = 0; i < dec->lostCount; ++i) {
        const uint32_t m = dec->lost_indexes[i];
        if (m < first || m >= K)
            continue;
        uint32_t t[3];
        fec_triple(b, m, t);
        LTEnc(b, t[0], t[1], t[2], out + (size_t)(m - first) * T);
    }
    return (K - first) * T;
}

/* Block end with a loss: everything held back since the first loss. */
static uint32_t produce_block(OrvRaptorDecoderContext *dec, uint8_t *out)
{
    const uint32_t K = dec->K, T = dec->base->T;
    for (uint32_t m = dec->nextTablePos; m < K && dec->lostCount < K; ++m)
        dec->lost_indexes[dec->lostCount++] = m;
    const uint32_t n = dec->sourceCount + dec->repairCount;
    uint32_t produced = 0;
    if (n >= K)
        produced = fecDecoderDecode(dec, dec->encoded, n * T, out, n, dec->storePos);
    dec->lostTotal += dec->lostCount;
    if (produced) {
        dec->restoredTotal += dec->lostCount;
        return produced;
    }
    printf("Can't restore return pnum = %d rez = %d\n", (int)n, (int)produced);
    for (uint32_t i = dec->firstLoss; i < dec->sourceCount; ++i)
        memcpy(out + (size_t)(i - dec->firstLoss) * T, dec->encoded + (size_t)i * T, T);
    return (dec->sourceCount - dec->firstLoss) * T;
}

static uint32_t pass_through(OrvRaptorDecoderContext *dec, const uint8_t *source, uint8_t *out, int resetBlock)
{
    if (resetBlock)
        block_reset(dec);
    memcpy(out, source, dec->base->T);
    return dec->base->T;
}

static uint32_t place_datagram(OrvRaptorDecoderContext *dec, uint32_t pos, const uint8_t *source, uint8_t *out)
{
    const uint32_t K = dec->K, T = dec->base->T;
    if (dec->nextTablePos < K && pos > dec->nextTablePos) {
        if (!dec->lossInBlock) {
            dec->lossInBlock = 1;
            dec->firstLoss = dec->sourceCount;
        }
        for (uint32_t m = dec->nextTablePos; m < pos && dec->lostCount < K; ++m)
            dec->lost_indexes[dec->lostCount++] = m;
        detectedPacketLost += pos - dec->nextTablePos;
        dec->nextTablePos = pos;
    }
    if (dec->nextTablePos < K && pos < K) {
        /* Counted and stored together, so the solve sees one triple per symbol. */
        if (dec->sourceCount < K && dec->esiCount < 2 * K && dec->sourceTripFill + 3 <= dec->sourceTripLimit &&
            dec->storePos + T <= dec->repairArea) {
            ++dec->sourceCount;
            dec->encodedESI[dec->esiCount++] = pos;
            fec_triple(dec->base, pos, dec->tripNumbers + dec->sourceTripFill);
            dec->sourceTripFill += 3;
            memcpy(dec->storePos, source, T);
            dec->storePos += T;
        }
        ++dec->nextTablePos;
    }
    if (!dec->lossInBlock && pos < K) {
        memcpy(out, source, T);
        return T;
    }
    return 0;
}

/* The source stream has left the current block: produce what it held back,
 * then work on the next block with what the repair stream has of it. The
 * datagram that showed the end is not taken (consumed 0). */
static uint32_t end_block(OrvRaptorDecoderContext *dec, uint8_t *out, int *consumedOut)
{
    /* The last datagrams of the block are missing: a loss that no later
     * datagram of the block could show. */
    const uint32_t k = dec->tableReceived ? (uint32_t)repairTableParams[1] : 0;
    if (!dec->lossInBlock && !dec->blockUnprotected && dec->nextTablePos > 0 && dec->nextTablePos < k && k <= dec->K) {
        dec->lossInBlock = 1;
        dec->firstLoss = dec->sourceCount;
        detectedPacketLost += k - dec->nextTablePos;
    }
    uint32_t produced = 0;
    if (dec->lossInBlock && !dec->blockUnprotected)
        produced = produce_block(dec, out);
    const int32_t next = dec->repairBlockNumber >= 0 ? ((dec->repairBlockNumber + 1) & 3)
                                                     : ((dec->sourceBlockNumber + 1) & 3);
    block_reset(dec);
    promote_next_block(dec, next);
    dec->sourceBlockNumber = next;
    if (consumedOut)
        *consumedOut = 0;
    return produced;
}

uint32_t fecDecoderReadDatagram(OrvRaptorDecoderContext *dec, const uint8_t *source, uint8_t *out, uint32_t length,
                                uint32_t ignored, uint32_t sequence, int *consumedOut)
{
    /* The output is the caller's block buffer of K * T bytes; no call writes
     * more than that. */
    (void)ignored;
    if (consumedOut)
        *consumedOut = 1;
    if (!dec || !dec->base || dec->failed || !source || !out)
        return 0;
    OrvRaptorBaseContext *b = dec->base;
    const uint32_t T = b->T;
    if (length != T)
        return 0;

    /* Until the repair stream changes block with a table in hand, the source
     * stream only passes; what the repair stream holds is kept. */
    if (!dec->repairActive) {
        memcpy(out, source, T);
        return T;
    }

    dec->unsyncEnd = 0;
    if (!dec->synchronised) {
        const time_t now = time(NULL);
        const double since = difftime(now, dec->resetTime);
        if (since > 5) {
            if (since < 15)
                return pass_through(dec, source, out, 1);
            dec->resetTime = now;
        }
    }

    /* Where the datagram sits: in the current block's table, after it, or
     * (without that table) possibly at the start of the next block. */
    int afterCurrent = 0;
    if (dec->tableReceived) {
        for (uint16_t *entry = getNextField(); entry; entry = getNextField()) {
            const uint32_t value = read_be16(entry);
            const int c = valcmp16(value, sequence);
            if (c == 1) {
                /* An old or repeated datagram: it goes out as it came, and the
                 * block keeps what it holds. */
                cursor_step_back();
                return pass_through(dec, source, out, 0);
            }
            if (c == 0) {
                dec->synchronised = 1;
                if (b->status == FEC_STATUS_IDLE) {
                    dec->sourceBlockNumber = repairTableParams[3];
                    b->status = FEC_STATUS_RECEIVING;
                }
                if (dec->blockUnprotected)
                    return pass_through(dec, source, out, 0);
                return place_datagram(dec, (uint32_t)repair_table_index, source, out);
            }
        }
        const int32_t k = repairTableParams[1];
        if (k <= 0 || k > (int32_t)FEC_REPAIR_TABLE_ENTRIES)
            return pass_through(dec, source, out, 1);
        const uint32_t last = read_be16(&repair_table[k - 1]);
        const int c = valcmp16(last, sequence);
        if (c == 0) {
            printf("valcmp16: Invalid comparision last_crc=%d data_crc=%d\n", (int)last, (int)(sequence & 0xFFFFu));
            cursor_to_last();
            return 0;
        }
        if (c == 1) {
            cursor_to_last();
            return pass_through(dec, source, out, 0);
        }
        afterCurrent = 1;
    }

    /* The first datagram of the next block ends the current one, whether the
     * next table names it or the current table has run out. */
    int inNext = 0;
    if (dec->nextTableHeld) {
        for (uint32_t i = 0; i < dec->nextTableK && !inNext; ++i)
            inNext = valcmp16(read_be16(&dec->nextTable[i]), sequence) == 0;
    }
    if (!afterCurrent && !inNext) {
        /* No table places it: it passes, and this block goes unprotected. */
        ++dec->passedInBlock;
        memcpy(out, source, T);
        return T;
    }
    if (afterCurrent && !dec->synchronised)
        dec->unsyncEnd = 1;
    return end_block(dec, out, consumedOut);
}

/* ---- queries ------------------------------------------------------------------ */

uint32_t fecDecoderK(const OrvRaptorDecoderContext *dec)
{
    return dec ? dec->K : 0;
}

uint32_t fecDecoderT(const OrvRaptorDecoderContext *dec)
{
    return dec && dec->base ? dec->base->T : 0;
}

uint32_t fecDecodedBlockSize(const OrvRaptorDecoderContext *dec)
{
    return dec && dec->base ? dec->K * dec->base->T : 0;
}

uint32_t fecAlreadyStored(const OrvRaptorDecoderContext *dec)
{
    return dec ? dec->readyBytes : 0;
}

uint32_t fecReadyLimit(void)
{
    return FEC_READY_LIMIT;
}

int fecDecoderReady(OrvRaptorDecoderContext *dec, uint32_t bytes)
{
    if (!dec)
        return 0;
    if (dec->readyBytes >= FEC_READY_LIMIT)
        return 1;
    dec->readyBytes += bytes;
    return 0;
}

void fecRaptorDetected(OrvRaptorDecoderContext *dec)
{
    if (dec)
        dec->raptorPresent = 1;
}

void fecRaptorMonitorReset(OrvRaptorDecoderContext *dec)
{
    if (dec)
        dec->raptorPresent = 0;
}

int fecIsRaptorStreamExist(const OrvRaptorDecoderContext *dec)
{
    return dec ? dec->raptorPresent : 0;
}
