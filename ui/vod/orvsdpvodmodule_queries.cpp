// Genres and catalogue queries, descriptions and playback addresses.

#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/orvvideoserver.h"
#include "platform/typed/sdpbackendgateway.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpvodmoviesorting.h"

#include "core/orvtime.h"

#include <QtCore/QAbstractItemModel>

// Genres ------------------------------------------------------------------------

void OrvSDPVodModulePrivate::reloadGenres()
{
    if (!enabled)
        return;
    const QString accountType = sdp ? sdp->account().accountType : QString();
    const QString genres = OrvSDPAPI::fillRequest(QStringLiteral("simplecache:useLang:GenreDictionary/list?accountType=%1"), {accountType});
    loader.add(&genreStorage, sdp ? sdp->getUrl(genres) : genres, QString(), OrvDataStorageLoader::ClearBeforeLoad);
    const QString serialGenres = QStringLiteral("simplecache:ContentBundleGenre/list");
    loader.add(&serialGenreStorage, sdp ? sdp->getUrl(serialGenres) : serialGenres, QString(), OrvDataStorageLoader::ClearBeforeLoad);
}

QList<OrvDataStorageItem> OrvSDPVodModule::genres() const
{
    return d->genreStorage.selectDataUsingBruteForce(
        QStringLiteral("GenreDictionary_isSecondary != true ORDER BY GenreDictionary_sortOrder ASC"), QList<QVariant>());
}

QList<OrvDataStorageItem> OrvSDPVodModule::serialsGenres() const
{
    return d->serialGenreStorage.selectData(QStringLiteral("ORDER BY ContentBundleGenre_sortOrder ASC"), QList<QVariant>());
}

QList<OrvDataStorageItem> OrvSDPVodModule::genresForParent(const QString &parentId) const
{
    const QList<OrvDataStorageItem> all =
        d->genreStorage.selectData(QStringLiteral("ORDER BY GenreDictionary_sortOrder ASC"), QList<QVariant>());
    return Helpers::selectByField(all, "GenreDictionary_parent", parentId.isEmpty() ? QVariant() : QVariant(parentId));
}

bool OrvSDPVodModule::containsGenre(int id) const
{
    return d->genreStorage.contains(id);
}

bool OrvSDPVodModule::isGenreFinal(const OrvDataStorageItem &genre) const
{
    return genre.valueAsBool("GenreDictionary_isFinal", false);
}

OrvDataStorageItem OrvSDPVodModule::movieGenre(int id) const
{
    return d->genreStorage.data(id);
}

OrvDataStorageItem OrvSDPVodModule::serialGenre(int id) const
{
    return d->serialGenreStorage.data(id);
}

OrvDataStorageItem OrvSDPVodModule::genreByExternalId(const QString &externalId) const
{
    const QList<OrvDataStorageItem> rows =
        d->genreStorage.selectDataUsingBruteForce(QStringLiteral("GenreDictionary_externalId = %1"), QVariant(externalId));
    return rows.isEmpty() ? OrvDataStorageItem() : rows.first();
}

QStringList OrvSDPVodModule::movieGenreNames(const OrvDataStorageItem &movie) const
{
    QStringList names;
    for (int id : OrvSdpMovieHelper::genreIds(movie)) {
        const QString name = movieGenre(id).valueAsString("GenreDictionary_name");
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QStringList OrvSDPVodModule::serialGenreNames(const OrvDataStorageItem &serial) const
{
    QStringList names;
    for (int id : Sdp::Serial(serial).genreIds()) {
        const QString name = serialGenre(id).valueAsString("ContentBundleGenre_name");
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

int OrvSDPVodModule::firstSerialGenreId(int serialId) const
{
    const Sdp::Serial serial = d->serialStorage.serialById(serialId);
    if (!serial.isValid())
        return 0;
    const QVector<int> ids = serial.genreIds();
    return ids.isEmpty() ? 0 : ids.first();
}

// Filters and lists -------------------------------------------------------------------

void OrvSDPVodModule::setupFilter(Orv::MovieFilter *filter) const
{
    if (filter->sortOrder == Sdp::Vod::SortByModuleOrder)
        filter->sortOrder = d->sortOrder;
    if (filter->purchaseType != 2)
        filter->packageIds = d->packagesForPurchaseType(filter->purchaseType);
    if (filter->accessLevelLimit != -1)
        return;
    if (filter->accessLevelMode == 2)
        return;
    filter->accessLevelLimit = d->maxAccessLevelOfCurrentProfile();
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::movies(const Orv::MovieFilter &filter) const
{
    Orv::MovieFilter copy = filter;
    const QString category = copy.categoryId;
    copy.categoryId.clear();
    q->setupFilter(&copy);

    if (category == OrvSDPVodModule::SearchCategoryID)
        return movieStorage.rawMovies(copy);
    if (category == OrvSDPVodModule::NewSeasonsCategoryID)
        return seasonStorage.newSeasons();
    if (category == OrvSDPVodModule::NewEpisodesCategoryID)
        return movieStorage.selectNewEpisodesOfMainSerials(copy, &seasonStorage);
    if (category == OrvSDPVodModule::TopCategoryID)
        return q->topRatedMovies(copy);
    if (category == OrvSDPVodModule::ExpectedCategoryID)
        return movieStorage.expectedMovies(copy);
    if (category == OrvSDPVodModule::NewCategoryID)
        return movieStorage.newMovies(copy);
    if (category == OrvSDPVodModule::LastChanceCategoryID)
        return movieStorage.lastChanceMovies(copy);
    if (category == OrvSDPVodModule::RecommendedCategoryID)
        return q->recommendedMovies(copy);
    if (category == OrvSDPVodModule::PromotedCategoryID)
        return promotedMovies;
    if (category == OrvSDPVodModule::OlympicCategoryID)
        return q->olympicMovies();
    if (category == OrvSDPVodModule::TutorialCategoryID)
        return q->vodTutorials();
    if (category == OrvSDPVodModule::PurchasedCategoryID)
        return purchasedMovies(copy);
    if (category == OrvSDPVodModule::SubscriptionCategoryID)
        return availableSubscriptionMovies(copy);
    if (category == OrvSDPVodModule::SerialCategoryID) {
        if (copy.textFilter)
            return serialStorage.serialsByRegExp(copy.textFilter);
        if (Orv::MovieFilter::filterByGroup)
            return serialStorage.serialsForSeasons(seasonStorage.seasonsForGroup(copy.groupId));
        return serialStorage.allVisibleSerials();
    }

    // Rows that are not episodes, or episodes shown as movies.
    copy.bundleSwitch = 0;
    if (category == OrvSDPVodModule::AllCategoryID) {
        // Mode 2 takes no limit from the profile in the storage: a limit the
        // caller set (the catalogue sets the profile's maximum, as for each
        // genre) holds for all films too.
        if (copy.accessLevelMode != 2)
            copy.accessLevelLimit = -1;
        if (copy.erotic != 1)
            return movieStorage.moviesFilteredByAL(copy);
        return movieStorage.movies(copy);
    }
    copy.categoryId = category;
    return movieStorage.movies(copy);
}

QList<OrvDataStorageItem> OrvSDPVodModule::movies(const Orv::MovieFilter &filter) const
{
    if (!d->initiallyLoaded)
        return QList<OrvDataStorageItem>();
    QList<OrvDataStorageItem> rows = d->movies(filter);
    Sdp::Vod::MovieSorting::specialSortIfNeeded(&rows, filter.sortOrder);
    return rows;
}

int OrvSDPVodModule::moviesCount(const QString &categoryId) const
{
    Orv::MovieFilter filter;
    filter.categoryId = categoryId;
    return movies(filter).size();
}

QList<OrvDataStorageItem> OrvSDPVodModule::newMovies() const
{
    return d->movieStorage.newMovies(Orv::MovieFilter());
}

QList<OrvDataStorageItem> OrvSDPVodModule::topRatedMovies(Orv::MovieFilter filter) const
{
    filter.sortOrder = Sdp::Vod::SortByRating;
    QList<OrvDataStorageItem> rows = d->movieStorage.movies(filter);
    if (rows.size() > d->topRatedCount)
        rows.erase(rows.begin() + qMax(0, d->topRatedCount), rows.end());
    return rows;
}

namespace {

QList<OrvDataStorageItem> vodQueriesGenreMovies(const OrvSDPVodModule *module, const QString &externalId)
{
    const OrvDataStorageItem genre = module->genreByExternalId(externalId);
    if (genre.isEmpty())
        return QList<OrvDataStorageItem>();
    Orv::MovieFilter filter;
    filter.categoryId = QString::number(genre.valueAsInt("GenreDictionary_ID", 0));
    return module->movies(filter);
}

} // namespace

QList<OrvDataStorageItem> OrvSDPVodModule::vodTutorials() const
{
    return vodQueriesGenreMovies(this, QStringLiteral("TUTORIAL"));
}

QList<OrvDataStorageItem> OrvSDPVodModule::olympicMovies() const
{
    return vodQueriesGenreMovies(this, QStringLiteral("OLYMPIC"));
}

// Single rows and structure ----------------------------------------------------------------

OrvDataStorageItem OrvSDPVodModule::movie(OrvId id) const
{
    return d->movieStorage.movieById(id);
}

bool OrvSDPVodModule::isMovieExists(int id)
{
    return d->movieStorage.isMovieExist(id);
}

QList<OrvDataStorageItem> OrvSDPVodModule::serials() const
{
    return d->serialStorage.allVisibleSerials();
}

QList<OrvDataStorageItem> OrvSDPVodModule::seasonsOfSerial(int serialId) const
{
    return d->seasonStorage.seasonsForSerial(serialId);
}

QList<OrvDataStorageItem> OrvSDPVodModule::seasonsOfSerial(const QString &serialId, int groupId) const
{
    return d->seasonStorage.seasonsForGroup(serialId, groupId);
}

QList<OrvDataStorageItem> OrvSDPVodModule::episodes(int seasonId) const
{
    return d->movieStorage.episodesBySeason(seasonId, Orv::MovieFilter());
}

QList<OrvDataStorageItem> OrvSDPVodModule::episodes(int seasonId, const Orv::MovieFilter &filter) const
{
    return d->movieStorage.episodesBySeason(seasonId, filter);
}

QList<Orv::SdpMovieGroup> OrvSDPVodModule::groups() const
{
    return d->movieGroups.all();
}

Orv::SdpMovieGroup OrvSDPVodModule::group(const OrvDataStorageItem &movie) const
{
    return d->movieGroups.group(OrvSdpMovieHelper::groupId(movie));
}

bool OrvSDPVodModule::isInExclusiveGroup(const OrvDataStorageItem &movie) const
{
    return d->movieGroups.isExclusive(OrvSdpMovieHelper::groupId(movie));
}

Sdp::Season OrvSDPVodModule::seasonForMovie(const OrvDataStorageItem &movie) const
{
    return d->seasonStorage.seasonById(OrvSdpMovieHelper::seasonId(movie));
}

Sdp::Serial OrvSDPVodModule::serialForSeason(const Sdp::Season &season) const
{
    if (season.serialId() == -1)
        return Sdp::Serial();
    return d->serialStorage.serialById(season.serialId());
}

int OrvSDPVodModule::serialIdForEpisode(const OrvDataStorageItem &episode) const
{
    return seasonForMovie(episode).serialId();
}

int OrvSDPVodModule::serialIdForEpisode(int episodeId) const
{
    return serialIdForEpisode(movie(OrvId(episodeId)));
}

int OrvSDPVodModule::contentType(const OrvDataStorageItem &item)
{
    const QString name = item.name();
    if (name == QLatin1String("serie"))
        return SerialContent;
    if (name == QLatin1String("bundle"))
        return SeasonContent;
    if (name == QLatin1String("folder"))
        return FolderContent;
    return MovieContent;
}

// Descriptions -------------------------------------------------------------------------------

QString OrvSDPVodModulePrivate::descriptionRequest(const OrvDataStorageItem &item) const
{
    const QString id = QString::number(item.valueAsInt("id", 0));
    switch (OrvSDPVodModule::contentType(item)) {
    case OrvSDPVodModule::SerialContent:
        return OrvSDPAPI::fillRequest(QStringLiteral("cache:useLangFragment:SeriesPackage/get_dsc?ID=%1"), {id});
    case OrvSDPVodModule::SeasonContent:
        return OrvSDPAPI::fillRequest(QStringLiteral("cache:useLangFragment:ContentBundlePackage/get_dsc?ID=%1"), {id});
    case OrvSDPVodModule::FolderContent:
        return OrvSDPAPI::fillRequest(QStringLiteral("simplecache:MovieFolder/get_dsc?ID=%1"), {id});
    default:
        return OrvSDPAPI::fillRequest(QStringLiteral("cache:useLangFragment:VodPackage/get_dsc?ID=%1"), {id});
    }
}

QVariant OrvSDPVodModule::loadedDescription(const OrvDataStorageItem &item) const
{
    const QString *text = d->descriptionCache.object(item.valueAsInt("id", 0));
    return text ? QVariant(*text) : QVariant();
}

QVariant OrvSDPVodModule::description(const OrvDataStorageItem &item, const QModelIndex &index)
{
    const QVariant loaded = loadedDescription(item);
    if (loaded.isValid())
        return loaded;
    const int id = item.valueAsInt("id", 0);
    if (id == d->pendingDescriptionId)
        return QVariant();
    d->pendingDescriptionId = id;
    d->pendingDescriptionIndex = QPersistentModelIndex(index);
    if (d->sdp)
        d->descriptionLoader.loadFromReply(d->sdp->execService(d->descriptionRequest(item)));
    return QVariant();
}

QVariant OrvSDPVodModule::description(OrvId id, const QModelIndex &index)
{
    return description(movie(id), index);
}

QVariant OrvSDPVodModule::description(OrvId id)
{
    return description(id, QModelIndex());
}

void OrvSDPVodModule::abortDescriptionRequests()
{
    d->descriptionLoader.abort();
}

void OrvSDPVodModule::onDescriptionLoaded()
{
    if (d->descriptionLoader.sdpAnswerCode() != 0)
        return;
    const OrvDataStorageItem row = d->descriptionStorage.data(d->pendingDescriptionId);
    if (row.isEmpty())
        return;
    const QString text = row.valueAsString("description");
    d->descriptionCache.insert(d->pendingDescriptionId, new QString(text), 1);
    if (d->pendingDescriptionIndex.isValid()) {
        auto *model = const_cast<QAbstractItemModel *>(d->pendingDescriptionIndex.model());
        model->setData(d->pendingDescriptionIndex, text, 44);
        d->pendingDescriptionIndex = QPersistentModelIndex();
    }
    OrvSDPVodModuleEvent event(OrvSDPVodModuleEvent::DescriptionLoaded);
    event.addData(QStringLiteral("id"), d->pendingDescriptionId);
    Q_EMIT changeEvent(event);
}

// Video servers and addresses ---------------------------------------------------------------------

QString OrvSDPVodModule::movieServerProtocol(const OrvDataStorageItem &movie) const
{
    Orv::VideoServer *server = d->videoServers ? d->videoServers->serverForAnyPackage(OrvSdpMovieHelper::packageIds(movie)) : nullptr;
    return server ? server->protocol() : QString();
}

bool OrvSDPVodModule::hasVideoServersForMovie(const OrvDataStorageItem &movie) const
{
    if (d->isOtt())
        return !d->ottVideoServer.isEmpty();
    return d->videoServers && d->videoServers->hasServerForAnyPackage(OrvSdpMovieHelper::packageIds(movie));
}

Orv::AsyncTaskResult *OrvSDPVodModule::loadVideoServersForMovie(const OrvDataStorageItem &movie) const
{
    return d->videoServers ? d->videoServers->loadForPackages(OrvSdpMovieHelper::packageIds(movie)) : nullptr;
}

Orv::AsyncTaskResult *OrvSDPVodModule::loadSeasonVideoInfo(const Sdp::Season &season)
{
    if (!d->isOtt() && d->videoServers && !d->videoServers->hasServerForAnyPackage(season.packageIds()))
        d->videoServers->loadForPackages(season.packageIds());
    return d->assetCache->loadSeason(season.id());
}

QString OrvSDPVodModulePrivate::ottVideoUrl(QString fileName) const
{
    if (fileName.endsWith(QLatin1String(".wvm"))) {
        fileName.replace(QLatin1String(".wvm"), QLatin1String("/variant.m3u8"));
        fileName.prepend(QLatin1String("hls/"));
    }
    return ottVideoServer + fileName;
}

QString OrvSDPVodModule::createVideoUrl(const QString &fileName, const QVector<int> &packageIds) const
{
    if (fileName.isEmpty())
        return QString();
    if (d->isOtt())
        return d->ottVideoUrl(fileName);
    Orv::VideoServer *server = d->videoServers ? d->videoServers->serverForAnyPackage(packageIds) : nullptr;
    return server ? server->url(d->assetFilenamePrefix + fileName) : QString();
}

QString OrvSDPVodModule::movieUrl(const OrvDataStorageItem &movie) const
{
    Sdp::Vod::AssetBundle *bundle = d->assetCache->assetBundleFor(movie.valueAsInt("id", 0));
    if (!bundle || !bundle->hasContentAssets())
        return QString();
    return createVideoUrl(QString::fromUtf8(bundle->firstContentAsset().filename()), OrvSdpMovieHelper::packageIds(movie));
}

bool OrvSDPVodModule::hasMovieTrailerUrl(const OrvDataStorageItem &movie) const
{
    Sdp::Vod::AssetBundle *bundle = d->assetCache->assetBundleFor(movie.valueAsInt("id", 0));
    return bundle && bundle->hasTrailer() && hasVideoServersForMovie(movie);
}

float OrvSDPVodModule::offset(OrvId movieId)
{
    if (!d->profiles)
        return 0;
    const Orv::MediaPosition position =
        d->profiles->mediaPosition(QString::number(movieId.value()), QStringLiteral("VIDEOMOVIE"), Orv::AnyAction, false);
    return float(position.value);
}

// Bought content --------------------------------------------------------------------------------

bool OrvSDPVodModule::movieExpiredSoon(const OrvDataStorageItem &movie) const
{
    // Three days before its end.
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    const qint64 end = movie.valueAsUInt("eDate", 0);
    return now < end && end - now <= 259200;
}
