#ifndef ORVSDPHOLDPURCHASEDATA_H
#define ORVSDPHOLDPURCHASEDATA_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QList>
#include <QtCore/QVector>

#include <memory>

class OrvSdpHoldPurchaseDataPrivate;
class OrvSdpMovieStorage;

namespace Sdp {
class PurchaseRecords;
class SeasonStorage;
class SerialStorage;
} // namespace Sdp

// The movies, seasons and serials that stay in the catalogue because a
// purchase depends on them: an episode bought singly holds its season and
// serial, a bought season its episodes and serial. Bought movies and
// seasons are protected through their purchase records. The storages and
// the purchase records are set right after construction.
class OrvSdpHoldPurchaseData
{
public:
    OrvSdpHoldPurchaseData();
    ~OrvSdpHoldPurchaseData();

    void setMovieStorage(OrvSdpMovieStorage *movies);
    void setSeasonStorage(Sdp::SeasonStorage *seasons);
    void setSerialStorage(Sdp::SerialStorage *serials);
    void setPurchaseRecords(Sdp::PurchaseRecords *records);

    bool isMovieBlocked(int movieId) const;
    bool isSeasonBlocked(int seasonId) const;
    bool isSerialBlocked(int serialId) const;
    void addMovieOnHold(int movieId);
    void addSeasonOnHold(int seasonId);
    void addSerialOnHold(int serialId);

    QVector<int> purchasedButAbsentMoviesIds() const;
    QVector<int> purchasedButAbsentSeasonsIds() const;
    QVector<int> heldButAbsentMoviesIds() const;
    QVector<int> heldButAbsentSeasonsIds() const;
    QVector<int> heldButAbsentSerialsIds() const;

    void holdSeasonsForPurchasedEpisodes();
    void holdSerialsForHeldSeasons();
    void holdDependencesForPurchasedSeasons();
    // Rebuilds the held lists from the purchase records.
    void update();
    void clear();

    void purchasingForMovieIsOver(const OrvDataStorageItem &movie);
    void purchasingForSeasonIsOver(OrvDataStorageItem &season);

private:
    OrvSdpHoldPurchaseData(const OrvSdpHoldPurchaseData &) = delete;
    OrvSdpHoldPurchaseData &operator=(const OrvSdpHoldPurchaseData &) = delete;
    std::unique_ptr<OrvSdpHoldPurchaseDataPrivate> d;
};

#endif // ORVSDPHOLDPURCHASEDATA_H
