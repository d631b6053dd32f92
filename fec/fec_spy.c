/* Stream monitor: checks every received transport-stream datagram and hands
 * 52-byte statistics frames to the caller's send function. */
#include "fec_internal.h"

#include <stdio.h>
#include <string.h>
#include <sys/time.h>

const char STATMSG_EXT3[4] = { 'E', 'X', 'T', '3' };
const char STATMSG_KEEP_ALIVE_NO_SIGNAL[4] = { 'K', 'A', 'N', 'S' };
const char STATMSG_SIGNAL_RESTORED[4] = { 'R', 'E', 'S', 'G' };
const char STATMSG_NO_SIGNAL[4] = { 'N', 'O', 'S', 'G' };
const char STATMSG_LEAVE_CHANNEL[4] = { 'E', 'N', 'C', 'H' };
const char STATMSG_NEW_CHANNEL[4] = { 'N', 'W', 'C', 'H' };
const char STATMSG_KEEP_ALIVE[4] = { 'K', 'A', 'L', 'V' };

uint8_t ccMonitor[8192];
uint8_t pmtBuffer[4096];
uint32_t m_masks[33];
int m_maskInitialized;

#define TS_PACKET 188
#define PCR_MODULO (1ull << 33)
#define PMT_COLLECT_LIMIT 3908
#define CC_UNWATCHED 255
#define CC_NO_COUNTER 254

/* ---- helpers -------------------------------------------------------------- */

uint32_t jiff_time(void)
{
    struct timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0)
        return 0;
    return (uint32_t)ts.tv_sec * 1000u + (uint32_t)(ts.tv_nsec / 1000000);
}

uint32_t my_ntohl(uint32_t v)
{
    return __builtin_bswap32(v);
}

uint16_t my_ntohs(uint16_t v)
{
    return __builtin_bswap16(v);
}

static int32_t since(uint32_t now, uint32_t then)
{
    return (int32_t)(now - then);
}

static uint32_t later_of(uint32_t a, uint32_t b)
{
    return since(a, b) >= 0 ? a : b;
}

static void put_be32(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}

static void put_be16(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

static uint32_t get_host32(const uint8_t *p)
{
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

static uint16_t get_host16(const uint8_t *p)
{
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}

static void put_host32(uint8_t *p, uint32_t v)
{
    memcpy(p, &v, 4);
}

/* Difference of two 33-bit clock values, counting a not yet wrapped b as
 * lying before a wrapped a. */
static int64_t pcr_diff(uint64_t a, uint64_t b)
{
    int64_t d = (int64_t)a - (int64_t)b;
    if (a < (1ull << 30) && (b & (1ull << 32)) && (uint32_t)b > 0xC0000000u)
        d += (int64_t)PCR_MODULO;
    return d;
}

/* ---- PSI readers ---------------------------------------------------------- */

static void init_masks(void)
{
    if (m_maskInitialized)
        return;
    for (uint32_t n = 0; n < 32; ++n)
        m_masks[n] = (1u << n) - 1u;
    m_masks[32] = 0xFFFFFFFFu;
    m_maskInitialized = 1;
}

/* n bits (n <= 16) at bit offset pos, most significant first; the caller
 * keeps pos + n inside the data. */
static uint32_t read_bits(const uint8_t *data, uint32_t pos, uint32_t n)
{
    const uint32_t byte = pos >> 3;
    const uint32_t window = ((uint32_t)data[byte] << 16) | ((uint32_t)data[byte + 1] << 8) |
                            ((pos & 7) + n > 16 ? data[byte + 2] : 0u);
    return (window >> (24 - (pos & 7) - n)) & m_masks[n];
}

void pat_init(SpyPat *pat)
{
    if (pat)
        memset(pat, 0, sizeof *pat);
}

int pat_deserialize(SpyPat *pat, const uint8_t *data, uint32_t length)
{
    init_masks();
    if (!pat || !data || length < 12)
        return -1;
    const uint8_t *d = data + 1; /* pointer_field taken as 0 */
    const uint32_t avail = length - 1;
    if (d[0] != 0 || read_bits(d, 8, 2) != 2)
        return -1;
    const uint32_t sectionLength = read_bits(d, 12, 12);
    uint32_t end = 3 + sectionLength;
    end = end >= 4 ? end - 4 : 0;
    if (end > avail)
        end = avail;
    SpyPat result;
    memset(&result, 0, sizeof result);
    result.transportStreamId = read_bits(d, 24, 16);
    for (uint32_t pos = 8; pos + 4 <= end; pos += 4) {
        const uint32_t number = read_bits(d + pos, 0, 16);
        const uint32_t pid = read_bits(d + pos, 19, 13);
        if (number == 0) {
            result.networkPid = pid;
        } else if (result.programCount < SPY_MAX_PAT_PROGRAMS) {
            result.programs[result.programCount].pid = (uint16_t)pid;
            result.programs[result.programCount].programNumber = (uint16_t)number;
            ++result.programCount;
        }
    }
    *pat = result;
    return (int)result.programCount;
}

void pmt_init(SpyPmt *pmt)
{
    if (!pmt)
        return;
    memset(pmt, 0, sizeof *pmt);
    pmt->videoType = -1;
    pmt->audioType = -1;
}

int pmt_deserialize(SpyPmt *pmt, const uint8_t *data, uint32_t length)
{
    init_masks();
    if (!pmt || !data || length < 14)
        return -1;
    const uint8_t *d = data + 1;
    const uint32_t avail = length - 1;
    if (d[0] != 2 || read_bits(d, 8, 2) != 2)
        return -1;
    const uint32_t sectionLength = read_bits(d, 12, 12);
    if (3 + sectionLength < 4 + 12)
        return -1;
    const uint32_t crcStart = 3 + sectionLength - 4;
    if (crcStart > avail)
        return -1;
    SpyPmt result;
    pmt_init(&result);
    result.programNumber = (int32_t)read_bits(d, 24, 16);
    result.pcrPid = (int32_t)read_bits(d, 67, 13);
    result.videoPid = result.pcrPid;
    const uint32_t infoLength = read_bits(d, 84, 12);
    uint32_t pos = 12 + infoLength;
    while (pos + 5 <= crcStart) {
        const uint32_t type = d[pos];
        const uint32_t pid = read_bits(d + pos, 11, 13);
        const uint32_t esInfo = read_bits(d + pos, 28, 12);
        switch (type) {
        case 0x01: case 0x02: case 0x10: case 0x1B: case 0xEA:
            if (result.videoType == -1) {
                result.videoPid = (int32_t)pid;
                result.videoType = (int32_t)type;
            }
            break;
        case 0x03: case 0x04: case 0x0F: case 0x81: case 0x82: case 0x84:
            if (result.audioType == -1) {
                result.audioPid = (int32_t)pid;
                result.audioType = (int32_t)type;
            }
            break;
        case 0x00:
            result.privatePid = (int32_t)pid;
            break;
        default:
            break;
        }
        if (result.streamCount < SPY_MAX_PMT_STREAMS)
            result.streamPids[result.streamCount++] = (int32_t)pid;
        pos += 5 + esInfo;
    }
    if (pos != crcStart)
        return -1;
    *pmt = result;
    return 0;
}

/* ---- context ----------------------------------------------------------------- */

static void clear_window(OrvSpyContext *spy)
{
    spy->windowMinSet = 0;
    spy->windowMaxSet = 0;
    spy->windowMin = -1;
    spy->windowMax = -1;
}

void spyResetContext(OrvSpyContext *spy)
{
    if (!spy)
        return;
    memset(spy->counters, 0, sizeof spy->counters);
    if (spy->decoder) {
        spy->decoder->lostTotal = 0;
        spy->decoder->restoredTotal = 0;
    }
}

OrvSpyContext *spyAllocContext(OrvRaptorDecoderContext *dec)
{
    OrvSpyContext *spy = raptoralloc(sizeof *spy);
    if (!spy) {
        puts("FATAL: can't allocate spy ctx");
        return NULL;
    }
    memset(spy, 0, sizeof *spy);
    spy->pmtPid = -1;
    spy->pcrRef = -1;
    clear_window(spy);
    spy->keepAlivePeriod = 5;
    spy->decoder = dec;
    spyResetContext(spy);
    memset(ccMonitor, CC_UNWATCHED, sizeof ccMonitor);
    pmt_init(&spy->pmt);
    const uint32_t now = jiff_time();
    spy->channelStart = now;
    spy->lastSendTime = now;
    spy->lastDataTime = now;
    spy->lastTickTime = now;
    spy->windowEnd = now + 1000;
    puts("~~~~~~~~~~~~~ inside spyAllocContext");
    return spy;
}

void spyFreeContext(OrvSpyContext *spy)
{
    puts("~~~~~~~~~~~~~ inside spyFreeContext");
    raptorfree(spy);
}

void registerStatSend(OrvSpyContext *spy, SpyStatSendFunc send, uint32_t user)
{
    if (!spy)
        return;
    spy->send = send;
    spy->sendUser = user;
}

void registerTimerTick(OrvSpyContext *spy, SpyTimerTickFunc tick, uint32_t user)
{
    if (!spy)
        return;
    spy->tick = tick;
    spy->tickUser = user;
}

int spyForceChannelChange(OrvSpyContext *spy)
{
    if (spy)
        spy->forceChange = 1;
    return 1;
}

void spyPlcDetected(OrvSpyContext *spy, OrvRaptorDecoderContext *dec)
{
    if (!spy)
        return;
    spy->decoder = dec;
    if (dec) {
        dec->lostTotal = 0;
        dec->restoredTotal = 0;
    }
}

void spyPlcReset(OrvSpyContext *spy)
{
    if (!spy || !spy->decoder)
        return;
    spy->plcLost = spy->decoder->lostTotal;
    spy->plcRestored = spy->decoder->restoredTotal;
    spy->plcFlags = (uint16_t)(1u | (spy->decoder->unsyncEnd ? 2u : 0u));
    /* The snapshot stands in for the detached decoder in the next frames. */
    spy->plcValid = 1;
    spy->decoder = NULL;
}

/* ---- frames ---------------------------------------------------------------------- */

int send_stat_to_daemon(OrvSpyContext *spy, const char *code, uint32_t channelKey, const uint32_t counters[4],
                        uint32_t lostTotal, uint32_t restoredTotal, int32_t jitterTotal, int32_t jitterCount)
{
    if (!spy || !code)
        return 0;
    const int leave = memcmp(code, STATMSG_LEAVE_CHANNEL, 4) == 0;
    if (leave)
        spy->noSignal = 0;
    uint8_t frame[SPY_FRAME_SIZE];
    memset(frame, 0, sizeof frame);
    struct timeval tv;
    if (gettimeofday(&tv, NULL) != 0)
        memset(&tv, 0, sizeof tv);
    put_host32(frame + 0, (uint32_t)tv.tv_sec);
    const uint16_t ms = (uint16_t)(tv.tv_usec / 1000);
    memcpy(frame + 4, &ms, 2);
    const uint32_t now = jiff_time();
    put_host32(frame + 6, (uint32_t)since(now, later_of(spy->channelStart, spy->lastSendTime)));
    memcpy(frame + 10, code, 4);
    put_host32(frame + 14, channelKey);
    const uint32_t zero[4] = { 0, 0, 0, 0 };
    if (!counters)
        counters = zero;
    put_host32(frame + 18, counters[SPY_DATAGRAMS]);
    put_host32(frame + 22, counters[SPY_CC_ERRORS]);
    put_host32(frame + 26, lostTotal);
    put_host32(frame + 30, restoredTotal);
    put_host32(frame + 34, counters[SPY_PCR_JUMPS]);
    put_host32(frame + 38, counters[SPY_LATE]);
    const int32_t average = jitterCount > 0 ? jitterTotal / (jitterCount * 90) : -1;
    put_host32(frame + 42, (uint32_t)average);
    uint16_t flags = 0;
    if (spy->decoder)
        flags = (uint16_t)((spy->decoder->raptorPresent ? 1u : 0u) | (spy->decoder->unsyncEnd ? 2u : 0u));
    if (spy->plcValid)
        flags = (uint16_t)((flags & ~3u) | (spy->plcFlags & 3u));
    if (spy->scrambled) {
        flags |= 4u;
        spy->scrambled = 0;
    }
    memcpy(frame + 46, &flags, 2);
    if (leave)
        put_host32(frame + 48, spy->nextChannel);
    return spy->send ? spy->send(frame, SPY_FRAME_SIZE, spy->sendUser) : 0;
}

int timer_send_stat(OrvSpyContext *spy, const char *code)
{
    if (!spy)
        return 0;
    int result;
    if (spy->messageCount == spy->messagesSeen) {
        const uint32_t lost = spy->decoder ? spy->decoder->lostTotal : 0;
        const uint32_t restored = spy->decoder ? spy->decoder->restoredTotal : 0;
        result = send_stat_to_daemon(spy, code, spy->channel, spy->counters, lost, restored, spy->jitterTotal,
                                     spy->jitterCount);
        ++spy->messageCount;
    } else {
        result = send_stat_to_daemon(spy, code, spy->channel, NULL, 0, 0, spy->jitterTotal, spy->jitterCount);
    }
    spy->lastSendTime = jiff_time();
    spy->jitterTotal = 0;
    spy->jitterCount = 0;
    return result;
}

/* ---- datagrams ------------------------------------------------------------------- */

static void change_channel(OrvSpyContext *spy, uint32_t key, uint32_t now)
{
    spy->nextChannel = key;
    uint32_t lost = 0, restored = 0;
    const int usePlc = !spy->decoder && spy->plcValid;
    if (spy->decoder) {
        lost = spy->decoder->lostTotal;
        restored = spy->decoder->restoredTotal;
    } else if (usePlc) {
        lost = spy->plcLost;
        restored = spy->plcRestored;
    }
    send_stat_to_daemon(spy, STATMSG_LEAVE_CHANNEL, spy->channel, spy->counters, lost, restored, spy->jitterTotal,
                        spy->jitterCount);
    if (usePlc)
        spy->plcValid = 0;
    spy->channelStart = now;
    spyResetContext(spy);
    for (int32_t i = 0; i < spy->pmt.streamCount && i < SPY_MAX_PMT_STREAMS; ++i)
        ccMonitor[spy->pmt.streamPids[i] & 0x1FFF] = CC_UNWATCHED;
    spy->pcrRef = -1;
    clear_window(spy);
    spy->pmtPid = -1;
    spy->pmtParsed = 0;
    spy->pmtBytes = 0;
    spy->pmt.streamCount = 0;
    spy->lastPcr = 0;
    spy->refTime = 0;
    spy->jitterSpan = 0;
    spy->lastLateTime = 0;
    spy->windowEnd = now + 1000;
    spy->channel = key;
    spy->switchTime = now;
    if (spy->decoder)
        spy->decoder->raptorPresent = 0;
    spy->forceChange = 0;
}

static uint64_t expected_pcr(const OrvSpyContext *spy, uint32_t now)
{
    return ((uint64_t)spy->pcrRef + 90ull * (uint32_t)(now - spy->refTime)) % PCR_MODULO;
}

static void take_pcr(OrvSpyContext *spy, uint64_t pcr, uint32_t now)
{
    if (spy->pcrRef < 0) {
        spy->pcrRef = (int64_t)pcr;
        spy->refTime = now;
        clear_window(spy);
    } else {
        const int64_t d = pcr_diff(expected_pcr(spy, now), pcr);
        if (!spy->windowMaxSet || d > spy->windowMax) {
            spy->windowMax = d;
            spy->windowMaxSet = 1;
        }
        if (!spy->windowMinSet || d < spy->windowMin) {
            spy->windowMin = d;
            spy->windowMinSet = 1;
        }
        if (since(now, spy->windowEnd) >= 0) {
            if (spy->windowMinSet && spy->windowMaxSet) {
                int64_t hi = spy->windowMax < -90000 ? -90000 : spy->windowMax > 90000 ? 90000 : spy->windowMax;
                int64_t lo = spy->windowMin < -90000 ? -90000 : spy->windowMin > 90000 ? 90000 : spy->windowMin;
                if (hi >= lo)
                    spy->jitterSpan = (int32_t)(hi - lo);
            }
            clear_window(spy);
            spy->windowEnd = now + 1000;
        }
    }
    spy->lastPcr = pcr;
}

static uint64_t pes_timestamp(const uint8_t *p)
{
    return ((uint64_t)((p[0] >> 1) & 7u) << 30) | ((uint64_t)p[1] << 22) | ((uint64_t)(p[2] >> 1) << 15) |
           ((uint64_t)p[3] << 7) | (uint64_t)(p[4] >> 1);
}

static void check_timestamps(OrvSpyContext *spy, const uint8_t *payload, uint32_t payloadLength, int unitStart,
                             uint32_t now)
{
    if (spy->pcrRef < 0)
        return;
    const int64_t u = pcr_diff(expected_pcr(spy, now), spy->lastPcr);
    if (u < -90000) {
        spy->pcrRef = -1;
        ++spy->counters[SPY_PCR_JUMPS];
        return;
    }
    if (!unitStart || payloadLength <= 7 || payload[0] != 0 || payload[1] != 0 || payload[2] != 1 ||
        !(payload[7] & 0x80))
        return;
    const int hasDts = (payload[7] & 0x40) != 0;
    /* The time stamp must lie inside the packet. */
    if (payloadLength < (hasDts ? 19u : 14u))
        return;
    const uint64_t ts = pes_timestamp(payload + (hasDts ? 14 : 9));
    const int64_t ahead = pcr_diff(ts, spy->lastPcr);
    if ((u > 0 ? u : 0) >= ahead && since(now, spy->lastLateTime) >= 1000) {
        ++spy->counters[SPY_LATE];
        spy->lastLateTime = now;
        spy->pcrRef = -1;
    }
}

static void read_pmt_packet(OrvSpyContext *spy, const uint8_t *payload, uint32_t payloadLength, int unitStart)
{
    if (unitStart)
        spy->pmtBytes = 0;
    if (spy->pmtBytes < 0 || (uint32_t)spy->pmtBytes + payloadLength > sizeof pmtBuffer)
        return;
    memcpy(pmtBuffer + spy->pmtBytes, payload, payloadLength);
    spy->pmtBytes += (int32_t)payloadLength;
    SpyPmt pmt;
    if (pmt_deserialize(&pmt, pmtBuffer, (uint32_t)spy->pmtBytes) == 0) {
        spy->pmt = pmt;
        spy->pmtParsed = 1;
        for (int32_t i = 0; i < pmt.streamCount; ++i)
            ccMonitor[pmt.streamPids[i] & 0x1FFF] = CC_NO_COUNTER;
    }
}

void spyStat(OrvSpyContext *spy, uint32_t source, uint32_t group, const uint8_t *data, uint32_t length)
{
    static uint32_t missingContext;
    if (!spy) {
        if (missingContext++ % 1000 == 0)
            puts("get_stat ctx not created yet");
        return;
    }
    if (length % TS_PACKET != 0 || (length && !data))
        return;
    for (uint32_t off = 0; off < length; off += TS_PACKET) {
        if (data[off] != 0x47)
            return;
    }
    if (spy->messageCount != spy->messagesSeen) {
        spyResetContext(spy);
        spy->messagesSeen = spy->messageCount;
    }
    const uint32_t now = jiff_time();
    spy->lastDataTime = now;
    const uint32_t low = group & 0xFFu;
    const uint32_t key = (low >= 0xE0 && low <= 0xEF) ? group : source;
    if (key != spy->channel || spy->forceChange)
        change_channel(spy, key, now);
    if (length)
        ++spy->counters[SPY_DATAGRAMS];

    for (uint32_t off = 0; off < length; off += TS_PACKET) {
        const uint8_t *pkt = data + off;
        const uint32_t pid = ((uint32_t)(pkt[1] & 0x1F) << 8) | pkt[2];
        const int unitStart = (pkt[1] & 0x40) != 0;
        const uint32_t afc = (pkt[3] >> 4) & 3u;
        const uint32_t cc = pkt[3] & 0x0Fu;
        const int hasPayload = (afc & 1u) != 0;
        uint32_t payloadStart = 4;
        if (pkt[3] & 0x80)
            spy->scrambled = 1;
        if (afc & 2u) {
            /* An adaptation field never reaches past its packet. */
            uint32_t afLength = pkt[4];
            if (afLength > TS_PACKET - 5)
                afLength = TS_PACKET - 5;
            payloadStart = 5 + afLength;
            if (afLength >= 7 && (pkt[5] & 0x10)) {
                const uint64_t pcr = ((uint64_t)pkt[6] << 25) | ((uint64_t)pkt[7] << 17) |
                                     ((uint64_t)pkt[8] << 9) | ((uint64_t)pkt[9] << 1) | (uint64_t)(pkt[10] >> 7);
                take_pcr(spy, pcr, now);
            }
        }
        const uint8_t *payload = pkt + payloadStart;
        const uint32_t payloadLength = hasPayload ? TS_PACKET - payloadStart : 0;

        if (pid == 0) {
            SpyPat pat;
            if (payloadLength && pat_deserialize(&pat, payload, payloadLength) > 0 &&
                (int32_t)pat.programs[0].pid != spy->pmtPid) {
                spy->pmtPid = pat.programs[0].pid;
                spy->pmtParsed = 0;
                spy->pmtBytes = 0;
            }
            continue;
        }
        if ((int32_t)pid == spy->pmtPid) {
            if (!spy->pmtParsed && spy->pmtBytes <= PMT_COLLECT_LIMIT)
                read_pmt_packet(spy, payload, payloadLength, unitStart);
            continue;
        }
        const uint8_t state = ccMonitor[pid];
        if (state == CC_UNWATCHED)
            continue;
        if (state == CC_NO_COUNTER) {
            ccMonitor[pid] = (uint8_t)cc;
        } else {
            const uint8_t expected = hasPayload ? (uint8_t)((state + 1) & 0x0F) : state;
            ccMonitor[pid] = expected;
            if (cc != expected) {
                for (int32_t i = 0; i < spy->pmt.streamCount && i < SPY_MAX_PMT_STREAMS; ++i)
                    ccMonitor[spy->pmt.streamPids[i] & 0x1FFF] = CC_NO_COUNTER;
                if (since(now, spy->switchTime) > 200)
                    ++spy->counters[SPY_CC_ERRORS];
                return;
            }
        }
        check_timestamps(spy, payload, payloadLength, unitStart, now);
    }
}

/* ---- timer ----------------------------------------------------------------------- */

static void send_keep_alive(OrvSpyContext *spy, uint32_t now)
{
    timer_send_stat(spy, spy->noSignal ? STATMSG_KEEP_ALIVE_NO_SIGNAL : STATMSG_KEEP_ALIVE);
    spy->keepAlivePushed = 0;
    spy->keepAliveDue = now + spy->keepAlivePeriod * 1000u;
    if (spy->keepAliveDue == 0)
        spy->keepAliveDue = 1;
}

int spyStatTimer(OrvSpyContext *spy)
{
    static uint32_t missingContext;
    if (!spy) {
        if (missingContext++ % 1000 == 0)
            puts("FATAL: spy not allocated");
        return 0;
    }
    const uint32_t now = jiff_time();
    int due = spy->keepAliveDue != 0 && since(now, spy->keepAliveDue) >= 0;
    if (due && !spy->keepAlivePushed) {
        spy->keepAliveDue = 0;
        due = 0;
    }
    if (since(spy->channelStart, spy->lastTickTime) < 0) {
        spy->jitterTotal += spy->jitterSpan;
        spy->jitterCount += 1;
    } else {
        spy->jitterTotal = 0;
        spy->jitterCount = 0;
    }
    const int quiet = since(now, later_of(spy->channelStart, spy->lastSendTime)) < 300000;
    if (spy->noSignal) {
        if (since(spy->lastDataTime, now - 100) >= 0) {
            spy->noSignal = 0;
            timer_send_stat(spy, STATMSG_SIGNAL_RESTORED);
            spy->lastTickTime = now;
            return spy->tick ? spy->tick(spy->tickUser) : 0;
        }
        if (due || !quiet)
            send_keep_alive(spy, now);
    } else if (since(now, spy->lastDataTime) >= 1000) {
        spy->noSignal = 1;
        timer_send_stat(spy, STATMSG_NO_SIGNAL);
    } else if (due || !quiet) {
        send_keep_alive(spy, now);
    }
    spy->lastTickTime = now;
    return spy->tick ? spy->tick(spy->tickUser) : 0;
}

void spyPushKeepalive(OrvSpyContext *spy)
{
    if (!spy)
        return;
    const uint32_t now = jiff_time();
    if (spy->keepAliveDue != 0 && since(spy->keepAliveDue, now) > 0) {
        spy->keepAlivePushed = 1;
        return;
    }
    spy->lastTickTime = now;
    send_keep_alive(spy, now);
}

/* ---- EXT3 messages ------------------------------------------------------------------ */

void init_msg(uint8_t *message, uint32_t second, const uint8_t deviceId[6], uint32_t fourth)
{
    if (!message)
        return;
    memcpy(message, "3TXE", 4);
    if (deviceId)
        memcpy(message + 4, deviceId, 6);
    else
        memset(message + 4, 0, 6);
    message[16] = 5;
    message[25] = 0;
    message[26] = 5;
    put_be32(message + 27, second);
    put_host32(message + 31, fourth);
}

uint32_t process_msg(const uint8_t *frame, uint8_t *message, uint32_t n, uint32_t value)
{
    if (!frame || !message)
        return 0;
    put_be32(message + 10, get_host32(frame + 0));
    put_be16(message + 14, get_host16(frame + 4));
    const uint32_t code = ((uint32_t)frame[10]) | ((uint32_t)frame[11] << 8) | ((uint32_t)frame[12] << 16) |
           ((uint32_t)frame[13] << 24);
    put_be32(message + 17, code);
    put_be32(message + 21, n + 51);
    put_be16(message + 35, value & 0xFFFFu);
    put_be32(message + 37, get_host32(frame + 6));
    memcpy(message + 41, frame + 14, 4);
    static const uint8_t fields[7] = { 18, 22, 26, 30, 34, 38, 42 };
    for (int i = 0; i < 7; ++i)
        put_be32(message + 45 + 4 * i, get_host32(frame + fields[i]));
    put_be16(message + 73, get_host16(frame + 46));
    return n + 76;
}

void new_channel_msg(uint32_t key, uint32_t ignored, uint8_t *message, uint32_t value)
{
    (void)ignored;
    if (!message)
        return;
    memcpy(message + 17, "HCWN", 4);
    put_be16(message + 35, value & 0xFFFFu);
    put_be32(message + 37, 0);
    put_host32(message + 41, key);
    memset(message + 45, 0, 30);
}

int is_leave_channel(const uint8_t *frame)
{
    return frame && memcmp(frame + 10, STATMSG_LEAVE_CHANNEL, 4) == 0;
}
