#include "vod/orvsdpmoviestorage.h"

#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpdeltacommand.h"
#include "platform/client/orvsdpprofilesource.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpvodmoviesorting.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

const char kRoot[] = "films";
const int kWholeList = 2147483647;

const char *const kMovieFields[] = {"packageId : int",
                                    "al_order : int",
                                    "abonementMask : int",
                                    "vodMask : int",
                                    "id : int",
                                    "name",
                                    "year : int",
                                    "al : int",
                                    "ageLevel : int",
                                    "ir : bool",
                                    "rating : float",
                                    "packages/id : intvector",
                                    "country",
                                    "logo",
                                    "logo2",
                                    "genres/id : intvector",
                                    "duration : int",
                                    "sDate : uint",
                                    "eDate : uint",
                                    "delDate : uint",
                                    "skoro : bool",
                                    "showAsVod : bool",
                                    "mainGenre : int",
                                    "isLastEpisode : bool",
                                    "premium : bool",
                                    "director",
                                    "actors",
                                    "kinopR : float",
                                    "imdbR : float",
                                    "is3d",
                                    "orderNumber : int",
                                    "bundles/id : intvector",
                                    "newDays : uint",
                                    "isErotic : bool",
                                    "notifySub : bool",
                                    "bkgr",
                                    "nextEpisode : bool",
                                    "bpriceGroup",
                                    "showcaseID : int"};

// Application time as the unsigned seconds the rows hold.
uint nowSeconds()
{
    return uint(orv_currentDateTime().toSecsSinceEpoch());
}

bool idLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return OrvSdpMovieHelper::id(a) < OrvSdpMovieHelper::id(b);
}

QList<QVariant> toVariants(const QSet<int> &ids)
{
    QList<int> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    QList<QVariant> values;
    values.reserve(sorted.size());
    for (int id : sorted)
        values << QVariant(id);
    return values;
}

} // namespace

class OrvSdpMovieStoragePrivate
{
public:
    OrvSDP *sdp = nullptr;
    OrvDataStorage storage;
    QHash<int, int> packageMasks;
    int lastChanceDuration = 7 * 86400;
    int sortOrder = 0;
    OrvDataStorageQueuedLoader *loader = nullptr;
    OrvSdpHoldPurchaseData *blockedVods = nullptr;

    QString locationId() const { return sdp ? sdp->account().locationId : QString(); }
    QString url(const QString &request) const { return sdp ? sdp->getUrl(request) : request; }

    QList<OrvDataStorageItem> sortedMovies() const
    {
        switch (sortOrder) {
        case 1:
            return storage.selectData(QStringLiteral("ORDER BY name, id"), QList<QVariant>());
        case 3:
            return storage.selectData(QStringLiteral("ORDER BY rating DESC, id"), QList<QVariant>());
        case 4:
            return storage.selectData(QStringLiteral("ORDER BY sDate DESC, id"), QList<QVariant>());
        default:
            return storage.selectData();
        }
    }

    // The query with the package condition appended (after " AND " when
    // the query already has a condition) and the suffix of the order.
    QList<OrvDataStorageItem> select(QString query, QList<QVariant> values, const Orv::MovieFilter &filter) const
    {
        if (!filter.packageIds.isEmpty()) {
            if (!query.isEmpty())
                query += QStringLiteral(" AND ");
            query += QStringLiteral("packages/id IN %") + QString::number(values.size() + 1);
            values << QVariant(filter.packageIds);
        }
        const QString order = filter.sortFieldByOrder();
        QList<OrvDataStorageItem> rows = storage.selectData((query + order).trimmed(), values);
        // An index lists equal values in the order the rows came in, which
        // differs from load to load: unsorted lists go by id, sorted ones
        // break ties by id.
        if (order.isEmpty())
            std::sort(rows.begin(), rows.end(), idLess);
        return rows;
    }

    void removeNotBlockedMoviesByPackage(const QSet<int> &packageIds)
    {
        const QList<int> ids = storage.select(QStringLiteral("packages/id IN %1"), QVariant(toVariants(packageIds)));
        QList<int> removable;
        removable.reserve(ids.size());
        for (int id : ids) {
            if (!blockedVods || !blockedVods->isMovieBlocked(id))
                removable << id;
        }
        storage.remove(removable);
    }
};

OrvSdpMovieStorage::OrvSdpMovieStorage(OrvSDP *sdp) : d(new OrvSdpMovieStoragePrivate)
{
    d->sdp = sdp;
}

OrvSdpMovieStorage::~OrvSdpMovieStorage() = default;

void OrvSdpMovieStorage::createSchema()
{
    QStringList fields;
    for (const char *field : kMovieFields)
        fields << QLatin1String(field);
    d->storage.setSchema(new OrvWhiteListDataSchema(fields));
    d->storage.setPrimaryKey("id");
}

void OrvSdpMovieStorage::createIndexes()
{
    for (const char *key : {"name", "rating", "sDate"})
        d->storage.createSortingIndexForKey(key);
    for (const char *key : {"genres/id", "bundles/id", "packages/id", "eDate", "skoro", "newDays", "ir"})
        d->storage.createIndexForKey(key);
}

void OrvSdpMovieStorage::setLoader(OrvDataStorageQueuedLoader *loader)
{
    d->loader = loader;
}

void OrvSdpMovieStorage::setBlockedVods(OrvSdpHoldPurchaseData *blockedVods)
{
    d->blockedVods = blockedVods;
}

void OrvSdpMovieStorage::setLastChanceDuration(int seconds)
{
    d->lastChanceDuration = seconds;
}

void OrvSdpMovieStorage::setSortOrder(int sortOrder)
{
    d->sortOrder = sortOrder;
}

OrvDataStorage *OrvSdpMovieStorage::dataStorage() const
{
    return &d->storage;
}

void OrvSdpMovieStorage::addTrigger(OrvDataStorageTrigger *trigger)
{
    d->storage.addTrigger(trigger);
}

void OrvSdpMovieStorage::addMovie(const OrvDataStorageItem &movie)
{
    d->storage.insert(movie);
}

void OrvSdpMovieStorage::setPackageVersion(const QString &packageId, const QString &version)
{
    d->storage.setPackageVersion(packageId, version);
}

QMap<int, int> OrvSdpMovieStorage::packagesVersions() const
{
    QMap<int, int> versions;
    const QMap<QString, QString> texts = d->storage.allPackagesVersions();
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        bool packageOk = false;
        bool versionOk = false;
        const int package = it.key().toInt(&packageOk, 10);
        const int version = it.value().toInt(&versionOk, 10);
        if (packageOk && versionOk)
            versions.insert(package, version);
    }
    return versions;
}

int OrvSdpMovieStorage::moviesCount() const
{
    return d->storage.count();
}

OrvDataStorageItem OrvSdpMovieStorage::movieById(OrvId id) const
{
    if (id.value() < INT_MIN || id.value() > INT_MAX)
        return OrvDataStorageItem();
    return d->storage.data(id.toInt());
}

bool OrvSdpMovieStorage::isMovieExist(int id) const
{
    return d->storage.contains(id);
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::moviesByIds(const QList<int> &ids) const
{
    QList<OrvDataStorageItem> movies;
    for (int id : ids) {
        if (d->storage.contains(id))
            movies << d->storage.data(id);
    }
    return movies;
}

OrvDataStorage::const_iterator OrvSdpMovieStorage::constBegin() const
{
    return d->storage.constBegin();
}

OrvDataStorage::const_iterator OrvSdpMovieStorage::constEnd() const
{
    return d->storage.constEnd();
}

void OrvSdpMovieStorage::loadMoviesForPackage(int packageId, OrvDataStorageQueuedLoader *loader)
{
    if (!loader)
        return;
    const QString request =
        OrvSDPAPI::VodPackage::listMovies(QString::number(packageId), d->locationId(), 0, kWholeList);
    QHash<QString, QVariant> additional;
    additional.insert(QStringLiteral("packageId"), QVariant(packageId));
    loader->add(&d->storage, d->url(request), QLatin1String(kRoot), OrvDataStorageLoader::AppendToStorage, additional);
}

bool OrvSdpMovieStorage::reloadMoviesForPackages(const QSet<int> &packageIds, OrvDataStorageQueuedLoader *loader)
{
    if (packageIds.isEmpty() || !loader)
        return false;
    d->removeNotBlockedMoviesByPackage(packageIds);
    QList<int> sorted(packageIds.begin(), packageIds.end());
    std::sort(sorted.begin(), sorted.end());
    for (int packageId : std::as_const(sorted))
        loadMoviesForPackage(packageId, loader);
    return true;
}

bool OrvSdpMovieStorage::reloadDataBundles(const QSet<int> &packageIds)
{
    return reloadMoviesForPackages(packageIds, d->loader);
}

bool OrvSdpMovieStorage::loadMoviesByIds(const QStringList &ids, OrvDataStorageQueuedLoader *loader)
{
    if (ids.isEmpty() || !loader)
        return false;
    const QString request = OrvSDPAPI::VodPackage::listMoviesById(d->locationId(), ids.join(QLatin1Char(',')));
    loader->add(&d->storage, d->url(request), QLatin1String(kRoot), OrvDataStorageLoader::AppendToStorage);
    return true;
}

OrvSDPDeltaCommand *OrvSdpMovieStorage::createDeltaLoadingTask() const
{
    auto *command = new OrvSDPDeltaCommand(&OrvSDPAPI::VodPackage::moviesDelta, &OrvSDPAPI::VodPackage::listMoviesById);
    command->targetStorage = &d->storage;
    command->taskLoader = d->loader;
    command->rootElement = QLatin1String(kRoot);
    command->addPackageId = true;
    command->removeChangedItems = false;
    command->singleVersion = false;
    command->versionedStorage = const_cast<OrvSdpMovieStorage *>(this);
    return command;
}

void OrvSdpMovieStorage::removeMoviesByIds(const QList<int> &ids)
{
    d->storage.remove(ids);
}

void OrvSdpMovieStorage::removeMoviesByPackages(const QSet<int> &packageIds)
{
    if (packageIds.isEmpty())
        return;
    d->storage.remove(QStringLiteral("packages/id IN %1"), QVariant(toVariants(packageIds)));
}

void OrvSdpMovieStorage::removeOrphanedEpisodes(const QList<QVariant> &seasonIds)
{
    d->storage.remove(QStringLiteral("bundles/id NOT_IN %1"), QVariant(seasonIds));
}

void OrvSdpMovieStorage::saveAccessLevelOrderToMovies(const QHash<int, int> &accessLevelOrders)
{
    QList<std::pair<int, int>> updates;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const OrvDataStorageItem movie = *it;
        bool ok = false;
        const int level = movie.value("al").toInt(&ok);
        if (!ok)
            continue;
        const int order = accessLevelOrders.value(level, -1);
        if (order != -1)
            updates.append({OrvSdpMovieHelper::id(movie), order});
    }
    for (const auto &update : std::as_const(updates))
        d->storage.update(update.first, "al_order", QVariant(update.second));
}

void OrvSdpMovieStorage::markMoviesAvailByAbonements(const QVector<int> &abonementPackageIds)
{
    d->packageMasks.clear();
    for (int i = 0; i < int(abonementPackageIds.size()); ++i)
        d->packageMasks.insert(abonementPackageIds.at(i), i < 32 ? int(1u << i) : 0);
    QList<std::pair<int, int>> updates;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const OrvDataStorageItem movie = *it;
        int mask = 0;
        for (int package : movie.valueAsIntVector("packages"))
            mask |= d->packageMasks.value(package, 0);
        updates.append({OrvSdpMovieHelper::id(movie), mask});
    }
    for (const auto &update : std::as_const(updates))
        d->storage.update(update.first, "abonementMask", QVariant(update.second));
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::movies(const Orv::MovieFilter &filter) const
{
    QString query;
    QList<QVariant> values;
    if (!filter.categoryId.isEmpty()) {
        query = QStringLiteral("genres/id = %1");
        values << QVariant(filter.categoryId);
    }
    QList<OrvDataStorageItem> result = d->select(query, values, filter);
    Orv::filterMovies(&result, filter);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::rawMovies(const Orv::MovieFilter &filter) const
{
    filter.saveCurrentTime();
    QList<OrvDataStorageItem> result;
    result.reserve(d->storage.count());
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        if (Orv::matches(filter, *it))
            result << *it;
    }
    // The storage walks its records in hash order, which changes from run
    // to run: the same catalogue lists in the same order.
    std::sort(result.begin(), result.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return OrvSdpMovieHelper::id(a) < OrvSdpMovieHelper::id(b);
    });
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::moviesByIds(const QList<int> &ids, const Orv::MovieFilter &filter) const
{
    filter.saveCurrentTime();
    QList<OrvDataStorageItem> result;
    for (int id : ids) {
        const OrvDataStorageItem movie = movieById(OrvId(id));
        if (!movie.isEmpty() && Orv::matches(filter, movie))
            result << movie;
    }
    Sdp::Vod::MovieSorting::sortMovies(&result, filter.sortOrder);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::newMovies(Orv::MovieFilter filter) const
{
    QList<OrvDataStorageItem> result =
        d->select(QStringLiteral("newDays > %1"), {QVariant(nowSeconds())}, filter);
    Orv::filterMovies(&result, filter);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::lastChanceMovies(Orv::MovieFilter filter) const
{
    const uint now = nowSeconds();
    const uint until = uint(qMin<qint64>(qint64(now) + d->lastChanceDuration, 0xffffffffLL));
    QList<OrvDataStorageItem> result =
        d->select(QStringLiteral("eDate < %1 AND eDate > %2"), {QVariant(until), QVariant(now)}, filter);
    Orv::filterMovies(&result, filter);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::moviesFilteredByAL(Orv::MovieFilter filter) const
{
    QString query;
    if (filter.promoted != 2)
        query = QStringLiteral("ir = %1").arg(filter.promoted == 1 ? 1 : 0);
    QList<OrvDataStorageItem> result = d->select(query, {}, filter);
    // Mode 2 leaves the filter's own limit (none when -1).
    if (filter.accessLevelMode < 2) {
        const OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
        filter.accessLevelLimit = profiles ? profiles->maxAccessLevelOrder(true, filter.accessLevelMode == 1) : -1;
    }
    Orv::filterMovies(&result, filter);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::expectedMovies(const Orv::MovieFilter &filter) const
{
    QList<OrvDataStorageItem> result = d->storage.selectData(QStringLiteral("skoro = 1 ORDER BY name, id"), QList<QVariant>());
    Orv::MovieFilter announced = filter;
    announced.announced = 1;
    Orv::filterMovies(&result, announced);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::expiredMovies() const
{
    return d->storage.selectData(QStringLiteral("eDate < %1 AND eDate NOT_NULL"), QVariant(nowSeconds()));
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::episodesBySeason(int seasonId, const Orv::MovieFilter &filter) const
{
    QList<OrvDataStorageItem> result = d->storage.selectData(QStringLiteral("bundles/id = %1"), QVariant(seasonId));
    Orv::MovieFilter limited = filter;
    OrvSdpProfileSource *profiles = d->sdp ? d->sdp->profiles() : nullptr;
    limited.accessLevelLimit = profiles ? profiles->maxAccessLevelOrderOfCurrentProfile() : -1;
    Orv::filterMovies(&result, limited);
    Sdp::Vod::MovieSorting::sortMovies(&result, Sdp::Vod::SortByOrderNumber);
    return result;
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::episodesBySeason(int seasonId) const
{
    return episodesBySeason(seasonId, Orv::MovieFilter());
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::newEpisodes(const Orv::MovieFilter &filter) const
{
    Orv::MovieFilter episodes = filter;
    episodes.bundleSwitch = 1;
    return newMovies(episodes);
}

QList<OrvDataStorageItem> OrvSdpMovieStorage::selectNewEpisodesOfMainSerials(const Orv::MovieFilter &filter,
                                                                             const Sdp::SeasonStorage *seasons) const
{
    QList<OrvDataStorageItem> result = newEpisodes(filter);
    if (!seasons)
        return result;
    result.erase(std::remove_if(result.begin(), result.end(),
                                [seasons](const OrvDataStorageItem &episode) {
                                    return seasons->isSeasonHiddenFromMain(OrvSdpMovieHelper::seasonId(episode));
                                }),
                 result.end());
    return result;
}

OrvDataStorageItem OrvSdpMovieStorage::movieByIdAndPackage(OrvId id, const QList<QVariant> &packageIds) const
{
    if (id.value() < INT_MIN || id.value() > INT_MAX)
        return OrvDataStorageItem();
    return d->storage.findFirst(QStringLiteral("id = %1 AND packages/id IN %2"),
                                QList<QVariant>{QVariant(id.toInt()), QVariant(packageIds)});
}

int OrvSdpMovieStorage::fullEpisodesCountForSeason(int seasonId) const
{
    return int(d->storage.select(QStringLiteral("bundles/id == %1"), QVariant(seasonId)).size());
}

OrvDataStorageItem OrvSdpMovieStorage::firstEpisodeByOrderNumber(const QVector<int> &ids) const
{
    OrvDataStorageItem first;
    bool found = false;
    for (int id : ids) {
        const OrvDataStorageItem movie = movieById(OrvId(id));
        if (!found || OrvSdpMovieHelper::orderNumber(movie) < OrvSdpMovieHelper::orderNumber(first)) {
            first = movie;
            found = true;
        }
    }
    return first;
}

QMultiHash<int, int> OrvSdpMovieStorage::movieIdsForGenres(const Orv::MovieFilter &filter) const
{
    filter.saveCurrentTime();
    QMultiHash<int, int> result;
    const QList<OrvDataStorageItem> sorted = d->sortedMovies();
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it) {
        if (!Orv::matches(filter, *it))
            continue;
        const int id = OrvSdpMovieHelper::id(*it);
        int count = 0;
        const qint32 *genres = it->intVectorData("genres", &count);
        for (int i = 0; i < count; ++i)
            result.insert(genres[i], id);
    }
    return result;
}

QMap<int, unsigned int> OrvSdpMovieStorage::newsTimeForSeasons() const
{
    const uint now = nowSeconds();
    QMap<int, unsigned int> result;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const OrvDataStorageItem movie = *it;
        const int season = OrvSdpMovieHelper::seasonId(movie);
        const uint newDays = movie.valueAsUInt("newDays", 0);
        if (season == -1 || newDays <= now)
            continue;
        auto entry = result.find(season);
        if (entry == result.end())
            result.insert(season, newDays);
        else if (entry.value() < newDays)
            entry.value() = newDays;
    }
    return result;
}
