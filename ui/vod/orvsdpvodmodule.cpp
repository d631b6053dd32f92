#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"

#include "account/orvuserprofileengine.h"
#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpdeltacommand.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpmoviesearch.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchasemodule.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpvodassettypeforpricelistinserter.h"
#include "vod/sdpvodmodulecallback.h"
#include "vod/sdpvodpurchaseinfoaggregator.h"

#include <QtCore/QMetaType>
#include <QtCore/QPointer>

const QString OrvSDPVodModule::NoCategoryID = QStringLiteral("-1");
const QString OrvSDPVodModule::SearchCategoryID = QStringLiteral("ORV_SEARCH_CATEGORY_ID");
const QString OrvSDPVodModule::AllCategoryID = QStringLiteral("ORV_ALL_CATEGORY_ID");
const QString OrvSDPVodModule::SerialCategoryID = QStringLiteral("ORV_SERIAL_CATEGORY_ID");
const QString OrvSDPVodModule::NewSeasonsCategoryID = QStringLiteral("ORV_NEW_SEASONS_CATEGORY_ID");
const QString OrvSDPVodModule::NewEpisodesCategoryID = QStringLiteral("ORV_NEW_EPISODES_CATEGORY_ID");
const QString OrvSDPVodModule::TopCategoryID = QStringLiteral("ORV_TOP_CATEGORY_ID");
const QString OrvSDPVodModule::ExpectedCategoryID = QStringLiteral("ORV_EXPECTED_CATEGORY_ID");
const QString OrvSDPVodModule::NewCategoryID = QStringLiteral("ORV_NEW_CATEGORY_ID");
const QString OrvSDPVodModule::LastChanceCategoryID = QStringLiteral("ORV_LAST_CHANCE_CATEGORY_ID");
const QString OrvSDPVodModule::RecommendedCategoryID = QStringLiteral("ORV_RECOMMENDED_CATEGORY_ID");
const QString OrvSDPVodModule::PromotedCategoryID = QStringLiteral("ORV_PROMOTED_CATEGORY_ID");
const QString OrvSDPVodModule::HoldCategoryID = QStringLiteral("ORV_HOLD_CATEGORY_ID");
const QString OrvSDPVodModule::PurchasedCategoryID = QStringLiteral("ORV_PURCHASED_CATEGORY_ID");
const QString OrvSDPVodModule::SubscriptionCategoryID = QStringLiteral("ORV_SUBSCRIPTION_CATEGORY_ID");
const QString OrvSDPVodModule::OlympicCategoryID = QStringLiteral("ORV_OLYMPIC_CATEGORY_ID");
const QString OrvSDPVodModule::TutorialCategoryID = QStringLiteral("ORV_TUTORIAL_CATEGORY_ID");

namespace {
QPointer<OrvSDPVodModule> s_vodModuleInstance;

Sdp::BackendGateway *vodModuleGateway(OrvSDP *client)
{
    return client ? client->gateway() : nullptr;
}
} // namespace

// Private part ---------------------------------------------------------------

OrvSDPVodModulePrivate::OrvSDPVodModulePrivate(OrvSDPVodModule *q, OrvSDP *client)
    : QObject(q)
    , sdp(client)
    , q(q)
    , movieStorage(client)
    , serialStorage(client)
    , seasonStorage(client)
    , serialHierarchy(&serialStorage, &seasonStorage, &movieStorage)
    , oldPurchasedMovies(client)
    , moviePurchasePeriods(client)
    , seasonPurchasePeriods(client)
    , newEpisodesTracker(&serialHierarchy)
{
    Sdp::BackendGateway *gateway = vodModuleGateway(client);
    Sdp::PurchaseModule *purchaseModule = Sdp::PurchaseModule::instance();
    purchaseRecords = purchaseModule ? purchaseModule->records() : nullptr;
    if (purchaseRecords) {
        sharedPurchaseRecords = purchaseRecords;
    } else {
        ownPurchaseRecords.reset(new Sdp::PurchaseRecords(gateway));
        purchaseRecords = ownPurchaseRecords.get();
    }
    if (gateway) {
        gateway->setVodLoader(&loader);
        priceLists.reset(new Sdp::PriceListStorage(gateway));
        seasonPriceLists.reset(new Sdp::PriceListStorage(gateway));
        videoServers.reset(new Orv::SdpVideoServers(gateway->client()));
    }
    assetTypes.reset(new Sdp::Vod::AssetTypeStorage(gateway));
    assetCache.reset(new Sdp::Vod::AssetCache(gateway, assetTypes.get()));
    if (gateway) {
        // Price lists know their picture quality from the start.
        Sdp::Vod::AssetTypeStorage *types = assetTypes.get();
        gateway->setPriceListSinkFactory([types](OrvDataStorage *storage) {
            return QSharedPointer<IDataStorageItemSink>(new Sdp::Vod::Infrastructure::AssetTypeForPriceListInserter(storage, types));
        });
    }

    descriptionCache.setMaxCost(20);
    movieStorage.setLoader(&loader);
    movieStorage.setBlockedVods(&holdPurchaseData);
    serialHierarchy.setPurchaseRecords(purchaseRecords);
    oldPurchasedMovies.setPurchaseRecords(purchaseRecords);
    holdPurchaseData.setMovieStorage(&movieStorage);
    holdPurchaseData.setSeasonStorage(&seasonStorage);
    holdPurchaseData.setSerialStorage(&serialStorage);
    holdPurchaseData.setPurchaseRecords(purchaseRecords);
    purchaseRecords->setRecordUpdater(new Sdp::Vod::SeasonPurchaseEndTimeCalculator(&seasonStorage));

    descriptionStorage.setSchema(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("description")}));
    descriptionStorage.setPrimaryKey("id");
    descriptionLoader.setStorage(&descriptionStorage);
    descriptionLoader.setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);

    connect(&silentLoader, &OrvDataStorageQueuedLoader::storageQueueFinished, this,
            &OrvSDPVodModulePrivate::onSilentLoaderQueueFinished);
    connect(&loader, &OrvDataStorageQueuedLoader::loadFinished, this, &OrvSDPVodModulePrivate::onContentLoadFinished);
    connect(&loader, &OrvDataStorageQueuedLoader::storageQueueFinished, this, &OrvSDPVodModulePrivate::dropPriceListsWithoutPrice);
    initStorage();
}

OrvSDPVodModulePrivate::~OrvSDPVodModulePrivate()
{
    if (sharedPurchaseRecords)
        sharedPurchaseRecords->setRecordUpdater(nullptr);
    loader.clear();
    silentLoader.clear();
    descriptionLoader.abort();
}

void OrvSDPVodModulePrivate::initStorage()
{
    genreStorage.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("GenreDictionary_ID : int"), QStringLiteral("GenreDictionary_externalId"),
         QStringLiteral("GenreDictionary_name"), QStringLiteral("GenreDictionary_sortOrder : int"),
         QStringLiteral("GenreDictionary_parent : int"), QStringLiteral("GenreDictionary_isFinal : bool"),
         QStringLiteral("accessLevel_ID : int"), QStringLiteral("GenreDictionary_isSecondary : bool")}));
    genreStorage.setPrimaryKey("GenreDictionary_ID");
    genreStorage.createSortingIndexForKey("GenreDictionary_sortOrder");
    serialGenreStorage.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("ContentBundleGenre_ID : int"), QStringLiteral("ContentBundleGenre_name"),
         QStringLiteral("ContentBundleGenre_sortOrder : int"), QStringLiteral("ContentBundleGenre_externalId")}));
    serialGenreStorage.setPrimaryKey("ContentBundleGenre_ID");
    serialGenreStorage.createSortingIndexForKey("ContentBundleGenre_sortOrder");

    movieStorage.createSchema();
    seasonStorage.createSchema();
    serialStorage.createSchema();
    abonementPriceListStorage.createIndexForKey("cur_abonementId");
    recommendationStorage.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("id : uint"), QStringLiteral("weight : float"), QStringLiteral("programId : uint")}));
    recommendationStorage.createSortingIndexForKey("weight");
    oldPurchasedMovies.createSchema();
}

OrvUserProfileEngine *OrvSDPVodModulePrivate::profileEngine() const
{
    if (auto *engine = qobject_cast<OrvUserProfileEngine *>(profiles))
        return engine;
    return OrvUserProfileEngine::instance();
}

bool OrvSDPVodModulePrivate::isOtt() const
{
    return sdp && sdp->isOtt();
}

QList<OrvDataStorageItem> OrvSDPVodModulePrivate::servicesOfTypes(const QStringList &types) const
{
    QList<OrvDataStorageItem> result;
    if (!serviceController)
        return result;
    for (const QString &type : types)
        result += serviceController->services(type);
    return result;
}

QVector<int> OrvSDPVodModulePrivate::serviceIds(const QStringList &types) const
{
    QVector<int> ids;
    for (const OrvDataStorageItem &service : servicesOfTypes(types))
        ids << service.valueAsInt("id", 0);
    return ids;
}

void OrvSDPVodModulePrivate::clearTempData()
{
    userRatings.clear();
}

// Public object --------------------------------------------------------------

OrvSDPVodModule::OrvSDPVodModule(OrvSDP *client, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPVodModulePrivate(this, client))
{
    s_vodModuleInstance = this;
    qRegisterMetaType<OrvSDPModuleEvent>("OrvSDPModuleEvent");
    qRegisterMetaType<OrvDeltaInfo>("OrvDeltaInfo");
    // The client may go first when the application ends; forget it then.
    if (client)
        connect(client, &QObject::destroyed, this, [this] { d->sdp = nullptr; });
    d->serviceController = client ? client->serviceController() : nullptr;
    d->abonementSelector.setServiceController(d->serviceController);
    d->profiles = client ? client->profiles() : nullptr;
    if (!d->profiles)
        d->profiles = OrvUserProfileEngine::instance();
    d->sortOrder = Sdp::Vod::SortByRating;
    Sdp::BackendGateway *gateway = vodModuleGateway(client);
    if (d->videoServers)
        d->videoServers->setLoader(client->loader());
    d->movieSearch = new OrvSdpMovieSearch(gateway ? gateway->client() : nullptr, this);
    d->purchaseInfoAggregator.reset(new Sdp::Vod::PurchaseInfoAggregator(d->purchaseRecords, this));
    connect(d->purchaseRecords, &Sdp::PurchaseRecords::reloaded, this, &OrvSDPVodModule::onPurchaseRecordsReloaded);

    if (d->profiles) {
        connect(d->profiles, &OrvSdpProfileSource::currentProfileChanged, this, &OrvSDPVodModule::onCurrentProfileChanged);
        if (auto *engine = qobject_cast<OrvUserProfileEngine *>(d->profiles)) {
            connect(engine, &OrvUserProfileEngine::profileDataChanged, this, &OrvSDPVodModule::onProfileDataChanged);
        } else {
            connect(d->profiles, &OrvSdpProfileSource::currentProfileDataChanged, this,
                    [this](const QSet<int> &values) { onProfileDataChanged(OrvId(), values); });
        }
    }
    if (d->serviceController) {
        connect(d->serviceController, &OrvSdpServiceControl::servicesChanged, this, &OrvSDPVodModule::onServicesChanged);
        connect(d->serviceController, &OrvSdpServiceControl::changeEvent, this,
                &OrvSDPVodModule::onServiceControllerChangeEvent);
    }
    connect(&d->taskManager, &OrvSDPTaskManager::storageChanged, d, &OrvSDPVodModulePrivate::taskFinished);
    connect(&d->loader, &OrvDataStorageQueuedLoader::progressChanged, this, &OrvSDPVodModule::loadingProgressChanged);
    connect(d->movieSearch, qOverload<OrvDataStorage *>(&OrvSdpMovieSearch::searchResult), this,
            &OrvSDPVodModule::searchResult);
    connect(&d->descriptionLoader, &OrvDataStorageLoader::dataLoaded, this, &OrvSDPVodModule::onDescriptionLoaded);
    if (OrvUserProfileEngine *engine = d->profileEngine())
        connect(this, &OrvSDPServiceModule::changeEvent, engine, &OrvUserProfileEngine::processVodModuleEvent);
}

OrvSDPVodModule::~OrvSDPVodModule()
{
    if (s_vodModuleInstance == this)
        s_vodModuleInstance = nullptr;
    qDeleteAll(d->taskCommands);
    d->taskCommands.clear();
    if (d->sdp && d->sdp->gateway() && d->sdp->gateway()->vodLoader() == &d->loader) {
        d->sdp->gateway()->setVodLoader(nullptr);
        d->sdp->gateway()->setPriceListSinkFactory(Sdp::BackendGateway::PriceListSinkFactory());
    }
}

OrvSDPVodModule *OrvSDPVodModule::instance()
{
    return s_vodModuleInstance.data();
}

// Settings --------------------------------------------------------------------

void OrvSDPVodModule::setCallback(Sdp::Vod::IVodModuleCallback *callback)
{
    d->callback = callback;
}

Sdp::Vod::IVodModuleCallback *OrvSDPVodModule::callback() const
{
    return d->callback;
}

bool OrvSDPVodModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
    if (enabled)
        applyConfig();
    return true;
}

bool OrvSDPVodModule::isEnabled() const
{
    return d->enabled;
}

void OrvSDPVodModule::applyConfig()
{
    auto addTask = [this](OrvSDPTaskCommand *command, const QString &settingName) {
        d->taskManager.addTask(command, settingName);
        // Without a configured window the manager does not take the command.
        if (d->taskManager.hasTask(command))
            return;
        delete command;
    };
    addTask(d->movieStorage.createDeltaLoadingTask(), QStringLiteral("vodDeltaInterval"));
    addTask(new OrvSDPInvokeCommand(d, "reloadGenres", OrvSDPTaskCommand::DailyTask), QStringLiteral("vodGenresRefreshInterval"));
    if (!d->isOtt()) {
        addTask(new OrvSDPInvokeCommand(d, "reloadVideoServers", OrvSDPTaskCommand::DailyTask),
                QStringLiteral("vodServersRefreshInterval"));
    }
    if (!d->totalReloadingIntervalSettingName.isEmpty()) {
        addTask(new OrvSDPInvokeCommand(d, "startTotalReloading", OrvSDPTaskCommand::DailyTask),
                d->totalReloadingIntervalSettingName);
    } else {
        addTask(new OrvSDPInvokeCommand(d, "reloadPriceLists", OrvSDPTaskCommand::DailyTask),
                QStringLiteral("vodRulesRefreshInterval"));
    }
    addTask(new OrvSDPInvokeCommand(d, "reloadRecommendations", OrvSDPTaskCommand::PeriodicTask),
            QStringLiteral("vodRecommendationRefreshInterval"));
}

void OrvSDPVodModule::setSettingNameForTotalReloadingInterval(const QString &name)
{
    d->totalReloadingIntervalSettingName = name;
}

void OrvSDPVodModule::setProtocols(const QStringList &protocols)
{
    if (d->videoServers)
        d->videoServers->setProtocols(protocols);
}

void OrvSDPVodModule::setOttVideoServer(const QString &address)
{
    d->ottVideoServer = address;
}

void OrvSDPVodModule::setPrefixForAssetFilename(const QString &prefix)
{
    d->assetFilenamePrefix = prefix;
}

void OrvSDPVodModule::setTopRatedCount(int count)
{
    d->topRatedCount = count;
}

void OrvSDPVodModule::setMovieStorageSizeLimit(int limit)
{
    d->movieStorageSizeLimit = limit;
}

void OrvSDPVodModule::setLastChanceDuration(int seconds)
{
    d->movieStorage.setLastChanceDuration(seconds);
}

// Accessors -------------------------------------------------------------------

OrvSdpMovieStorage *OrvSDPVodModule::movieStorage() const
{
    return &d->movieStorage;
}

Sdp::SerialStorage *OrvSDPVodModule::serialStorage() const
{
    return &d->serialStorage;
}

Sdp::SeasonStorage *OrvSDPVodModule::seasonStorage() const
{
    return &d->seasonStorage;
}

Orv::SerialHierarchy *OrvSDPVodModule::serialHierarchy() const
{
    return &d->serialHierarchy;
}

OrvSdpHoldPurchaseData *OrvSDPVodModule::contentHolder() const
{
    return &d->holdPurchaseData;
}

Orv::NewEpisodesInWatchedSerialsTracker *OrvSDPVodModule::newEpisodesInWatchedSerialsTracker() const
{
    return &d->newEpisodesTracker;
}

Sdp::Vod::AssetCache *OrvSDPVodModule::assetCache() const
{
    return d->assetCache.get();
}

Sdp::Vod::AssetTypeStorage *OrvSDPVodModule::assetTypeStorage() const
{
    return d->assetTypes.get();
}

Sdp::PurchaseRecords *OrvSDPVodModule::purchaseRecords() const
{
    return d->purchaseRecords;
}

OrvDataStorageQueuedLoader *OrvSDPVodModule::loader() const
{
    return &d->loader;
}

OrvDataStorage *OrvSDPVodModule::genreStorage() const
{
    return &d->genreStorage;
}

OrvDataStorage *OrvSDPVodModule::serialGenreStorage() const
{
    return &d->serialGenreStorage;
}

OrvDataStorage *OrvSDPVodModule::recommendationStorage() const
{
    return &d->recommendationStorage;
}

OrvDataStorage *OrvSDPVodModule::abonementPriceListStorage() const
{
    return &d->abonementPriceListStorage;
}

Sdp::PriceListStorage *OrvSDPVodModule::priceLists() const
{
    return d->priceLists.get();
}

Sdp::PriceListStorage *OrvSDPVodModule::seasonPriceLists() const
{
    return d->seasonPriceLists.get();
}

bool OrvSDPVodModule::isReady() const
{
    return d->initiallyLoaded;
}

void OrvSDPVodModule::addMovieTrigger(OrvDataStorageTrigger *trigger)
{
    d->movieStorage.addTrigger(trigger);
}

void OrvSDPVodModule::createContentIndexes()
{
    d->movieStorage.createIndexes();
    d->seasonStorage.createIndexes();
    d->serialStorage.createIndexes();
}

void OrvSDPVodModule::searchMovies(const QString &text, int from, int to)
{
    d->movieSearch->startSearch(text, from, to);
}

void OrvSDPVodModule::abortSearchMovies()
{
    d->movieSearch->abortSearch();
}

void OrvSDPVodModule::printState() const
{
    const QString banner = QStringLiteral("****************************************************** \n");
    QString text = banner + QStringLiteral("***********************VOD**************************** \n") + banner;
    text += QStringLiteral("serials genres count: %1\n").arg(d->serialGenreStorage.count());
    text += QStringLiteral("genresCount: %1\n").arg(d->genreStorage.count());
    text += QStringLiteral("movies count: %1\n").arg(d->movieStorage.moviesCount());
    text += QStringLiteral("seasons count: %1\n").arg(d->seasonStorage.size());
    text += QStringLiteral("serials count: %1\n").arg(d->serialStorage.size());
    text += QStringLiteral("price lists count: %1\n").arg(d->priceLists ? d->priceLists->size() : 0);
    text += banner + QStringLiteral("***********************VOD**************************** \n") + banner;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << text;
}

// Profile and service changes ---------------------------------------------------

void OrvSDPVodModule::onCurrentProfileChanged()
{
    if (d->initiallyLoaded) {
        prepareData();
        d->reloadRecommendations();
        d->clearTempData();
        Q_EMIT dataUpdated(AllCategoryID);
    }
    d->restoreFeedback();
}

void OrvSDPVodModule::onProfileDataChanged(const OrvId &, const QSet<int> &values)
{
    // 5: the access level of the profile.
    if (isReady() && values.contains(5))
        onCurrentProfileChanged();
}

void OrvSDPVodModule::onServicesChanged()
{
    d->loadAndFilterMovies();
}

void OrvSDPVodModule::onServiceControllerChangeEvent(const OrvSDPServiceControllerEvent &event)
{
    // 3: the subscription of a subscription service changed.
    if (event.type() == 3)
        d->loadAndFilterMovies();
}

#include "moc_orvsdpvodmodule.cpp"
#include "moc_orvsdpvodmodule_p.cpp"
