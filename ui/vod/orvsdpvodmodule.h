#ifndef ORVSDPVODMODULE_H
#define ORVSDPVODMODULE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmoviefilter.h"
#include "platform/client/orvdeltainfo.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "platform/client/orvsdpservicemodule.h"
#include "platform/typed/sdpmoviegroup.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpservice.h"
#include "vod/sdpserialstorage.h"
#include "vod/sdpvodsortorder.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvDataStorageTrigger;
class OrvSDP;
class OrvSDPVodModulePrivate;
class OrvSdpHoldPurchaseData;
class OrvSdpMovieStorage;
class OrvSdpUserProfile;

namespace Orv {
class AsyncTaskResult;
class BonusOption;
class NewEpisodesInWatchedSerialsTracker;
class PurchaseOption;
class PurchaseOptionsFinder;
class SdpBonuses;
class SerialHierarchy;
class VodLink;
} // namespace Orv

namespace Sdp {
class PriceListStorage;
class PurchaseRecords;
class SeasonStorage;
class VodAbonementSelector;
namespace Vod {
class AssetCache;
class AssetTypeStorage;
class IVodModuleCallback;
class PurchaseInfoAggregator;
} // namespace Vod
} // namespace Sdp

// The video-on-demand module of the platform client: owns the catalogue's
// stores (movies and episodes, seasons, serials, genres, price lists,
// recommendations, descriptions, held purchases), loads them in stages
// (initialLoad() to initialLoadFinished()), keeps them current through the
// task manager's deltas and periodic reloads, and answers the screens'
// catalogue questions. GUI thread only.
//
// A load whose answer failed is not followed by the pass that deletes the
// content it would have kept (empty seasons and serials, orphaned
// episodes): what the storages hold stays until a pass whose loads all
// succeeded.
class OrvSDPVodModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    // Fixed category ids of movies(); any other text is a genre id.
    static const QString NoCategoryID;
    static const QString SearchCategoryID;
    static const QString AllCategoryID;
    static const QString SerialCategoryID;
    static const QString NewSeasonsCategoryID;
    static const QString NewEpisodesCategoryID;
    static const QString TopCategoryID;
    static const QString ExpectedCategoryID;
    static const QString NewCategoryID;
    static const QString LastChanceCategoryID;
    static const QString RecommendedCategoryID;
    static const QString PromotedCategoryID;
    static const QString HoldCategoryID;
    static const QString PurchasedCategoryID;
    static const QString SubscriptionCategoryID;
    static const QString OlympicCategoryID;
    static const QString TutorialCategoryID;

    // Which subscriptions a question considers.
    enum ServiceActivity {
        ActiveServices = 0,
        InactiveServices = 1,
        DisplayableServices = 2
    };

    // Content types of contentType().
    enum ContentType {
        MovieContent = 0,
        SerialContent = 1,
        SeasonContent = 2,
        FolderContent = 3
    };

    // The client is not owned and must outlive the module; its service
    // controller, profile source, gateway and loader are taken from it.
    explicit OrvSDPVodModule(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSDPVodModule() override;
    // The module constructed last and still alive, or null.
    static OrvSDPVodModule *instance();

    // Settings pushed in by the application core.
    // Not owned; null for none.
    void setCallback(Sdp::Vod::IVodModuleCallback *callback);
    Sdp::Vod::IVodModuleCallback *callback() const;
    // Registers the periodic tasks when enabling; always true.
    bool setEnabled(bool enabled);
    bool isEnabled() const;
    void applyConfig();
    void setSettingNameForTotalReloadingInterval(const QString &name);
    void setProtocols(const QStringList &protocols);
    void setOttVideoServer(const QString &address);
    void setPrefixForAssetFilename(const QString &prefix);
    void setSortOrder(Sdp::Vod::SortOrder order);
    void setDefaultSortOrder(Sdp::Vod::SortOrder order);
    Sdp::Vod::SortOrder sortOrder() const;
    void setTopRatedCount(int count);
    void setMovieStorageSizeLimit(int limit);
    void setLastChanceDuration(int seconds);

    // The stores.
    OrvSdpMovieStorage *movieStorage() const;
    Sdp::SerialStorage *serialStorage() const;
    Sdp::SeasonStorage *seasonStorage() const;
    Orv::SerialHierarchy *serialHierarchy() const;
    OrvSdpHoldPurchaseData *contentHolder() const;
    Orv::NewEpisodesInWatchedSerialsTracker *newEpisodesInWatchedSerialsTracker() const;
    Sdp::Vod::AssetCache *assetCache() const;
    // The asset types the price lists and the asset cache read; loaded with
    // the content.
    Sdp::Vod::AssetTypeStorage *assetTypeStorage() const;
    // The purchase module's records; the module's own empty ones when the
    // program has no purchase module.
    Sdp::PurchaseRecords *purchaseRecords() const;
    OrvDataStorageQueuedLoader *loader() const;
    OrvDataStorage *genreStorage() const;
    OrvDataStorage *serialGenreStorage() const;
    OrvDataStorage *recommendationStorage() const;
    OrvDataStorage *abonementPriceListStorage() const;
    // Null without the client's gateway.
    Sdp::PriceListStorage *priceLists() const;
    Sdp::PriceListStorage *seasonPriceLists() const;
    bool isReady() const;
    void addMovieTrigger(OrvDataStorageTrigger *trigger);
    void createContentIndexes();
    void searchMovies(const QString &text, int from, int to);
    void abortSearchMovies();
    void printState() const;

    // Loading.
    bool initialLoad();
    bool loadContent();
    void updateData();
    void prepareData();
    bool reloadMoviesByIds(const QVector<int> &ids);
    void processMovieDelta(const OrvDeltaInfo &delta);

    // Genres.
    QList<OrvDataStorageItem> genres() const;
    QList<OrvDataStorageItem> serialsGenres() const;
    QList<OrvDataStorageItem> genresForParent(const QString &parentId) const;
    bool containsGenre(int id) const;
    bool isGenreFinal(const OrvDataStorageItem &genre) const;
    OrvDataStorageItem movieGenre(int id) const;
    OrvDataStorageItem serialGenre(int id) const;
    OrvDataStorageItem genreByExternalId(const QString &externalId) const;
    QStringList movieGenreNames(const OrvDataStorageItem &movie) const;
    QStringList serialGenreNames(const OrvDataStorageItem &serial) const;
    int firstSerialGenreId(int serialId) const;

    // Catalogue queries; empty until the initial load has finished.
    void setupFilter(Orv::MovieFilter *filter) const;
    QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const;
    int moviesCount(const QString &categoryId) const;
    QList<OrvDataStorageItem> newMovies() const;
    QList<OrvDataStorageItem> topRatedMovies(Orv::MovieFilter filter) const;
    QList<OrvDataStorageItem> vodTutorials() const;
    QList<OrvDataStorageItem> olympicMovies() const;
    OrvDataStorageItem movie(OrvId id) const;
    bool isMovieExists(int id);
    QList<OrvDataStorageItem> serials() const;
    QList<OrvDataStorageItem> seasonsOfSerial(int serialId) const;
    QList<OrvDataStorageItem> seasonsOfSerial(const QString &serialId, int groupId) const;
    QList<OrvDataStorageItem> episodes(int seasonId) const;
    QList<OrvDataStorageItem> episodes(int seasonId, const Orv::MovieFilter &filter) const;
    QList<Orv::SdpMovieGroup> groups() const;
    Orv::SdpMovieGroup group(const OrvDataStorageItem &movie) const;
    bool isInExclusiveGroup(const OrvDataStorageItem &movie) const;
    Sdp::Season seasonForMovie(const OrvDataStorageItem &movie) const;
    Sdp::Serial serialForSeason(const Sdp::Season &season) const;
    int serialIdForEpisode(const OrvDataStorageItem &episode) const;
    int serialIdForEpisode(int episodeId) const;
    static int contentType(const OrvDataStorageItem &item);

    // Descriptions, video servers and playback addresses.
    QVariant description(const OrvDataStorageItem &item, const QModelIndex &index);
    QVariant description(OrvId id, const QModelIndex &index);
    QVariant description(OrvId id);
    QVariant loadedDescription(const OrvDataStorageItem &item) const;
    void abortDescriptionRequests();
    QString movieServerProtocol(const OrvDataStorageItem &movie) const;
    bool hasVideoServersForMovie(const OrvDataStorageItem &movie) const;
    Orv::AsyncTaskResult *loadVideoServersForMovie(const OrvDataStorageItem &movie) const;
    Orv::AsyncTaskResult *loadSeasonVideoInfo(const Sdp::Season &season);
    QString createVideoUrl(const QString &fileName, const QVector<int> &packageIds) const;
    QString movieUrl(const OrvDataStorageItem &movie) const;
    bool hasMovieTrailerUrl(const OrvDataStorageItem &movie) const;
    float offset(OrvId movieId);

    // Recommendations and promoted movies.
    QList<OrvDataStorageItem> promotedMovies() const;
    QList<OrvDataStorageItem> userRecommendedMovies() const;
    QList<OrvDataStorageItem> recommendedMovies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> recommendedMoviesforGenre(const Orv::MovieFilter &filter) const;
    void reloadRecommendations();
    void enableRecommendationsForGenre();
    void loadRecommendationsForGenre(const OrvId &programId, OrvSdpUserProfile *profile);

    // Ratings and feedback of the current profile.
    void setUserRating(int movieId, float rating);
    float userRating(int movieId) const;
    bool hasUserRating(int movieId) const;
    int feedback(const OrvId &id) const;

    // Packages by purchase type (0 bought singly, 1 by subscription, 2 all).
    QList<QVariant> packagesIdsForPurchaseType(int purchaseType) const;

    // Price lists: the offers for a movie, an episode or a season, one per
    // asset type and purchase type; an ambiguous pair offers neither.
    Sdp::PriceList priceListById(int id) const;
    QList<Sdp::PriceList> priceListsForMovie(const OrvDataStorageItem &movie);
    QList<Sdp::PriceList> priceListsForSeason(const Sdp::Season &season);
    QList<Sdp::PriceList> priceListsForSeason(const Sdp::Season &season, const OrvDataStorageItem &episode);
    QList<Sdp::PriceList> priceListsForEpisode(const OrvDataStorageItem &episode);
    QList<Sdp::PriceList> priceListsForMovieAndBundle(const OrvDataStorageItem &movie);
    // Only an explicit price of 0 is free.
    bool isFreeMovie(const OrvDataStorageItem &movie);
    bool isWholeSeasonOrSerialRequired(const OrvDataStorageItem &episode) const;
    bool isAllowedPurchaseSingleMovie(const OrvDataStorageItem &movie) const;
    // Why offers went, by purchase type: "R", "E", "RS", "ES" each with 0,
    // 1 (purchase periods) or 2 (duplicates), e.g. "R2E0RS0ES0".
    QString lastPurchaseOptionsCode() const;
    // Starts a new purchase options computation's reasons.
    void clearRemovingReasons();

    // Subscriptions. A subscription covers a movie whose packages hold its
    // "packageId".
    Sdp::VodAbonementSelector *abonementSelector() const;
    bool abonementHasPriceList(int abonementId) const;
    OrvDataStorageItem abonementForMovie(const OrvDataStorageItem &movie, ServiceActivity activity) const;
    // True: the active ones only; false: all displayable ones.
    OrvDataStorageItem abonementForMovie(const OrvDataStorageItem &movie, bool activeOnly) const;
    QList<OrvDataStorageItem> abonementsForMovie(const OrvDataStorageItem &movie, bool activeOnly) const;
    bool hasAbonementToSubscribeForMovie(const OrvDataStorageItem &movie) const;
    bool canWatchMovieBySubscription(const OrvDataStorageItem &movie) const;
    bool canRewindMovieBySubscription(const OrvDataStorageItem &movie) const;
    Orv::SdpService serviceSubscribingMovie(const OrvDataStorageItem &movie) const;
    bool isAnyPackageOfMovieAvailInLock(const OrvDataStorageItem &movie) const;
    bool isMovieAvailableInLockState(int movieId) const;
    QList<OrvDataStorageItem> availableSubscriptionMovies() const;
    QList<OrvDataStorageItem> availableSubscriptionSerials() const;
    void removeMoviesBelongingInvisibleAbonements();

    // Bought content: what an unexpired purchase record names.
    bool isMovieInPurchasedList(const OrvDataStorageItem &movie) const;
    bool isMoviePurchased(const OrvDataStorageItem &movie) const;
    bool isMovieAvailableForView(const OrvDataStorageItem &movie) const;
    bool isMovieAccessPermitted(const OrvDataStorageItem &movie) const;
    bool isSeasonPurchased(int seasonId) const;
    bool movieExpiredSoon(const OrvDataStorageItem &movie) const;
    QList<OrvDataStorageItem> purchasedMovies() const;
    QList<OrvDataStorageItem> rentedMovies() const;
    QList<OrvDataStorageItem> estPurchasedMovies() const;
    QList<OrvDataStorageItem> purchasedEroticMovies() const;
    QList<OrvDataStorageItem> purchasedSeasonsEpisodes() const;
    QList<OrvDataStorageItem> mainSerialsWithPurchsedContent() const;

    // Purchases. Each sends one request synchronously and, when the
    // platform accepts it, records the right at once and announces it:
    // dataUpdated(PurchasedCategoryID), changeEvent (3 a movie, 4 a
    // season), then the same event on the domain event bus. The link of
    // the next purchase goes with the next request and is then forgotten.
    void setLinkForNextPurchase(const Orv::VodLink &link);
    // Not owned; null: no bonus options and no bonus purchases.
    void setBonuses(Orv::SdpBonuses *bonuses);
    bool purchaseMovie(int movieId, int priceListId);
    // The platform's message of the answer goes to message when given.
    bool purchaseSeason(int seasonId, int priceListId, QString *message = nullptr);
    bool purchaseMovieByBonus(const OrvDataStorageItem &movie, const Orv::BonusOption &option);
    bool purchaseMovieByBonus(const OrvDataStorageItem &movie, int bonusId);
    bool purchaseSeasonByBonus(const Sdp::Season &season, const Orv::BonusOption &option);
    bool purchaseSeasonByBonus(const Sdp::Season &season, int bonusId);
    bool purchaseMovieByOption(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option);
    bool purchaseSeasonByOption(int seasonId, const Orv::PurchaseOption &option);
    bool purchaseMovieByFranchise(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option);
    // Under the movie's active subscription.
    bool purchaseByAbonement(OrvId movieId);
    // Records a purchase made elsewhere as the module's own are recorded.
    void addPurchasedData(int contentId, const Orv::PurchaseOption &option);
    void addPurchasedSeasonData(int seasonId, const Orv::PurchaseOption &option);
    // Sets the finder's inputs for the movie (and its season); starts a
    // new purchase options code.
    void fillPurchaseOptionsFinderFor(const OrvDataStorageItem &movie, Orv::PurchaseOptionsFinder *finder) const;
    QList<Orv::PurchaseOption> purchaseOptions(const OrvDataStorageItem &movie) const;

    // Preorders and the purchased list.
    bool preorderMovie(const OrvDataStorageItem &movie, const Sdp::PriceList &priceList);
    bool preorderSeason(const Sdp::Season &season, const Sdp::PriceList &priceList);
    QList<OrvDataStorageItem> preorderedMovies() const;
    QList<OrvDataStorageItem> preorderedSeasons() const;
    // Whether a load started; event 12 follows the loaded seasons.
    bool reloadPreorderedSeasons(const QVector<int> &ids);
    Sdp::Vod::PurchaseInfoAggregator *purchaseInfoAggregator() const;

Q_SIGNALS:
    void dataUpdated(QString categoryId);
    void deltaLoaded(OrvDeltaInfo delta);
    void loadingProgressChanged(int percent);
    void searchResult(OrvDataStorage *storage);

public Q_SLOTS:
    bool removeExpiredNotPurchasedMoviesAndSeasons();
    bool setFeedback(const OrvId &id, int value);
    void onServicesChanged();
    void onDescriptionLoaded();
    void onServiceControllerChangeEvent(const OrvSDPServiceControllerEvent &event);
    void onCurrentProfileChanged();
    void onProfileDataChanged(const OrvId &profileId, const QSet<int> &values);
    void filterAndUpdateLoadedMovies();
    void updateWhenFewMoviesReloaded();
    void onPurchaseRecordsReloaded();
    void onPurchasedButAbsentMoviesLoaded();

private:
    friend class OrvSDPVodModulePrivate;
    OrvSDPVodModulePrivate *d;
};

#endif // ORVSDPVODMODULE_H
