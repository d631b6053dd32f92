#ifndef DRALOSDK_STATISTICSDELEGATE_H
#define DRALOSDK_STATISTICSDELEGATE_H

namespace DraloSdk {

struct AVStatistics;
struct MediaStatsData;

// Receiver of the SDK's statistics reports. The SDK calls the two callbacks
// on its own threads; each record is a heap block allocated with plain
// operator new that passes to the receiver with the call, and the receiver
// frees it with plain operator delete.
class StatisticsDelegate
{
public:
    StatisticsDelegate() = default;
    virtual ~StatisticsDelegate();

    virtual void postMediaStats(MediaStatsData *data) = 0;
    virtual void postAVStats(AVStatistics *data) = 0;

    // Makes the delegate the one the SDK reports to; null unregisters.
    static void registerStatisticsDelegate(StatisticsDelegate *delegate);
    // The delegate the SDK reports to, or null. A delegate that is destroyed
    // unregisters itself.
    static StatisticsDelegate *registeredDelegate();

    StatisticsDelegate(const StatisticsDelegate &) = delete;
    StatisticsDelegate &operator=(const StatisticsDelegate &) = delete;
};

} // namespace DraloSdk

#endif // DRALOSDK_STATISTICSDELEGATE_H
