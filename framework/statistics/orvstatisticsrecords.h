#ifndef ORVSTATISTICSRECORDS_H
#define ORVSTATISTICSRECORDS_H

#include <QtCore/QtEndian>

// The records the statistics server reads, byte for byte: packed, every
// number big-endian unless its type says otherwise. Their sizes are part of
// the wire format and are checked below.

// A frame tag: four letters that travel in reading order ("play" is sent
// as p, l, a, y). The value keeps the first letter in its lowest byte.
constexpr quint32 orvStatisticsTag(const char (&letters)[5])
{
    return quint32(quint8(letters[0])) | quint32(quint8(letters[1])) << 8
           | quint32(quint8(letters[2])) << 16 | quint32(quint8(letters[3])) << 24;
}

namespace OrvStatisticsTags {
constexpr quint32 Channel = orvStatisticsTag("btvs");
constexpr quint32 VodPurchase = orvStatisticsTag("vodp");
constexpr quint32 Bill = orvStatisticsTag("bill");
constexpr quint32 Vod = orvStatisticsTag("vods");
constexpr quint32 ShelfVod = orvStatisticsTag("shvs");
constexpr quint32 MediaZap = orvStatisticsTag("mdsw");
constexpr quint32 BootTime = orvStatisticsTag("boot");
constexpr quint32 VodHighlight = orvStatisticsTag("vodh");
constexpr quint32 Menu = orvStatisticsTag("menu");
constexpr quint32 TimeShift = orvStatisticsTag("tstv");
constexpr quint32 Pause = orvStatisticsTag("paus");
constexpr quint32 Resume = orvStatisticsTag("prsm");
constexpr quint32 WindResume = orvStatisticsTag("wrsm");
constexpr quint32 Power = orvStatisticsTag("powr");
constexpr quint32 Play = orvStatisticsTag("play");
constexpr quint32 Stop = orvStatisticsTag("stop");
constexpr quint32 NewChannel = orvStatisticsTag("nwch");
constexpr quint32 LeaveChannel = orvStatisticsTag("lvch");

// Plain statistics messages carry a big-endian 32-bit tag.
constexpr quint32 CheckPointMessage = 0x4B434843;
constexpr quint32 MediaEventMessage = 0x544E5645;
constexpr quint32 IncidentMessage = 0x33545845;
} // namespace OrvStatisticsTags

// Every framed event passes this value in the header.
constexpr short OrvStatisticsFrameValue = 30;

#pragma pack(push, 1)

struct orv_frame_header_s
{
    quint8 frameVersion;
    quint8 checksum;
    quint16_be length;
    quint32_le tag;
    quint16_be version;
    quint8 mac[6];
    quint32_be seconds;
    quint16_be milliseconds;
    quint16_be recordSize;
    quint16_be sequence;
    quint16_be value;
    quint16_be serviceAccountNumberLength;
    quint8 homeMrfLength;
    quint8 currentMrfLength;
};

struct orv_statistics_message_s
{
    quint32_be tag;
    quint8 mac[6];
    quint32_be seconds;
    quint16_be milliseconds;
};

struct orv_channel_v0_s
{
    quint32_be channelId;
    qint32_be number;
    qint32_be streamType;
};

struct orv_vod_purchase_v0_s
{
    qint32_be titleId;
    qint32_be price;
    quint32_be validFrom;
    quint32_be validTo;
};

struct orv_bill_v0_s
{
    quint8 type;
    qint32_be sum;
    quint8 periodLength;
};

struct orv_vod_v0_s
{
    quint32_be sessionId;
    qint32_be titleId;
    quint32_be position;
};

struct orv_shvs_v1_s
{
    quint32_be textLength;
    qint32_be movieId;
    quint32_be duration;
    quint32_be position;
};

struct orv_vod_highlight_v1_s
{
    quint32_be textLength;
    qint32_be itemId;
    quint32_be position;
};

struct orv_menu_v0_s
{
    quint32_be nameLength;
};

struct orv_time_shift_v0_s
{
    quint32_be channelId;
    qint32_be shift;
    qint32_be duration;
};

struct orv_pause_v0_s
{
    quint32_be regionId;
    quint32_be subRegionId;
    quint32_be playSessionId;
    quint16_be contentType;
    quint32_be sdpMediaId;
    quint16_be urlLength;
};

typedef orv_pause_v0_s orv_resume_v0_s;
typedef orv_pause_v0_s orv_stop_v0_s;

struct orv_wind_resume_v1_s
{
    orv_pause_v0_s session;
    qint32_be position;
};

struct orv_power_v0_s
{
    qint32_be powerState;
};

struct orv_boot_time_v0_s
{
    quint32_be loadTimeMs;
    quint32_be appUptimeMs;
};

struct orv_mdsw_v1_s
{
    quint32_be regionId;
    quint32_be subRegionId;
    quint32_be playSessionId;
    quint16_be contentType;
    quint16_be outerTransport;
    quint16_be innerTransport;
    quint16_be urlLength;
    quint32_be inputBitrate;
    quint32_be sdpMediaId;
    quint32_be zapToRequest;
    quint32_be requestToReceive;
    quint32_be receiveToDecode;
    quint32_be decodeToDisplay;
    quint32_be zapToDisplay;
};

struct orv_play_v2_s
{
    quint32_be regionId;
    quint32_be subRegionId;
    quint32_be playSessionId;
    quint16_be contentType;
    quint16_be outerTransport;
    quint16_be innerTransport;
    quint32_be sdpMediaId;
    quint16_be urlLength;
    qint32_be offset;
};

struct orv_media_stat_v14_s
{
    quint16_be sequence;
    quint16_be flags;
    quint32_be periodMs;
    quint8 modelNameLength;
    quint16_be firmware1;
    quint16_be firmware2;
    quint32_be firmware3;
    quint8 sensor0;
    quint8 averageCpuLoad;
    quint8 maxCpuLoad;
    quint8 cores;
    quint16_be cpuFrequency;
    quint8 serialLength;
    quint32_be ipAddress;
    quint8 zero28;
    quint32_be regionId;
    quint32_be subRegionId;
    qint16_be utcOffsetMinutes;
    quint32_be uptime;
    quint8 powerState;
    quint32_be sinceStandby;
    quint8 powerStateChangeReason;
    quint32_be sinceKeypress;
    quint32_be hdmi;
    quint32_be sinceCreated;
    quint32_be playSessionId;
    quint32_be sdpMediaId;
    quint32_be channelId;
    quint16_be playOption16;
    quint32_be programmeId;
    quint32_be playOption32;
    quint16_be urlLength;
    quint8 streamAddress[4];    // network order as the SDK gives it
    quint8 zero89;
    quint32_be value;
    quint8 zero94;
    quint16_be contentType;
    quint16_be outerTransport;
    quint16_be innerTransport;
    quint32_be counter20;
    quint32_be counter24;
    quint32_be counter28;
    quint32_be counter32;
    quint32_be counter44;
    quint16_be av14;
    quint16_be av13;
    quint16_be av16;
    quint16_be av0;
    quint16_be av5;
    qint32_be timeSkew;
    qint32_be periodSkew;
    quint16_be av11;
    quint16_be av22;
    quint32_be counter36;
    quint32_be counter40;
    quint16_be bufferingCount;
    quint16_be bufferingSeconds;
    quint16_be pausedSeconds;
    quint16_be tos;
    quint32_be entryBitrate;
    quint32_be inputBitrate;
    quint32_be throughput;
    quint8 wifi;
    quint8 linkCode;
    quint32_be networkErrors;
    quint8 wifiLevel;
    quint16_be wifiFrequency;
    quint32_be clockContinuity;
    quint32_be continuityCount;
    quint32_be syncLoss;
    quint32_be syncError;
    quint32_be patError;
    quint32_be pmtError;
    quint32_be pidError;
    quint32_be physicalErrors;
    quint32_be overflowErrors;
};

struct orv_incident_s
{
    quint8 zero;
    quint8 magic[4];
    quint32_be length;
    quint32_be code;
    quint32_be count;
    quint32_le ipAddress;
    quint16_be dataLength;
};

#pragma pack(pop)

static_assert(sizeof(orv_frame_header_s) == 32, "frame header");
static_assert(sizeof(orv_statistics_message_s) == 16, "message header");
static_assert(sizeof(orv_channel_v0_s) == 12, "channel record");
static_assert(sizeof(orv_vod_purchase_v0_s) == 16, "purchase record");
static_assert(sizeof(orv_bill_v0_s) == 6, "bill record");
static_assert(sizeof(orv_vod_v0_s) == 12, "vod record");
static_assert(sizeof(orv_shvs_v1_s) == 16, "shelf record");
static_assert(sizeof(orv_vod_highlight_v1_s) == 12, "highlight record");
static_assert(sizeof(orv_menu_v0_s) == 4, "menu record");
static_assert(sizeof(orv_time_shift_v0_s) == 12, "time shift record");
static_assert(sizeof(orv_pause_v0_s) == 20, "pause record");
static_assert(sizeof(orv_wind_resume_v1_s) == 24, "wind resume record");
static_assert(sizeof(orv_power_v0_s) == 4, "power record");
static_assert(sizeof(orv_boot_time_v0_s) == 8, "boot record");
static_assert(sizeof(orv_mdsw_v1_s) == 48, "zap record");
static_assert(sizeof(orv_play_v2_s) == 28, "play record");
static_assert(sizeof(orv_media_stat_v14_s) == 216, "media statistics record");
static_assert(sizeof(orv_incident_s) == 23, "incident payload");

#endif // ORVSTATISTICSRECORDS_H
