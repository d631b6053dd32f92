/* Context layouts and helpers shared by the library's units. Tests include
 * this header too, to look at parameters and to move recorded times. */
#ifndef FEC_INTERNAL_H
#define FEC_INTERNAL_H

#define FECSTREAM_BUILD 1
#include "fecstream.h"

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FEC_HIDDEN __attribute__((visibility("hidden")))

enum {
    FEC_STATUS_RECEIVING = 2,
    FEC_STATUS_IDLE = 3,
    FEC_STATUS_SINGULAR = 7
};

/* Largest K the 10-bit field of the packet header carries. */
#define FEC_HEADER_MAX_K 1023u
/* Encoding symbol ids are 11 bits on the wire. */
#define FEC_HEADER_MAX_ESI 2047u
#define FEC_MAX_K 8192u
#define FEC_MIN_K 4u
#define FEC_MAX_T 65532u

struct OrvRaptorBaseContext {
    uint32_t matrixSize;
    uint32_t rowBytes;
    uint32_t rowWords;
    uint32_t Lpad;
    uint32_t K;
    uint32_t S;
    uint32_t T;
    uint32_t L;
    uint32_t Lp;
    uint32_t H;
    uint32_t Hp;
    uint32_t vectorDSize;
    uint32_t *C;
    uint8_t *matrixA;
    uint8_t *work;
    uint8_t *Intermidiate;
    uint32_t *precalcTripNumbers;
    uint32_t tripCount;
    uint8_t *vectorD;
    uint32_t *mk;
    uint8_t failed;
    uint32_t queueRead;
    uint32_t queueWrite;
    int32_t status;
    /* Rows the matrix was allocated with, and a queue that ran full. */
    uint32_t matrixRows;
    uint8_t queueOverflow;
};

struct OrvRaptorEncoderContext {
    const uint8_t *sourceBlock;
    uint32_t R;
    uint32_t matrixRows;
    uint32_t symbolsPerBlock;
    uint32_t nextSymbol;
    uint32_t symbolsPerPacket;
    int32_t blockNumber;
    uint8_t blockOpen;
    uint8_t *sourceCopy;
    uint8_t *repairSymbols;
    uint32_t *rowPerm;
    OrvRaptorBaseContext *base;
    /* The block's code was not solved: no repair packets go out. */
    uint8_t solveFailed;
};

struct OrvRaptorDecoderContext {
    uint32_t rows;
    uint32_t symbolsUsed;
    uint8_t *storePos;
    uint32_t nextTablePos;
    int32_t sourceBlockNumber;
    uint8_t *repairStorePos;
    uint8_t *repairArea;
    uint32_t K;
    int32_t repairBlockNumber;
    uint8_t repairActive;
    uint8_t *encoded;
    uint8_t *encodedEnd;
    uint32_t encodedSize;
    uint32_t bytesUsed;
    uint32_t firstLoss;
    uint32_t *D;
    uint32_t *tripNumbers;
    uint32_t *encodedESI;
    uint32_t esiCount;
    uint32_t sourceTripFill;
    uint32_t repairTripFill;
    uint32_t sourceTripLimit;
    uint32_t tripLimit;
    uint32_t repairCount;
    uint32_t symbolsPerPacket;
    uint8_t tableReceived;
    uint8_t lossInBlock;
    uint32_t readyBytes;
    uint32_t sourceCount;
    OrvRaptorBaseContext *base;
    uint32_t *lost_indexes;
    uint32_t lostCount;
    uint8_t failed;
    int32_t raptorPresent;
    uint8_t synchronised;
    time_t resetTime;
    uint32_t lostTotal;
    uint32_t restoredTotal;
    int32_t unsyncEnd;
    /* The repair stream's next block (the current one + 1), kept apart until
     * the source stream gets there: its table and repair symbols. */
    int32_t nextBlockNumber; /* -1: nothing of it received */
    uint8_t nextTableHeld;
    uint32_t nextTableK;
    uint16_t *nextTable;
    uint8_t *nextRepair;
    uint32_t *nextTrip;
    uint32_t nextRepairCount;
    /* Source datagrams of the current block passed on before its table came;
     * such a block cannot be restored. */
    uint32_t passedInBlock;
    uint8_t blockUnprotected;
};

struct OrvSpyContext {
    uint32_t channel;
    uint32_t nextChannel;
    int32_t pmtPid;
    uint8_t pmtParsed;
    int32_t pmtBytes;
    SpyPmt pmt;
    uint32_t switchTime;
    int64_t pcrRef; /* -1: none */
    uint64_t lastPcr;
    uint32_t refTime;
    uint32_t lastLateTime;
    int64_t windowMin;
    int64_t windowMax;
    uint8_t windowMinSet;
    uint8_t windowMaxSet;
    int32_t jitterSpan;
    uint32_t windowEnd;
    uint32_t lastDataTime;
    int32_t messagesSeen;
    uint32_t channelStart;
    int32_t jitterTotal;
    int32_t jitterCount;
    int32_t messageCount;
    uint32_t lastSendTime;
    uint32_t lastTickTime;
    SpyStatSendFunc send;
    uint32_t sendUser;
    SpyTimerTickFunc tick;
    uint32_t tickUser;
    int32_t plcValid;
    uint32_t plcLost;
    uint32_t plcRestored;
    uint16_t plcFlags;
    int32_t scrambled;
    int32_t forceChange;
    uint32_t keepAliveDue;
    int32_t keepAlivePushed;
    uint32_t keepAlivePeriod;
    int32_t noSignal;
    OrvRaptorDecoderContext *decoder;
    uint32_t counters[4];
};

enum { SPY_DATAGRAMS = 0, SPY_CC_ERRORS = 1, SPY_PCR_JUMPS = 2, SPY_LATE = 3 };

/* Internal helpers */
FEC_HIDDEN void fec_build_bit_tables(void);
FEC_HIDDEN void fec_build_constraint_rows(OrvRaptorBaseContext *base);
FEC_HIDDEN int fec_solve(OrvRaptorBaseContext *base, uint32_t rows, uint32_t *rowPerm);
FEC_HIDDEN void fec_queue_push(OrvRaptorBaseContext *base, uint32_t from, uint32_t to);
FEC_HIDDEN void fec_triple(const OrvRaptorBaseContext *base, uint32_t esi, uint32_t out[3]);
FEC_HIDDEN int fec_alloc_matrix(OrvRaptorBaseContext *base, uint32_t rows);
FEC_HIDDEN void fec_xor_bytes(uint8_t *dst, const uint8_t *src, uint32_t n);

#ifdef __cplusplus
}
#endif

#endif
