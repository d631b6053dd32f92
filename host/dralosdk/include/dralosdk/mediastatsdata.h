#ifndef DRALOSDK_MEDIASTATSDATA_H
#define DRALOSDK_MEDIASTATSDATA_H

#include <cstdint>

namespace DraloSdk {

// One media statistics report of the running stream, in host byte order
// unless a field says otherwise. Only the fields the statistics read are
// named; the rest is reserved.
struct MediaStatsData
{
    uint32_t sampleSeconds;      // sample time, seconds since 1970-01-01 UTC
    uint16_t sampleMilliseconds; // 0 to 999
    uint16_t flags;
    uint32_t periodMs;      // report period
    uint32_t messageId;     // four ASCII letters in memory order, e.g. "NWCH"
    uint32_t streamAddress; // IPv4, network byte order
    uint32_t counters[7];
    uint32_t nextStreamAddress; // IPv4 of the following stream, network byte order
    uint32_t reserved[2];
    uint32_t playSessionId;
    uint32_t nextPlaySessionId; // session that follows a channel-leave report
    uint32_t value;
    uint32_t nextValue; // the same value for the following session
};

static_assert(sizeof(MediaStatsData) == 76, "MediaStatsData layout");

} // namespace DraloSdk

#endif // DRALOSDK_MEDIASTATSDATA_H
