#ifndef ORVSERIALHIERARCHY_H
#define ORVSERIALHIERARCHY_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmoviefilter.h"
#include "vod/sdpserialstorage.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <memory>

class OrvSdpMovieStorage;

namespace Sdp {
class PurchaseRecords;
class SeasonStorage;
} // namespace Sdp

namespace Orv {

class SerialHierarchyPrivate;

// Walks between serials, seasons and episodes over the three storages and
// keeps their derived data consistent. Holds no data of its own.
class SerialHierarchy
{
public:
    SerialHierarchy(Sdp::SerialStorage *serials, Sdp::SeasonStorage *seasons, OrvSdpMovieStorage *movies);
    ~SerialHierarchy();

    void setPurchaseRecords(Sdp::PurchaseRecords *records);

    // Removes the episodes whose season is not loaded.
    void removeUnusedEpisodes();
    void updateSeasonsHiddenFromMain();
    void updateSerialNews();

    int fullEpisodesCountForSerial(int serialId) const;
    Sdp::Serial serialForEpisode(const OrvDataStorageItem &episode) const;
    Sdp::Serial serialForSeasonId(int seasonId) const;
    QList<OrvDataStorageItem> serialsForEpisodes(const QList<OrvDataStorageItem> &episodes) const;
    QSet<int> idsOfSerialsWithPurchasedSeasons() const;
    QList<OrvDataStorageItem> episodesOfSerial(int serialId, const MovieFilter &filter) const;
    QList<OrvDataStorageItem> firstEpisodesOfAllSerials() const;
    QList<int> sortedSerialIdsForPackage(int packageId, int sortOrder) const;

private:
    SerialHierarchy(const SerialHierarchy &) = delete;
    SerialHierarchy &operator=(const SerialHierarchy &) = delete;
    std::unique_ptr<SerialHierarchyPrivate> d;
};

} // namespace Orv

#endif // ORVSERIALHIERARCHY_H
