#ifndef ORVSTATISTICSRECORDS_H
#define ORVSTATISTICSRECORDS_H

#include <QtCore/QtEndian>

// The records the statistics server reads, byte for byte: packed, every
// number big-endian unless its type says otherwise. Their sizes are part of
// the wire format and are checked below.

// Byte-order wrappers of alignment 1, so that packed records can hold them
// at any offset.
template<typename T> struct OrvBigEndian
{
    uchar bytes[sizeof(T)];
    OrvBigEndian &operator=(T value)
    {
        qToBigEndian<T>(value, bytes);
        return *this;
    }
    operator T() const { return qFromBigEndian<T>(bytes); }
};

template<typename T> struct OrvLittleEndian
{
    uchar bytes[sizeof(T)];
    OrvLittleEndian &operator=(T value)
    {
        qToLittleEndian<T>(value, bytes);
        return *this;
    }
    operator T() const { return qFromLittleEndian<T>(bytes); }
};

typedef OrvBigEndian<quint16> orv_be16;
typedef OrvBigEndian<qint16> orv_be16s;
typedef OrvBigEndian<quint32> orv_be32;
typedef OrvBigEndian<qint32> orv_be32s;
typedef OrvLittleEndian<quint32> orv_le32;

// A frame tag: four letters that travel in reading order ("play" is sent
// as p, l, a, y). The value keeps the first letter in its lowest byte.
constexpr quint32 orvStatisticsTag(const char (&letters)[5])
{
    return quint32(quint8(letters[0])) | quint32(quint8(letters[1])) << 8 | quint32(quint8(letters[2])) << 16
           | quint32(quint8(letters[3])) << 24;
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
    orv_be16 length;
    orv_le32 tag;
    orv_be16 version;
    quint8 mac[6];
    orv_be32 seconds;
    orv_be16 milliseconds;
    orv_be16 recordSize;
    orv_be16 sequence;
    orv_be16 value;
    orv_be16 serviceAccountNumberLength;
    quint8 homeMrfLength;
    quint8 currentMrfLength;
};

struct orv_statistics_message_s
{
    orv_be32 tag;
    quint8 mac[6];
    orv_be32 seconds;
    orv_be16 milliseconds;
};

struct orv_channel_v0_s
{
    orv_be32 channelId;
    orv_be32s number;
    orv_be32s streamType;
};

struct orv_vod_purchase_v0_s
{
    orv_be32s titleId;
    orv_be32s price;
    orv_be32 validFrom;
    orv_be32 validTo;
};

struct orv_bill_v0_s
{
    quint8 type;
    orv_be32s sum;
    quint8 periodLength;
};

struct orv_vod_v0_s
{
    orv_be32 sessionId;
    orv_be32s titleId;
    orv_be32 position;
};

struct orv_shvs_v1_s
{
    orv_be32 textLength;
    orv_be32s movieId;
    orv_be32 duration;
    orv_be32 position;
};

struct orv_vod_highlight_v1_s
{
    orv_be32 textLength;
    orv_be32s itemId;
    orv_be32 position;
};

struct orv_menu_v0_s
{
    orv_be32 nameLength;
};

struct orv_time_shift_v0_s
{
    orv_be32 channelId;
    orv_be32s shift;
    orv_be32s duration;
};

struct orv_pause_v0_s
{
    orv_be32 regionId;
    orv_be32 subRegionId;
    orv_be32 playSessionId;
    orv_be16 contentType;
    orv_be32 sdpMediaId;
    orv_be16 urlLength;
};

typedef orv_pause_v0_s orv_resume_v0_s;
typedef orv_pause_v0_s orv_stop_v0_s;

struct orv_wind_resume_v1_s
{
    orv_pause_v0_s session;
    orv_be32s position;
};

struct orv_power_v0_s
{
    orv_be32s powerState;
};

struct orv_boot_time_v0_s
{
    orv_be32 loadTimeMs;
    orv_be32 appUptimeMs;
};

struct orv_mdsw_v1_s
{
    orv_be32 regionId;
    orv_be32 subRegionId;
    orv_be32 playSessionId;
    orv_be16 contentType;
    orv_be16 outerTransport;
    orv_be16 innerTransport;
    orv_be16 urlLength;
    orv_be32 inputBitrate;
    orv_be32 sdpMediaId;
    orv_be32 zapToRequest;
    orv_be32 requestToReceive;
    orv_be32 receiveToDecode;
    orv_be32 decodeToDisplay;
    orv_be32 zapToDisplay;
};

struct orv_play_v2_s
{
    orv_be32 regionId;
    orv_be32 subRegionId;
    orv_be32 playSessionId;
    orv_be16 contentType;
    orv_be16 outerTransport;
    orv_be16 innerTransport;
    orv_be32 sdpMediaId;
    orv_be16 urlLength;
    orv_be32s offset;
};

struct orv_media_stat_v14_s
{
    orv_be16 sequence;
    orv_be16 flags;
    orv_be32 periodMs;
    quint8 modelNameLength;
    orv_be16 firmware1;
    orv_be16 firmware2;
    orv_be32 firmware3;
    quint8 sensor0;
    quint8 averageCpuLoad;
    quint8 maxCpuLoad;
    quint8 cores;
    orv_be16 cpuFrequency;
    quint8 serialLength;
    orv_be32 ipAddress;
    quint8 zero28;
    orv_be32 regionId;
    orv_be32 subRegionId;
    orv_be16s utcOffsetMinutes;
    orv_be32 uptime;
    quint8 powerState;
    orv_be32 sinceStandby;
    quint8 powerStateChangeReason;
    orv_be32 sinceKeypress;
    orv_be32 hdmi;
    orv_be32 sinceCreated;
    orv_be32 playSessionId;
    orv_be32 sdpMediaId;
    orv_be32 channelId;
    orv_be16 playOption16;
    orv_be32 programmeId;
    orv_be32 playOption32;
    orv_be16 urlLength;
    quint8 streamAddress[4]; // network order as the SDK gives it
    quint8 zero89;
    orv_be32 value;
    quint8 zero94;
    orv_be16 contentType;
    orv_be16 outerTransport;
    orv_be16 innerTransport;
    orv_be32 counter20;
    orv_be32 counter24;
    orv_be32 counter28;
    orv_be32 counter32;
    orv_be32 counter44;
    orv_be16 av14;
    orv_be16 av13;
    orv_be16 av16;
    orv_be16 av0;
    orv_be16 av5;
    orv_be32s timeSkew;
    orv_be32s periodSkew;
    orv_be16 av11;
    orv_be16 av22;
    orv_be32 counter36;
    orv_be32 counter40;
    orv_be16 bufferingCount;
    orv_be16 bufferingSeconds;
    orv_be16 pausedSeconds;
    orv_be16 tos;
    orv_be32 entryBitrate;
    orv_be32 inputBitrate;
    orv_be32 throughput;
    quint8 wifi;
    quint8 linkCode;
    orv_be32 networkErrors;
    quint8 wifiLevel;
    orv_be16 wifiFrequency;
    orv_be32 clockContinuity;
    orv_be32 continuityCount;
    orv_be32 syncLoss;
    orv_be32 syncError;
    orv_be32 patError;
    orv_be32 pmtError;
    orv_be32 pidError;
    orv_be32 physicalErrors;
    orv_be32 overflowErrors;
};

struct orv_incident_s
{
    quint8 zero;
    quint8 magic[4];
    orv_be32 length;
    orv_be32 code;
    orv_be32 count;
    orv_le32 ipAddress;
    orv_be16 dataLength;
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
