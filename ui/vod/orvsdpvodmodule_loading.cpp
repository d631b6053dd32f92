// Staged loading, reloads, trimming, data updates and movie deltas.

#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"

#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpvodmodulecallback.h"

#include <QtCore/QDateTime>

namespace {

OrvLogMessage vodLoadingLog(int level = OrvLog::Info)
{
    return OrvLogMessage(level, OrvLog::Vod);
}

QList<Sdp::ServiceInfo> vodLoadingServiceInfos(const QList<OrvDataStorageItem> &services)
{
    QList<Sdp::ServiceInfo> infos;
    for (const OrvDataStorageItem &service : services) {
        Sdp::ServiceInfo info;
        info.id = service.valueAsInt("id", 0);
        info.type = service.valueAsString("type");
        infos << info;
    }
    return infos;
}

} // namespace

// Entry points -------------------------------------------------------------------

bool OrvSDPVodModule::initialLoad()
{
    d->initialLoadStage = VodStageStart;
    d->initial_load_proc();
    return true;
}

bool OrvSDPVodModule::loadContent()
{
    return d->loadContent();
}

bool OrvSDPVodModule::reloadMoviesByIds(const QVector<int> &ids)
{
    const bool queued = d->loadMoviesByIds(QList<int>(ids.cbegin(), ids.cend()));
    if (queued)
        d->loader.addToQueue(OrvCallback(this, "updateWhenFewMoviesReloaded"));
    return queued;
}

void OrvSDPVodModule::updateWhenFewMoviesReloaded()
{
    d->updateAndPrintData();
    Q_EMIT deltaLoaded(OrvDeltaInfo());
}

void OrvSDPVodModule::filterAndUpdateLoadedMovies()
{
    d->removeUnwantedData();
    updateData();
}

void OrvSDPVodModule::updateData()
{
    d->updateAndPrintData();
    Q_EMIT dataUpdated(AllCategoryID);
}

void OrvSDPVodModule::prepareData()
{
    d->updatePromotedMovies();
    d->restoreSortOrder();
    d->updatePackagesForPurchaseType();
}

void OrvSDPVodModule::processMovieDelta(const OrvDeltaInfo &delta)
{
    d->removeNotHeldMovies(delta.deletedIds);
    d->updateAndPrintData();
    Q_EMIT deltaLoaded(delta);
}

// Content loads ---------------------------------------------------------------------

bool OrvSDPVodModulePrivate::loadContent()
{
    if (!enabled) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "bool OrvSDPVodModulePrivate::loadContent()"
                                                     << "not enabled.";
        return false;
    }
    reloadGenres();
    if (assetTypes->count() == 0)
        assetTypes->load();
    loadMovies();
    reloadPriceLists();
    loadSeasonsFromNewActivePackages();
    loadSerialsFromNewActivePackages();
    loadRecommendations(&loader);
    oldPurchasedMovies.loadMovies(&loader);
    return loader.isLoading();
}

bool OrvSDPVodModulePrivate::loadMovies()
{
    if (!serviceController)
        return false;
    const QList<OrvDataStorageItem> services =
        servicesOfTypes({QLatin1String(OrvSdpServiceControl::VodMovieServiceType), QLatin1String(OrvSdpServiceControl::EstVodPackageType)});
    const QSet<int> hidden = serviceController->hiddenVodPackageIds();
    QList<int> kept;
    for (const OrvDataStorageItem &service : services) {
        const int id = service.valueAsInt("id", 0);
        if (hidden.contains(id) || loadedMoviePackageIds.contains(id))
            continue;
        loadedMoviePackageIds.insert(id);
        kept << id;
    }
    for (int id : std::as_const(kept))
        movieStorage.loadMoviesForPackage(id, &loader);
    return !kept.isEmpty();
}

bool OrvSDPVodModulePrivate::loadMoviesByIds(const QList<int> &ids)
{
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    return movieStorage.loadMoviesByIds(texts, &loader);
}

namespace {

// The ids of the packages, as text, from the last to the first: those not
// yet in the set are added to it and kept, in their original order.
QVector<QString> vodLoadingNewIds(const QList<OrvDataStorageItem> &packages, QSet<QString> *known)
{
    QVector<QString> ids;
    for (const OrvDataStorageItem &package : packages) {
        if (package.contains("id"))
            ids << package.valueAsString("id");
    }
    QVector<QString> kept;
    for (int i = ids.size() - 1; i >= 0; --i) {
        if (known->contains(ids.at(i)))
            continue;
        known->insert(ids.at(i));
        kept.prepend(ids.at(i));
    }
    return kept;
}

} // namespace

QVector<QString> OrvSDPVodModulePrivate::updateActiveSeasonPackagesAndGetNew()
{
    const QVector<QString> kept = vodLoadingNewIds(
        servicesOfTypes({QLatin1String(OrvSdpServiceControl::ContentBundlePackageType),
                         QLatin1String(OrvSdpServiceControl::EstContentBundlePackageType)}),
        &activeSeasonPackageIds);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "QVector<QString> OrvSDPVodModulePrivate::updateActiveSeasonPackagesAndGetNew()"
                                               << "newly added packages count: " << kept.size();
    return kept;
}

QVector<QString> OrvSDPVodModulePrivate::updateActiveSerialPackagesAndGetNew()
{
    const QList<OrvDataStorageItem> packages =
        serviceController ? serviceController->activeServices(QLatin1String(OrvSdpServiceControl::SerialPackageType), false)
                          : QList<OrvDataStorageItem>();
    const QVector<QString> kept = vodLoadingNewIds(packages, &activeSerialPackageIds);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "QVector<QString> OrvSDPVodModulePrivate::updateActiveSerialPackagesAndGetNew()"
                                               << "newly added packages count: " << kept.size();
    return kept;
}

void OrvSDPVodModulePrivate::loadSeasonsFromNewActivePackages()
{
    vodLoadingLog() << "Load seasons from new active packages...";
    seasonStorage.loadSeasonsForPackages(updateActiveSeasonPackagesAndGetNew(), &loader);
}

void OrvSDPVodModulePrivate::loadSerialsFromNewActivePackages()
{
    vodLoadingLog() << "Load serials from new active packages...";
    serialStorage.loadSerialsForPackages(updateActiveSerialPackagesAndGetNew(), &loader);
}

bool OrvSDPVodModulePrivate::reloadSeasons()
{
    vodLoadingLog() << "Reload seasons...";
    return seasonStorage.reload(serviceIds({QLatin1String(OrvSdpServiceControl::ContentBundlePackageType),
                                            QLatin1String(OrvSdpServiceControl::EstContentBundlePackageType)}),
                                &loader);
}

bool OrvSDPVodModulePrivate::reloadSerials()
{
    vodLoadingLog() << "Reload serials...";
    return serialStorage.reload(serviceIds({QLatin1String(OrvSdpServiceControl::SerialPackageType)}), &loader);
}

void OrvSDPVodModulePrivate::onContentLoadFinished(OrvDataStorage *storage, bool ok)
{
    if (ok)
        return;
    // Dictionaries, price lists and recommendations decide nothing about
    // which content to keep; every other load on this queue is content
    // (the storages themselves or the staging tables of their reloads).
    if (storage == &genreStorage || storage == &serialGenreStorage || storage == &abonementPriceListStorage
        || storage == &recommendationStorage || storage == oldPurchasedMovies.dataStorage()
        || (priceLists && storage == priceLists->storage()) || (seasonPriceLists && storage == seasonPriceLists->storage()))
        return;
    ++failedContentLoads;
}

// Dependencies of purchases and held items --------------------------------------------

bool OrvSDPVodModulePrivate::loadContentRequiredByDependencies(int *stage, const OrvCallback &callback, int nextStage)
{
    switch (*stage) {
    case VodStagePurchasedMovies: {
        const QVector<int> ids = holdPurchaseData.purchasedButAbsentMoviesIds();
        if (loadMoviesByIds(QList<int>(ids.cbegin(), ids.cend()))) {
            *stage = VodStageHeldSeasons;
            loader.addToQueue(callback);
            return true;
        }
    }
        Q_FALLTHROUGH();
    case VodStageHeldSeasons: {
        holdPurchaseData.clear();
        holdPurchaseData.holdSeasonsForPurchasedEpisodes();
        const QVector<int> ids = holdPurchaseData.purchasedButAbsentSeasonsIds() + holdPurchaseData.heldButAbsentSeasonsIds();
        if (seasonStorage.loadSeasonsByIds(ids, &loader)) {
            *stage = VodStageHeldMovies;
            loader.addToQueue(callback);
            return true;
        }
    }
        Q_FALLTHROUGH();
    case VodStageHeldMovies: {
        holdPurchaseData.holdDependencesForPurchasedSeasons();
        const QVector<int> ids = holdPurchaseData.heldButAbsentMoviesIds();
        if (loadMoviesByIds(QList<int>(ids.cbegin(), ids.cend()))) {
            *stage = VodStageHeldSerials;
            loader.addToQueue(callback);
            return true;
        }
    }
        Q_FALLTHROUGH();
    case VodStageHeldSerials: {
        holdPurchaseData.holdSerialsForHeldSeasons();
        if (serialStorage.loadSerialsByIds(holdPurchaseData.heldButAbsentSerialsIds(), &loader)) {
            *stage = nextStage;
            loader.addToQueue(callback);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void OrvSDPVodModulePrivate::queueOnGlobalLoader(const char *slot)
{
    vesk::DataLoader *global = sdp ? sdp->loader() : nullptr;
    if (global) {
        global->addToQueue(OrvCallback(this, slot));
    } else {
        // Without the client's loader nothing runs there: go on after
        // what this module's queue holds.
        loader.addToQueue(OrvCallback(this, slot));
    }
}

// The initial load ----------------------------------------------------------------------

void OrvSDPVodModulePrivate::initial_load_proc()
{
    const OrvCallback callback(this, "initial_load_proc");
    switch (initialLoadStage) {
    case VodStageStart:
        failedContentLoads = 0;
        if (loadContent()) {
            initialLoadStage = VodStageContentArrived;
            loader.addToQueue(callback);
            return;
        }
        initialLoadStage = VodStageIdle;
        q->createContentIndexes();
        initialyLoaded();
        return;
    case VodStageContentArrived:
        q->createContentIndexes();
        Q_FALLTHROUGH();
    case VodStageRemoveUnwanted:
        removeUnwantedData();
        initialLoadStage = VodStagePurchasedMovies;
        Q_FALLTHROUGH();
    case VodStagePurchasedMovies:
    case VodStageHeldSeasons:
    case VodStageHeldMovies:
    case VodStageHeldSerials:
        if (loadContentRequiredByDependencies(&initialLoadStage, callback, VodStageCatalogue))
            return;
        Q_FALLTHROUGH();
    case VodStageCatalogue: {
        int count = reloadGroups() ? 1 : 0;
        if (!isOtt() && reloadVideoServers())
            ++count;
        if (reloadPurchasePeriods())
            ++count;
        if ((this->callback && this->callback->initialLoadOnGlobalLoader()) || count != 0) {
            initialLoadStage = VodStageFinish;
            queueOnGlobalLoader("initial_load_proc");
            return;
        }
    }
        Q_FALLTHROUGH();
    case VodStageFinish:
        serialHierarchy.updateSeasonsHiddenFromMain();
        purchaseRecords->updateRecords();
        newEpisodesTracker.setTrackedSerialIds(serialHierarchy.idsOfSerialsWithPurchasedSeasons());
        q->updateData();
        initialLoadStage = VodStageIdle;
        return;
    default:
        initialLoadStage = VodStageIdle;
        return;
    }
}

// The total reload ------------------------------------------------------------------------

bool OrvSDPVodModulePrivate::startTotalReloading()
{
    vodLoadingLog() << "Start reloading of VOD data...";
    reloadStage = VodStageStart;
    return periodic_reload_coro();
}

bool OrvSDPVodModulePrivate::periodic_reload_coro()
{
    const OrvCallback callback(this, "periodic_reload_coro");
    switch (reloadStage) {
    case VodStageStart: {
        failedContentLoads = 0;
        const bool seasons = reloadSeasons();
        const bool serials = reloadSerials();
        const bool prices = reloadPriceLists();
        if (seasons || serials || prices) {
            reloadStage = VodStageCatalogue;
            loader.addToQueue(callback);
            return true;
        }
    }
        Q_FALLTHROUGH();
    case VodStageCatalogue: {
        const bool periods = reloadPurchasePeriods();
        if ((this->callback && this->callback->totalReloadOnGlobalLoader()) || periods) {
            reloadStage = VodStageRemoveUnwanted;
            queueOnGlobalLoader("periodic_reload_coro");
            return true;
        }
    }
        Q_FALLTHROUGH();
    case VodStageRemoveUnwanted:
        removeUnwantedData();
        reloadStage = VodStagePurchasedMovies;
        Q_FALLTHROUGH();
    case VodStagePurchasedMovies:
    case VodStageHeldSeasons:
    case VodStageHeldMovies:
    case VodStageHeldSerials:
        if (loadContentRequiredByDependencies(&reloadStage, callback, VodStageFinish))
            return true;
        Q_FALLTHROUGH();
    case VodStageFinish:
        serialHierarchy.updateSeasonsHiddenFromMain();
        purchaseRecords->updateRecords();
        q->updateData();
        reloadStage = VodStageIdle;
        return true;
    default:
        reloadStage = VodStageIdle;
        return false;
    }
}

// Trimming --------------------------------------------------------------------------------

void OrvSDPVodModulePrivate::removeUnwantedData()
{
    vodLoadingLog() << "Remove unwanted data...";
    q->removeMoviesBelongingInvisibleAbonements();
    q->removeExpiredNotPurchasedMoviesAndSeasons();
    if (failedContentLoads > 0) {
        // The empty seasons and serials and the orphaned episodes may only
        // look so because their answers failed; deleting them now would
        // lose content that no later pass asks for again.
        vodLoadingLog(OrvLog::Warning) << "Content loads failed:" << failedContentLoads
                                       << "- empty seasons, serials and unused episodes are kept";
        failedContentLoads = 0;
    } else {
        seasonStorage.removeEmptyAndIncompleteSeasons(&movieStorage, &holdPurchaseData);
        serialStorage.removeEmptySerials(&seasonStorage);
        serialHierarchy.removeUnusedEpisodes();
    }

    const int count = movieStorage.moviesCount();
    if (movieStorageSizeLimit >= count)
        return;
    vodLoadingLog(OrvLog::Warning) << "There are" << count << "movies in the storage."
                                   << "The limit is:" << movieStorageSizeLimit;
    QList<int> ids;
    uint startTime = 0;
    {
        // The rows are let go before the removal: copies held would keep
        // the memory of the removed ones and of their neighbours.
        Orv::MovieFilter filter;
        filter.sortOrder = Sdp::Vod::SortByStartDate;
        const QList<OrvDataStorageItem> rows = movieStorage.movies(filter);
        const int limit = qMax(0, movieStorageSizeLimit);
        for (int i = limit; i < rows.size(); ++i)
            ids << rows.at(i).valueAsInt("id", 0);
        if (ids.isEmpty())
            return;
        startTime = rows.at(limit).valueAsUInt("sDate", 0);
    }
    movieStorage.removeMoviesByIds(ids);
    vodLoadingLog() << "Removed" << ids.size() << "movies with sDate >="
                    << QStringLiteral("\"%1\"").arg(QDateTime::fromSecsSinceEpoch(startTime, Qt::UTC).toString(Qt::ISODate));
}

void OrvSDPVodModulePrivate::removeNotHeldMovies(const QList<int> &ids)
{
    QList<int> removable;
    for (int id : ids) {
        if (!holdPurchaseData.isMovieBlocked(id))
            removable << id;
    }
    if (!removable.isEmpty())
        movieStorage.removeMoviesByIds(removable);
}

void OrvSDPVodModulePrivate::loadAndFilterMovies()
{
    if (loadMovies() || loader.isLoading())
        loader.addToQueue(OrvCallback(q, "filterAndUpdateLoadedMovies"));
    else
        q->filterAndUpdateLoadedMovies();
}

// Data update -------------------------------------------------------------------------------

void OrvSDPVodModulePrivate::updateAndPrintData()
{
    if (OrvUserProfileEngine *engine = profileEngine()) {
        const QMap<int, int> orders = engine->accessLevelIdToSortOrderMap();
        QHash<int, int> hash;
        for (auto it = orders.cbegin(); it != orders.cend(); ++it)
            hash.insert(it.key(), it.value());
        movieStorage.saveAccessLevelOrderToMovies(hash);
    }
    markMoviesAvailBySubscription();
    q->prepareData();
    updateMoviesRecommendedForProfile();
    serialHierarchy.updateSerialNews();
    if (Orv::MovieFilter::filterByGroup)
        seasonStorage.updateGroupsForSeasons(&movieStorage);
    newEpisodesTracker.markDirty();
    if (callback)
        callback->updateAfterMoviesLoading();
    q->printState();
    initialyLoaded();
}

void OrvSDPVodModulePrivate::initialyLoaded()
{
    if (initiallyLoaded)
        return;
    initiallyLoaded = true;
    Q_EMIT q->initialLoadFinished();
}

void OrvSDPVodModulePrivate::taskFinished(OrvDataStorage *storage, const OrvDeltaInfo &delta)
{
    if (storage != movieStorage.dataStorage() || delta.isEmpty())
        return;
    q->processMovieDelta(delta);
}

// Catalogue side loads ------------------------------------------------------------------------

bool OrvSDPVodModulePrivate::reloadGroups()
{
    return movieGroups.reload(sdp);
}

bool OrvSDPVodModulePrivate::reloadVideoServers()
{
    vodLoadingLog() << "Reload video servers...";
    if (!videoServers)
        return false;
    return videoServers->reloadForPackages(
        serviceIds({QLatin1String(OrvSdpServiceControl::VodMovieServiceType), QLatin1String(OrvSdpServiceControl::EstVodPackageType)}));
}

// Price lists -----------------------------------------------------------------------------------

bool OrvSDPVodModulePrivate::reloadPriceLists()
{
    if (!enabled)
        return false;
    vodLoadingLog() << "Reload vod price lists...";
    if (priceLists) {
        const QList<Sdp::ServiceInfo> services = vodLoadingServiceInfos(servicesOfTypes(
            {QLatin1String(OrvSdpServiceControl::VodMovieServiceType), QLatin1String(OrvSdpServiceControl::EstVodPackageType)}));
        priceLists->reload(services);
        priceLists->loadDiscountedPriceLists(services);
    }
    reloadAbonementPriceLists();
    reloadSeasonPriceLists();
    return loader.isLoading();
}

void OrvSDPVodModulePrivate::dropPriceListsWithoutPrice(OrvDataStorage *storage)
{
    // A rule without "cur_price" would read as price 0, that is free, and
    // the content would be bought without asking; only an explicit 0 is.
    for (Sdp::PriceListStorage *lists : {priceLists.get(), seasonPriceLists.get()}) {
        if (!lists || storage != lists->storage())
            continue;
        const int dropped = lists->removePriceListsWithoutPrice();
        if (dropped > 0)
            vodLoadingLog(OrvLog::Warning) << "Dropped" << dropped << "price lists without a price";
    }
}

bool OrvSDPVodModulePrivate::reloadSeasonPriceLists()
{
    vodLoadingLog() << "Reload season price lists...";
    if (!seasonPriceLists)
        return false;
    seasonPriceLists->reload(vodLoadingServiceInfos(servicesOfTypes({QLatin1String(OrvSdpServiceControl::ContentBundlePackageType),
                                                                     QLatin1String(OrvSdpServiceControl::EstContentBundlePackageType)})));
    return loader.isLoading();
}

bool OrvSDPVodModulePrivate::reloadAbonementPriceLists()
{
    vodLoadingLog() << "Reload vod abonement price lists...";
    abonementPriceListStorage.clear();
    const QList<OrvDataStorageItem> services = servicesOfTypes({QLatin1String(OrvSdpServiceControl::VodAbonementServiceType)});
    for (const OrvDataStorageItem &service : services)
        loadPriceListsForAbonementId(QString::number(service.valueAsInt("id", 0)), OrvDataStorageLoader::AppendToStorage);
    return !services.isEmpty();
}

void OrvSDPVodModulePrivate::loadPriceListsForAbonementId(const QString &id, OrvDataStorageLoader::LoadType loadType)
{
    const QString request = OrvSDPAPI::fillRequest(QStringLiteral("simplecache:VodAbonement/list_rules?abonementId=%1&locationId=%2"),
                                                   {id, sdp ? sdp->account().locationId : QString()});
    QHash<QString, QVariant> extra;
    extra.insert(QStringLiteral("cur_abonementId"), id.toInt());
    loader.add(&abonementPriceListStorage, sdp ? sdp->getUrl(request) : request, QStringLiteral("rows"), loadType, extra);
}

// Package lists by purchase type -------------------------------------------------------------------

void OrvSDPVodModulePrivate::updatePackagesForPurchaseType()
{
    allMoviePackageIds.clear();
    abonementPackageIds.clear();
    purchasableMoviePackageIds.clear();
    for (const OrvDataStorageItem &service : servicesOfTypes({QLatin1String(OrvSdpServiceControl::VodMovieServiceType)}))
        allMoviePackageIds << QVariant(service.valueAsInt("id", 0));
    for (const OrvDataStorageItem &service : servicesOfTypes({QLatin1String(OrvSdpServiceControl::VodAbonementServiceType)}))
        abonementPackageIds << QVariant(service.valueAsInt("packageId", 0));
    for (const QVariant &id : std::as_const(allMoviePackageIds)) {
        if (!abonementPackageIds.contains(id))
            purchasableMoviePackageIds << id;
    }
}

QList<QVariant> OrvSDPVodModulePrivate::packagesForPurchaseType(int purchaseType) const
{
    switch (purchaseType) {
    case 0:
        return purchasableMoviePackageIds;
    case 1:
        return abonementPackageIds;
    default:
        return allMoviePackageIds;
    }
}

QList<QVariant> OrvSDPVodModule::packagesIdsForPurchaseType(int purchaseType) const
{
    return d->packagesForPurchaseType(purchaseType);
}

// Expiry ----------------------------------------------------------------------------------------------

bool OrvSDPVodModulePrivate::removeExpiredNotPurchasedMovies()
{
    QList<int> ids;
    for (const OrvDataStorageItem &movie : movieStorage.expiredMovies()) {
        const int id = movie.valueAsInt("id", 0);
        if (purchaseRecords->isContentPurchased(id))
            continue;
        holdPurchaseData.purchasingForMovieIsOver(movie);
        if (!holdPurchaseData.isMovieBlocked(id))
            ids << id;
    }
    if (ids.isEmpty())
        return false;
    movieStorage.removeMoviesByIds(ids);
    return true;
}

bool OrvSDPVodModulePrivate::removeExpiredNotPurchasedSeasons()
{
    QList<int> ids;
    for (OrvDataStorageItem season : seasonStorage.expiredSeasons()) {
        const int id = season.valueAsInt("id", 0);
        if (purchaseRecords->isContentPurchased(id))
            continue;
        holdPurchaseData.purchasingForSeasonIsOver(season);
        if (!holdPurchaseData.isSeasonBlocked(id))
            ids << id;
    }
    if (ids.isEmpty())
        return false;
    seasonStorage.removeSeasonsByIds(ids);
    return true;
}

bool OrvSDPVodModule::removeExpiredNotPurchasedMoviesAndSeasons()
{
    bool removed = d->removeExpiredNotPurchasedMovies();
    if (!removed)
        removed = d->removeExpiredNotPurchasedSeasons();
    if (removed)
        Q_EMIT deltaLoaded(OrvDeltaInfo());
    return removed;
}
