#ifndef ORVSDPMOVIESTORAGE_H
#define ORVSDPMOVIESTORAGE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmoviefilter.h"
#include "platform/client/orvversionedstorage.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMultiHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <memory>

class OrvDataStorageQueuedLoader;
class OrvDataStorageTrigger;
class OrvSDP;
class OrvSDPDeltaCommand;
class OrvSdpHoldPurchaseData;
class OrvSdpMovieStoragePrivate;

namespace Sdp {
class SeasonStorage;
}

// Every movie and episode row of the VOD catalogue in one indexed table:
// loads by package, by id and by delta, removals, the locally derived
// fields ("packageId", "al_order", "abonementMask") and the movie queries.
// Times are compared with application time. GUI thread only.
class OrvSdpMovieStorage : public Orv::IVersionedStorage
{
public:
    explicit OrvSdpMovieStorage(OrvSDP *sdp);
    ~OrvSdpMovieStorage() override;

    // Set-up, once, before the first load.
    void createSchema();
    void createIndexes();
    void setLoader(OrvDataStorageQueuedLoader *loader);
    void setBlockedVods(OrvSdpHoldPurchaseData *blockedVods);
    void setLastChanceDuration(int seconds);
    void setSortOrder(int sortOrder);

    OrvDataStorage *dataStorage() const;
    void addTrigger(OrvDataStorageTrigger *trigger);
    void addMovie(const OrvDataStorageItem &movie);
    void setPackageVersion(const QString &packageId, const QString &version);
    QMap<int, int> packagesVersions() const;
    int moviesCount() const;
    OrvDataStorageItem movieById(OrvId id) const;
    bool isMovieExist(int id) const;
    QList<OrvDataStorageItem> moviesByIds(const QList<int> &ids) const;
    OrvDataStorage::const_iterator constBegin() const;
    OrvDataStorage::const_iterator constEnd() const;

    // Loads; each queues on the loader and appends to the table.
    void loadMoviesForPackage(int packageId, OrvDataStorageQueuedLoader *loader);
    bool reloadMoviesForPackages(const QSet<int> &packageIds, OrvDataStorageQueuedLoader *loader);
    // True when the reload of the packages was queued on the storage's own
    // loader.
    bool reloadDataBundles(const QSet<int> &packageIds) override;
    bool loadMoviesByIds(const QStringList &ids, OrvDataStorageQueuedLoader *loader);
    // The caller owns the command.
    OrvSDPDeltaCommand *createDeltaLoadingTask() const;

    // Removals.
    void removeMoviesByIds(const QList<int> &ids);
    void removeMoviesByPackages(const QSet<int> &packageIds);
    // Removes the episodes none of whose seasons is listed.
    void removeOrphanedEpisodes(const QList<QVariant> &seasonIds);

    // Derived fields.
    void saveAccessLevelOrderToMovies(const QHash<int, int> &accessLevelOrders);
    void markMoviesAvailByAbonements(const QVector<int> &abonementPackageIds);

    // Queries.
    QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> rawMovies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> moviesByIds(const QList<int> &ids, const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> newMovies(Orv::MovieFilter filter) const;
    QList<OrvDataStorageItem> lastChanceMovies(Orv::MovieFilter filter) const;
    QList<OrvDataStorageItem> moviesFilteredByAL(Orv::MovieFilter filter) const;
    QList<OrvDataStorageItem> expectedMovies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> expiredMovies() const;
    QList<OrvDataStorageItem> episodesBySeason(int seasonId, const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> episodesBySeason(int seasonId) const;
    QList<OrvDataStorageItem> newEpisodes(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> selectNewEpisodesOfMainSerials(const Orv::MovieFilter &filter,
                                                             const Sdp::SeasonStorage *seasons) const;
    OrvDataStorageItem movieByIdAndPackage(OrvId id, const QList<QVariant> &packageIds) const;
    int fullEpisodesCountForSeason(int seasonId) const;
    OrvDataStorageItem firstEpisodeByOrderNumber(const QVector<int> &ids) const;
    QMultiHash<int, int> movieIdsForGenres(const Orv::MovieFilter &filter) const;
    QMap<int, unsigned int> newsTimeForSeasons() const;

private:
    Q_DISABLE_COPY(OrvSdpMovieStorage)
    std::unique_ptr<OrvSdpMovieStoragePrivate> d;
};

#endif // ORVSDPMOVIESTORAGE_H
