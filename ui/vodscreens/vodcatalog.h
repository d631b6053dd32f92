#ifndef ZU_VODCATALOG_H
#define ZU_VODCATALOG_H

#include "app/core/vodcatalogaccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/sdpvodmodulecallback.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvSDP;
class OrvSDPVodModule;

namespace Orv {
class MovieRecommendationsMixer;
class TopMovieSorter;
} // namespace Orv

namespace Sdp {
class MovieFolders;
namespace Vod {
class AssetTypeStorage;
class BookmarkedMovies;
class MovieRoulette;
class RouletteMoods;
} // namespace Vod
} // namespace Sdp

namespace Zu {
namespace Vod {

class VodCatalogPrivate;

// The catalogue state the VOD screens share, beside the VOD module: the
// promo band's mixer, the two top lists, the operator's movie folders and
// the one the user opened, the bookmarks with the awaited premieres, the
// roulette with its moods, and whether subscriptions are offered.
//
// One per program, made after the VOD module and given to it as its
// callback (setCallback): the folders then load within the module's
// initial load and total reload, and bookmarks, roulette and premieres
// follow each movie load and delta. The shelves live as long as the
// catalogue; the pointers it hands out are never null and never to be
// deleted. The asset types are the VOD module's own store, which the price
// lists and the asset cache already read. GUI thread only.
class VodCatalog : public QObject, public Sdp::Vod::IVodModuleCallback, public VodCatalogAccess
{
    Q_OBJECT
public:
    // Neither is owned; both must outlive the catalogue. The folders and
    // the roulette's moods need the client's typed gateway to load.
    VodCatalog(OrvSDP *sdp, OrvSDPVodModule *module);
    ~VodCatalog() override;

    OrvSDPVodModule *vodModule() const;
    Orv::MovieRecommendationsMixer *recommendationsMixer() const;
    Orv::TopMovieSorter *topMovieSorter() const;
    Orv::TopMovieSorter *adultTopMovieSorter() const;
    Sdp::MovieFolders *movieFolders() const override;
    Sdp::Vod::BookmarkedMovies *bookmarks() const;
    Sdp::Vod::MovieRoulette *movieRoulette() const;
    Sdp::Vod::RouletteMoods *rouletteMoods() const;
    // Null only for a module that has none.
    Sdp::Vod::AssetTypeStorage *assetTypeStorage() const;

    // The opened folder is a handle on the row it was opened from: the
    // order the catalogue saves into it shows in that row too.
    void openFolder(const OrvDataStorageItem &folder) override;
    void closeOpenedFolder() override;
    bool inOpenedFolder() const override;
    // 0 when no folder is open.
    int openedFolderId() const override;
    bool openedFolderContains(int movieId) const override;
    // Takes the requeried row of the opened folder; a list without it
    // leaves the folder as it was.
    void updateOpenedFolderIfNeeded(const QList<OrvDataStorageItem> &rows);
    // In order-number order, rows of equal numbers as the folder lists
    // them; sorted once per folder row, which then keeps the order and
    // drops the ids of movies not loaded.
    QList<OrvDataStorageItem> moviesFromOpenedFolder() const override;
    QList<OrvDataStorageItem> bookmarkedMovies() const override;
    bool isBookmarked(int movieId) const override;
    bool setBookmarked(const OrvDataStorageItem &movie, bool bookmarked) override;

    // False when forced off or for a hotel; true on an ordinary set-top
    // box or with a financial account; otherwise as configured.
    bool isSubscriptionsAvailable() const;
    void setSubscriptionsAvailableIfNoOss(bool available);
    void setForceHideSubscriptions(bool hide);
    // Straight to the VOD module.
    void setMovieStorageSizeLimit(int limit);

    // Sdp::Vod::IVodModuleCallback: both loads reload the folders and say
    // so, even when they cannot load.
    bool initialLoadOnGlobalLoader() override;
    bool totalReloadOnGlobalLoader() override;
    void updateAfterMoviesLoading() override;

public Q_SLOTS:
    void checkIfExpectedMovieReleasedWhileAppWasOff() override;
    void updateOnMovieDelta();

private:
    std::unique_ptr<VodCatalogPrivate> d;
};

} // namespace Vod
} // namespace Zu

#endif // ZU_VODCATALOG_H
