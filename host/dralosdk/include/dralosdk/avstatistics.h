#ifndef DRALOSDK_AVSTATISTICS_H
#define DRALOSDK_AVSTATISTICS_H

#include <cstdint>

namespace DraloSdk {

// One audio/video statistics sample: 23 32-bit words in host byte order.
struct AVStatistics
{
    enum Word {
        PlaySessionWord = 17,
        SecondsWord = 19,
        MillisecondsWord = 20,
        WordCount = 23
    };

    uint32_t words[WordCount];
};

static_assert(sizeof(AVStatistics) == 92, "AVStatistics layout");

} // namespace DraloSdk

#endif // DRALOSDK_AVSTATISTICS_H
