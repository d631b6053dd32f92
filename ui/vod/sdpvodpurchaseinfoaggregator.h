#ifndef SDPVODPURCHASEINFOAGGREGATOR_H
#define SDPVODPURCHASEINFOAGGREGATOR_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/orvpurchaseoption.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

class OrvSDPVodModule;

namespace Orv {
class SdpService;
}

namespace Sdp {

class FranchiseModule;
class PurchaseRecords;

namespace Vod {

// Whether and until when the user owns content. A null end time means
// that the right does not end, or that nothing is owned.
class PurchaseSummary
{
public:
    static const PurchaseSummary NotPurchased;
    static const PurchaseSummary EndlessRent;
    static const PurchaseSummary EstPurchased;

    PurchaseSummary() = default;
    PurchaseSummary(const QDateTime &endTime, PurchaseLevel purchaseLevel);

    QDateTime endTime;
    PurchaseLevel purchaseLevel = NotPurchasedLevel;

    bool operator==(const PurchaseSummary &other) const
    {
        return endTime == other.endTime && purchaseLevel == other.purchaseLevel;
    }
};

// What can give the user a movie, put together: the rights of the movie,
// of its season and of its franchise, and the active subscription that
// contains it; and the movie's price text. Keeps no cache. The records and
// the module are not owned and must outlive it; the franchise module is
// optional (set by the holder of the data modules).
class PurchaseInfoAggregator
{
public:
    PurchaseInfoAggregator(PurchaseRecords *records, OrvSDPVodModule *module);

    void setFranchiseModule(FranchiseModule *franchises);
    FranchiseModule *franchiseModule() const { return m_franchises; }

    PurchaseSummary purchaseSummaryForMovie(const OrvDataStorageItem &movie) const;
    PurchaseSummary summaryForFranchise(int movieId) const;
    // Seconds since 1970.
    unsigned int endOfAvailabilityByOneTimeAbonement(const Orv::SdpService &service) const;
    // "%1_RUB." with the first money or bonus option's whole roubles;
    // empty when there is none.
    QString movieMinPrice(const OrvDataStorageItem &movie) const;

private:
    PurchaseRecords *m_records = nullptr;
    OrvSDPVodModule *m_module = nullptr;
    FranchiseModule *m_franchises = nullptr;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODPURCHASEINFOAGGREGATOR_H
