#ifndef ORVSDPVODMODULE_P_H
#define ORVSDPVODMODULE_P_H

#include "vod/orvsdpvodmodule.h"

#include "core/orvid.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvdeltainfo.h"
#include "platform/client/orvsdptaskmanager.h"
#include "platform/client/orvvodlink.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvnewepisodesinwatchedserialstracker.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvserialhierarchy.h"
#include "vod/sdpmoviegroups.h"
#include "vod/sdpoldpurchasedmovies.h"
#include "vod/sdppurchaseperiods.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vod/sdpvodabonementselector.h"
#include "vod/sdpvodassets.h"
#include "vod/sdpvodsortorder.h"

#include <QtCore/QCache>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <functional>
#include <memory>

class OrvSDP;
class OrvSdpMovieSearch;
class OrvSdpProfileSource;
class OrvSdpServiceControl;
class OrvUserProfileEngine;
class OrvSDPTaskCommand;

namespace Orv {
class SdpBonuses;
class SdpVideoServers;
} // namespace Orv

namespace Sdp {
class PriceListStorage;
class PurchaseRecord;
namespace Vod {
class IVodModuleCallback;
class PurchaseInfoAggregator;
} // namespace Vod
} // namespace Sdp

class OrvSDPVodModuleEvent;

// Stages of the initial load and of the total reload; 0 is idle.
enum VodLoadingStages {
    VodStageIdle = 0,
    VodStageStart = 1,
    VodStageContentArrived = 2,
    VodStageRemoveUnwanted = 3,
    VodStagePurchasedMovies = 4,
    VodStageHeldSeasons = 5,
    VodStageHeldMovies = 6,
    VodStageHeldSerials = 7,
    VodStageCatalogue = 8,
    VodStageFinish = 9
};

class OrvSDPVodModulePrivate : public QObject, public Orv::PurchaseOptionsFinder::IProvider
{
    Q_OBJECT
public:
    explicit OrvSDPVodModulePrivate(OrvSDPVodModule *q, OrvSDP *client);
    ~OrvSDPVodModulePrivate() override;

    OrvSDP *sdp = nullptr;
    OrvSdpServiceControl *serviceController = nullptr;
    OrvSdpProfileSource *profiles = nullptr;
    Sdp::PurchaseRecords *purchaseRecords = nullptr;
    // Used when the program has no purchase module: no rights are known.
    std::unique_ptr<Sdp::PurchaseRecords> ownPurchaseRecords;
    // The shared records outlive the module only sometimes; they must not
    // keep an updater over its season storage.
    QPointer<Sdp::PurchaseRecords> sharedPurchaseRecords;
    QString ottVideoServer;
    QString assetFilenamePrefix;
    QString totalReloadingIntervalSettingName;
    int movieStorageSizeLimit = 0;
    OrvSDPVodModule *q = nullptr;
    Sdp::Vod::IVodModuleCallback *callback = nullptr;
    int initialLoadStage = VodStageIdle;
    int reloadStage = VodStageIdle;
    OrvSdpMovieStorage movieStorage;
    Sdp::SerialStorage serialStorage;
    Sdp::SeasonStorage seasonStorage;
    Orv::SerialHierarchy serialHierarchy;
    OrvDataStorage genreStorage;
    OrvDataStorage serialGenreStorage;
    OrvDataStorage abonementPriceListStorage;
    OrvDataStorage recommendationStorage;
    OrvSdpHoldPurchaseData holdPurchaseData;
    OrvSdpMovieSearch *movieSearch = nullptr;
    OrvDataStorageQueuedLoader loader;
    OrvDataStorageQueuedLoader silentLoader;
    bool enabled = false;
    QSet<int> loadedMoviePackageIds;
    QSet<QString> activeSeasonPackageIds;
    QSet<QString> activeSerialPackageIds;
    Sdp::Vod::SortOrder sortOrder = Sdp::Vod::SortByRating;
    Sdp::Vod::SortOrder defaultSortOrder = Sdp::Vod::SortByName;
    OrvDataStorage descriptionStorage;
    OrvDataStorageLoader descriptionLoader;
    QCache<int, QString> descriptionCache;
    QList<OrvDataStorageItem> userRecommendedMovies;
    QList<OrvDataStorageItem> genreRecommendedMovies;
    bool recommendationsForGenreEnabled = false;
    int recommendationProgramId = 0;
    QList<OrvDataStorageItem> promotedMovies;
    QHash<OrvId, int> feedback;
    QHash<int, float> userRatings;
    OrvSDPTaskManager taskManager;
    // Commands handed to the task manager; deleted with the module.
    QList<OrvSDPTaskCommand *> taskCommands;
    bool initiallyLoaded = false;
    int pendingDescriptionId = 0;
    QPersistentModelIndex pendingDescriptionIndex;
    QList<QVariant> allMoviePackageIds;
    QList<QVariant> abonementPackageIds;
    QList<QVariant> purchasableMoviePackageIds;
    Sdp::OldPurchasedMovies oldPurchasedMovies;
    Sdp::VodAbonementSelector abonementSelector;
    Orv::SdpPurchasePeriods moviePurchasePeriods;
    Orv::SdpPurchasePeriods seasonPurchasePeriods;
    // Why price lists of a purchase type went (1 purchase periods, 2
    // duplicates), since the last purchase options were computed.
    QMap<int, int> removingReasons;
    Orv::SdpMovieGroups movieGroups;
    std::unique_ptr<Orv::SdpVideoServers> videoServers;
    Orv::NewEpisodesInWatchedSerialsTracker newEpisodesTracker;
    std::unique_ptr<Sdp::PriceListStorage> priceLists;
    std::unique_ptr<Sdp::PriceListStorage> seasonPriceLists;
    // The asset types the bundles and price lists name; loaded with the
    // content.
    std::unique_ptr<Sdp::Vod::AssetTypeStorage> assetTypes;
    std::unique_ptr<Sdp::Vod::AssetCache> assetCache;
    int topRatedCount = 10;
    // Loads of the running pass that came back failed; a pass with one
    // does not delete content (see removeUnwantedData).
    int failedContentLoads = 0;
    // Goes with the next purchase request, then is cleared.
    Orv::VodLink linkForNextPurchase;
    // Episodes of bought seasons registered at the platform in this run.
    QList<int> registeredFreeEpisodeIds;
    QPointer<Orv::SdpBonuses> bonuses;
    std::unique_ptr<Sdp::Vod::PurchaseInfoAggregator> purchaseInfoAggregator;

    // Set-up.
    void initStorage();

    // Loading.
    bool loadContent();
    bool loadMovies();
    bool loadMoviesByIds(const QList<int> &ids);
    void loadSeasonsFromNewActivePackages();
    void loadSerialsFromNewActivePackages();
    QVector<QString> updateActiveSeasonPackagesAndGetNew();
    QVector<QString> updateActiveSerialPackagesAndGetNew();
    bool loadContentRequiredByDependencies(int *stage, const OrvCallback &callback, int nextStage);
    void removeUnwantedData();
    void removeNotHeldMovies(const QList<int> &ids);
    bool reloadSeasons();
    bool reloadSerials();
    void loadAndFilterMovies();
    void initialyLoaded();
    void queueOnGlobalLoader(const char *slot);
    QVector<int> serviceIds(const QStringList &types) const;
    QList<OrvDataStorageItem> servicesOfTypes(const QStringList &types) const;
    bool isOtt() const;

    // Queries.
    QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> selectGenres(const QString &query) const;

    // Descriptions and addresses.
    QString descriptionRequest(const OrvDataStorageItem &item) const;
    QString ottVideoUrl(QString fileName) const;

    // Recommendations.
    void loadRecommendations(OrvDataStorageQueuedLoader *queue);
    void updateMoviesRecommended(QList<OrvDataStorageItem> *out, const QList<OrvDataStorageItem> &rows) const;
    void updatePromotedMovies();

    // Preferences.
    QString feedbackDumpKey() const;
    QString sortOrderDumpKey() const;
    void dumpFeedback();
    void restoreFeedback();
    void dumpSortOrder();
    void restoreSortOrder();
    static QHash<OrvId, int> parseFeedback(const QString &text);

    // Commerce, as far as loading and the queries need it.
    void updatePackagesForPurchaseType();
    QList<QVariant> packagesForPurchaseType(int purchaseType) const;
    void markMoviesAvailBySubscription();
    bool reloadPurchasePeriods();
    bool reloadMoviePurchasePeriods();
    bool reloadSeasonPurchasePeriods();
    OrvDataStorageItem priceListByAbonementId(int abonementId) const;
    void replaceIdsForDiscountedPackages(QVector<int> *packageIds) const;
    QList<Sdp::PriceList> priceListsForSeason(const Sdp::Season &season, const QVector<int> &assetTypeIds);
    void filterDuplicatesOfPurchaseTypes(QList<Sdp::PriceList> *priceLists);
    void saveRemovingReasonForPackages(const QVector<int> &packageIds);
    void saveRemovingReasonForPurchaseTypes(const QList<int> &purchaseTypes);
    QString removingReasonCodeForPurchaseType(int purchaseType) const;
    QList<OrvDataStorageItem> allVodAbonementsFor(OrvSDPVodModule::ServiceActivity activity) const;
    QList<OrvDataStorageItem> selectValidAbonements(const QList<OrvDataStorageItem> &abonements) const;
    // The valid subscriptions of the activity over one of the packages, in
    // controller order.
    QList<OrvDataStorageItem> coveringAbonements(const QVector<int> &packages, OrvSDPVodModule::ServiceActivity activity,
                                                 bool firstOnly) const;
    Orv::SdpService activeAbonementForMovie(const OrvDataStorageItem &movie) const override;
    bool isReplayDenied(const OrvDataStorageItem &movie, const Orv::SdpService &service) const override;
    // 0 bought singly (no subscription covers it), 1 by subscription.
    void filterByPurchaseType(QList<OrvDataStorageItem> *movies, int purchaseType) const;
    // The filter narrowed to the packages of the active VOD subscriptions;
    // false when there are none.
    bool subscriptionFilter(const Orv::MovieFilter &filter, int bundleSwitch, Orv::MovieFilter *narrowed) const;
    QList<OrvDataStorageItem> availableSubscriptionMovies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> availableSubscriptionSerials(const Orv::MovieFilter &filter) const;
    bool isInPurchasedBundle(const OrvDataStorageItem &movie) const;
    QList<OrvDataStorageItem> purchasedMovies(const Orv::MovieFilter &filter) const;
    QList<OrvDataStorageItem> purchasedMovies(const Orv::MovieFilter &filter, int purchaseType) const;
    QList<OrvDataStorageItem> purchasedEpisodes() const;
    QList<OrvDataStorageItem> purchasedSeasons() const;
    QList<OrvDataStorageItem> purchasedSeasonsEpisodes() const;
    QList<OrvDataStorageItem> seasonsWithPurchaseContent() const;
    QList<OrvDataStorageItem> serialsWithPurchsedContent() const;
    bool removeExpiredNotPurchasedMovies();
    bool removeExpiredNotPurchasedSeasons();
    bool isMovieWithUltimateAL(const OrvDataStorageItem &movie) const;
    int maxAccessLevelOfCurrentProfile() const;
    OrvUserProfileEngine *profileEngine() const;

    // Purchases.
    bool purchaseMovie(int movieId, int priceListId);
    bool purchaseEpisodeOfPurchasedSeason(const OrvDataStorageItem &episode, const Sdp::PriceList &priceList);
    bool purchaseSeason(int seasonId, int priceListId, QString *message);
    bool purchaseMovieByAbonement(const OrvDataStorageItem &movie, const Orv::SdpService &service);
    void addPurchasedData(int contentId, const Orv::PurchaseOption &option);
    void addPurchasedSeasonData(int seasonId, const Orv::PurchaseOption &option);
    void announceMoviePurchased(int contentId, const Orv::PurchaseOption &option, bool forever);
    void announceSeasonPurchased(int seasonId, const Orv::PurchaseOption &option, bool forever);
    void announceMovieByFranchise(int movieId, bool forever, int price);
    void announceMovieByAbonement(int movieId, const Orv::SdpService &service);
    // What announces a purchase that the reloaded records list.
    std::function<void()> listedMovieAnnouncement(int movieId, const Orv::PurchaseOption &option);
    std::function<void()> listedSeasonAnnouncement(int seasonId, const Orv::PurchaseOption &option);
    // Sends a money-moving request through the purchase module's gate;
    // true when bought. announceListed runs when the request got no answer
    // and the reloaded records list the content.
    bool sendPurchase(int contentId, Sdp::ContentType type, const QString &request, bool alreadyBoughtCounts,
                      const std::function<void()> &announceListed, bool blockInput = false,
                      QList<OrvDataStorageItem> *rows = nullptr);
    bool addPurchasedAbonementData(int movieId, const Orv::SdpService &service);
    // The caller owns the record until it is added.
    Sdp::PurchaseRecord *createPurchaseRecordFrom(int contentId, const Orv::PurchaseOption &option) const;
    void addPurchaseRecord(Sdp::PurchaseRecord *record);
    void clearLinkIfAlienSeason(const Sdp::Season &season);
    void announcePurchase(const OrvSDPVodModuleEvent &event);
    void announcePurchasedListRefreshed();
    QString serviceAccountNumber() const;
    int currentProfileId() const;
    QList<Orv::BonusOption> bonusOptions(const QByteArray &priceGroup) const;

public Q_SLOTS:
    void reloadGenres();
    bool reloadGroups();
    bool reloadVideoServers();
    bool startTotalReloading();
    bool reloadPriceLists();
    bool reloadAbonementPriceLists();
    bool reloadSeasonPriceLists();
    void loadPriceListsForAbonementId(const QString &id, OrvDataStorageLoader::LoadType loadType);
    void taskFinished(OrvDataStorage *storage, const OrvDeltaInfo &delta = OrvDeltaInfo());
    void updateAndPrintData();
    void reloadRecommendations();
    void onLoaderQueueFinished(OrvDataStorage *storage);
    void onSilentLoaderQueueFinished(OrvDataStorage *storage);
    void updateMoviesRecommendedForProfile();
    void updateMoviesRecommendedForGenre();
    void clearTempData();
    void initial_load_proc();
    bool periodic_reload_coro();
    void onContentLoadFinished(OrvDataStorage *storage, bool ok);
    void dropPriceListsWithoutPrice(OrvDataStorage *storage);
};

#endif // ORVSDPVODMODULE_P_H
