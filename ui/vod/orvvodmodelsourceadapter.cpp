#include "vod/orvvodmodelsourceadapter.h"

#include "vod/orvserialhierarchy.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vod/sdpvodassets.h"
#include "vod/sdpvodmoviesorting.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"

OrvVodModelSourceAdapter::OrvVodModelSourceAdapter(OrvSDPVodModule *module, QObject *parent)
    : OrvVodModelSource(parent)
    , m_module(module)
{
    if (!module)
        return;
    connect(module, &OrvSDPVodModule::dataUpdated, this, &OrvVodModelSource::dataUpdated);
    connect(module, &OrvSDPVodModule::changeEvent, this, &OrvVodModelSource::changeEvent);
    connect(module, &OrvSDPVodModule::deltaLoaded, this, &OrvVodModelSource::deltaLoaded);
}

OrvVodModelSourceAdapter::~OrvVodModelSourceAdapter()
{
    if (instance() == this)
        setInstance(nullptr);
}

OrvSDPVodModule *OrvVodModelSourceAdapter::module() const
{
    return m_module.data();
}

bool OrvVodModelSourceAdapter::isReady() const
{
    return m_module && m_module->isReady();
}

OrvDataStorageItem OrvVodModelSourceAdapter::movie(OrvId id) const
{
    return m_module ? m_module->movie(id) : OrvDataStorageItem();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::movies(const Orv::MovieFilter &filter) const
{
    return m_module ? m_module->movies(filter) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::moviesByIds(const QList<int> &ids) const
{
    return m_module ? m_module->movieStorage()->moviesByIds(ids) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::rawMovies(const Orv::MovieFilter &filter) const
{
    return m_module ? m_module->movieStorage()->rawMovies(filter) : QList<OrvDataStorageItem>();
}

void OrvVodModelSourceAdapter::specialSortIfNeeded(QList<OrvDataStorageItem> *movies, int sortOrder) const
{
    Sdp::Vod::MovieSorting::specialSortIfNeeded(movies, sortOrder);
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::serialsByIds(const QList<int> &ids) const
{
    return m_module ? m_module->serialStorage()->serialsByIds(ids) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::serialsByRegExp(const QSharedPointer<Orv::RegExpFilter> &filter) const
{
    return m_module ? m_module->serialStorage()->serialsByRegExp(filter) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::seasonsOfSerial(int serialId) const
{
    return m_module ? m_module->seasonsOfSerial(serialId) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::seasonsOfSerial(const QString &serialId, int groupId) const
{
    return m_module ? m_module->seasonsOfSerial(serialId, groupId) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::episodes(int seasonId) const
{
    return m_module ? m_module->episodes(seasonId) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::episodes(int seasonId, const Orv::MovieFilter &filter) const
{
    return m_module ? m_module->episodes(seasonId, filter) : QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::episodesOfSerial(int serialId, const Orv::MovieFilter &filter) const
{
    return m_module ? m_module->serialHierarchy()->episodesOfSerial(serialId, filter) : QList<OrvDataStorageItem>();
}

int OrvVodModelSourceAdapter::genreIdByExternalId(const QString &externalId) const
{
    const OrvDataStorageItem genre = m_module ? m_module->genreByExternalId(externalId) : OrvDataStorageItem();
    return genre.isEmpty() ? -1 : genre.valueAsInt("GenreDictionary_ID", -1);
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::serialsGenres() const
{
    return m_module ? m_module->serialsGenres() : QList<OrvDataStorageItem>();
}

QMultiHash<int, int> OrvVodModelSourceAdapter::serialIdsForGenres() const
{
    return m_module ? m_module->serialStorage()->serialIdsForGenres() : QMultiHash<int, int>();
}

QList<OrvDataStorageItem> OrvVodModelSourceAdapter::expectedSeasons() const
{
    return m_module ? m_module->seasonStorage()->expectedSeasons() : QList<OrvDataStorageItem>();
}

int OrvVodModelSourceAdapter::serialHasNewsUntil(int serialId) const
{
    return m_module ? int(m_module->serialStorage()->serialHasNewsUntil(serialId)) : 0;
}

int OrvVodModelSourceAdapter::seasonHasNewsUntil(int seasonId) const
{
    return m_module ? int(m_module->seasonStorage()->seasonHasNewsUntil(seasonId)) : 0;
}

int OrvVodModelSourceAdapter::offset(OrvId id) const
{
    return m_module ? int(m_module->offset(id)) : 0;
}

int OrvVodModelSourceAdapter::feedback(OrvId id) const
{
    return m_module ? m_module->feedback(id) : 0;
}

bool OrvVodModelSourceAdapter::setFeedback(OrvId id, int feedback)
{
    return m_module && m_module->setFeedback(id, feedback);
}

QVariant OrvVodModelSourceAdapter::description(const OrvDataStorageItem &movie, const QModelIndex &index)
{
    return m_module ? m_module->description(movie, index) : QVariant();
}

bool OrvVodModelSourceAdapter::isMovieAvailableForView(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->isMovieAvailableForView(movie);
}

bool OrvVodModelSourceAdapter::isMovieAccessPermitted(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->isMovieAccessPermitted(movie);
}

bool OrvVodModelSourceAdapter::hasAbonementToSubscribeForMovie(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->hasAbonementToSubscribeForMovie(movie);
}

bool OrvVodModelSourceAdapter::isMovieInPurchasedList(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->isMovieInPurchasedList(movie);
}

bool OrvVodModelSourceAdapter::isAllowedPurchaseSingleMovie(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->isAllowedPurchaseSingleMovie(movie);
}

bool OrvVodModelSourceAdapter::movieExpiredSoon(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->movieExpiredSoon(movie);
}

bool OrvVodModelSourceAdapter::isSeasonPurchased(int seasonId) const
{
    return m_module && m_module->isSeasonPurchased(seasonId);
}

OrvDataStorageItem OrvVodModelSourceAdapter::seasonForMovie(const OrvDataStorageItem &movie) const
{
    return m_module ? m_module->seasonForMovie(movie).record() : OrvDataStorageItem();
}

QString OrvVodModelSourceAdapter::serialNameForSeason(const OrvDataStorageItem &season) const
{
    return m_module ? m_module->serialForSeason(Sdp::Season(season)).name() : QString();
}

QStringList OrvVodModelSourceAdapter::movieGenreNames(const OrvDataStorageItem &movie) const
{
    return m_module ? m_module->movieGenreNames(movie) : QStringList();
}

QStringList OrvVodModelSourceAdapter::serialGenreNames(const OrvDataStorageItem &serial) const
{
    return m_module ? m_module->serialGenreNames(serial) : QStringList();
}

OrvDataStorageItem OrvVodModelSourceAdapter::abonementForMovie(const OrvDataStorageItem &movie, bool flag) const
{
    return m_module ? m_module->abonementForMovie(movie, flag) : OrvDataStorageItem();
}

QDateTime OrvVodModelSourceAdapter::purchaseEndTimeForMovie(const OrvDataStorageItem &movie) const
{
    Sdp::Vod::PurchaseInfoAggregator *aggregator = m_module ? m_module->purchaseInfoAggregator() : nullptr;
    return aggregator ? aggregator->purchaseSummaryForMovie(movie).endTime : QDateTime();
}

QString OrvVodModelSourceAdapter::movieMinPrice(const OrvDataStorageItem &movie) const
{
    Sdp::Vod::PurchaseInfoAggregator *aggregator = m_module ? m_module->purchaseInfoAggregator() : nullptr;
    return aggregator ? aggregator->movieMinPrice(movie) : QString();
}

QString OrvVodModelSourceAdapter::movieUrl(const OrvDataStorageItem &movie) const
{
    return m_module ? m_module->movieUrl(movie) : QString();
}

QString OrvVodModelSourceAdapter::videoUrl(const QString &fileName, const QVector<int> &packageIds) const
{
    return m_module ? m_module->createVideoUrl(fileName, packageIds) : QString();
}

bool OrvVodModelSourceAdapter::isAnyPackageOfMovieAvailInLock(const OrvDataStorageItem &movie) const
{
    return m_module && m_module->isAnyPackageOfMovieAvailInLock(movie);
}

bool OrvVodModelSourceAdapter::hasAssets(int movieId) const
{
    const Sdp::Vod::AssetCache *cache = m_module ? m_module->assetCache() : nullptr;
    return cache && cache->hasAssets(movieId);
}

Orv::AsyncTaskResult *OrvVodModelSourceAdapter::loadMovieAssets(int movieId)
{
    Sdp::Vod::AssetCache *cache = m_module ? m_module->assetCache() : nullptr;
    return cache ? cache->load(movieId) : nullptr;
}

int OrvVodModelSourceAdapter::duration(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::duration(movie);
}

QTime OrvVodModelSourceAdapter::roundedDuration(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::roundedDuration(movie);
}

int OrvVodModelSourceAdapter::orderNumber(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::orderNumber(movie);
}

QDate OrvVodModelSourceAdapter::delDate(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::delDate(movie);
}

QString OrvVodModelSourceAdapter::defaultImagePath() const
{
    return OrvSdpMovieHelper::defaultImagePath();
}

QString OrvVodModelSourceAdapter::defaultLargeImagePath() const
{
    return OrvSdpMovieHelper::defaultLargeImagePath();
}

int OrvVodModelSourceAdapter::linkSourceForRecommendedMovie(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::linkSourceForRecommendedMovie(movie);
}

QString OrvVodModelSourceAdapter::logo(const OrvDataStorageItem &movie) const
{
    return OrvSdpMovieHelper::logo(movie);
}

OrvDataStorageItem OrvVodModelSourceAdapter::seasonById(int seasonId) const
{
    if (!m_module || !m_module->seasonStorage())
        return OrvDataStorageItem();
    return m_module->seasonStorage()->seasonById(seasonId).record();
}

Orv::NewEpisodesInWatchedSerialsTracker *OrvVodModelSourceAdapter::newEpisodesTracker() const
{
    return m_module ? m_module->newEpisodesInWatchedSerialsTracker() : nullptr;
}

int OrvVodModelSourceAdapter::sortOrder() const
{
    return m_module ? int(m_module->sortOrder()) : 0;
}

void OrvVodModelSourceAdapter::setSortOrder(int order)
{
    if (m_module)
        m_module->setSortOrder(Sdp::Vod::SortOrder(order));
}

#include "moc_orvvodmodelsourceadapter.cpp"
