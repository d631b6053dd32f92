#include "livetv/orvsdpbtvmodule.h"
#include "infrastructure/storage/orvindex.h"

#include "livetv/orvcurrentprogrammonitor.h"
#include "livetv/orvlocaltimecache.h"
#include "livetv/orvsdpbtvmodule_current_p.h"
#include "livetv/orvsdppayperviewepg.h"
#include "livetv/orvsdpbtvmodule_recordings_p.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "livetv/orvsdpepgprogramcache.h"
#include "livetv/orvsdpmulticasturls.h"
#include "livetv/orvsdpepgprogramsearch.h"
#include "livetv/orvsdpepgprogramseries.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "infrastructure/loaders/orvdatastoragegrouploader.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastoragedebug.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdputils.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvcontentdescription.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrlQuery>

#include <algorithm>

const char OrvSDPBTVModule::AllCategoryID[] = "ALL_CATEGORY";
const char OrvSDPBTVModule::FavouriteCategoryID[] = "FAVOURITE_CHANNELS_CATEGORY";

namespace {

QPointer<OrvSDPBTVModule> s_instance;

OrvLogMessage log()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Tv);
}

} // namespace

class OrvSDPBTVModulePrivate
{
public:
    OrvSdpServiceControl *services = nullptr;
    OrvSdpProfileSource *profiles = nullptr;
    bool enabled = false;
    bool ready = false;
    OrvSDP *client = nullptr;
    QSet<QString> loadedPackageIds;
    // Packages of the channel load in flight.
    QSet<QString> queuedPackageIds;
    std::unique_ptr<OrvSdpChannels> channels;
    std::unique_ptr<OrvSdpMulticastUrls> multicastUrls;
    OrvSdpEpg *epg = nullptr;
    OrvSdpEpgProgramCache *cache = nullptr;
    std::unique_ptr<OrvContentDescription> descriptions;
    OrvDataStorageQueuedLoader queueLoader;
    OrvDataStorageGroupLoader channelLoader;
    OrvDataStorage subjects;
    OrvDataStorage genres;
    OrvDataStorage categories;
    OrvDataStorage countries;
    OrvDataStorage timeShiftChannels;
    OrvDataStorage timeShiftCandidates;
    OrvDataStorage pauseLiveChannels;
    OrvDataStorage pauseLiveCandidates;
    OrvDataStorage audioPids;
    OrvDataStorage subtitlePids;
    QHash<OrvId, QList<OrvDataStorageItem>> audioTracks;
    QHash<OrvId, QList<OrvDataStorageItem>> subtitleTracks;
    int tstvDuration = 72;
    int npvrEndtimeTail = 0;

    // Local date and time, as the video servers' DVR form wants it.
    static QString dvrTime(const QDateTime &time) { return time.toString(QStringLiteral("yyyy-MM-dd-hh:mm:ss")); }
    static QString dvrTime(quint32 seconds) { return dvrTime(QDateTime::fromSecsSinceEpoch(seconds)); }

    // Begin and end of a programme or recording window. Without a next
    // programme the programme's own end closes the window.
    void window(const OrvDataStorageItem &record, quint32 *begin, quint32 *end) const
    {
        if (record.contains("channelId") && record.contains("startDate") && record.contains("endDate")) {
            *begin = record.valueAsUInt("startDate", 0);
            *end = record.valueAsUInt("endDate", 0);
            return;
        }
        *begin = record.valueAsUInt("sdate", 0);
        const OrvDataStorageItem next = epg->nextProgram(OrvId(record.value("id")));
        *end = next.isEmpty() ? record.valueAsUInt("fdate", 0) : next.valueAsUInt("sdate", 0);
    }
    OrvDataStorage npvrLiveChannels;
    OrvDataStorage recordedPrograms;
    OrvIncrementalEpgLoader *incrementalLoader = nullptr;
    OrvSdpEpgProgramSearch *search = nullptr;
    OrvSdpEpgProgramSeries *series = nullptr;
    OrvSDPBTVModule::Features features = OrvSDPBTVModule::Features(3);
    OrvCurrentProgramMonitor monitor;
    bool dvbChannels = false;
    bool initialLoadingDone = false;
    int dailyRefreshMarker = 0;
    int videoServerType = 0;
    QStringList protocols;
    int requiredRecommendedPrograms = 0;
    bool useEndTimeForProgram = false;
    bool epgDeltaEnabled = false;
    bool additionalInfoForInteractive = false;
    int channelReloadPending = 0;
    int dictionaryTimeout = 50000;
    // The companion loads (first 5 %) and the guide (the rest) run side by
    // side: the reported progress only grows.
    int progress = 0;
    QMetaObject::Connection queueProgress;
    QMetaObject::Connection epgProgress;
    std::unique_ptr<OrvSDPBTVModuleCurrent> current;

    // Local times of programme bounds, kept while the zone stays.
    QDateTime localTime(quint32 seconds) const { return localTimes.localTime(seconds); }
    mutable OrvLocalTimeCache localTimes;
};

OrvSDPBTVModule::OrvSDPBTVModule(OrvSDP *client, Sdp::PlatformClient *typedClient, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPBTVModulePrivate)
{
    d->client = client;
    d->services = client ? client->serviceController() : nullptr;
    d->profiles = client ? client->profiles() : nullptr;
    s_instance = this;
    // Its own guide, whichever module the process made last.
    d->monitor.setModule(this);
    OrvSdpProgram::setTvModule(this);
    OrvSdpChannel::setTvModule(this);

    d->channels.reset(new OrvSdpChannels(client));
    d->multicastUrls.reset(new OrvSdpMulticastUrls(client, d->channels.get()));
    d->epg = new OrvSdpEpg(client, this);
    connect(d->epg, &OrvSdpEpg::loaded, this, &OrvSDPBTVModule::onEpgLoaded);
    connect(d->epg, &OrvSdpEpg::initiallyLoaded, this, &OrvSDPBTVModule::onInitialyLoaded);
    connect(d->epg, &OrvSdpEpg::dailyLoaded, this, &OrvSDPBTVModule::onDailyEpgLoaded);
    connect(d->epg, &OrvSdpEpg::outdatedProgramsRemoved, this, &OrvSDPBTVModule::loadNextDayEpg);
    d->epgProgress = connect(d->epg, &OrvSdpEpg::loadingProgressChanged, this, &OrvSDPBTVModule::onEpgLoadingPorgressChanged);

    d->incrementalLoader = new OrvIncrementalEpgLoader(client, this);
    connect(d->incrementalLoader, &OrvIncrementalEpgLoader::loaded, this, &OrvSDPBTVModule::onMoreEPGLoaded);

    d->cache = new OrvSdpEpgProgramCache(client, this);
    d->cache->setMaxCost(300);
    connect(d->cache, &OrvSdpEpgProgramCache::cacheUpdated, this, &OrvSDPBTVModule::programCacheUpdated);
    d->search = new OrvSdpEpgProgramSearch(client, d->cache, this);
    connect(d->search, qOverload<QString, QList<OrvId>>(&OrvSdpEpgProgramSearch::searchResult), this,
            &OrvSDPBTVModule::searchResult);
    d->series = new OrvSdpEpgProgramSeries(client, d->cache, this);
    connect(d->series, &OrvSdpEpgProgramSeries::seriesResult, this, &OrvSDPBTVModule::seriesResult);

    if (typedClient) {
        d->descriptions.reset(new OrvContentDescription(typedClient, &OrvSDPAPI::Epg::programDescription));
        connect(d->descriptions.get(), &OrvContentDescription::descriptionLoaded, this, &OrvSDPBTVModule::descriptionLoaded);
    }

    d->channels->setFeatures(d->features);
    d->protocols << QStringLiteral("rtsp");

    connect(&d->queueLoader, &OrvDataStorageQueuedLoader::storageQueueFinished, this, &OrvSDPBTVModule::onLoaded);
    d->queueProgress =
        connect(&d->queueLoader, &OrvDataStorageQueuedLoader::progressChanged, this, &OrvSDPBTVModule::onLoadingPorgressChanged);
    connect(&d->channelLoader, &OrvDataStorageGroupLoader::finished, this, &OrvSDPBTVModule::onChannelLoaderFinished);
    connect(&d->channelLoader, &OrvDataStorageGroupLoader::taskFinished, this, &OrvSDPBTVModule::onChannelLoaderTaskFinished);
    if (d->services) {
        connect(d->services, &OrvSdpServiceControl::servicesChanged, this, &OrvSDPBTVModule::onServicesChanged);
        connect(d->services, &OrvSdpServiceControl::changeEvent, this, &OrvSDPBTVModule::onServiceControllerEvent);
    }
    if (client)
        connect(client, &OrvSDP::sdpNotification, this, &OrvSDPBTVModule::onSDPNotification, Qt::QueuedConnection);
    if (d->profiles) {
        connect(d->profiles, &OrvSdpProfileSource::currentProfileChanged, this, &OrvSDPBTVModule::onCurrentProfileChanged);
        connect(d->profiles, &OrvSdpProfileSource::currentProfileDataChanged, this, &OrvSDPBTVModule::onProfileDataChanged);
    }
    connect(&d->monitor, &OrvCurrentProgramMonitor::currentProgramChanged, this, &OrvSDPBTVModule::currentProgramChanged);
    d->current.reset(new OrvSDPBTVModuleCurrent(client));
    initCurrentState();
    initRecordings(client);
}

OrvSDPBTVModule::~OrvSDPBTVModule()
{
    d->monitor.stop();
    d->queueLoader.clear();
    d->channelLoader.clear();
    if (OrvSdpProgram::tvModule() == this)
        OrvSdpProgram::setTvModule(nullptr);
    if (OrvSdpChannel::tvModule() == this)
        OrvSdpChannel::setTvModule(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

OrvSDPBTVModule *OrvSDPBTVModule::instance()
{
    return s_instance;
}

// Loading ------------------------------------------------------------------

bool OrvSDPBTVModule::initialLoad()
{
    initStorage();
    if (d->dvbChannels)
        initDvb();
    d->progress = 0;
    Q_EMIT loadingProgressChanged(0);
    if (testFeature(ChannelSubjectsFeature))
        loadSubjects();
    loadProgramGenres();
    if (testFeature(ProgramCategoriesFeature))
        loadProgramCategories();
    if (isUsedAdditionalEpgField())
        loadCountries();
    onServicesChanged();
    return true;
}

void OrvSDPBTVModule::initStorage()
{
    QStringList extra;
    if (d->dvbChannels)
        extra << QStringLiteral("dvbUrls/dvbUrl") << QStringLiteral("dvbtChannelName");
    d->channels->createSchema(extra);
    d->channels->createIndexes();
    if (d->dvbChannels)
        d->channels->dataStorage()->createIndexForKey("dvbtChannelName");
    d->timeShiftChannels.createIndexForKey("bcid");
    d->timeShiftCandidates.createIndexForKey("bcid");
    d->npvrLiveChannels.createIndexForKey("bcid");
    QStringList plFields{QStringLiteral("bcid : int"), QStringLiteral("plasset"), QStringLiteral("plsa"),
                         QStringLiteral("plsp"),       QStringLiteral("schema"),  QStringLiteral("prefix"),
                         QStringLiteral("postfix"),    QStringLiteral("protocol")};
    if (d->additionalInfoForInteractive)
        plFields << QStringLiteral("packageId");
    d->pauseLiveChannels.setSchema(new OrvWhiteListDataSchema(plFields));
    d->pauseLiveCandidates.setSchema(new OrvWhiteListDataSchema(plFields));
    d->pauseLiveChannels.createIndexForKey("bcid");
    d->pauseLiveCandidates.createIndexForKey("bcid");
    d->audioPids.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("AudioPID_ID : int"), QStringLiteral("AudioPID_PID : int"),
                                    QStringLiteral("AudioPID_name"), QStringLiteral("broadcastChannelID_ID : int")}));
    d->audioPids.setPrimaryKey("AudioPID_ID");
    d->subtitlePids.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("SubtitlePID_ID : int"), QStringLiteral("SubtitlePID_PID : int"), QStringLiteral("SubtitlePID_name"),
         QStringLiteral("SubtitlePID_teletextPage"), QStringLiteral("broadcastChannelID_ID : int")}));
    d->subtitlePids.setPrimaryKey("SubtitlePID_ID");

    d->epg->createSchema();
    initGuideStorages();

    d->subjects.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("ChannelSubject_ID : int"), QStringLiteral("ChannelSubject_name"),
                                    QStringLiteral("ChannelSubject_sortOrder : int"),
                                    QStringLiteral("ChannelSubject_isErotic : bool"), QStringLiteral("accessLevel_ID : int")}));
    d->subjects.setPrimaryKey("ChannelSubject_ID");

    d->genres.setSchema(new OrvWhiteListDataSchema({QStringLiteral("ProgramGenre_ID : int"), QStringLiteral("ProgramGenre_name"),
                                                    QStringLiteral("ProgramGenre_sortOrder : int")}));
    d->genres.setPrimaryKey("ProgramGenre_ID");
    d->genres.createSortingIndexForKey("ProgramGenre_sortOrder");

    d->categories.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("ProgramCategory_externalId"), QStringLiteral("ProgramCategory_ID"),
                                    QStringLiteral("ProgramCategory_name"), QStringLiteral("ProgramCategory_sortOrder : int")}));
    if (testFeature(ProgramCategoriesFeature)) {
        d->categories.createIndexForKey("ProgramCategory_ID");
        d->categories.createSortingIndexForKey("ProgramCategory_sortOrder");
    }

    d->countries.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("CountryDictionary_ID : int"), QStringLiteral("CountryDictionary_name"),
                                    QStringLiteral("CountryDictionary_sortOrder : int")}));

    d->cache->setSchema(d->epg->schema());
    d->incrementalLoader->setSchema(d->epg->schema());
    d->search->setSchema(d->epg->schema());
    d->incrementalLoader->createIndexes();
}

bool OrvSDPBTVModule::loadDictionary(OrvDataStorage *storage, const QString &request)
{
    if (!d->client)
        return false;
    OrvDataStorageLoader loader(storage);
    loader.loadFromReply(d->client->execService(request));
    loader.wait(d->dictionaryTimeout);
    return loader.sdpAnswerCode() == 0;
}

bool OrvSDPBTVModule::loadSubjects()
{
    const bool ok = loadDictionary(&d->subjects, QStringLiteral("simplecache:useLang:ChannelSubject/list"));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPBTVModule::loadSubjects()"
                                               << "Channel Subjects count loaded " << d->subjects.count();
    return ok;
}

bool OrvSDPBTVModule::loadProgramGenres()
{
    const bool ok = loadDictionary(&d->genres, QStringLiteral("simplecache:useLang:ProgramGenre/list"));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPBTVModule::loadProgramGenres()"
                                               << "Program genre count loaded" << d->genres.count();
    return ok;
}

bool OrvSDPBTVModule::loadProgramCategories()
{
    const bool ok = loadDictionary(&d->categories, QStringLiteral("simplecache:useLang:ProgramCategory/list"));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPBTVModule::loadProgramCategories()" << d->categories.count();
    return ok;
}

bool OrvSDPBTVModule::loadCountries()
{
    d->countries.createIndexForKey("CountryDictionary_ID");
    const bool ok = loadDictionary(&d->countries, QStringLiteral("simplecache:useLang:CountryDictionary/list"));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPBTVModule::loadCountries()"
                                               << "Countries count loaded" << d->countries.count();
    return ok;
}

void OrvSDPBTVModule::onServicesChanged()
{
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "void OrvSDPBTVModule::onServicesChanged()"
                                                     << "not enabled.";
        return;
    }
    d->queueLoader.clear();
    d->channelLoader.clear();
    if (d->channelReloadPending == 1) {
        // The dropped load's packages were never loaded: queue them again.
        d->loadedPackageIds.subtract(d->queuedPackageIds);
        d->queuedPackageIds.clear();
        d->channelReloadPending = 0;
    }
    d->channels->resetSubscriptionCache();
    if (d->services && !d->services->loadableServices(QLatin1String(OrvSdpServiceControl::TvChannelServiceType)).isEmpty()) {
        loadChannelsAndEpg();
        reloadInteractive();
        d->monitor.refresh();
    } else {
        OrvLogMessage(OrvLog::Debug) << "void OrvSDPBTVModule::onServicesChanged()"
                                     << "No TV services";
        onInitialyLoaded();
    }
}

void OrvSDPBTVModule::loadChannelsAndEpg()
{
    updateSubscribedChannelPackages();
    loadChannelsFromNewPackages();
    reloadChannelInteractive();
    d->dailyRefreshMarker = 0;
}

void OrvSDPBTVModule::updateSubscribedChannelPackages()
{
    if (d->services)
        d->channels->setSubscribedPackageIds(
            d->services->activeServices(QLatin1String(OrvSdpServiceControl::TvChannelServiceType), false));
}

QSet<QString> OrvSDPBTVModule::notLoadedChannelPackages() const
{
    if (!d->services)
        return {};
    QSet<QString> ids =
        selectFieldSet<QString>(d->services->loadableServices(QLatin1String(OrvSdpServiceControl::TvChannelServiceType)), "id");
    return ids.subtract(d->loadedPackageIds);
}

void OrvSDPBTVModule::loadChannelsFromNewPackages()
{
    const QSet<QString> ids = notLoadedChannelPackages();
    log() << "Loading channels from new packages is starting."
          << "Already loaded" << d->loadedPackageIds.size() << "packages."
          << "We should load" << ids.size() << "new.";
    if (ids.isEmpty())
        return;
    d->channelReloadPending = 1;
    d->channels->loadChannelsForPackages(ids, &d->channelLoader);
    d->loadedPackageIds.unite(ids);
    d->queuedPackageIds.unite(ids);
}

void OrvSDPBTVModule::reloadChannels()
{
    d->channelReloadPending = 1;
    d->channels->reloadChannels(d->loadedPackageIds, &d->channelLoader);
}

OrvSDPBTVModuleCurrent &OrvSDPBTVModule::current() const
{
    return *d->current;
}

void OrvSDPBTVModule::setDailyRefreshMarker(int marker)
{
    d->dailyRefreshMarker = marker;
}

OrvSDP *OrvSDPBTVModule::platformClient() const
{
    return d->client;
}

void OrvSDPBTVModule::addTaskToChannelLoader(OrvDataStorage *storage, const QStringList &urls,
                                             QMap<QString, QHash<QString, QVariant>> additionalInfo)
{
    if (urls.isEmpty()) {
        storage->clear();
        return;
    }
    OrvDataStorageLoadingTask task;
    task.storage = storage;
    task.urls = urls;
    task.errorHandling = OrvDataStorageLoadingTask::Transactional;
    task.additionalInfo = additionalInfo;
    d->channelLoader.add(task);
}

void OrvSDPBTVModule::onChannelLoaderTaskFinished(OrvDataStorageLoadingTask task)
{
    if (task.storage == d->channels->dataStorage()) {
        log() << "Channel loading finished." << d->channels->count() << "channels loaded.";
        d->channels->notifyChannelsLoaded();
        emitChangeEvent(OrvSDPBTVModuleEvent::ChannelStoreLoaded);
    } else if (task.storage == &d->timeShiftChannels) {
        log() << "tstv channels loading finished." << d->timeShiftChannels.count() << "channels loaded.";
        emitChangeEvent(OrvSDPBTVModuleEvent::TstvChannelsLoaded);
    }
}

void OrvSDPBTVModule::onChannelLoaderFinished()
{
    const bool pending = d->channelReloadPending == 1;
    d->channelReloadPending = 0;
    d->queuedPackageIds.clear();
    if (pending)
        onChannelsLoaded();
}

void OrvSDPBTVModule::onChannelsLoaded()
{
    loadAudioPIDs();
    loadSubtitlesPIDs();
    d->multicastUrls->loadSettings(&d->queueLoader);
    loadGuidesIfEnabled();
    updateEpgForAllChannels();
    emitChangeEvent(OrvSDPBTVModuleEvent::ChannelsLoaded);
}

void OrvSDPBTVModule::updateEpgForAllChannels()
{
    if (d->dailyRefreshMarker == 0) {
        loadEpgForAllChannels(orv_currentDate());
    } else if (d->dailyRefreshMarker == 1) {
        d->dailyRefreshMarker = 0;
        updateEpgForNextDay();
    }
}

void OrvSDPBTVModule::loadEpgForAllChannels(const QDate &day)
{
    if (!d->enabled)
        return;
    const QList<OrvDataStorageItem> channels = d->channels->allChannels();
    if (channels.isEmpty()) {
        OrvLogMessage(OrvLog::Warning) << "void OrvSDPBTVModule::loadEpgForAllChannels(const QDate&)"
                                       << "no channel avaliable";
        onInitialyLoaded();
        return;
    }
    log() << "EPG loading for" << channels.size() << "channels"
          << "for date" << day.toString() << "is starting";
    d->epg->loadEpgForChannels(channels, day);
}

void OrvSDPBTVModule::loadEpgForChannel(const OrvDataStorageItem &channel, const QDate &day)
{
    if (!d->enabled)
        return;
    log() << "add EPG for channel: " << channel.valueAsString("bcid") << "for date" << day.toString() << "is starting";
    d->epg->loadEpgForChannels({channel}, day);
}

void OrvSDPBTVModule::onLoaded(OrvDataStorage *)
{
    // The recording and track dictionaries report here once they exist.
}

void OrvSDPBTVModule::onEpgLoaded()
{
    OrvLogMessage(OrvLog::Debug) << "void OrvSDPBTVModule::onEpgLoaded()"
                                 << "epg loaded";
    d->monitor.refresh();
    emitChangeEvent(OrvSDPBTVModuleEvent::EpgLoaded);
}

void OrvSDPBTVModule::onInitialyLoaded()
{
    disconnectLoadingProgress();
    d->epg->createIndexes();
    updateForbiddenChannelsFromCurrentProfile();
    initRemindersForPrograms();
    initFavouritePrograms();
    r->controller.removeUnfinishedRecords();
    restoreLPVRData();
    endInitialLoading();
}

void OrvSDPBTVModule::endInitialLoading()
{
    d->ready = true;
    d->monitor.refresh();
    d->monitor.start();
    d->channels->resetSubscriptionCache();
    if (d->additionalInfoForInteractive)
        d->timeShiftChannels.createIndexForKey("packageId");
    inintialLoadingDone();
    Q_EMIT loadingProgressChanged(100);
    Q_EMIT dataUpdated();
    Q_EMIT loadingDone();
    initUpdateTasks();
}

void OrvSDPBTVModule::inintialLoadingDone()
{
    if (d->initialLoadingDone)
        return;
    d->initialLoadingDone = true;
    Q_EMIT initialLoadFinished();
}

void OrvSDPBTVModule::onLoadingPorgressChanged(int value)
{
    reportProgress(value / 20);
}

void OrvSDPBTVModule::onEpgLoadingPorgressChanged(int value)
{
    reportProgress(value * 19 / 20 + 5);
}

void OrvSDPBTVModule::reportProgress(int value)
{
    if (value < d->progress)
        return;
    d->progress = value;
    Q_EMIT loadingProgressChanged(value);
}

void OrvSDPBTVModule::disconnectLoadingProgress()
{
    disconnect(d->queueProgress);
    disconnect(d->epgProgress);
}

OrvDataStorageQueuedLoader *OrvSDPBTVModule::loader() const
{
    return &d->queueLoader;
}

OrvDataStorageGroupLoader *OrvSDPBTVModule::channelLoader() const
{
    return &d->channelLoader;
}

void OrvSDPBTVModule::setDictionaryTimeout(int ms)
{
    d->dictionaryTimeout = ms;
}

int OrvSDPBTVModule::dictionaryTimeout() const
{
    return d->dictionaryTimeout;
}

// Hooks of the other parts of the module ------------------------------------

void OrvSDPBTVModule::reloadChannelInteractive()
{
    reloadPlChannels();
    reloadPpvChannels();
    reloadTstvChannels();
    reloadNpvrChannels();
}
void OrvSDPBTVModule::reloadInteractive()
{
    reloadNpvrBundles();
    reloadNPVRRecords();
    reloadPpvPurchased();
}
void OrvSDPBTVModule::loadAudioPIDs()
{
    d->audioTracks.clear();
    d->audioPids.clear();
    if (d->client)
        d->queueLoader.add(&d->audioPids, d->client->getUrl(QStringLiteral("simplecache:AudioPID/list")), QString(),
                           OrvDataStorageLoader::AppendToStorage);
}
void OrvSDPBTVModule::loadSubtitlesPIDs()
{
    d->subtitleTracks.clear();
    d->subtitlePids.clear();
    if (d->client)
        d->queueLoader.add(&d->subtitlePids, d->client->getUrl(QStringLiteral("simplecache:SubtitlePID/list")), QString(),
                           OrvDataStorageLoader::AppendToStorage);
}
void OrvSDPBTVModule::dvbChannelsPostLoad()
{
    // Only a running channel scan reports here, and scans do not exist.
}

// Settings -------------------------------------------------------------------

bool OrvSDPBTVModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
    if (enabled)
        applyConfig();
    return true;
}

bool OrvSDPBTVModule::isEnabled() const
{
    return d->enabled;
}

bool OrvSDPBTVModule::isReady() const
{
    return d->ready;
}

void OrvSDPBTVModule::setFeature(Features features, bool on)
{
    if (on)
        d->features |= features;
    else
        d->features &= ~features;
    d->channels->setFeatures(d->features);
}

bool OrvSDPBTVModule::testFeature(Features features) const
{
    return (d->features & features) != 0;
}

void OrvSDPBTVModule::setUseDvbChannels(bool use)
{
    d->dvbChannels = use;
}

bool OrvSDPBTVModule::isDvbChannelsUsed() const
{
    return d->dvbChannels;
}

void OrvSDPBTVModule::setUseAdditionalEpgField(bool use)
{
    d->epg->setUseAdditionalField(use);
}

bool OrvSDPBTVModule::isUsedAdditionalEpgField() const
{
    return d->epg->isUsedAdditionalField();
}

void OrvSDPBTVModule::setUseEndTimeForProgram(bool use)
{
    d->useEndTimeForProgram = use;
}

bool OrvSDPBTVModule::isUsedEndTimeForProgram() const
{
    return d->useEndTimeForProgram;
}

void OrvSDPBTVModule::setEpgDeltaEnabled(bool enabled)
{
    d->epgDeltaEnabled = enabled;
}

bool OrvSDPBTVModule::isEpgDeltaEnabled() const
{
    return d->epgDeltaEnabled;
}

void OrvSDPBTVModule::setAdditionalInfoForInteractiveEnabled(bool enabled)
{
    d->additionalInfoForInteractive = enabled;
}

bool OrvSDPBTVModule::isAdditionalInfoForInteractiveEnabled() const
{
    return d->additionalInfoForInteractive;
}

void OrvSDPBTVModule::setEroticEnabled(bool enabled)
{
    d->channels->setEroticEnabled(enabled);
}

bool OrvSDPBTVModule::isEroticEnabled() const
{
    return d->channels->isEroticEnabled();
}

void OrvSDPBTVModule::setUseShortDescription(bool use)
{
    d->epg->setUseShortDescription(use);
}

bool OrvSDPBTVModule::isShortDescriptionUsed() const
{
    return d->epg->useShortDescription();
}

void OrvSDPBTVModule::setShortDescriptionLenght(int length)
{
    d->epg->setShortDescriptionLenght(length);
}

void OrvSDPBTVModule::setProgramCacheSize(int size)
{
    d->cache->setMaxCost(size);
}

int OrvSDPBTVModule::programCacheSize() const
{
    return d->cache->maxCost();
}

void OrvSDPBTVModule::setVideoServerType(VideoServerType type)
{
    d->videoServerType = int(type);
}

int OrvSDPBTVModule::videoServerType() const
{
    return d->videoServerType != 0 ? 1 : 0;
}

void OrvSDPBTVModule::setSPDAPIVersion(APIVersion version)
{
    d->epg->setAPIVersion(version == APIVersion2 ? OrvSdpEpg::APIVersion2 : OrvSdpEpg::APIVersion1);
    log() << "void OrvSDPBTVModule::setSPDAPIVersion(OrvSDPBTVModule::APIVersion)"
          << "set API version: " << int(version);
}

void OrvSDPBTVModule::setRequiredRecommendedProgramsCount(int count)
{
    d->requiredRecommendedPrograms = count;
}

int OrvSDPBTVModule::requiredRecommendedProgramsCount() const
{
    return d->requiredRecommendedPrograms;
}

void OrvSDPBTVModule::applyConfig()
{
    const OrvConfig *config = OrvConfig::instance();
    const int hours =
        config ? config->value(QStringLiteral("Server"), QStringLiteral("epgRefreshDeleteOldPrograms"), 2).toInt() : 2;
    d->epg->setOutdatedProgramsAge(hours);
}

// Lookups --------------------------------------------------------------------

OrvSdpChannels *OrvSDPBTVModule::channelStorage() const
{
    return d->channels.get();
}

OrvSdpEpg *OrvSDPBTVModule::epgStorage() const
{
    return d->epg;
}

OrvSdpEpgProgramCache *OrvSDPBTVModule::programCache() const
{
    return d->cache;
}

OrvCurrentProgramMonitor *OrvSDPBTVModule::currentProgramMonitor() const
{
    return &d->monitor;
}

OrvDataStorage *OrvSDPBTVModule::programGenres() const
{
    return &d->genres;
}

OrvDataStorage *OrvSDPBTVModule::programCategories() const
{
    return &d->categories;
}

OrvDataStorage *OrvSDPBTVModule::countries() const
{
    return &d->countries;
}

OrvDataStorage *OrvSDPBTVModule::timeShiftChannels() const
{
    return &d->timeShiftChannels;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::allVisibleChannels() const
{
    return channels(QLatin1String(AllCategoryID), false, false);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channels(const QString &subjectId, bool ignoreProfile, bool subscribedOnly) const
{
    return d->channels->channels(subjectId, ignoreProfile, subscribedOnly);
}

OrvDataStorageItem OrvSDPBTVModule::channelForId(const OrvId &id) const
{
    return d->channels->channelForId(id);
}

OrvSdpChannel OrvSDPBTVModule::channel(int id) const
{
    return OrvSdpChannel(channelForId(OrvId(qint64(id))));
}

OrvDataStorageItem OrvSDPBTVModule::channelForProgram(const OrvDataStorageItem &program) const
{
    return channelForId(OrvId(program.valueAsString("c_id")));
}

OrvDataStorageItem OrvSDPBTVModule::channelForNumber(const QString &number, bool ignoreProfile) const
{
    return d->channels->channelForNumber(number, ignoreProfile);
}

OrvDataStorageItem OrvSDPBTVModule::rawChannelForNumber(int number) const
{
    return d->channels->rawChannelForNumber(number);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channelsForTest(const QString &packageId) const
{
    return d->channels->channelsForTest(packageId);
}

bool OrvSDPBTVModule::hasChannelsForTest(const QString &packageId) const
{
    return !channelsForTest(packageId).isEmpty();
}

QList<OrvDataStorageItem> OrvSDPBTVModule::eroticChannels() const
{
    return d->channels->eroticChannels();
}

OrvId OrvSDPBTVModule::defaultChannelId() const
{
    const QList<OrvDataStorageItem> visible = allVisibleChannels();
    return visible.size() >= 2 ? OrvId(visible.at(1).value("bcid")) : OrvId();
}

QList<OrvDataStorageItem> OrvSDPBTVModule::channelSubjects() const
{
    return d->subjects.selectData();
}

Sdp::ChannelSubject OrvSDPBTVModule::channelSubjectForId(int id) const
{
    if (!d->ready)
        return Sdp::ChannelSubject();
    return Sdp::ChannelSubject(d->subjects.data(id));
}

OrvDataStorageItem OrvSDPBTVModule::genreForProgram(const OrvDataStorageItem &program) const
{
    return d->genres.data(program.valueAsInt("genre", 0));
}

OrvDataStorageItem OrvSDPBTVModule::programForId(const OrvId &id) const
{
    return d->epg->programForId(id);
}

OrvDataStorageItem OrvSDPBTVModule::programForSId(const OrvId &id) const
{
    return d->epg->programForSId(id);
}

OrvDataStorageItem OrvSDPBTVModule::programForIdByCache(const OrvId &id) const
{
    const OrvDataStorageItem stored = d->epg->programForId(id);
    return stored.isEmpty() ? d->cache->program(id) : stored;
}

OrvDataStorageItem OrvSDPBTVModule::nextProgramForId(const OrvId &id) const
{
    return d->epg->nextProgram(id);
}

OrvDataStorageItem OrvSDPBTVModule::nextProgram(const OrvDataStorageItem &program) const
{
    return d->epg->nextProgram(program);
}

OrvDataStorageItem OrvSDPBTVModule::programForChannel(int channelId, unsigned int time) const
{
    return d->epg->nearestProgramStartingBefore(time, channelId);
}

OrvSdpProgram OrvSDPBTVModule::programForChannelAndTime(int channelId, unsigned int time) const
{
    return OrvSdpProgram(programForChannel(channelId, time));
}

OrvDataStorageItem OrvSDPBTVModule::currentProgramForChannel(OrvId channelId) const
{
    return d->monitor.currentProgramForChannel(channelId);
}

OrvDataStorageItem OrvSDPBTVModule::nextProgramForChannel(OrvId channelId) const
{
    return d->monitor.nextProgramForChannel(channelId);
}

OrvDataStorageItem OrvSDPBTVModule::previousProgramForChannel(OrvId channelId) const
{
    return d->monitor.previousProgramForChannel(channelId);
}

OrvId OrvSDPBTVModule::currentProgramIdForChannel(const QString &channelId) const
{
    return OrvId(currentProgramForChannel(OrvId(qint64(channelId.toInt()))).value("id"));
}

QList<OrvDataStorageItem> OrvSDPBTVModule::epgForChannel(const QString &channelId) const
{
    if (!d->ready)
        return {};
    return d->epg->epgForChannel(channelId.toInt());
}

OrvDataStorageItem OrvSDPBTVModule::findCurrentProgram(const QString &channelId) const
{
    const QList<OrvDataStorageItem> list = epgForChannel(channelId);
    if (list.isEmpty())
        return OrvDataStorageItem();
    const unsigned int now = unsigned(orv_currentDateTime().toSecsSinceEpoch());
    const auto it = std::upper_bound(list.cbegin(), list.cend(), now, [](unsigned int value, const OrvDataStorageItem &p) {
        return value < p.valueAsUInt("sdate", 0);
    });
    return it == list.cbegin() ? list.first() : *(it - 1);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::allAvailablePrograms() const
{
    return d->epg->epgForChannels(channels(QLatin1String(AllCategoryID), false, false));
}

QVariant OrvSDPBTVModule::description(const OrvDataStorageItem &program, const QModelIndex &index)
{
    return d->descriptions ? d->descriptions->description(program, index) : QVariant();
}

void OrvSDPBTVModule::abortDescriptionRequests()
{
    if (d->descriptions)
        d->descriptions->abortPendingRequests();
}

QVariant OrvSDPBTVModule::shortDescription(const OrvDataStorageItem &program) const
{
    return program.value("desc");
}

void OrvSDPBTVModule::setSort(const QList<OrvId> &sort)
{
    OrvSdpUserProfile *profile = d->profiles ? d->profiles->currentProfile() : nullptr;
    if (profile) {
        profile->setSort(sort);
        profile->flush();
    }
    emitChangeEvent(OrvSDPBTVModuleEvent::ChannelSortChanged);
}

OrvIncrementalEpgLoader *OrvSDPBTVModule::incrementalEpgLoader() const
{
    return d->incrementalLoader;
}

OrvSdpEpgProgramSearch *OrvSDPBTVModule::epgProgramSearch() const
{
    return d->search;
}

OrvSdpEpgProgramSeries *OrvSDPBTVModule::epgProgramSeries() const
{
    return d->series;
}

void OrvSDPBTVModule::searchPrograms(const QString &text, const QString &accessLevelId, int from, int to)
{
    d->search->startSearch(text, accessLevelId, from, to);
}

void OrvSDPBTVModule::abortSearchPrograms()
{
    d->search->abortSearch();
}

void OrvSDPBTVModule::searchProgramSeries(const QString &id, int from, int to)
{
    d->series->loadSeries(id, from, to);
}

void OrvSDPBTVModule::abortSearchProgramsSeries()
{
    d->series->abortLoadSeries();
}

bool OrvSDPBTVModule::hasMoreEPG(OrvId channelId) const
{
    return d->incrementalLoader->hasMoreEpg(channelId);
}

bool OrvSDPBTVModule::hasMoreEPGInPast(OrvId channelId) const
{
    return d->incrementalLoader->hasMoreEpgInPast(channelId);
}

void OrvSDPBTVModule::loadMoreEPGForChannel(OrvId channelId, bool past)
{
    const OrvSdpChannel channel(channelForId(channelId));
    d->incrementalLoader->loadMoreEpg(channelId, channel.epgOffset(), past, d->epg);
}

void OrvSDPBTVModule::onMoreEPGLoaded(OrvId channelId, bool direction, OrvDataItems newPrograms)
{
    if (newPrograms.isEmpty()) {
        emitNoMoreEpgEvent(channelId, direction);
        return;
    }
    d->monitor.invalidateCurrentAndNextProgram(channelId);
    emitNewEpgEvent(channelId, direction, newPrograms);
}

OrvDataStorage *OrvSDPBTVModule::recordedProgramsStorage() const
{
    return &d->recordedPrograms;
}

OrvDataStorageItem OrvSDPBTVModule::recordProgramForId(const OrvId &id) const
{
    return d->recordedPrograms.findFirstUsingBruteForce(QStringLiteral("programId = %1"), QVariant(id.toString()));
}

OrvDataStorageItem OrvSDPBTVModule::programForRecordId(const OrvId &id) const
{
    return d->recordedPrograms.findFirstUsingBruteForce(QStringLiteral("recordedProgramId = %1"), QVariant(id.toString()));
}

OrvDataStorage *OrvSDPBTVModule::pauseLiveChannels() const
{
    return &d->pauseLiveChannels;
}

OrvDataStorage *OrvSDPBTVModule::npvrLiveChannels() const
{
    return &d->npvrLiveChannels;
}

bool OrvSDPBTVModule::needExtractDvbUrls() const
{
    if (!d->client)
        return false;
    const OrvSDPAccount &account = d->client->account();
    return account.failbackSource == 1 || account.tvSources.contains(1);
}

void OrvSDPBTVModule::printState()
{
    const char stars[] = "****************************************************** \n";
    const char title[] = "***********************BTV**************************** \n";
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "\n ****************************************************** \n"
                                                 << title << stars << "chanelsCount: " << d->channels->count() << "\n"
                                                 << "initial programs count: " << d->epg->totalProgramsCount() << "\n"
                                                 << "pauseLiveChannels count: " << d->pauseLiveChannels.count() << "\n"
                                                 << d->pauseLiveChannels.selectData() << "\n"
                                                 << "timeShiftChannels count: " << d->timeShiftChannels.count() << "\n"
                                                 << d->timeShiftChannels.selectData() << "\n"
                                                 << "npvrLiveChannels count: " << d->npvrLiveChannels.count() << "\n"
                                                 << d->npvrLiveChannels.selectData() << "\n"
                                                 << stars << title << stars;
}

// Capabilities ---------------------------------------------------------------

namespace {

// The capability record of the first listed protocol the channel has.
template<typename Info>
Info infoForProtocols(const OrvDataStorage &list, const QStringList &protocols, const OrvId &id, bool logChoice)
{
    for (const QString &protocol : protocols) {
        const OrvDataStorageItem item =
            list.findFirst(QStringLiteral("bcid = %1 AND protocol = %2"), QList<QVariant>{id.toString(), protocol});
        if (!item.isEmpty()) {
            if (logChoice)
                OrvLogMessage(OrvLog::Debug) << "Item for protocol was fount" << protocol;
            return Info(item);
        }
    }
    return Info();
}

bool listHasChannel(const OrvDataStorage &list, const OrvId &id)
{
    // The capability lists are indexed on "bcid": one probe, no query text to
    // parse and no record to copy (the guide asks this for every programme).
    const QVariant channel(id.toString());
    if (const Orv::Index *index = list.index("bcid")) {
        int first = 0;
        int last = -1;
        index->findNodeIndexRange(channel, &first, &last);
        return first <= last;
    }
    return !list.findFirst(QStringLiteral("bcid = %1"), channel).isEmpty();
}

} // namespace

TSTVInfo OrvSDPBTVModule::TSTVInfoForId(const OrvId &id) const
{
    return infoForProtocols<TSTVInfo>(d->timeShiftChannels, d->protocols, id, false);
}

PLInfo OrvSDPBTVModule::PLInfoForId(const OrvId &id) const
{
    return infoForProtocols<PLInfo>(d->pauseLiveChannels, d->protocols, id, true);
}

NPVRInfo OrvSDPBTVModule::NPVRInfoForId(const OrvId &id) const
{
    return infoForProtocols<NPVRInfo>(d->npvrLiveChannels, d->protocols, id, true);
}

bool OrvSDPBTVModule::isTSTVEnabledForId(const OrvId &id) const
{
    return hasInteractiveUrl(id) && listHasChannel(d->timeShiftChannels, id);
}

bool OrvSDPBTVModule::isTSTVCanBeEnabledForId(const OrvId &id) const
{
    return hasInteractiveUrl(id) && listHasChannel(d->timeShiftCandidates, id);
}

bool OrvSDPBTVModule::isPLEnabledForId(const OrvId &id) const
{
    return hasInteractiveUrl(id) && listHasChannel(d->pauseLiveChannels, id);
}

bool OrvSDPBTVModule::isPLCanBeEnabledForId(const OrvId &id) const
{
    return hasInteractiveUrl(id) && listHasChannel(d->pauseLiveCandidates, id);
}

bool OrvSDPBTVModule::isNPVREnabledForId(const OrvId &id) const
{
    return hasInteractiveUrl(id) && listHasChannel(d->npvrLiveChannels, id);
}

bool OrvSDPBTVModule::hasInteractiveUrl(OrvId id) const
{
    if (d->client && d->client->useOttUrlForChannels())
        return !d->channels->trbOttUrl(channelForId(id)).isEmpty();
    return d->channels->hasInteractiveUrl(id);
}

void OrvSDPBTVModule::setProtocols(const QStringList &protocols)
{
    d->protocols = protocols;
}

QStringList OrvSDPBTVModule::protocols() const
{
    return d->protocols;
}

int OrvSDPBTVModule::tstvDuration() const
{
    return d->tstvDuration;
}

void OrvSDPBTVModule::setTstvDuration(int seconds)
{
    d->tstvDuration = seconds;
}

bool OrvSDPBTVModule::isProgramTSTVRecorded(const OrvDataStorageItem &program)
{
    const quint32 depth = quint32(TSTVInfoForId(OrvId(program.value("c_id"))).depth);
    const quint32 start = program.valueAsUInt("sdate", 0);
    const quint32 now = quint32(orv_currentSecsSinceEpoch());
    // The window test first: it is cheap and settles most programmes
    // without looking for the end.
    if (!(quint32(now - depth * 3600) < start))
        return false;
    quint32 end = 0;
    if (d->useEndTimeForProgram && program.contains("fdate")) {
        end = program.valueAsUInt("fdate", 0);
    } else {
        // The next programme starts after this one, so one that has not
        // started yet has not ended either.
        if (start >= now)
            return false;
        end = d->epg->nextProgram(OrvId(program.value("id"))).valueAsUInt("sdate", 0);
    }
    if (end == 0) {
        const QDate day = QDateTime::fromSecsSinceEpoch(start).date();
        end = quint32(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
    }
    return end < now;
}

bool OrvSDPBTVModule::isProgramTSTVRecorded(OrvId programId)
{
    return isProgramTSTVRecorded(programForId(programId));
}

bool OrvSDPBTVModule::isProgramTSTVAvailable(const OrvDataStorageItem &program)
{
    return isItemFlagUnsetOrTrue(program, "tstvAllowed");
}

bool OrvSDPBTVModule::isProgramPLAvailable(const OrvDataStorageItem &program)
{
    return isItemFlagUnsetOrTrue(program, "plAllowed");
}

bool OrvSDPBTVModule::isArchiveProgram(const OrvId &programId) const
{
    return recordProgramForId(programId).valueAsBool("isPermanent", false);
}

QList<QVariant> OrvSDPBTVModule::idsOfPidsForMyLocation(const OrvDataStorageItem &channel, const QByteArray &listName)
{
    QList<QVariant> ids;
    if (!d->client)
        return ids;
    const int location = d->client->account().locationId.toInt();
    const QList<OrvDataStorageItem> entries = channel.valueAsItemsList(listName.constData());
    for (const OrvDataStorageItem &entry : entries) {
        const OrvDataStorageItem pid = entry.valueAsItem("pid");
        const QVariant id = pid.value("id");
        const QList<OrvDataStorageItem> locations = pid.valueAsItemsList("loc");
        for (const OrvDataStorageItem &loc : locations) {
            const QVariant locId = loc.value("id");
            if (locId.isValid() && locId.toInt() == location) {
                if (!ids.contains(QVariant(id.toInt())))
                    ids.append(id.toInt());
                break;
            }
        }
    }
    return ids;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::audioTracksForChannel(const OrvId &id)
{
    const auto cached = d->audioTracks.constFind(id);
    if (cached != d->audioTracks.constEnd())
        return cached.value();
    const QList<QVariant> ids = idsOfPidsForMyLocation(d->channels->channelForId(id), "audioPIDs");
    const QList<OrvDataStorageItem> tracks =
        d->audioPids.selectData(QStringLiteral("AudioPID_ID IN %1"), QList<QVariant>{QVariant(ids)});
    d->audioTracks.insert(id, tracks);
    return tracks;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::subtitlesTracksForChannel(const OrvId &id)
{
    const auto cached = d->subtitleTracks.constFind(id);
    if (cached != d->subtitleTracks.constEnd())
        return cached.value();
    const QList<QVariant> ids = idsOfPidsForMyLocation(d->channels->channelForId(id), "subtitlePIDs");
    const QList<OrvDataStorageItem> tracks =
        d->subtitlePids.selectData(QStringLiteral("SubtitlePID_ID IN %1"), QList<QVariant>{QVariant(ids)});
    d->subtitleTracks.insert(id, tracks);
    return tracks;
}

bool OrvSDPBTVModule::isAudioPIDsSupported(const OrvId &id)
{
    return !audioTracksForChannel(id).isEmpty();
}

bool OrvSDPBTVModule::isSubtitlesPIDsSupported(const OrvId &id)
{
    return !subtitlesTracksForChannel(id).isEmpty();
}

namespace {

struct CapabilityRequests
{
    QStringList active;
    QStringList inactive;
    QMap<QString, QHash<QString, QVariant>> info;
};

} // namespace

static CapabilityRequests capabilityRequests(OrvSDP *client, OrvSdpServiceControl *services, const QString &type,
                                             const QString &request, bool activeOnly, bool packageInfo)
{
    CapabilityRequests out;
    if (!client || !services)
        return out;
    const QList<OrvDataStorageItem> list = activeOnly ? services->activeServices(type, false) : services->services(type);
    for (const OrvDataStorageItem &service : list) {
        const QString id = service.valueAsString("id");
        const QString url = client->getUrl(OrvSDPAPI::fillRequest(request, {id, client->account().locationId}));
        if (activeOnly || services->isActive(service))
            out.active << url;
        else
            out.inactive << url;
        if (packageInfo)
            out.info.insert(url, QHash<QString, QVariant>{{QStringLiteral("packageId"), id}});
    }
    return out;
}

void OrvSDPBTVModule::reloadPlChannels()
{
    const CapabilityRequests r =
        capabilityRequests(d->client, d->services, QStringLiteral("PAUSELIFECHANNELPACKAGE"),
                           QStringLiteral("simplecache:PauseLifeChannelPackage/list_channels_ext?id=%1&locationId=%2"), false,
                           d->additionalInfoForInteractive);
    addTaskToChannelLoader(&d->pauseLiveCandidates, r.inactive, r.info);
    addTaskToChannelLoader(&d->pauseLiveChannels, r.active, r.info);
    d->channelLoader.addToQueue(OrvCallback(this, "onPLInteractiveLoaded"));
}

void OrvSDPBTVModule::reloadTstvChannels()
{
    const CapabilityRequests r =
        capabilityRequests(d->client, d->services, QStringLiteral("TSTVCHANNELPACKAGE"),
                           QStringLiteral("simplecache:TstvChannelPackage/list_channels_ext?id=%1&locationId=%2"), false,
                           d->additionalInfoForInteractive);
    addTaskToChannelLoader(&d->timeShiftChannels, r.active, r.info);
    addTaskToChannelLoader(&d->timeShiftCandidates, r.inactive, r.info);
}

void OrvSDPBTVModule::reloadPpvChannels()
{
    const CapabilityRequests r =
        capabilityRequests(d->client, d->services, QStringLiteral("PPVCHANNELPACKAGEFIXEDPRICE"),
                           QStringLiteral("simplecache:PPVChannelPackageFixedPrice/list_channels?id=%1&locationId=%2"), true,
                           d->additionalInfoForInteractive);
    addTaskToChannelLoader(payPerViewEpg()->channels(), r.active, r.info);
}

void OrvSDPBTVModule::reloadNpvrChannels()
{
    const CapabilityRequests r =
        capabilityRequests(d->client, d->services, QStringLiteral("NPVRCHANNELPACKAGE"),
                           QStringLiteral("simplecache:NPVRChannelPackage/list_channels_ext?id=%1&locationId=%2"), true,
                           d->additionalInfoForInteractive);
    addTaskToChannelLoader(&d->npvrLiveChannels, r.active, r.info);
}

void OrvSDPBTVModule::onPLInteractiveLoaded()
{
    emitChangeEvent(OrvSDPBTVModuleEvent::PauseLiveChannelsLoaded);
}

OrvDataStorage *OrvSDPBTVModule::timeShiftCandidates() const
{
    return &d->timeShiftCandidates;
}

OrvDataStorage *OrvSDPBTVModule::pauseLiveCandidates() const
{
    return &d->pauseLiveCandidates;
}

OrvDataStorage *OrvSDPBTVModule::audioPids() const
{
    return &d->audioPids;
}

OrvDataStorage *OrvSDPBTVModule::subtitlePids() const
{
    return &d->subtitlePids;
}

float OrvSDPBTVModule::zoomRatioForChannel(const OrvDataStorageItem &channel)
{
    bool ok = false;
    const float ratio = channel.contains("zoomRatio") ? channel.value("zoomRatio").toFloat(&ok) : 0.0f;
    return ok ? ratio : 0.5f;
}

float OrvSDPBTVModule::zoomRatioForChannel(OrvId id)
{
    return zoomRatioForChannel(channelForId(id));
}

int OrvSDPBTVModule::channelIntegerNumberForId(const OrvId &id) const
{
    return channelForId(id).valueAsInt("num", 0);
}

QString OrvSDPBTVModule::channelNumberForId(const OrvId &id) const
{
    return QStringLiteral("%1").arg(channelIntegerNumberForId(id), 3, 10, QLatin1Char('0'));
}

bool OrvSDPBTVModule::isChannelUseIframeHls(OrvId id) const
{
    const QString protocol = channelForId(id).valueAsString("videoServerProtocol");
    return d->protocols.contains(protocol) && protocol == QLatin1String("hls");
}

bool OrvSDPBTVModule::isChannelLiveSupportRewinds(OrvId id, TvChannelSource source) const
{
    if (source != OttChannelSource)
        return false;
    const QString ott = channelUrlForSource(id, OttChannelSource);
    return !ott.isEmpty() && ott == channelForId(id).valueAsString("plOttURL");
}

QString OrvSDPBTVModule::channelUrlForSource(const OrvId &id, TvChannelSource source) const
{
    if (source == OttChannelSource)
        return d->channels->ottChannelUrl(id);
    if (source == RegularChannelSource)
        return d->channels->channelUrl(id);
    return QString();
}

// Stream addresses ------------------------------------------------------------
//
// Every address is filled in one pass (QString::arg with all values), so a
// value that holds a marker such as "%2" stays as it is.

namespace {

OrvId channelOfRecord(const OrvDataStorageItem &record)
{
    const QVariant id = record.value("c_id");
    return OrvId(id.isValid() ? id : record.value("channelId"));
}

} // namespace

// Permission rules -----------------------------------------------------------

bool OrvSDPBTVModule::isChannelProtected(OrvId id) const
{
    OrvSdpUserProfile *profile = d->profiles ? d->profiles->currentProfile() : nullptr;
    return profile && profile->customSetContains(OrvSdpUserProfile::ProtectedChannels, id.toString());
}

bool OrvSDPBTVModule::isChannelSubscribed(const OrvDataStorageItem &channel) const
{
    return d->channels->isChannelSubscribed(channel);
}

bool OrvSDPBTVModule::isChannelSubscribed(const OrvId &id) const
{
    return isChannelSubscribed(channelForId(id));
}

bool OrvSDPBTVModule::isChannelAccessPermited(const OrvDataStorageItem &channel) const
{
    return d->profiles && d->profiles->isSufficientAccessLevel(OrvId(qint64(channel.valueAsInt("bcal", 0))));
}

bool OrvSDPBTVModule::isChannelAccessPermited(const OrvId &id) const
{
    return isChannelAccessPermited(channelForId(id));
}

bool OrvSDPBTVModule::isProgramAccessPermited(const OrvDataStorageItem &program)
{
    bool ok = false;
    const int level = program.value("al").toInt(&ok);
    return d->profiles && d->profiles->isSufficientAccessLevel(OrvId(qint64(ok ? level : 0)));
}

bool OrvSDPBTVModule::programPermitted(const OrvDataStorageItem &program) const
{
    if (d->channels->channelIsForbidden(program.value("c_id")))
        return false;
    const QString highest = d->profiles ? d->profiles->maxAccessLevelId() : QString();
    return program.valueAsString("al") != highest;
}

bool OrvSDPBTVModule::isChannelAvaliableInLockState(const OrvDataStorageItem &channel)
{
    if (!d->services)
        return false;
    for (int package : channel.valueAsIntVector("packages")) {
        const OrvId id{qint64(package)};
        if (d->services->accessableByLockServices().contains(id) && d->services->isActive(id))
            return true;
    }
    return false;
}

// Without a current profile nothing is forbidden.
void OrvSDPBTVModule::updateForbiddenChannelsFromCurrentProfile()
{
    OrvSdpUserProfile *profile = d->profiles ? d->profiles->currentProfile() : nullptr;
    d->channels->setForbiddenChannels(profile ? profile->forbidden() : QSet<OrvId>());
}

OrvSdpMulticastUrls *OrvSDPBTVModule::multicastUrls() const
{
    return d->multicastUrls.get();
}

QString OrvSDPBTVModule::channelUrlForId(const OrvId &id) const
{
    if (d->client && d->client->useOttUrlForChannels())
        return d->channels->trbOttUrl(channelForId(id));
    return d->multicastUrls->url(id);
}

QString OrvSDPBTVModule::pipUrlForId(const OrvId &id) const
{
    return d->channels->pipUrl(id);
}

QString OrvSDPBTVModule::channelInteractiveId(const OrvId &id) const
{
    return d->channels->interactiveUrl(id);
}

bool OrvSDPBTVModule::hasLqUrl(const OrvId &id) const
{
    return d->channels->hasLqUrl(id);
}

bool OrvSDPBTVModule::hasHqUrl(const OrvId &id) const
{
    return d->channels->hasHqUrl(id);
}

QString OrvSDPBTVModule::dvbChannelName(const OrvDataStorageItem &channel) const
{
    return channel.valueAsString("dvbtChannelName");
}

QString OrvSDPBTVModule::dvbChannelName(const OrvId &id) const
{
    return dvbChannelName(channelForId(id));
}

int OrvSDPBTVModule::npvrEndtimeTail() const
{
    return d->npvrEndtimeTail;
}

void OrvSDPBTVModule::setNpvrEndtimeTail(int seconds)
{
    d->npvrEndtimeTail = seconds;
}

QString OrvSDPBTVModule::postfixInteractiveUrlProgram(const OrvDataStorageItem &program) const
{
    quint32 begin = 0;
    quint32 end = 0;
    d->window(program, &begin, &end);
    end += quint32(d->npvrEndtimeTail);
    if (d->videoServerType == 0)
        return QStringLiteral("utcstart=%1&utcend=%2").arg(QString::number(begin), QString::number(end));
    if (d->videoServerType == 1)
        return QStringLiteral("DVR&start=%1&end=%2").arg(d->dvrTime(begin), d->dvrTime(end));
    return QString();
}

QString OrvSDPBTVModule::interactiveUrlProgramParams(const OrvDataStorageItem &program) const
{
    quint32 begin = 0;
    quint32 end = 0;
    d->window(program, &begin, &end);
    if (d->videoServerType == 0)
        return QStringLiteral("utcstart=%1&utcend=%2").arg(QString::number(begin), QString::number(end));
    if (d->videoServerType == 1)
        return QStringLiteral("DVR=%1&start=%2&end=%3").arg(QString(), d->dvrTime(begin), d->dvrTime(end));
    return QString();
}

QString OrvSDPBTVModule::postfixPauseLiveUrlForChannel(const QDateTime &time) const
{
    if (d->videoServerType == 0)
        return time.isValid() ? QStringLiteral("utcstart=%1").arg(QString::number(quint32(time.toSecsSinceEpoch())))
                              : QStringLiteral("pauselive");
    if (d->videoServerType == 1)
        return QStringLiteral("DVR&start=%1").arg(d->dvrTime(time));
    return QString();
}

QList<QPair<QString, QString>> OrvSDPBTVModule::pauseLiveUrlForChannelParams(const QDateTime &time) const
{
    QList<QPair<QString, QString>> items;
    if (d->videoServerType == 0) {
        if (time.isValid())
            items.append({QStringLiteral("utcstart"), QString::number(quint32(time.toSecsSinceEpoch()))});
    } else if (d->videoServerType == 1) {
        items.append({QStringLiteral("DVR"), QLatin1String("")});
        items.append({QStringLiteral("start"), d->dvrTime(time)});
    }
    return items;
}

QString OrvSDPBTVModule::interactiveUrlProgram(const OrvDataStorageItem &program, QString host, int port) const
{
    return QStringLiteral("rtsp://%1:%2/%3?%4")
        .arg(host, QString::number(port), channelInteractiveId(channelOfRecord(program)), postfixInteractiveUrlProgram(program));
}

QString OrvSDPBTVModule::interactiveUrlProgramExt(const OrvDataStorageItem &program, const TSTVInfo &info) const
{
    return QStringLiteral("%1://%2:%3/%4%5%6?%7")
        .arg(info.schema, info.serverAddress, QString::number(info.serverPort), info.prefix,
             channelInteractiveId(channelOfRecord(program)), info.postfix, postfixInteractiveUrlProgram(program));
}

QString OrvSDPBTVModule::timeShiftUrlForProgram(const OrvDataStorageItem &program) const
{
    return interactiveUrlProgramExt(program, TSTVInfoForId(channelOfRecord(program)));
}

QString OrvSDPBTVModule::timeShiftUrlForProgramId(const OrvId &id) const
{
    return timeShiftUrlForProgram(programForId(id));
}

QString OrvSDPBTVModule::timeShiftUrlForSource(const OrvDataStorageItem &program, TvChannelSource source) const
{
    if (source != OttChannelSource)
        return timeShiftUrlForProgram(program);
    return QStringLiteral("%1?%2").arg(channelForId(channelOfRecord(program)).valueAsString("tstvOttURL"),
                                       postfixInteractiveUrlProgram(program));
}

QString OrvSDPBTVModule::interactiveUrlRecordedProgramExt(const OrvDataStorageItem &record, const NPVRInfo &info) const
{
    if (d->client && d->client->isOtt()) {
        const QString file = record.valueAsString("assetInternalFileName");
        if (file.isEmpty()) {
            OrvLogMessage(OrvLog::Warning) << "No asset information found. Failed to form URL for record.";
            return QString();
        }
        return QStringLiteral("%1://%2:%3/%4%5%6")
            .arg(info.schema, info.serverAddress, QString::number(info.serverPort), info.prefix, file, info.postfix);
    }
    return QStringLiteral("%1://%2:%3/%4%5%6?%7")
        .arg(info.schema, info.serverAddress, QString::number(info.serverPort), info.prefix,
             channelInteractiveId(channelOfRecord(record)), info.postfix, interactiveUrlProgramParams(record));
}

QString OrvSDPBTVModule::npvrUrlForRecordedProgram(const OrvDataStorageItem &record) const
{
    return interactiveUrlRecordedProgramExt(record, NPVRInfoForId(channelOfRecord(record)));
}

QString OrvSDPBTVModule::npvrUrlForProgramId(const OrvId &id) const
{
    return npvrUrlForRecordedProgram(recordProgramForId(id));
}

QString OrvSDPBTVModule::pauseLiveUrlForChannel(const OrvDataStorageItem &channel, const QDateTime &time) const
{
    if (d->client && d->client->useOttUrlForChannels())
        return d->channels->trbOttUrl(channel);
    if (channel.isEmpty())
        OrvLogMessage(OrvLog::Warning) << "no channel found";
    const OrvId id(qint64(channel.valueAsInt("bcid", 0)));
    const PLInfo info = PLInfoForId(id);
    QUrl url(QStringLiteral("%1://%2:%3/%4%5%6")
                 .arg(info.schema, info.serverAddress, QString::number(info.serverPort), info.prefix, channelInteractiveId(id),
                      info.postfix));
    QUrlQuery query(url);
    if (time.isValid()) {
        for (const auto &item : pauseLiveUrlForChannelParams(time))
            query.addQueryItem(item.first, item.second);
    }
    if (info.protocol.contains(QLatin1String("rtsp")))
        query.addQueryItem(QStringLiteral("pauselive"), QLatin1String(""));
    url.setQuery(query);
    return url.toString().replace(QLatin1String("pauselive="), QLatin1String("pauselive"));
}

QString OrvSDPBTVModule::pauseLiveUrlForChannel(const OrvDataStorageItem &channel) const
{
    return pauseLiveUrlForChannel(channel, d->videoServerType != 0 ? orv_currentDateTime() : QDateTime());
}

QString OrvSDPBTVModule::pauseLiveUrlForChannelId(const OrvId &id) const
{
    return pauseLiveUrlForChannel(channelForId(id));
}

QString OrvSDPBTVModule::pauseLiveUrlForChannelSource(const OrvId &id, TvChannelSource source) const
{
    if (source != OttChannelSource)
        return pauseLiveUrlForChannelId(id);
    const QDateTime time = d->videoServerType != 0 ? orv_currentDateTime() : QDateTime();
    return QStringLiteral("%1?%2").arg(channelForId(id).valueAsString("plOttURL"), postfixPauseLiveUrlForChannel(time));
}

QString OrvSDPBTVModule::pauseLiveUrlForProgram(const OrvDataStorageItem &program) const
{
    return pauseLiveUrlForChannel(channelForProgram(program), beginTimeForProgram(program));
}

QUrl OrvSDPBTVModule::convertUrlFromDralomediaOTTUrl(const QUrl &url) const
{
    static const QRegularExpression combined(QStringLiteral("^(rtsp://.*)/(udp://.*)$"));
    const QRegularExpressionMatch match = combined.match(url.toString());
    return match.hasMatch() ? QUrl(match.captured(2)) : url;
}

QDateTime OrvSDPBTVModule::beginTimeForProgram(const OrvDataStorageItem &program) const
{
    if (program.isEmpty()) {
        OrvLogMessage(OrvLog::Debug) << program << "isEmpty";
        return QDateTime();
    }
    return d->localTime(program.valueAsUInt("sdate", 0));
}

QDateTime OrvSDPBTVModule::endTimeForProgram(const OrvDataStorageItem &program) const
{
    if (program.isEmpty())
        return QDateTime();
    const quint32 end = program.valueAsUInt("fdate", 0);
    if (end != 0)
        return d->localTime(end);
    const OrvDataStorageItem next = nextProgram(program);
    return next.isEmpty() ? QDateTime() : d->localTime(next.valueAsUInt("sdate", 0));
}

int OrvSDPBTVModule::tstvDurationForProgram(const OrvDataStorageItem &program) const
{
    if (program.isEmpty()) {
        OrvLogMessage(OrvLog::Debug) << program << "isEmpty";
        return 0;
    }
    return TSTVInfoForId(channelOfRecord(program)).depth;
}

float OrvSDPBTVModule::progressForProgram(const OrvDataStorageItem &program) const
{
    return OrvSdpProgram(program).progress();
}

bool OrvSDPBTVModule::isProgramInProgress(const OrvDataStorageItem &program) const
{
    return OrvSdpProgram(program).inProgress();
}

// Events ---------------------------------------------------------------------

void OrvSDPBTVModule::emitChangeEvent(OrvSDPBTVModuleEvent::Type type)
{
    Q_EMIT changeEvent(OrvSDPBTVModuleEvent(type));
}

void OrvSDPBTVModule::emitNewEpgEvent(OrvId channelId, bool direction, const QList<OrvDataStorageItem> &programs)
{
    OrvSDPBTVModuleEvent event(direction ? OrvSDPBTVModuleEvent::MoreEpgLoadedForward
                                         : OrvSDPBTVModuleEvent::MoreEpgLoadedBackward);
    event.addData(QStringLiteral("channelId"), channelId.toInt());
    event.setItems(programs);
    Q_EMIT changeEvent(event);
}

void OrvSDPBTVModule::emitNoMoreEpgEvent(OrvId channelId, bool direction)
{
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::NoMoreEpg);
    event.addData(QStringLiteral("channelId"), channelId.toInt());
    event.addData(QStringLiteral("direction"), direction);
    Q_EMIT changeEvent(event);
}

void OrvSDPBTVModule::emitErrorEvent(OrvSDPBTVModuleEvent::Type type)
{
    const int code = d->client ? d->client->lastError().code : -1;
    const QString text = d->client ? d->client->lastError().message : QString();
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "void OrvSDPBTVModule::emitErrorEvent(OrvSDPBTVModuleEvent::Type)"
                                                 << "event:" << int(type) << "error code:" << code << "error text:" << text;
    OrvSDPBTVModuleEvent event(type);
    event.addData(QStringLiteral("code"), code);
    event.addData(QStringLiteral("text"), text);
    Q_EMIT changeEvent(event);
}

#include "moc_orvsdpbtvmodule.cpp"
