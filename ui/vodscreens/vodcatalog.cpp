#include "vodscreens/vodcatalog.h"

#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpbackendgateway.h"
#include "vod/orvmovierecommendationsmixer.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvtopmoviesorter.h"
#include "vod/sdpawaitedpremierestracker.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vod/sdpmoviefolders.h"
#include "vod/sdpmovieroulette.h"
#include "vod/sdproulettemoods.h"
#include "vod/sdpvodmoviefolderfilter.h"
#include "vod/sdpvodmoviesorting.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Vod {

namespace {

const char kCatalogTag[] = "ZU_VOD_CATALOG:";
// The genre the roulette never draws from.
const char kExcludedRouletteGenre[] = "VSE_PRO_VERLANTSKOE_TV";
// Set-top boxes of the ordinary kind (2 is the over-the-top box).
const int kOrdinaryDeviceType = 1;

OrvLogMessage catalogLog()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Vod);
}

OrvSdpMovieStorage *movieStorageOf(OrvSDPVodModule *module)
{
    return module ? module->movieStorage() : nullptr;
}

Sdp::BackendGateway *gatewayOf(OrvSDP *sdp)
{
    return sdp ? sdp->gateway() : nullptr;
}

} // namespace

class VodCatalogPrivate
{
public:
    VodCatalogPrivate(OrvSDP *sdp, OrvSDPVodModule *module)
        : sdp(sdp)
        , module(module)
        , recommendationsMixer(module)
        , topMovieSorter(movieStorageOf(module))
        , adultTopMovieSorter(movieStorageOf(module))
        , movieFolders(gatewayOf(sdp))
        , bookmarks(movieStorageOf(module))
        , awaitedPremieres(&bookmarks)
        , movieRoulette(movieStorageOf(module), module ? module->serialHierarchy() : nullptr,
                        qobject_cast<OrvUserProfileEngine *>(sdp ? sdp->profiles() : nullptr))
        , rouletteMoods(gatewayOf(sdp))
    {
        // The folder rows of every list and the folder-aware sorts.
        Sdp::Vod::MovieFolderFilter::setMovieFolders(&movieFolders);
        Sdp::Vod::MovieSorting::setMovieFolders(&movieFolders);
    }

    ~VodCatalogPrivate()
    {
        if (Sdp::Vod::MovieFolderFilter::movieFolders() == &movieFolders)
            Sdp::Vod::MovieFolderFilter::setMovieFolders(nullptr);
        if (Sdp::Vod::MovieSorting::movieFolders() == &movieFolders)
            Sdp::Vod::MovieSorting::setMovieFolders(nullptr);
    }

    OrvSDP *sdp;
    // Guarded: at exit the module may go first.
    QPointer<OrvSDPVodModule> module;
    Orv::MovieRecommendationsMixer recommendationsMixer;
    Orv::TopMovieSorter topMovieSorter;
    Orv::TopMovieSorter adultTopMovieSorter;
    Sdp::MovieFolders movieFolders;
    // A handle sharing its data with the row it was opened from; an empty
    // record while none is open.
    OrvDataStorageItem openedFolder;
    Sdp::Vod::BookmarkedMovies bookmarks;
    Sdp::Vod::AwaitedPremieresTracker awaitedPremieres;
    Sdp::Vod::MovieRoulette movieRoulette;
    Sdp::Vod::RouletteMoods rouletteMoods;
    bool forceHideSubscriptions = false;
    bool subscriptionsAvailableIfNoOss = true;
    // Premieres are neither checked nor saved before the bookmarks have
    // been read after a movie load: a delta during the first load would
    // otherwise save an empty list over the one the last run left, and the
    // premieres released meanwhile would never be announced. The first
    // check after that reads the saved list.
    bool bookmarksRead = false;
    bool savedPremieresRead = false;

    void checkPremieres()
    {
        if (!bookmarksRead) {
            catalogLog() << kCatalogTag << "Bookmarks not read yet: awaited premieres checked later";
            return;
        }
        if (savedPremieresRead) {
            awaitedPremieres.checkIfExpectedMovieReleasedAndPersist();
            return;
        }
        savedPremieresRead = true;
        awaitedPremieres.checkIfExpectedMovieReleasedWhileAppWasOff();
    }
};

VodCatalog::VodCatalog(OrvSDP *sdp, OrvSDPVodModule *module) : QObject(nullptr), d(new VodCatalogPrivate(sdp, module))
{
    if (module)
        connect(module, &OrvSDPVodModule::deltaLoaded, this, &VodCatalog::updateOnMovieDelta);
}

VodCatalog::~VodCatalog()
{
    // The module must not call back into a catalogue that is gone.
    if (d->module && d->module->callback() == static_cast<Sdp::Vod::IVodModuleCallback *>(this))
        d->module->setCallback(nullptr);
}

OrvSDPVodModule *VodCatalog::vodModule() const
{
    return d->module.data();
}

Orv::MovieRecommendationsMixer *VodCatalog::recommendationsMixer() const
{
    return &d->recommendationsMixer;
}

Orv::TopMovieSorter *VodCatalog::topMovieSorter() const
{
    return &d->topMovieSorter;
}

Orv::TopMovieSorter *VodCatalog::adultTopMovieSorter() const
{
    return &d->adultTopMovieSorter;
}

Sdp::MovieFolders *VodCatalog::movieFolders() const
{
    return &d->movieFolders;
}

Sdp::Vod::BookmarkedMovies *VodCatalog::bookmarks() const
{
    return &d->bookmarks;
}

Sdp::Vod::MovieRoulette *VodCatalog::movieRoulette() const
{
    return &d->movieRoulette;
}

Sdp::Vod::RouletteMoods *VodCatalog::rouletteMoods() const
{
    return &d->rouletteMoods;
}

Sdp::Vod::AssetTypeStorage *VodCatalog::assetTypeStorage() const
{
    return d->module ? d->module->assetTypeStorage() : nullptr;
}

// Folders --------------------------------------------------------------------

void VodCatalog::openFolder(const OrvDataStorageItem &folder)
{
    d->openedFolder = folder;
}

void VodCatalog::closeOpenedFolder()
{
    d->openedFolder = OrvDataStorageItem();
}

bool VodCatalog::inOpenedFolder() const
{
    return !d->openedFolder.isEmpty();
}

int VodCatalog::openedFolderId() const
{
    return OrvSdpMovieHelper::id(d->openedFolder);
}

bool VodCatalog::openedFolderContains(int movieId) const
{
    return d->openedFolder.valueAsIntVector("childIds").contains(movieId);
}

void VodCatalog::updateOpenedFolderIfNeeded(const QList<OrvDataStorageItem> &rows)
{
    if (!inOpenedFolder())
        return;
    const int index = ::indexOf(rows, "id", QVariant(openedFolderId()));
    if (index >= 0)
        d->openedFolder = rows.at(index);
}

QList<OrvDataStorageItem> VodCatalog::moviesFromOpenedFolder() const
{
    const QList<int> ids = d->openedFolder.valueAsIntVector("childIds");
    OrvSdpMovieStorage *storage = movieStorageOf(d->module);
    if (ids.isEmpty() || !storage)
        return {};
    QList<OrvDataStorageItem> movies = storage->moviesByIds(ids);
    if (d->openedFolder.valueAsBool("sortedByNumber", false))
        return movies;
    Sdp::Vod::MovieSorting::sortMovies(&movies, Sdp::Vod::SortByOrderNumberStable);
    QList<int> sorted;
    sorted.reserve(movies.size());
    for (const OrvDataStorageItem &movie : std::as_const(movies))
        sorted << OrvSdpMovieHelper::id(movie);
    // A copy of the handle writes into the shared row: the list the folder
    // was opened from sees the saved order.
    OrvDataStorageItem folder = d->openedFolder;
    folder.insertNoSqueeze("childIds", sorted);
    folder.insertNoSqueeze("sortedByNumber", QVariant(true));
    folder.squeeze();
    return movies;
}

QList<OrvDataStorageItem> VodCatalog::bookmarkedMovies() const
{
    return d->bookmarks.movies();
}

bool VodCatalog::isBookmarked(int movieId) const
{
    return d->bookmarks.isBookmarked(movieId);
}

bool VodCatalog::setBookmarked(const OrvDataStorageItem &movie, bool bookmarked)
{
    return bookmarked ? d->bookmarks.add(movie) : d->bookmarks.remove(movie);
}

// Subscriptions --------------------------------------------------------------

bool VodCatalog::isSubscriptionsAvailable() const
{
    if (d->forceHideSubscriptions)
        return false;
    if (!d->sdp)
        return d->subscriptionsAvailableIfNoOss;
    const OrvSDPAccount &account = d->sdp->account();
    if (account.isHotel())
        return false;
    if (d->sdp->deviceType() == kOrdinaryDeviceType)
        return true;
    if (account.hasFinancialAccount())
        return true;
    return d->subscriptionsAvailableIfNoOss;
}

void VodCatalog::setSubscriptionsAvailableIfNoOss(bool available)
{
    d->subscriptionsAvailableIfNoOss = available;
}

void VodCatalog::setForceHideSubscriptions(bool hide)
{
    d->forceHideSubscriptions = hide;
}

void VodCatalog::setMovieStorageSizeLimit(int limit)
{
    if (d->module)
        d->module->setMovieStorageSizeLimit(limit);
}

// Loading --------------------------------------------------------------------

bool VodCatalog::initialLoadOnGlobalLoader()
{
    catalogLog() << kCatalogTag << "Initial load of ZuUI-specific VOD data...";
    d->movieFolders.reload();
    return true;
}

bool VodCatalog::totalReloadOnGlobalLoader()
{
    catalogLog() << kCatalogTag << "Total reload of ZuUI-specific VOD data...";
    d->movieFolders.reload();
    return true;
}

void VodCatalog::updateAfterMoviesLoading()
{
    catalogLog() << kCatalogTag << "Update ZuUI-specific VOD data after movies loading...";
    d->bookmarks.update();
    d->bookmarksRead = true;
    const OrvDataStorageItem genre =
        d->module ? d->module->genreByExternalId(QLatin1String(kExcludedRouletteGenre)) : OrvDataStorageItem();
    d->movieRoulette.setExcludedGenreId(genre.isEmpty() ? -1 : genre.valueAsInt("GenreDictionary_ID", -1));
}

void VodCatalog::updateOnMovieDelta()
{
    catalogLog() << kCatalogTag << "Update on movie delta for ZuUI-specific VOD data...";
    d->checkPremieres();
}

void VodCatalog::checkIfExpectedMovieReleasedWhileAppWasOff()
{
    // Reads the saved list again even after a delta did: what that delta
    // saved is the list now, so nothing is announced twice.
    d->savedPremieresRead = false;
    d->checkPremieres();
}

} // namespace Vod
} // namespace Zu

#include "moc_vodcatalog.cpp"
