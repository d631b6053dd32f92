#ifndef SDPPURCHASEPERIOD_H
#define SDPPURCHASEPERIOD_H

#include <QtCore/QVector>

namespace Orv {

// A time range in which a content may be bought, in seconds since 1970 UTC.
struct TimeRangePOD
{
    quint32 startTime = 0;
    quint32 endTime = 0;
};

// The purchase periods of one content in one package, as
// "moviePurchasePeriod" reads them; packageId comes from the request.
struct PurchasePeriodPOD
{
    int packageId = -1;
    int contentId = -1;
    QVector<TimeRangePOD> timeRanges;
};

} // namespace Orv

#endif // SDPPURCHASEPERIOD_H
