/* libfecstream: Raptor FEC for multicast transport streams and a stream
 * monitor. Plain C interface over opaque contexts; single-threaded (see
 * README.md). */
#ifndef FECSTREAM_H
#define FECSTREAM_H

#include <stdint.h>

#if defined(FECSTREAM_BUILD)
#define FEC_API __attribute__((visibility("default")))
#else
#define FEC_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OrvRaptorBaseContext OrvRaptorBaseContext;
typedef struct OrvRaptorEncoderContext OrvRaptorEncoderContext;
typedef struct OrvRaptorDecoderContext OrvRaptorDecoderContext;
typedef struct OrvSpyContext OrvSpyContext;

/* Library shell */
FEC_API void init(void);
FEC_API void fini(void);
FEC_API void *raptoralloc(uint32_t size);
FEC_API void raptorfree(void *p);

/* Process-wide objects */
#define FEC_XOR_QUEUE_PAIRS 1048576u
#define FEC_REPAIR_TABLE_ENTRIES 1536u
FEC_API extern uint32_t xorQueue[FEC_XOR_QUEUE_PAIRS][2];
FEC_API extern uint8_t m_precomputedBitOne[2048];
FEC_API extern uint8_t m_precomputedBitOneRev[256];
FEC_API extern uint8_t m_precomputeBitCount[256];
FEC_API extern uint8_t m_precomputeBitCountLeft[2048];
FEC_API extern uint8_t m_precomputeBitCountRight[2048];
FEC_API extern uint16_t repair_table[FEC_REPAIR_TABLE_ENTRIES];
FEC_API extern uint16_t *cur_repair_table;
FEC_API extern uint16_t *repair_table_ptr;
FEC_API extern int32_t repair_table_index;
FEC_API extern int32_t repairTableParams[4];
FEC_API extern const char REPAIR_TABLE_MAGIC[8];
FEC_API extern uint32_t detectedPacketLost;
FEC_API extern uint32_t isItRepairTable;
FEC_API extern uint8_t ccMonitor[8192];
FEC_API extern uint8_t pmtBuffer[4096];
FEC_API extern uint32_t m_masks[33];
FEC_API extern int m_maskInitialized;
FEC_API extern const uint32_t J_OF_K[8193];
FEC_API extern const uint32_t randV0[256];
FEC_API extern const uint32_t randV1[256];
FEC_API extern const uint32_t degF[8];
FEC_API extern const uint32_t degD[8];
FEC_API extern const char STATMSG_EXT3[4];
FEC_API extern const char STATMSG_KEEP_ALIVE_NO_SIGNAL[4];
FEC_API extern const char STATMSG_SIGNAL_RESTORED[4];
FEC_API extern const char STATMSG_NO_SIGNAL[4];
FEC_API extern const char STATMSG_LEAVE_CHANNEL[4];
FEC_API extern const char STATMSG_NEW_CHANNEL[4];
FEC_API extern const char STATMSG_KEEP_ALIVE[4];

/* Code core */
FEC_API OrvRaptorBaseContext *fecAllocBaseContext(uint32_t K, uint32_t T);
FEC_API void fecFreeBaseContext(OrvRaptorBaseContext *base);
FEC_API void baseContextReset(OrvRaptorBaseContext *base);
FEC_API void queue_clear(OrvRaptorBaseContext *base);
FEC_API void trip(const OrvRaptorBaseContext *base, uint32_t X, uint32_t *d, uint32_t *a, uint32_t *b);
FEC_API uint32_t deg(uint32_t v);
FEC_API uint32_t raptor_rand(uint32_t X, uint32_t i, uint32_t m);
FEC_API uint32_t choose(uint32_t n, uint32_t k);
FEC_API int isPrime(uint32_t n);
FEC_API void LTEnc(const OrvRaptorBaseContext *base, uint32_t d, uint32_t a, uint32_t b, uint8_t *out);
FEC_API void LTEncTest(const OrvRaptorBaseContext *base, uint8_t *rowStart, uint32_t bitOffset,
                       uint32_t d, uint32_t a, uint32_t b);
/* One elimination pass from diagonal position diag over rows open rows and
 * cols open columns of a matrix with totalRows rows; returns 0 or 7. */
FEC_API int firstPhase(OrvRaptorBaseContext *base, uint32_t diag, uint32_t rows, uint32_t cols,
                       uint32_t totalRows, uint32_t *rowPerm, uint32_t *doneOut, uint32_t *asideOut);
FEC_API int reverseFirstPhaseRFC(OrvRaptorBaseContext *base, const uint32_t *rowPerm);
FEC_API uint32_t xorLongElements(OrvRaptorBaseContext *base, uint8_t *dataSymbols);
FEC_API void generateIntermidiate(OrvRaptorBaseContext *base, const uint8_t *dataSymbols,
                                  const uint32_t *rowPerm, const uint32_t *colPerm);
FEC_API uint8_t *toRowStartBit(uint8_t *matrix, uint32_t bitPos, uint32_t rowBits);
FEC_API void changeRowsBits(uint8_t *rowA, uint8_t *rowB, uint32_t words);
FEC_API void changeColumnsBits(uint8_t *matrix, uint32_t rowBytes, uint32_t rows, uint32_t colA, uint32_t colB);

FEC_API int32_t int_to_fixed(int32_t n);
FEC_API int32_t fixed_to_int(int32_t x);
FEC_API int32_t fixed_add(int32_t x, int32_t y);
FEC_API int32_t fixed_sub(int32_t x, int32_t y);
FEC_API int32_t fixed_mul(int32_t x, int32_t y);
FEC_API int32_t fixed_div(int32_t x, int32_t y);
FEC_API int32_t fixed_sqrt(int32_t x);
FEC_API int32_t fixed_floor(int32_t x);
FEC_API int32_t fixed_ceil(int32_t x);

FEC_API uint32_t calcBits8(uint32_t x);
FEC_API uint32_t firstBitNum(uint32_t x);
FEC_API uint32_t bitCount(uint32_t x);
FEC_API uint32_t bitCountReverse(uint32_t low, uint32_t high, uint32_t n);
FEC_API uint32_t buildIntermediate(const uint8_t *src, uint8_t *dst, const uint32_t *srcIndex,
                                   const uint32_t *dstIndex, uint32_t n);
FEC_API void mulMatrixGF2(const uint8_t *A, const uint8_t *B, uint8_t *out, uint32_t n);
FEC_API void mulMatrixVecGF2(const uint8_t *A, const uint8_t *v, uint8_t *out, uint32_t n);
FEC_API void xorRows(uint8_t *a, const uint8_t *b, uint32_t n);
FEC_API void xorRows2(uint8_t *out, const uint8_t *a, const uint8_t *b, uint32_t n);
FEC_API void changeRows(uint8_t *a, uint8_t *b, uint32_t n);
FEC_API void changeCols(uint8_t *a, uint8_t *b, uint32_t n, uint32_t step);
FEC_API uint8_t *toRowStart(uint8_t *pos, uint8_t *base, uint32_t rowLen, uint32_t *rowOut);
FEC_API uint8_t *toColumnStart(uint8_t *pos, uint8_t *base, uint32_t rowLen, uint32_t *colOut);
FEC_API uint8_t xorElements(uint8_t *buf, uint32_t i, uint32_t j);
FEC_API void changeElements(uint32_t *arr, uint32_t i, uint32_t j);
FEC_API void reverse(uint64_t *value);
FEC_API void showBitMAtrix(const uint8_t *matrix, uint32_t rows, uint32_t columns, uint32_t step);

/* Encoder */
FEC_API OrvRaptorEncoderContext *fecAllocEncoderContext(uint32_t K, uint32_t T, uint32_t R,
                                                        uint32_t symbolsPerPacket);
FEC_API void fecFreeEncoderContext(OrvRaptorEncoderContext *enc);
FEC_API int fecStartNewBlock(OrvRaptorEncoderContext *enc);
FEC_API int fecEncodeSourceBlock(OrvRaptorEncoderContext *enc, const uint8_t *source, uint32_t length);
FEC_API void fecFreeEncodeSourceBlock(OrvRaptorEncoderContext *enc);
FEC_API uint8_t *fecNextEncodedPacket(OrvRaptorEncoderContext *enc, uint8_t *out);
FEC_API uint8_t *fecNextEncodedSymbol(OrvRaptorEncoderContext *enc, uint8_t *out, uint32_t room);
FEC_API uint32_t fecMissPacket(OrvRaptorEncoderContext *enc, uint32_t n);
FEC_API void setSymbolsPerPacket(OrvRaptorEncoderContext *enc, uint32_t n);
FEC_API uint32_t fecEncodedSourceBlockSize(const OrvRaptorEncoderContext *enc);
FEC_API uint32_t fecEncodedPacketSize(const OrvRaptorEncoderContext *enc);
FEC_API uint32_t fecEncodedNumberOfPackets(const OrvRaptorEncoderContext *enc);
FEC_API uint32_t fecEncodedOverHeadSize(const OrvRaptorEncoderContext *enc);
FEC_API uint32_t fecPacketHeaderSize(void);
FEC_API uint32_t addHeader(OrvRaptorEncoderContext *enc, uint8_t *out);

/* Decoder */
FEC_API OrvRaptorDecoderContext *fecAllocDecoderContext(uint32_t K, uint32_t T);
FEC_API void fecFreeDecoderContext(OrvRaptorDecoderContext *dec);
FEC_API void fecDecoderContextReset(OrvRaptorDecoderContext *dec);
/* out must hold K * T bytes (fecDecodedBlockSize); the fifth argument is not
 * read, callers of old pass anything there. */
FEC_API uint32_t fecDecoderReadDatagram(OrvRaptorDecoderContext *dec, const uint8_t *source, uint8_t *out,
                                        uint32_t length, uint32_t ignored, uint32_t sequence,
                                        int *consumedOut);
FEC_API int fecDecoderReadRepairDatagram(OrvRaptorDecoderContext *dec, const uint8_t *datagram,
                                         uint32_t length);
/* out must hold K * T bytes. */
FEC_API uint32_t fecDecoderDecode(OrvRaptorDecoderContext *dec, uint8_t *encoded, uint32_t bytes,
                                  uint8_t *out, uint32_t count, uint8_t *storedEnd);
FEC_API void fecResetRepairStream(OrvRaptorDecoderContext *dec);
FEC_API void initRepairTable(void);
FEC_API uint16_t *getCurrentField(void);
FEC_API uint16_t *getNextField(void);
FEC_API int valcmp16(uint32_t a, uint32_t b);
FEC_API int fecIsRepairTable(const uint8_t *datagram);
FEC_API int fecIsRaptorSize(uint32_t length);
FEC_API int fecIsRaptorStream(OrvRaptorDecoderContext **decoderSlot, const uint8_t *header, uint32_t length,
                              uint32_t *blockBytesOut);
FEC_API uint32_t fecDecoderK(const OrvRaptorDecoderContext *dec);
FEC_API uint32_t fecDecoderT(const OrvRaptorDecoderContext *dec);
FEC_API uint32_t fecDecodedBlockSize(const OrvRaptorDecoderContext *dec);
FEC_API uint32_t fecAlreadyStored(const OrvRaptorDecoderContext *dec);
FEC_API uint32_t fecReadyLimit(void);
FEC_API int fecDecoderReady(OrvRaptorDecoderContext *dec, uint32_t bytes);
FEC_API void fecRaptorDetected(OrvRaptorDecoderContext *dec);
FEC_API void fecRaptorMonitorReset(OrvRaptorDecoderContext *dec);
FEC_API int fecIsRaptorStreamExist(const OrvRaptorDecoderContext *dec);

/* Stream monitor */
#define SPY_FRAME_SIZE 52
typedef int (*SpyStatSendFunc)(const uint8_t *frame, uint32_t length, uint32_t user);
typedef int (*SpyTimerTickFunc)(uint32_t user);

#define SPY_MAX_PAT_PROGRAMS 20
typedef struct SpyPatProgram {
    uint16_t pid;
    uint16_t programNumber;
} SpyPatProgram;

typedef struct SpyPat {
    uint32_t transportStreamId;
    uint32_t networkPid;
    uint32_t programCount;
    SpyPatProgram programs[SPY_MAX_PAT_PROGRAMS];
} SpyPat;

#define SPY_MAX_PMT_STREAMS 50
typedef struct SpyPmt {
    int32_t videoPid;
    int32_t videoType;
    int32_t audioPid;
    int32_t audioType;
    int32_t privatePid;
    int32_t pcrPid;
    int32_t programNumber;
    int32_t streamPids[SPY_MAX_PMT_STREAMS];
    int32_t streamCount;
} SpyPmt;

FEC_API OrvSpyContext *spyAllocContext(OrvRaptorDecoderContext *dec);
FEC_API void spyFreeContext(OrvSpyContext *spy);
FEC_API void spyResetContext(OrvSpyContext *spy);
FEC_API void registerStatSend(OrvSpyContext *spy, SpyStatSendFunc send, uint32_t user);
FEC_API void registerTimerTick(OrvSpyContext *spy, SpyTimerTickFunc tick, uint32_t user);
FEC_API void spyStat(OrvSpyContext *spy, uint32_t source, uint32_t group, const uint8_t *data, uint32_t length);
FEC_API int spyStatTimer(OrvSpyContext *spy);
FEC_API void spyPushKeepalive(OrvSpyContext *spy);
FEC_API int spyForceChannelChange(OrvSpyContext *spy);
FEC_API void spyPlcDetected(OrvSpyContext *spy, OrvRaptorDecoderContext *dec);
FEC_API void spyPlcReset(OrvSpyContext *spy);
FEC_API int send_stat_to_daemon(OrvSpyContext *spy, const char *code, uint32_t channelKey,
                                const uint32_t counters[4], uint32_t lostTotal, uint32_t restoredTotal,
                                int32_t jitterTotal, int32_t jitterCount);
FEC_API int timer_send_stat(OrvSpyContext *spy, const char *code);
FEC_API uint32_t jiff_time(void);
FEC_API uint32_t my_ntohl(uint32_t v);
FEC_API uint16_t my_ntohs(uint16_t v);
FEC_API void pat_init(SpyPat *pat);
FEC_API int pat_deserialize(SpyPat *pat, const uint8_t *data, uint32_t length);
FEC_API void pmt_init(SpyPmt *pmt);
FEC_API int pmt_deserialize(SpyPmt *pmt, const uint8_t *data, uint32_t length);

#define EXT3_MESSAGE_SIZE 76
FEC_API void init_msg(uint8_t *message, uint32_t second, const uint8_t deviceId[6], uint32_t fourth);
FEC_API uint32_t process_msg(const uint8_t *frame, uint8_t *message, uint32_t n, uint32_t value);
FEC_API void new_channel_msg(uint32_t key, uint32_t ignored, uint8_t *message, uint32_t value);
FEC_API int is_leave_channel(const uint8_t *frame);

#ifdef __cplusplus
}
#endif

#endif
