#include <dralosdk/statisticsdelegate.h>

#include <atomic>

namespace DraloSdk {

namespace {
std::atomic<StatisticsDelegate *> s_delegate{nullptr};
}

StatisticsDelegate::~StatisticsDelegate()
{
    StatisticsDelegate *self = this;
    s_delegate.compare_exchange_strong(self, nullptr);
}

void StatisticsDelegate::registerStatisticsDelegate(StatisticsDelegate *delegate)
{
    s_delegate.store(delegate);
}

StatisticsDelegate *StatisticsDelegate::registeredDelegate()
{
    return s_delegate.load();
}

} // namespace DraloSdk
