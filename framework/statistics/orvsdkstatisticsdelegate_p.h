#ifndef ORVSDKSTATISTICSDELEGATE_P_H
#define ORVSDKSTATISTICSDELEGATE_P_H

#include "statistics/orvstatisticscollector.h"

#include <dralosdk/statisticsdelegate.h>

// The device SDK's statistics delegate: hands the SDK's records to the
// facade. Kept private so that no public header needs the SDK.
class OrvSdkStatisticsDelegate : public DraloSdk::StatisticsDelegate
{
public:
    explicit OrvSdkStatisticsDelegate(OrvStatisticsCollector *facade) : m_facade(facade) { }

    void postMediaStats(DraloSdk::MediaStatsData *data) override { m_facade->postMediaStats(data); }
    void postAVStats(DraloSdk::AVStatistics *data) override { m_facade->postAVStats(data); }

private:
    OrvStatisticsCollector *m_facade;
};

#endif // ORVSDKSTATISTICSDELEGATE_P_H
