#ifndef ORVSDPBTVMODULE_H
#define ORVSDPBTVMODULE_H

#include "livetv/orvsdpbtvmodulefeatures.h"
#include "livetv/npvrinfo.h"
#include "livetv/orvincrementalepgloader.h"
#include "livetv/plinfo.h"
#include "livetv/tstvinfo.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpprogram.h"
#include "core/orvid.h"
#include "infrastructure/loaders/orvdatastorageloadingtask.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvdeltainfo.h"
#include "platform/client/orvmediaactionobject.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "platform/client/remineditem.h"
#include "platform/client/orvsdpservicemodule.h"
#include "platform/client/sdpchannelsubject.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QPair>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <memory>

class OrvCurrentProgramMonitor;
class OrvLocalPVRController;
class OrvLocalPVRItem;
class OrvProgramRemindersManager;
class OrvSDPBTVModuleRecordings;

class OrvDataStorage;
class OrvDataStorageGroupLoader;
class OrvDataStorageQueuedLoader;
class OrvNetworkLoadingStarter;
class OrvSDP;
class OrvSDPTaskCommand;
class OrvSDPTaskManager;
class OrvSDPBTVModulePrivate;
class OrvSDPBTVModuleCurrent;
class OrvSdpChannels;
class OrvSdpOlympicEpg;
class OrvSdpPayPerViewEpg;
class OrvSdpUserProfile;
class OrvSdpEpg;
class OrvSdpEpgProgramCache;
class OrvSdpMulticastUrls;
class OrvSdpEpgProgramSearch;
class OrvSdpEpgProgramSeries;
class QModelIndex;

namespace Sdp {
class PlatformClient;
}

// The broadcast-TV module: owns the channel store, the programme guide
// with its cache, the dictionaries and the current-programme monitor;
// loads them at start (initialLoad() to initialLoadFinished()) and answers
// the lookups of the screens and players. GUI thread only.
//
// The dictionary loads wait in a nested event loop, so a services change or
// a push command can run while initialLoad() is on the stack.
class OrvSDPBTVModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    using Feature = OrvSDPBTVModuleFeatures::Feature;
    using Features = OrvSDPBTVModuleFeatures::Features;
    static constexpr Feature ChannelSubjectsFeature = OrvSDPBTVModuleFeatures::ChannelSubjectsFeature;
    static constexpr Feature ProgramCategoriesFeature = OrvSDPBTVModuleFeatures::ProgramCategoriesFeature;
    static constexpr Feature ChannelSortOrderFeature = OrvSDPBTVModuleFeatures::ChannelSortOrderFeature;

    enum APIVersion {
        APIVersion1 = 1,
        APIVersion2 = 2
    };
    // Stored as the int it is given: values other than these two are valid
    // and mean "no time query", hence the fixed underlying type.
    enum VideoServerType : int {
        DefaultVideoServer = 0,
        OttVideoServer = 1
    };

    enum TvChannelSource {
        OttChannelSource = 2,
        RegularChannelSource = 3
    };

    enum RecomendationProgramMatchingType {
        GenreMatching = 0,
        CategoryMatching = 1
    };

    static const char AllCategoryID[];
    static const char FavouriteCategoryID[];

    // Neither client is owned; both must outlive the module. Without a
    // typed client there are no long descriptions.
    OrvSDPBTVModule(OrvSDP *client, Sdp::PlatformClient *typedClient, QObject *parent = nullptr);
    ~OrvSDPBTVModule() override;
    // The module constructed last and still alive, or null.
    static OrvSDPBTVModule *instance();

    // Loading.
    bool initialLoad();
    void initStorage();
    bool loadSubjects();
    bool loadProgramGenres();
    bool loadProgramCategories();
    bool loadCountries();
    void loadChannelsAndEpg();
    void updateSubscribedChannelPackages();
    void loadChannelsFromNewPackages();
    QSet<QString> notLoadedChannelPackages() const;
    void addTaskToChannelLoader(OrvDataStorage *storage, const QStringList &urls,
                                QMap<QString, QHash<QString, QVariant>> additionalInfo);
    void updateEpgForAllChannels();
    void loadEpgForAllChannels(const QDate &day);
    void loadEpgForChannel(const OrvDataStorageItem &channel, const QDate &day);
    void inintialLoadingDone();
    void disconnectLoadingProgress();
    OrvDataStorageQueuedLoader *loader() const;
    OrvDataStorageGroupLoader *channelLoader() const;
    void initDvb() { }
    void checkDvbChannels() { }
    // How long each dictionary load waits for its answer (ms, 50000).
    void setDictionaryTimeout(int ms);
    int dictionaryTimeout() const;

    // Settings.
    bool setEnabled(bool enabled);
    bool isEnabled() const;
    bool isActive() const { return false; }
    bool isReady() const;
    void setFeature(Features features, bool on);
    bool testFeature(Features features) const;
    void setUseDvbChannels(bool use);
    bool isDvbChannelsUsed() const;
    void setUseAdditionalEpgField(bool use);
    bool isUsedAdditionalEpgField() const;
    void setUseEndTimeForProgram(bool use);
    bool isUsedEndTimeForProgram() const;
    void setEpgDeltaEnabled(bool enabled);
    bool isEpgDeltaEnabled() const;
    void setAdditionalInfoForInteractiveEnabled(bool enabled);
    bool isAdditionalInfoForInteractiveEnabled() const;
    void setEroticEnabled(bool enabled);
    bool isEroticEnabled() const;
    void setUseShortDescription(bool use);
    bool isShortDescriptionUsed() const;
    void setShortDescriptionLenght(int length);
    void setProgramCacheSize(int size);
    int programCacheSize() const;
    void setVideoServerType(VideoServerType type);
    int videoServerType() const;
    void setSPDAPIVersion(APIVersion version);
    void setRequiredRecommendedProgramsCount(int count);
    void applyConfig();

    // Lookups.
    OrvSdpChannels *channelStorage() const;
    OrvSdpEpg *epgStorage() const;
    OrvSdpEpgProgramCache *programCache() const;
    OrvCurrentProgramMonitor *currentProgramMonitor() const;
    OrvDataStorage *programGenres() const;
    OrvDataStorage *programCategories() const;
    OrvDataStorage *countries() const;
    OrvDataStorage *timeShiftChannels() const;
    QList<OrvDataStorageItem> allVisibleChannels() const;
    QList<OrvDataStorageItem> channels(const QString &subjectId, bool ignoreProfile, bool subscribedOnly) const;
    OrvDataStorageItem channelForId(const OrvId &id) const;
    OrvSdpChannel channel(int id) const;
    OrvDataStorageItem channelForProgram(const OrvDataStorageItem &program) const;
    OrvDataStorageItem channelForNumber(const QString &number, bool ignoreProfile) const;
    OrvDataStorageItem rawChannelForNumber(int number) const;
    QList<OrvDataStorageItem> channelsForTest(const QString &packageId) const;
    bool hasChannelsForTest(const QString &packageId) const;
    QList<OrvDataStorageItem> eroticChannels() const;
    OrvId defaultChannelId() const;
    QList<OrvDataStorageItem> channelSubjects() const;
    Sdp::ChannelSubject channelSubjectForId(int id) const;
    OrvDataStorageItem genreForProgram(const OrvDataStorageItem &program) const;
    OrvDataStorageItem programForId(const OrvId &id) const;
    OrvDataStorageItem programForSId(const OrvId &id) const;
    OrvDataStorageItem programForIdByCache(const OrvId &id) const;
    OrvDataStorageItem nextProgramForId(const OrvId &id) const;
    OrvDataStorageItem nextProgram(const OrvDataStorageItem &program) const;
    OrvDataStorageItem programForChannel(int channelId, unsigned int time) const;
    OrvSdpProgram programForChannelAndTime(int channelId, unsigned int time) const;
    OrvDataStorageItem currentProgramForChannel(OrvId channelId) const;
    OrvDataStorageItem nextProgramForChannel(OrvId channelId) const;
    OrvDataStorageItem previousProgramForChannel(OrvId channelId) const;
    OrvId currentProgramIdForChannel(const QString &channelId) const;
    QList<OrvDataStorageItem> epgForChannel(const QString &channelId) const;
    OrvDataStorageItem findCurrentProgram(const QString &channelId) const;
    QList<OrvDataStorageItem> allAvailablePrograms() const;
    QVariant description(const OrvDataStorageItem &program, const QModelIndex &index);
    void abortDescriptionRequests();
    QVariant shortDescription(const OrvDataStorageItem &program) const;
    void setSort(const QList<OrvId> &sort);
    OrvIncrementalEpgLoader *incrementalEpgLoader() const;
    OrvSdpEpgProgramSearch *epgProgramSearch() const;
    OrvSdpEpgProgramSeries *epgProgramSeries() const;
    // Results through searchResult / seriesResult.
    void searchPrograms(const QString &text, const QString &accessLevelId, int from, int to);
    void abortSearchPrograms();
    void searchProgramSeries(const QString &id, int from, int to);
    void abortSearchProgramsSeries();
    bool hasMoreEPG(OrvId channelId) const;
    bool hasMoreEPGInPast(OrvId channelId) const;
    // past: earlier programmes than the first known one.
    void loadMoreEPGForChannel(OrvId channelId, bool past);
    OrvDataStorage *recordedProgramsStorage() const;
    OrvDataStorageItem recordProgramForId(const OrvId &id) const;
    OrvDataStorageItem programForRecordId(const OrvId &id) const;
    OrvDataStorage *pauseLiveChannels() const;
    OrvDataStorage *npvrLiveChannels() const;
    // A state dump into the log; nothing calls it.
    void printState();

    // Capabilities of channels on the operator's video servers.
    TSTVInfo TSTVInfoForId(const OrvId &id) const;
    PLInfo PLInfoForId(const OrvId &id) const;
    NPVRInfo NPVRInfoForId(const OrvId &id) const;
    bool isTSTVEnabledForId(const OrvId &id) const;
    bool isTSTVCanBeEnabledForId(const OrvId &id) const;
    bool isPLEnabledForId(const OrvId &id) const;
    bool isPLCanBeEnabledForId(const OrvId &id) const;
    bool isNPVREnabledForId(const OrvId &id) const;
    bool hasInteractiveUrl(OrvId id) const;
    void setProtocols(const QStringList &protocols);
    QStringList protocols() const;
    // Seconds.
    int tstvDuration() const;
    void setTstvDuration(int seconds);
    bool isProgramTSTVRecorded(const OrvDataStorageItem &program);
    bool isProgramTSTVRecorded(OrvId programId);
    bool isProgramTSTVAvailable(const OrvDataStorageItem &program);
    bool isProgramPLAvailable(const OrvDataStorageItem &program);
    bool isArchiveProgram(const OrvId &programId) const;
    QList<OrvDataStorageItem> audioTracksForChannel(const OrvId &id);
    QList<OrvDataStorageItem> subtitlesTracksForChannel(const OrvId &id);
    bool isAudioPIDsSupported(const OrvId &id);
    bool isSubtitlesPIDsSupported(const OrvId &id);
    QList<QVariant> idsOfPidsForMyLocation(const OrvDataStorageItem &channel, const QByteArray &listName);
    void reloadPlChannels();
    void reloadTstvChannels();
    void reloadNpvrChannels();
    void reloadPpvChannels();
    OrvDataStorage *timeShiftCandidates() const;
    OrvDataStorage *pauseLiveCandidates() const;
    OrvDataStorage *audioPids() const;
    OrvDataStorage *subtitlePids() const;
    float zoomRatioForChannel(const OrvDataStorageItem &channel);
    float zoomRatioForChannel(OrvId id);
    int channelIntegerNumberForId(const OrvId &id) const;
    QString channelNumberForId(const OrvId &id) const;
    bool isChannelUseIframeHls(OrvId id) const;
    bool isChannelLiveSupportRewinds(OrvId id, TvChannelSource source) const;
    QString channelUrlForSource(const OrvId &id, TvChannelSource source) const;

    // Permission rules.
    bool isChannelProtected(OrvId id) const;
    bool isChannelSubscribed(const OrvDataStorageItem &channel) const;
    bool isChannelSubscribed(const OrvId &id) const;
    bool isChannelAccessPermited(const OrvDataStorageItem &channel) const;
    bool isChannelAccessPermited(const OrvId &id) const;
    bool isProgramAccessPermited(const OrvDataStorageItem &program);
    bool programPermitted(const OrvDataStorageItem &program) const;
    bool isChannelAvaliableInLockState(const OrvDataStorageItem &channel);
    void updateForbiddenChannelsFromCurrentProfile();

    // Stream addresses.
    OrvSdpMulticastUrls *multicastUrls() const;
    QString channelUrlForId(const OrvId &id) const;
    QString pipUrlForId(const OrvId &id) const;
    QString channelInteractiveId(const OrvId &id) const;
    bool hasLqUrl(const OrvId &id) const;
    bool hasHqUrl(const OrvId &id) const;
    bool hasDvbUrl(const OrvId &) const { return false; }
    QString dvbChannelName(const OrvDataStorageItem &channel) const;
    QString dvbChannelName(const OrvId &id) const;
    // Seconds added to the end of every programme window.
    // Seconds added to the end of a recorded programme.
    int npvrEndtimeTail() const;
    void setNpvrEndtimeTail(int seconds);
    QString postfixInteractiveUrlProgram(const OrvDataStorageItem &program) const;
    QString interactiveUrlProgramParams(const OrvDataStorageItem &program) const;
    QString postfixPauseLiveUrlForChannel(const QDateTime &time) const;
    QList<QPair<QString, QString>> pauseLiveUrlForChannelParams(const QDateTime &time) const;
    QString interactiveUrlProgram(const OrvDataStorageItem &program, QString host, int port) const;
    QString interactiveUrlProgramExt(const OrvDataStorageItem &program, const TSTVInfo &info) const;
    QString timeShiftUrlForProgram(const OrvDataStorageItem &program) const;
    QString timeShiftUrlForProgramId(const OrvId &id) const;
    QString timeShiftUrlForSource(const OrvDataStorageItem &program, TvChannelSource source) const;
    QString interactiveUrlRecordedProgramExt(const OrvDataStorageItem &record, const NPVRInfo &info) const;
    QString npvrUrlForRecordedProgram(const OrvDataStorageItem &record) const;
    QString npvrUrlForProgramId(const OrvId &id) const;
    QString pauseLiveUrlForChannel(const OrvDataStorageItem &channel, const QDateTime &time) const;
    QString pauseLiveUrlForChannel(const OrvDataStorageItem &channel) const;
    QString pauseLiveUrlForChannelId(const OrvId &id) const;
    QString pauseLiveUrlForChannelSource(const OrvId &id, TvChannelSource source) const;
    QString pauseLiveUrlForProgram(const OrvDataStorageItem &program) const;
    QUrl convertUrlFromDralomediaOTTUrl(const QUrl &url) const;
    // Saved positions of the current profile; found only for a paused one.
    OrvMediaActionObject positionForPL(const QString &channelId) const;
    unsigned int positionForPauseLive(const QString &channelId, bool *found) const;
    // Seconds from the start; 0 for a value at or past the end.
    unsigned int positionForTSTVorPVR(const OrvDataStorageItem &record) const;
    QDateTime beginTimeForProgram(const OrvDataStorageItem &program) const;
    QDateTime endTimeForProgram(const OrvDataStorageItem &program) const;
    int tstvDurationForProgram(const OrvDataStorageItem &program) const;
    float progressForProgram(const OrvDataStorageItem &program) const;
    bool isProgramInProgress(const OrvDataStorageItem &program) const;

    // Terrestrial reception does not exist here: these are inert.
    bool startDvbChannelsScan() { return false; }
    bool stopDvbChannelsScan() { return false; }
    bool isAllDvbTunersAvailable() const { return false; }
    bool isNeedTerminateDvbMedia(const QUrl &, const QUrl &) { return false; }
    bool isValidDvbBestUrl(const OrvId &) { return false; }
    bool startUpdateTunerSignal(const OrvId &, const QUrl &) { return false; }
    bool stopDvbUpdateTunerSignal() { return false; }
    void setMinimumDvbSignalStrength(int) { }
    void setDvbSignalQuality(const OrvId &, int, int, const QUrl &) { }
    void sendNewDvbUrlsToBackend() { }
    void extractDvbUrls() { }
    bool isAllChannelsHaveValidDvbUrls() const { return true; }
    bool needExtractDvbUrls() const;

    // Sports-event and pay-per-view guides.
    OrvSdpOlympicEpg *olympicEpg() const;
    OrvSdpPayPerViewEpg *payPerViewEpg() const;
    // The sports-event genre; negative disables that guide.
    void setOlympicGenreId(int genreId);

    // Pay-per-view programmes and programme classification.
    enum CurrentProgramGrouping {
        GenreGrouping = 0,
        CategoryGrouping = 1
    };
    bool isPpvEnabledForId(OrvId channelId) const;
    bool isPpvProgram(const OrvDataStorageItem &program) const;
    // -1 without a price.
    int ppvProgramPrice(const OrvDataStorageItem &program) const;
    bool isPpvProgramPurshased(const OrvDataStorageItem &program) const;
    QList<OrvDataStorageItem> ppvProgramPurchased() const;
    void reloadPpvPurchased();
    bool buyPpvProgram(const OrvId &scheduleId, const QString &priceId);
    QString categoryNameForProgram(const OrvDataStorageItem &program) const;
    OrvDataStorageItem countryForProgram(const OrvDataStorageItem &program) const;
    QStringList genresNamesForProgram(const OrvDataStorageItem &program) const;
    QList<OrvDataStorageItem> currentProgramsGenres();
    QList<OrvDataStorageItem> currentProgramsCategories();
    QList<OrvDataStorageItem> channelsWithCurrentProgramGrouping(CurrentProgramGrouping grouping, const QString &groupId);
    QList<OrvDataStorageItem> channelsWithCurrentProgramGenre(const QString &groupId);
    QList<OrvDataStorageItem> channelsWithCurrentProgramCategory(const QString &groupId);
    QList<OrvDataStorageItem> channelsByPackageId(const QString &packageId) const;

    // Favourites, feedback and recommendations.
    bool setChannelFavourite(OrvId channelId, bool favourite);
    QList<OrvDataStorageItem> favouriteChannels() const;
    // False for an empty record or one already (resp. not) a favourite.
    bool addToFavourite(const OrvDataStorageItem &program);
    bool removeFromFavourite(const OrvDataStorageItem &program);
    QList<OrvDataStorageItem> favouritePrograms();
    int feedback(const OrvId &programId) const;
    bool setFeedback(const OrvId &programId, int value);
    QList<OrvDataStorageItem> createRecomendationsForProgram(const OrvDataStorageItem &program,
                                                             RecomendationProgramMatchingType matching);
    QList<OrvDataStorageItem> createRandomRecomendationsForProgram(const OrvDataStorageItem &program,
                                                                   const QList<OrvDataStorageItem> &excluded, int count);
    QList<OrvDataStorageItem> recommendedPrograms(const OrvDataStorageItem &program, int count,
                                                  RecomendationProgramMatchingType matching);
    void addRecommendationsForProgram(const OrvDataStorageItem &program);
    void addRandomRecommendedPrograms(const OrvDataStorageItem &program);
    void invalidateRecomendation(OrvId channelId);
    QList<OrvDataStorageItem> recommendedPrograms(OrvId channelId);
    void shuffleQList(QList<OrvDataStorageItem> &list);
    // Seeds the draw of random recommendations.
    void setRecommendationSeed(quint32 seed);
    int requiredRecommendedProgramsCount() const;

    // Refresh: the daily reload, guide deltas and pushes.
    void reloadChannels();
    void refreshEpgDeltaTask();
    void removeEpgDeltaTask();
    OrvNetworkLoadingStarter *tvDataRefreshStarter() const;
    OrvSDPTaskManager *taskManager() const;
    // Null until registered at the end of the initial load.
    OrvSDPTaskCommand *dailyRefreshCommand() const;
    // Null unless guide deltas are registered.
    OrvSDPTaskCommand *epgDeltaCommand() const;
    // Network and local recordings, recording bundles and reminders.
    enum PVRType {
        LPVR = 0,
        NPVR = 1
    };
    void reloadNpvrBundles();
    bool isProgramNPVRRecorded(OrvId scheduleId);
    bool isProgramNPVRSheduledForRecord(OrvId scheduleId);
    OrvId recordIdForShedule(OrvId scheduleId);
    bool isProgramBundleSheduledForRecord(OrvId scheduleId);
    bool recordProgram(const OrvDataStorageItem &program, OrvSDPBTVModule::PVRType type);
    bool setProgramRecorded(const OrvDataStorageItem &program, bool record, OrvSDPBTVModule::PVRType type);
    bool recordProgramRemote(const OrvDataStorageItem &program);
    void addProgramToNpvrRecords(const OrvDataStorageItem &program, OrvDataStorageItem record);
    bool eraseRecordedProgram(OrvId scheduleId, OrvSDPBTVModule::PVRType type);
    bool eraseRecordedProgramRemote(OrvId recordId);
    bool archiveRecordedProgram(const OrvId &programId, bool permanent);
    bool setProgramBundleRecorded(OrvId scheduleId, bool record);
    bool createBundleRecord(OrvId scheduleId);
    bool cancelBundleRecord(OrvId scheduleId);
    void generateRecordStateChangeEventForProgram(OrvId programId);
    void addRecord(QHash<QString, QVariant> values);
    void updateRecordedPrograms() const;
    QList<OrvDataStorageItem> recordedPrograms() const;
    OrvDataStorage *npvrBundles() const;
    OrvDataStorage *localRecords() const;
    bool recordProgramLocal(OrvDataStorageItem program);
    OrvLocalPVRItem createLocalPVRItem(OrvDataStorageItem &program);
    void addLocalRecord(const OrvLocalPVRItem &item);
    void restoreLPVRData();
    bool eraseRecordedProgramLocal(OrvId scheduleId);
    void removeRecord(OrvId recordId);
    bool isLPVREnabled() const;
    bool isProgramLPVRSheduledForRecord(OrvId scheduleId) const;
    bool isProgramLPVRRecorded(OrvId scheduleId) const;
    bool isProgramLPVRRecordedWithError(OrvId scheduleId) const;
    qint64 lpvrRecordSize(OrvId scheduleId);
    OrvDataStorageItem localRecordedProgramForSId(OrvId scheduleId) const;
    QUrl localRecordedProgramURLForSId(OrvId scheduleId) const;
    OrvLocalPVRController *localPVRController() const;
    bool addProgramReminder(const OrvDataStorageItem &program);
    bool removeProgramReminder(const OrvId &programId);
    bool isNotification(const OrvId &programId) const;
    QList<OrvDataStorageItem> programReminders() const;
    void createReminderNotification(ReminedItem item);
    void insertRemindersInNotifications();
    void removeRemindersFromNotifications();
    void setRemindersManagerEnabled(bool enabled);
    bool isRemindersManagerEnabled() const;
    void initRemindersForPrograms();
    void removeOldReminders();
    void setRemindersMonitorRemoveItemsByFinish(bool on);
    void setArchiveRemindersEnabled(bool on);
    void setLoadRemindersFromCache(bool on);
    OrvProgramRemindersManager *remindersManager() const;

    // Events.
    void emitChangeEvent(OrvSDPBTVModuleEvent::Type type);
    void emitErrorEvent(OrvSDPBTVModuleEvent::Type type);
    void emitNewEpgEvent(OrvId channelId, bool direction, const QList<OrvDataStorageItem> &programs);
    void emitNoMoreEpgEvent(OrvId channelId, bool direction);

Q_SIGNALS:
    void dataUpdated();
    void dataChanged(int role);
    void changeEvent(OrvSDPBTVModuleEvent event);
    void loadingProgressChanged(int progress);
    void loadingDone();
    void dailyEpgLoaded();
    void dvbUrlsLoaded();
    void dvbScanProgressChanged(int progress);
    void dvbScanFinished();
    void currentProgramChanged(OrvId channelId);
    void descriptionLoaded(OrvId id);
    void programCacheUpdated(QList<OrvId> addedIdList, QList<OrvId> skippedIdList);
    void searchResult(QString text, QList<OrvId> programsId);
    void seriesResult(QString id, QList<OrvId> programsId);
    void deltaLoaded(OrvDeltaInfo deltaInfo);

public Q_SLOTS:
    void startRefreshChannelsAndEpgWhenSdpAvail();
    void startDailyRefreshChannelsAndEpg();
    void reloadNPVRRecords();
    void addNearestReminders(const QList<ReminedItem> &items);
    void onRemindersChanged();
    void onLocalPvrSucces(OrvId scheduleId);
    void onLocalPvrError(OrvId scheduleId, int code);
    void onHDDRemove(const QString &device);
    void onHDDAdd(const QString &device);
    void onCurrentProfileChanged();
    void onProfileDataChanged(QSet<int> values);
    void onServiceControllerEvent(OrvSDPServiceControllerEvent event);

private Q_SLOTS:
    void onChannelLoaderFinished();
    void onChannelLoaderTaskFinished(OrvDataStorageLoadingTask task);
    void onLoaded(OrvDataStorage *storage);
    void onInitialyLoaded();
    void onEpgLoaded();
    void onDailyEpgLoaded();
    void onChannelsLoaded();
    void loadNextDayEpg();
    void updateEpgForNextDay();
    void onSDPNotification(const QString &notification);
    void onPLInteractiveLoaded();
    void onMoreEPGLoaded(OrvId channelId, bool direction, OrvDataItems newPrograms);
    void dvbChannelsPostLoad();
    void taskFinished(OrvDataStorage *storage, const OrvDeltaInfo &deltaInfo);

protected Q_SLOTS:
    void onServicesChanged();
    void onLoadingPorgressChanged(int value);
    void onEpgLoadingPorgressChanged(int value);
    void endInitialLoading();

private:
    // Operations of the capability, permission, reminder, favourite and
    // recording parts of the module, run at the points of the load where
    // those parts hook in.
    void reloadChannelInteractive();
    void reloadInteractive();
    void loadAudioPIDs();
    void loadSubtitlesPIDs();
    void initFavouritePrograms();
    void initUpdateTasks();
    void initRecordings(OrvSDP *client);
    bool loadDictionary(OrvDataStorage *storage, const QString &request);
    void reapplyProfileData();
    OrvSDPBTVModuleCurrent &current() const;
    void initCurrentState();
    void setDailyRefreshMarker(int marker);
    OrvSDP *platformClient() const;
    OrvSdpUserProfile *currentUserProfile() const;
    void initGuideStorages();
    void loadGuidesIfEnabled();
    void reportProgress(int value);

    std::unique_ptr<OrvSDPBTVModulePrivate> d;
    std::unique_ptr<OrvSDPBTVModuleRecordings> r;
};

#endif // ORVSDPBTVMODULE_H
