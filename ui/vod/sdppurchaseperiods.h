#ifndef SDPPURCHASEPERIODS_H
#define SDPPURCHASEPERIODS_H

#include <QtCore/QVector>

#include <memory>

class OrvSDP;

namespace Orv {

class SdpPurchasePeriodsPrivate;

// The time ranges in which each content of a set of packages may be
// bought. Purchase through a package is denied now when the content has a
// record for that package and now lies in none of its ranges (bounds
// included); without a record it is never denied. A reload empties the
// records at once.
class SdpPurchasePeriods
{
public:
    // The client is not owned; null loads nothing.
    explicit SdpPurchasePeriods(OrvSDP *client);
    ~SdpPurchasePeriods();

    // Queues one request per package on the client's loader; false for no
    // packages.
    bool reload(const QVector<int> &packageIds);
    bool isPurchaseDenied(int contentId, int packageId) const;
    // Moves the packages denied for the content from packageIds to removed
    // (the last first).
    void filterPackagesByPurchasePeriods(QVector<int> *packageIds, int contentId, QVector<int> *removed) const;
    int count() const;

private:
    SdpPurchasePeriods(const SdpPurchasePeriods &) = delete;
    SdpPurchasePeriods &operator=(const SdpPurchasePeriods &) = delete;
    std::unique_ptr<SdpPurchasePeriodsPrivate> d;
};

} // namespace Orv

#endif // SDPPURCHASEPERIODS_H
