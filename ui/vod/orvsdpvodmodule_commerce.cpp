// Subscriptions, lock-state access and bought content.

#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"

#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "platform/typed/sdppriceliststorage.h"
#include "vod/sdpvodassets.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppurchaserecord.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviehelper.h"

#include <algorithm>

namespace {

const char kVodCommerceAbonementType[] = "VODABONEMENT";

} // namespace

// Subscriptions ----------------------------------------------------------------------

Sdp::VodAbonementSelector *OrvSDPVodModule::abonementSelector() const
{
    return &d->abonementSelector;
}

bool OrvSDPVodModule::abonementHasPriceList(int abonementId) const
{
    return !d->abonementPriceListStorage.selectData(QStringLiteral("cur_abonementId = %1"), QVariant(abonementId)).isEmpty();
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::allVodAbonementsFor(OrvSDPVodModule::ServiceActivity activity) const
{
    QList<OrvDataStorageItem> abonements;
    switch (activity) {
    case OrvSDPVodModule::ActiveServices:
        abonements = abonementSelector.activeVodAbonements();
        break;
    case OrvSDPVodModule::InactiveServices:
        for (const OrvDataStorageItem &abonement : abonementSelector.allVodAbonements()) {
            if (!serviceController || !serviceController->isActive(abonement))
                abonements << abonement;
        }
        break;
    default:
        abonements = abonementSelector.allVodAbonements();
        break;
    }
    return selectValidAbonements(abonements);
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::selectValidAbonements(const QList<OrvDataStorageItem> &abonements) const
{
    // A limited subscription without a usage rule cannot be used.
    QList<OrvDataStorageItem> valid;
    for (const OrvDataStorageItem &abonement : abonements) {
        const Orv::SdpService service(abonement);
        if (service.isLimitedAbonement() && !q->abonementHasPriceList(service.id()))
            continue;
        valid << abonement;
    }
    return valid;
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::coveringAbonements(const QVector<int> &packages,
                                                                     OrvSDPVodModule::ServiceActivity activity, bool firstOnly) const
{
    // The same as filtering allVodAbonementsFor(activity) by the packages;
    // catalogue lists ask this for every row, so the controller answers for
    // the packages alone.
    QList<OrvDataStorageItem> covering;
    if (packages.isEmpty())
        return covering;
    const QList<OrvDataStorageItem> abonements = abonementSelector.vodAbonementsForPackages(
        packages, activity == OrvSDPVodModule::ActiveServices);
    for (const OrvDataStorageItem &abonement : abonements) {
        if (activity == OrvSDPVodModule::InactiveServices && serviceController && serviceController->isActive(abonement))
            continue;
        const Orv::SdpService service(abonement);
        if (service.isLimitedAbonement() && !q->abonementHasPriceList(service.id()))
            continue;
        covering << abonement;
        if (firstOnly)
            break;
    }
    return covering;
}

OrvDataStorageItem OrvSDPVodModule::abonementForMovie(const OrvDataStorageItem &movie, ServiceActivity activity) const
{
    const QList<OrvDataStorageItem> covering = d->coveringAbonements(OrvSdpMovieHelper::packageIds(movie), activity, true);
    return covering.isEmpty() ? OrvDataStorageItem() : covering.first();
}

OrvDataStorageItem OrvSDPVodModule::abonementForMovie(const OrvDataStorageItem &movie, bool activeOnly) const
{
    return abonementForMovie(movie, activeOnly ? ActiveServices : DisplayableServices);
}

QList<OrvDataStorageItem> OrvSDPVodModule::abonementsForMovie(const OrvDataStorageItem &movie, bool activeOnly) const
{
    return d->coveringAbonements(OrvSdpMovieHelper::packageIds(movie), activeOnly ? ActiveServices : DisplayableServices, false);
}

bool OrvSDPVodModule::hasAbonementToSubscribeForMovie(const OrvDataStorageItem &movie) const
{
    return !abonementForMovie(movie, InactiveServices).isEmpty();
}

Orv::SdpService OrvSDPVodModulePrivate::activeAbonementForMovie(const OrvDataStorageItem &movie) const
{
    return Orv::SdpService(q->abonementForMovie(movie, OrvSDPVodModule::ActiveServices));
}

bool OrvSDPVodModulePrivate::isReplayDenied(const OrvDataStorageItem &movie, const Orv::SdpService &service) const
{
    return oldPurchasedMovies.isReplayDeniedInAbonement(OrvSdpMovieHelper::id(movie), service);
}

bool OrvSDPVodModule::canWatchMovieBySubscription(const OrvDataStorageItem &movie) const
{
    const Orv::SdpService service = d->activeAbonementForMovie(movie);
    if (!service.isValid())
        return false;
    const bool accountActive = d->sdp && d->sdp->account().isActive();
    if (!accountActive && !service.tarificationMethodDemandsAccessInLock())
        return false;
    return !d->isReplayDenied(movie, service);
}

bool OrvSDPVodModule::canRewindMovieBySubscription(const OrvDataStorageItem &movie) const
{
    const Orv::SdpService service = d->activeAbonementForMovie(movie);
    return service.isValid() && !service.isLimited() && !d->isReplayDenied(movie, service);
}

Orv::SdpService OrvSDPVodModule::serviceSubscribingMovie(const OrvDataStorageItem &movie) const
{
    const QList<OrvDataStorageItem> candidates = abonementsForMovie(movie, false);
    if (candidates.isEmpty() || !d->serviceController)
        return Orv::SdpService();
    QVector<int> ids;
    for (const OrvDataStorageItem &candidate : candidates)
        ids << candidate.valueAsInt("id", 0);
    const QList<OrvDataStorageItem> offers = d->serviceController->selectServicesOrParentsAvailForSubscription(ids);
    if (offers.size() == 1)
        return Orv::SdpService(offers.first());
    return Orv::SdpService(d->serviceController->minPriceService(offers));
}

bool OrvSDPVodModule::isAnyPackageOfMovieAvailInLock(const OrvDataStorageItem &movie) const
{
    if (movie.isEmpty() || !d->serviceController)
        return false;
    const QSet<OrvId> usable = d->serviceController->accessableByLockServices();
    for (int package : OrvSdpMovieHelper::packageIds(movie)) {
        if (usable.contains(OrvId(package)) && d->serviceController->isActive(OrvId(package)))
            return true;
    }
    return false;
}

bool OrvSDPVodModule::isMovieAvailableInLockState(int movieId) const
{
    return isAnyPackageOfMovieAvailInLock(movie(OrvId(movieId)));
}

void OrvSDPVodModulePrivate::markMoviesAvailBySubscription()
{
    QVector<int> packages;
    for (const Orv::SdpService &abonement : abonementSelector.availableSubscriptions())
        packages << abonement.packageId();
    movieStorage.markMoviesAvailByAbonements(packages);
}

void OrvSDPVodModulePrivate::filterByPurchaseType(QList<OrvDataStorageItem> *movies, int purchaseType) const
{
    if (purchaseType != 0 && purchaseType != 1)
        return;
    const bool keepCovered = purchaseType == 1;
    Orv::eraseIf(*movies, [this, keepCovered](const OrvDataStorageItem &movie) {
        const bool covered = !q->abonementForMovie(movie, OrvSDPVodModule::DisplayableServices).isEmpty();
        return covered != keepCovered;
    });
}

void OrvSDPVodModule::removeMoviesBelongingInvisibleAbonements()
{
    if (!d->serviceController)
        return;
    const QSet<int> hidden = d->serviceController->hiddenVodPackageIds();
    if (hidden.isEmpty())
        return;
    for (int id : hidden)
        d->loadedMoviePackageIds.remove(id);
    d->movieStorage.removeMoviesByPackages(hidden);
}

bool OrvSDPVodModulePrivate::subscriptionFilter(const Orv::MovieFilter &filter, int bundleSwitch,
                                                Orv::MovieFilter *narrowed) const
{
    const QList<OrvDataStorageItem> active =
        serviceController ? serviceController->activeServices(QLatin1String(kVodCommerceAbonementType), false) : QList<OrvDataStorageItem>();
    if (active.isEmpty())
        return false;
    *narrowed = filter;
    narrowed->packageIds.clear();
    for (const OrvDataStorageItem &abonement : active)
        narrowed->packageIds << abonement.value("packageId");
    narrowed->sortOrder = sortOrder;
    narrowed->bundleSwitch = bundleSwitch;
    narrowed->accessLevelLimit = maxAccessLevelOfCurrentProfile();
    return true;
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::availableSubscriptionMovies(const Orv::MovieFilter &filter) const
{
    Orv::MovieFilter narrowed;
    if (!subscriptionFilter(filter, 0, &narrowed))
        return QList<OrvDataStorageItem>();
    return movieStorage.movies(narrowed);
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::availableSubscriptionSerials(const Orv::MovieFilter &filter) const
{
    Orv::MovieFilter narrowed;
    if (!subscriptionFilter(filter, 1, &narrowed))
        return QList<OrvDataStorageItem>();
    return serialHierarchy.serialsForEpisodes(movieStorage.movies(narrowed));
}

QList<OrvDataStorageItem> OrvSDPVodModule::availableSubscriptionMovies() const
{
    Orv::MovieFilter filter;
    filter.useFolders = true;
    return d->availableSubscriptionMovies(filter);
}

QList<OrvDataStorageItem> OrvSDPVodModule::availableSubscriptionSerials() const
{
    Orv::MovieFilter filter;
    filter.useFolders = true;
    return d->availableSubscriptionSerials(filter);
}

// Bought content -----------------------------------------------------------------------------

bool OrvSDPVodModule::isMovieInPurchasedList(const OrvDataStorageItem &movie) const
{
    return d->purchaseRecords->isContentPurchased(OrvSdpMovieHelper::id(movie));
}

bool OrvSDPVodModulePrivate::isInPurchasedBundle(const OrvDataStorageItem &movie) const
{
    const int season = OrvSdpMovieHelper::seasonId(movie);
    return season != -1 && purchaseRecords->isContentPurchased(season);
}

bool OrvSDPVodModule::isMoviePurchased(const OrvDataStorageItem &movie) const
{
    return isMovieInPurchasedList(movie) || d->isInPurchasedBundle(movie);
}

bool OrvSDPVodModule::isMovieAvailableForView(const OrvDataStorageItem &movie) const
{
    return isMoviePurchased(movie) || canWatchMovieBySubscription(movie);
}

bool OrvSDPVodModule::isMovieAccessPermitted(const OrvDataStorageItem &movie) const
{
    return d->profiles && d->profiles->isSufficientAccessLevel(OrvId(movie.valueAsInt("al", 0)));
}

bool OrvSDPVodModule::isSeasonPurchased(int seasonId) const
{
    if (d->purchaseRecords->isContentPurchased(seasonId))
        return true;
    for (int episodeId : d->seasonStorage.seasonById(seasonId).episodeIds()) {
        const OrvDataStorageItem episode = movie(OrvId(episodeId));
        if (!episode.isEmpty() && canWatchMovieBySubscription(episode))
            return true;
    }
    return false;
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::purchasedMovies(const Orv::MovieFilter &filter) const
{
    QList<OrvDataStorageItem> movies;
    for (int id : purchaseRecords->purchasedMovieIds()) {
        const OrvDataStorageItem movie =
            filter.purchaseType == 2 ? movieStorage.movieById(OrvId(id)) : movieStorage.movieByIdAndPackage(OrvId(id), filter.packageIds);
        if (!movie.isEmpty())
            movies << movie;
    }
    Orv::MovieFilter copy = filter;
    copy.accessLevelLimit = maxAccessLevelOfCurrentProfile();
    Orv::filterMovies(&movies, copy);
    return movies;
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::purchasedMovies(const Orv::MovieFilter &filter, int purchaseType) const
{
    // The newest record of an id decides.
    QList<int> ids;
    QSet<int> seen;
    for (const Sdp::PurchaseRecordPtr &record : purchaseRecords->unexpiredRecords(Sdp::ContentMovie)) {
        if (seen.contains(record->id))
            continue;
        seen.insert(record->id);
        if ((purchaseType == Sdp::VodEst && record->forever) || (purchaseType == Sdp::VodRent && record->isRented()))
            ids << record->id;
    }
    QList<OrvDataStorageItem> movies = movieStorage.moviesByIds(ids);
    Orv::MovieFilter copy = filter;
    copy.erotic = 0;
    copy.accessLevelLimit = maxAccessLevelOfCurrentProfile();
    Orv::filterMovies(&movies, copy);
    return movies;
}

QList<OrvDataStorageItem> OrvSDPVodModule::purchasedMovies() const
{
    return d->purchasedMovies(Orv::MovieFilter());
}

QList<OrvDataStorageItem> OrvSDPVodModule::rentedMovies() const
{
    return d->purchasedMovies(Orv::MovieFilter(), Sdp::VodRent);
}

QList<OrvDataStorageItem> OrvSDPVodModule::estPurchasedMovies() const
{
    return d->purchasedMovies(Orv::MovieFilter(), Sdp::VodEst);
}

QList<OrvDataStorageItem> OrvSDPVodModule::purchasedEroticMovies() const
{
    Orv::MovieFilter filter;
    filter.erotic = 1;
    return d->purchasedMovies(filter);
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::purchasedEpisodes() const
{
    Orv::MovieFilter filter;
    filter.bundleSwitch = 1;
    return purchasedMovies(filter);
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::purchasedSeasons() const
{
    QList<OrvDataStorageItem> seasons;
    for (int id : purchaseRecords->purchasedSeasonIds()) {
        const OrvDataStorageItem season = seasonStorage.seasonById(id).record();
        if (profiles && profiles->isAccessLevelAvaliable(OrvId(season.valueAsInt("al", 0))))
            seasons << season;
    }
    return seasons;
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::purchasedSeasonsEpisodes() const
{
    QList<OrvDataStorageItem> episodes;
    for (int id : purchaseRecords->purchasedSeasonIds())
        episodes += movieStorage.episodesBySeason(id);
    return episodes;
}

QList<OrvDataStorageItem> OrvSDPVodModule::purchasedSeasonsEpisodes() const
{
    return d->purchasedSeasonsEpisodes();
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::seasonsWithPurchaseContent() const
{
    QSet<int> ids;
    for (const OrvDataStorageItem &season : purchasedSeasons())
        ids.insert(season.valueAsInt("id", 0));
    for (const OrvDataStorageItem &episode : purchasedEpisodes())
        ids.insert(OrvSdpMovieHelper::seasonId(episode));
    return seasonStorage.seasonsByIds(QList<int>(ids.cbegin(), ids.cend()));
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::serialsWithPurchsedContent() const
{
    return serialStorage.serialsForSeasons(seasonsWithPurchaseContent());
}

QList<OrvDataStorageItem> OrvSDPVodModule::mainSerialsWithPurchsedContent() const
{
    QList<OrvDataStorageItem> serials = d->serialsWithPurchsedContent();
    Orv::eraseIf(serials, [](const OrvDataStorageItem &serial) { return Sdp::Serial::hiddenFromMain(serial); });
    return serials;
}

// Purchase periods -------------------------------------------------------------------------------

bool OrvSDPVodModulePrivate::reloadMoviePurchasePeriods()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "Reload movie purchase periods...";
    return moviePurchasePeriods.reload(
        serviceIds({QLatin1String(OrvSdpServiceControl::VodMovieServiceType), QLatin1String(OrvSdpServiceControl::EstVodPackageType)}));
}

bool OrvSDPVodModulePrivate::reloadSeasonPurchasePeriods()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "Reload season purchase periods...";
    return seasonPurchasePeriods.reload(serviceIds({QLatin1String(OrvSdpServiceControl::ContentBundlePackageType),
                                                    QLatin1String(OrvSdpServiceControl::EstContentBundlePackageType)}));
}

bool OrvSDPVodModulePrivate::reloadPurchasePeriods()
{
    const bool movies = reloadMoviePurchasePeriods();
    const bool seasons = reloadSeasonPurchasePeriods();
    return movies || seasons;
}

// Price lists ---------------------------------------------------------------------------------------

namespace {

bool vodCommercePriceListLess(const Sdp::PriceList &a, const Sdp::PriceList &b)
{
    if (a.assetTypeExternalId() != b.assetTypeExternalId())
        return a.assetTypeExternalId() < b.assetTypeExternalId();
    return a.purchaseType() < b.purchaseType();
}

bool vodCommercePriceListEqual(const Sdp::PriceList &a, const Sdp::PriceList &b)
{
    return a.assetTypeExternalId() == b.assetTypeExternalId() && a.purchaseType() == b.purchaseType();
}

} // namespace

Sdp::PriceList OrvSDPVodModule::priceListById(int id) const
{
    const Sdp::PriceList movie = d->priceLists ? d->priceLists->priceList(id) : Sdp::PriceList();
    if (movie.isValid())
        return movie;
    return d->seasonPriceLists ? d->seasonPriceLists->priceList(id) : Sdp::PriceList();
}

OrvDataStorageItem OrvSDPVodModulePrivate::priceListByAbonementId(int abonementId) const
{
    const QList<OrvDataStorageItem> rows =
        abonementPriceListStorage.selectData(QStringLiteral("cur_abonementId = %1"), QVariant(abonementId));
    return rows.isEmpty() ? OrvDataStorageItem() : rows.first();
}

void OrvSDPVodModulePrivate::replaceIdsForDiscountedPackages(QVector<int> *packageIds) const
{
    if (!serviceController)
        return;
    for (int &id : *packageIds) {
        if (serviceController->hasActiveDiscount(OrvId(id)))
            id = serviceController->availableDiscountIdForService(OrvId(id)).toInt(); // not a number: 0
    }
}

void OrvSDPVodModulePrivate::saveRemovingReasonForPackages(const QVector<int> &packageIds)
{
    for (int id : packageIds) {
        const OrvDataStorageItem service = serviceController ? serviceController->service(id) : OrvDataStorageItem();
        removingReasons.insert(Sdp::purchaseTypeForPackageType(Orv::SdpService(service).type()), 1);
    }
}

void OrvSDPVodModulePrivate::saveRemovingReasonForPurchaseTypes(const QList<int> &purchaseTypes)
{
    for (int type : purchaseTypes)
        removingReasons.insert(type, 2);
}

QString OrvSDPVodModulePrivate::removingReasonCodeForPurchaseType(int purchaseType) const
{
    return Sdp::PriceList::purchaseTypeCode(Sdp::VodPurchaseType(purchaseType)) + QString::number(removingReasons.value(purchaseType, 0));
}

QString OrvSDPVodModule::lastPurchaseOptionsCode() const
{
    QString code;
    for (int type : {Sdp::VodRent, Sdp::VodEst, Sdp::ContentBundleRent, Sdp::ContentBundleEst})
        code += d->removingReasonCodeForPurchaseType(type);
    return code;
}

void OrvSDPVodModule::clearRemovingReasons()
{
    d->removingReasons.clear();
}

void OrvSDPVodModulePrivate::filterDuplicatesOfPurchaseTypes(QList<Sdp::PriceList> *priceLists)
{
    std::sort(priceLists->begin(), priceLists->end(), vodCommercePriceListLess);
    QList<Sdp::PriceList> kept;
    QList<int> removedTypes;
    int i = 0;
    while (i < priceLists->size()) {
        int end = i + 1;
        while (end < priceLists->size() && vodCommercePriceListEqual(priceLists->at(i), priceLists->at(end)))
            ++end;
        if (end - i > 1)
            removedTypes << int(priceLists->at(i).purchaseType());
        else
            kept << priceLists->at(i);
        i = end;
    }
    *priceLists = kept;
    saveRemovingReasonForPurchaseTypes(removedTypes);
}

QList<Sdp::PriceList> OrvSDPVodModule::priceListsForMovie(const OrvDataStorageItem &movie)
{
    QVector<int> ids = OrvSdpMovieHelper::packageIds(movie);
    QVector<int> removed;
    d->moviePurchasePeriods.filterPackagesByPurchasePeriods(&ids, OrvSdpMovieHelper::id(movie), &removed);
    d->saveRemovingReasonForPackages(removed);
    d->replaceIdsForDiscountedPackages(&ids);
    Sdp::Vod::AssetBundle *bundle = d->assetCache->assetBundleFor(OrvSdpMovieHelper::id(movie));
    if (!bundle || !d->priceLists)
        return QList<Sdp::PriceList>();
    QList<Sdp::PriceList> lists = d->priceLists->priceListsByPackages(ids, bundle->typeIdsOfContentAssets());
    d->filterDuplicatesOfPurchaseTypes(&lists);
    return lists;
}

QList<Sdp::PriceList> OrvSDPVodModulePrivate::priceListsForSeason(const Sdp::Season &season, const QVector<int> &assetTypeIds)
{
    QVector<int> ids = season.packageIds();
    QVector<int> removed;
    seasonPurchasePeriods.filterPackagesByPurchasePeriods(&ids, season.id(), &removed);
    saveRemovingReasonForPackages(removed);
    if (!seasonPriceLists)
        return QList<Sdp::PriceList>();
    QList<Sdp::PriceList> lists = assetTypeIds.isEmpty() ? seasonPriceLists->priceListsByPackages(ids)
                                                         : seasonPriceLists->priceListsByPackages(ids, assetTypeIds);
    filterDuplicatesOfPurchaseTypes(&lists);
    return lists;
}

QList<Sdp::PriceList> OrvSDPVodModule::priceListsForSeason(const Sdp::Season &season)
{
    return d->priceListsForSeason(season, QVector<int>());
}

QList<Sdp::PriceList> OrvSDPVodModule::priceListsForSeason(const Sdp::Season &season, const OrvDataStorageItem &episode)
{
    Sdp::Vod::AssetBundle *bundle = d->assetCache->assetBundleFor(OrvSdpMovieHelper::id(episode));
    const QVector<int> types = bundle ? bundle->typeIdsOfContentAssets() : QVector<int>();
    if (types.isEmpty())
        return QList<Sdp::PriceList>();
    return d->priceListsForSeason(season, types);
}

bool OrvSDPVodModule::isWholeSeasonOrSerialRequired(const OrvDataStorageItem &episode) const
{
    const Sdp::Season season = seasonForMovie(episode);
    if (!season.isValid())
        return false;
    if (season.canPurchaseOnlyWhole())
        return true;
    if (season.serialId() == -1)
        return false;
    return d->serialStorage.serialById(season.serialId()).canPurchaseOnlyWhole();
}

bool OrvSDPVodModule::isAllowedPurchaseSingleMovie(const OrvDataStorageItem &movie) const
{
    return !movie.contains("bundles") || !isWholeSeasonOrSerialRequired(movie);
}

QList<Sdp::PriceList> OrvSDPVodModule::priceListsForEpisode(const OrvDataStorageItem &episode)
{
    QList<Sdp::PriceList> lists;
    if (isAllowedPurchaseSingleMovie(episode))
        lists = priceListsForMovie(episode);
    return lists + priceListsForSeason(seasonForMovie(episode), episode);
}

QList<Sdp::PriceList> OrvSDPVodModule::priceListsForMovieAndBundle(const OrvDataStorageItem &movie)
{
    return movie.contains("bundles") ? priceListsForEpisode(movie) : priceListsForMovie(movie);
}

bool OrvSDPVodModule::isFreeMovie(const OrvDataStorageItem &movie)
{
    for (const Sdp::PriceList &list : priceListsForMovieAndBundle(movie)) {
        if (list.hasPrice() && list.price() == 0)
            return true;
    }
    return false;
}
