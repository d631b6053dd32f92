#include "vod/sdpseasonstorage.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "models/orvmoviefilter.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvstagedload.h"

#include <QtCore/QDateTime>

#include <algorithm>

namespace Sdp {

namespace {

const char kSeasonRoot[] = "cb";
const int kWholeSeasonList = 2147483647;

const char *const kSeasonFields[] = {"vodMask : int",
                                     "id : int",
                                     "name",
                                     "year : int",
                                     "actors",
                                     "director",
                                     "ageLevel : int",
                                     "newDays : uint",
                                     "country",
                                     "logo",
                                     "logo2",
                                     "al : uint",
                                     "ir : bool",
                                     "isPurchaseAllOnly : bool",
                                     "sDate : uint",
                                     "eDate : uint",
                                     "rating : float",
                                     "kinopR : float",
                                     "imdbR : float",
                                     "packages/id : intvector",
                                     "genres/id : intvector",
                                     "series/id : intvector",
                                     "orderNumber : int",
                                     "moviesCount : int",
                                     "bpriceGroup",
                                     "movies/id : intvector",
                                     "skoro : bool",
                                     "newestEpisodeSdate : uint"};

} // namespace

class SeasonStoragePrivate
{
public:
    OrvSDP *sdp = nullptr;
    OrvDataStorage storage;
    QMap<int, unsigned int> newsTimes;
    QHash<int, QList<int>> groups;
    QSet<int> hidden;
    Orv::StagedLoad staged;

    QString locationId() const { return sdp ? sdp->account().locationId : QString(); }
    QString url(const QString &request) const { return sdp ? sdp->getUrl(request) : request; }

    bool queueForPackages(OrvDataStorage *target, const QVector<QString> &packageIds, OrvDataStorageQueuedLoader *loader) const
    {
        if (packageIds.isEmpty() || !loader)
            return false;
        const QString location = locationId();
        const bool extended = OrvSDPAPI::VodPackage::useExtendedForms();
        for (const QString &packageId : packageIds) {
            const QString request = extended ? OrvSDPAPI::VodPackage::listSeasons_v2(packageId, location, 0, kWholeSeasonList)
                                             : OrvSDPAPI::VodPackage::listSeasons_v1(packageId, location, 0, kWholeSeasonList);
            loader->add(target, url(request), QLatin1String(kSeasonRoot), OrvDataStorageLoader::AppendToStorage);
        }
        return true;
    }
};

SeasonStorage::SeasonStorage(OrvSDP *sdp) : d(new SeasonStoragePrivate)
{
    d->sdp = sdp;
    Season::setStorage(this);
}

SeasonStorage::~SeasonStorage()
{
    if (Season::storage() == this)
        Season::setStorage(nullptr);
}

void SeasonStorage::createSchema()
{
    QStringList fields;
    for (const char *field : kSeasonFields)
        fields << QLatin1String(field);
    d->storage.setSchema(new OrvWhiteListDataSchema(fields));
    d->storage.setPrimaryKey("id");
}

void SeasonStorage::createIndexes()
{
    d->storage.createIndexForKey("series/id");
    d->storage.createIndexForKey("eDate");
    d->storage.createSortingIndexForKey("orderNumber");
}

OrvDataStorage *SeasonStorage::dataStorage() const
{
    return &d->storage;
}

int SeasonStorage::size() const
{
    return d->storage.count();
}

bool SeasonStorage::isSeasonExist(int id) const
{
    return d->storage.contains(id);
}

Season SeasonStorage::seasonById(int id) const
{
    if (!d->storage.contains(id))
        return Season();
    return Season(d->storage.data(id));
}

QList<OrvDataStorageItem> SeasonStorage::seasonsByIds(const QList<int> &ids) const
{
    QList<OrvDataStorageItem> seasons;
    for (int id : ids) {
        if (d->storage.contains(id))
            seasons << d->storage.data(id);
    }
    return seasons;
}

QList<QVariant> SeasonStorage::allSeasonIds() const
{
    QList<QVariant> ids;
    ids.reserve(d->storage.count());
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it)
        ids << QVariant(Season::id(*it));
    return ids;
}

void SeasonStorage::addSeason(const OrvDataStorageItem &season)
{
    d->storage.insert(season);
}

void SeasonStorage::removeSeasonsByIds(const QList<int> &ids)
{
    d->storage.remove(ids);
}

QList<OrvDataStorageItem> SeasonStorage::seasonsForSerial(int serialId) const
{
    return d->storage.selectData(QStringLiteral("series/id==%1 AND skoro != 1 ORDER BY orderNumber"), QVariant(serialId));
}

QList<OrvDataStorageItem> SeasonStorage::expiredSeasons() const
{
    return d->storage.selectData(QStringLiteral("eDate NOT_NULL AND eDate < %1"),
                                 QVariant(uint(orv_currentDateTime().toSecsSinceEpoch())));
}

QList<OrvDataStorageItem> SeasonStorage::expectedSeasons() const
{
    return d->storage.selectDataUsingBruteForce(QStringLiteral("skoro = 1"), QList<QVariant>());
}

QList<OrvDataStorageItem> SeasonStorage::newSeasons() const
{
    const uint now = uint(orv_currentDateTime().toSecsSinceEpoch());
    QList<OrvDataStorageItem> seasons;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        if (Season::isNewAndMain(*it, now))
            seasons << *it;
    }
    return seasons;
}

QHash<int, OrvDataStorageItem> SeasonStorage::firstSeasonsForSerials() const
{
    QHash<int, OrvDataStorageItem> first;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const Season season(*it);
        const int serial = season.serialId();
        auto kept = first.find(serial);
        if (kept == first.end())
            first.insert(serial, *it);
        else if (it->valueAsInt("orderNumber", 0) < kept.value().valueAsInt("orderNumber", 0))
            kept.value() = *it;
    }
    return first;
}

QList<OrvDataStorageItem> SeasonStorage::seasonsForGroup(const QString &serialId, int groupId) const
{
    QList<OrvDataStorageItem> seasons;
    if (!serialId.isEmpty())
        seasons = seasonsForSerial(serialId.toInt());
    else
        seasons = d->storage.selectData();
    const int group = qMax(groupId, 0);
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &season : std::as_const(seasons)) {
        const auto groups = d->groups.constFind(Season::id(season));
        if (groups != d->groups.constEnd() && groups.value().contains(group))
            result << season;
    }
    return result;
}

QList<OrvDataStorageItem> SeasonStorage::seasonsForGroup(int groupId) const
{
    return seasonsForGroup(QString(), groupId);
}

void SeasonStorage::updateGroupsForSeasons(const OrvSdpMovieStorage *movies)
{
    const bool byGroup = Orv::MovieFilter::filterByGroup;
    Orv::MovieFilter::filterByGroup = false;
    d->groups.clear();
    if (movies) {
        for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
            QList<int> groups;
            for (const OrvDataStorageItem &episode : movies->episodesBySeason(Season::id(*it))) {
                const int group = OrvSdpMovieHelper::groupId(episode);
                if (!groups.contains(group))
                    groups << group;
            }
            d->groups.insert(Season::id(*it), groups);
        }
    }
    Orv::MovieFilter::filterByGroup = byGroup;
}

QList<OrvDataStorageItem> SeasonStorage::seasonsForEpisodes(const QList<OrvDataStorageItem> &episodes) const
{
    QSet<int> seasonIds;
    for (const OrvDataStorageItem &episode : episodes) {
        const int season = OrvSdpMovieHelper::seasonId(episode);
        if (season != -1)
            seasonIds.insert(season);
    }
    // By id: the set's hash order changes from run to run.
    QList<int> ids(seasonIds.begin(), seasonIds.end());
    std::sort(ids.begin(), ids.end());
    return seasonsByIds(ids);
}

void SeasonStorage::setNewsTimeForSeasons(const QMap<int, unsigned int> &newsTimes)
{
    d->newsTimes = newsTimes;
}

unsigned int SeasonStorage::seasonHasNewsUntil(int seasonId) const
{
    return d->newsTimes.value(seasonId, 0);
}

QMap<int, unsigned int> SeasonStorage::newsTimeForSerials() const
{
    QMap<int, unsigned int> serials;
    for (auto it = d->newsTimes.constBegin(); it != d->newsTimes.constEnd(); ++it) {
        const int serial = seasonById(it.key()).serialId();
        if (serial == -1)
            continue;
        auto entry = serials.find(serial);
        if (entry == serials.end())
            serials.insert(serial, it.value());
        else if (entry.value() < it.value())
            entry.value() = it.value();
    }
    return serials;
}

void SeasonStorage::setSeasonsHiddenFromMain(const QSet<int> &seasonIds)
{
    d->hidden = seasonIds;
}

bool SeasonStorage::isSeasonHiddenFromMain(int seasonId) const
{
    return d->hidden.contains(seasonId);
}

void SeasonStorage::removeEmptyAndIncompleteSeasons(const OrvSdpMovieStorage *movies, const OrvSdpHoldPurchaseData *held)
{
    if (!movies)
        return;
    QList<int> marked;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const Season season(*it);
        if (season.isExpectedSoon() || (held && held->isSeasonBlocked(season.id())))
            continue;
        const int loaded = movies->fullEpisodesCountForSeason(season.id());
        if (loaded == 0 || loaded < it->valueAsInt("moviesCount", 0))
            marked << season.id();
    }
    d->storage.remove(marked);
}

bool SeasonStorage::loadSeasonsForPackages(const QVector<QString> &packageIds, OrvDataStorageQueuedLoader *loader)
{
    return d->queueForPackages(&d->storage, packageIds, loader);
}

bool SeasonStorage::loadSeasonsByIds(const QVector<int> &seasonIds, OrvDataStorageQueuedLoader *loader)
{
    if (seasonIds.isEmpty() || !loader)
        return false;
    const QString request = OrvSDPAPI::VodPackage::listSeasonById(seasonIds, d->locationId(), 0, kWholeSeasonList);
    loader->add(&d->storage, d->url(request), QLatin1String(kSeasonRoot), OrvDataStorageLoader::AppendToStorage);
    return true;
}

bool SeasonStorage::reload(const QVector<int> &packageIds, OrvDataStorageQueuedLoader *loader)
{
    QVector<QString> texts;
    texts.reserve(packageIds.size());
    for (int id : packageIds)
        texts << QString::number(id);
    SeasonStoragePrivate *p = d.get();
    return d->staged.start(
        &d->storage, loader, [p, texts, loader](OrvDataStorage *staging) { return p->queueForPackages(staging, texts, loader); },
        [p](bool ok) {
            if (ok) {
                p->newsTimes.clear();
                p->hidden.clear();
            } else {
                OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "SEASON_STORAGE:"
                                                            << "reload failed, the seasons loaded before stay";
            }
        });
}

namespace Vod {

void SeasonPurchaseEndTimeCalculator::update(PurchaseRecord *record)
{
    if (!record || !m_seasons || record->contentType() != ContentSeason || !record->isRented())
        return;
    const Season season = m_seasons->seasonById(record->id);
    if (!season.isValid())
        return;
    const qint64 limit = season.newestEpisodeStartTime().addMonths(2).toSecsSinceEpoch();
    if (qint64(record->stop_date) < limit)
        record->stop_date = uint(qMin<qint64>(limit, 0xffffffffLL));
}

} // namespace Vod
} // namespace Sdp
