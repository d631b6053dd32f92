#ifndef APPLICATIONCONTROLLER_P_H
#define APPLICATIONCONTROLLER_P_H

#include "app/actiondispatcher.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_events_p.h"
#include "catalogue/views/zuradiostationswitchcontroller.h"
#include "app/core/datamodules.h"
#include "app/moduletable.h"
#include "infrastructure/loaders/veskdomainevent.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/client/orvplayeraccess.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "playback/orvplayermanager.h"
#include "vodscreens/playlistplayer.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <functional>

#include <memory>

class QKeyEvent;
class QLabel;
class OrvApplicationModule;
class QUrl;
class OrvDataStorageItem;
class OrvSshTunnelController;
class OrvStyleLoader;
class OrvStyleManager;
class OrvZuAuthorizationController;
class OrvZuLoginDialog;
class OrvZuTvWindowModule;
class OrvZuCaptchaDialog;

namespace Orv {
class KaraokeSong;
}

class OrvSDPModuleEvent;
class OrvSDPUgcModule;

namespace Sdp {
class PurchaseModuleEvent;
}

namespace Zu {

class NetworkSettingsModuleAccess;
namespace B2B {
class ProviderLogoDownloader;
}
class GenreGuideAccess;
namespace Schedule {
class StbStateExecutor;
}
class AppFirmwareCheckHost;
class HotelExtensions;
class ZuLanguageSelector;
class ControllerStbStateServices;
class HttpFirmwareCheck;
class StandbyKeyboardFilter;
class StbPreauthorization;
class ChannelSubscribeAndPlayOperation;
namespace Tv {
class PlaybackManagementOffering;
}

// Shared by the controller's files: the log tag and the loading screen's name.
inline constexpr char s_tag[] = "APP_CONTROLLER:";
inline const QString s_loadingScreen = QStringLiteral("loadingScreen");

class ApplicationControllerPrivate : public Orv::AsyncTaskResult::Listener, public IPlayerManagerCallback
{
    Q_DECLARE_PUBLIC(ApplicationController)
public:
    // Ids of the results onReady() handles.
    enum ResultId {
        DeviceSettingsResult = 0,
        MrfLocationsResult = 1
    };

    // How a configuration text becomes the value a row applies; a text
    // that does not convert gives 0 or false.
    enum ConfigConversion {
        AsText,
        AsInt,
        AsUnsigned,
        AsBool,
        AsFloat,
        AsProtocolList // split at ";", empty parts dropped
    };

    ApplicationControllerPrivate(ApplicationController *q, ApplicationContext *context);
    ~ApplicationControllerPrivate() override;

    static ApplicationControllerPrivate *get(ApplicationController *q) { return q->d_func(); }

    void activateModuleInQueue(const QString &name, const QString &instructions);
    void switchToTvModule();

    // Every change of appLoadState goes through here and logs
    // "load state <n> <name>".
    void setLoadState(int state);

    // The device type and platform connection a pre-authorization answer
    // asks for; setupConnectionSettings() again for a corporate account.
    void setDeviceTypeAndConnectionSettings(const Sdp::PreauthorizationConfig &config);
    void setDeviceType(int type, const QByteArray &typeString);
    void setupHlsBufferSizeFor(int type);
    void setupConnectionSettings(const Sdp::PreauthorizationConfig &config);

    // The start chain's part of the initialisation: the network
    // controller, the reboot timer, the push channel held back, the
    // content protection state.
    void initStartChain();
    bool isValidIpAddress() const;
    bool checkNetworkAvailableAndNotifyWhyNot();
    void checkFirmwareOrStartAuthorization();
    void startAuthorization();
    void loadPreauthConfig(const QUrl &url);
    void processPreauthConfig(const Sdp::PreauthorizationConfig &config);
    void updateCrashlogServer(QUrl url);
    void connectToSDP();
    void loadNetworkConfigs();
    void onReady(Orv::AsyncTaskResult *result) override;
    void onAuthorizationCompleted();
    // After the offer (and a hotel's language): an over-the-top box checks
    // its location first, any other goes on to the styles and services.
    void continueAfterOffer();
    void offerLocationCheck();
    // The offer the account must confirm before the chain goes on.
    void showOffer();
    void activateNetworkModule();
    void applyCoreStyleBeforeProgramStyles();
    void dropCoreStyleFollower();
    void deactivateNetworkModule();
    bool isDeviceTypeOttInConfig() const;
    bool isDeviceTypeOttInRegistry() const;
    bool wasOttAtLastPreauth() const;
    // Pauses the chain for the user; also what --screenshots-exit waits for.
    void pauseStartChain(const QString &reason);

    // The login dialog and the platform's refusals.
    void initAuthorizationDialog();
    void createAuthorizationController();
    int execAuthorizationDialog();
    QString authSdpAnswerExtInfo() const;
    void offerRebootStbWhenAuthorizationFails(const QString &header, const QString &text);
    void updateProviderLogosOnDisk(const QString &prefix);
    void updateProviderLogosOnDiskIfNeeded();

    // The reset the operator orders with a remote deactivation, once.
    bool isHardResetForRemoteDeactivationDone() const;
    void setHardResetForRemoteDeactivationDone(bool done);
    void doHardResetForRemoteDeactivation();
    void removeHardResetFlagFromRegistryIfExists();

    void applyConfig();
    void applyAuthorizationDependentConfig();
    void createStbStateExecutor();
    static QVariant convertConfigValue(const QVariant &value, ConfigConversion conversion);

    bool proccessCatchedKey(int key);
    bool proccessPropagatedKey(QKeyEvent *event);
    bool processVolumeKey(int key);
    bool processStandByKey(QKeyEvent *event);
    bool processDebugKey(int key);
    // The shell's navigation and channel keys (applicationcontroller_keys.cpp).
    bool processModuleNavigationKey(int key);
    bool processTvChannelKey(int key);
    void onEsc();
    // The channel number label, handed to the channel switch controller.
    void initChannelNumberPanel();
    // What the shell's keys open (applicationcontroller_keys.cpp).
    void onMenu();
    void onNowPlaying();
    void showToolTip();
    bool isKaraokePlaying() const;
    bool isRadioPlaying() const;
    void openKaraokePlaylist();
    void openRadioStationList();

    // The wait mode and what follows the player (applicationcontroller_runstate.cpp).
    void initRunState();
    // Seconds without a key of the user; a wake-up from standby counts as one.
    qint64 secondsSinceUserActivity() const;
    void showWaitModeWarning();
    void showWaitModeScreenSaver();
    void setScreenSaverKeyHints(bool exitOnly);
    void afterPlaybackStopped(bool playLastChannel);
    static void askUserToChangeStereoMode(int stereoMode);
    bool installStandbyKeyboardFilter();
    bool removeStandbyKeyboardFilter();

    void enterStandBy(OrvStb::PowerStateChangeReason reason);
    void leaveStandBy(OrvStb::PowerStateChangeReason reason);
    bool appStateAllowsHourglass() const;
    void leaveCheckedHourGlassState();
    void showScreenSaver();

    // Connections and texts of the operations below, made once by the
    // constructor.
    void initOperations();
    void retranslateUI();
    void setAppRunState(AppRunState state);
    void resumeChannel(const OrvDataStorageItem &channel);
    bool handleResultOfPlayChannel(Orv::PlayerAccess access, const OrvDataStorageItem &channel);
    void leaveStandByAndResumeLastChannel(OrvStb::PowerStateChangeReason reason);

    // Playback entry points (applicationcontroller_playback.cpp). The
    // callback is registered with the services' player manager by the
    // constructor and dropped by the destructor.
    void registerPlayerCallback();
    void unregisterPlayerCallback();
    void onCurrentMediaTypeChanged() override;
    bool tryPlayChannel(const OrvDataStorageItem &channel);
    bool tryPlayChannel(OrvId channelId);
    bool playChannelById(int channelId);
    // A listed channel with the number, else a hidden one; empty for none.
    // The TV window's channel with the number, else the TV module's
    // channel with it (a hidden one); -1 when there is none.
    int idOfChannelWithNumber(int number) const;
    // Null before the module table has made the TV screen.
    OrvZuTvWindowModule *tvWindowModule() const;
    void switchToTvFromVideoPlayback();
    // The TV screen shows live TV: opened while a film, a song, a station
    // or a file plays (from the home screen after Menu), it plays the last
    // channel instead.
    void onTvScreenStateChanged(int state);
    void resumeLastVod();
    // The facade's play from the time; no hotel branch.
    bool tryPlayChannelFromTime(const OrvDataStorageItem &channel, unsigned int time);
    // The channel that played before the current one, if any.
    void switchToLastChannel();
    // The next movie of the playlist, else the next episode of the serial;
    // false when nothing follows.
    bool playNextVod();
    // Whether to ask the user to rate the movie that stopped.
    bool needRateMovie(const OrvDataStorageItem &movie) const;

    // Paired devices' commands and the schedule's playback ends
    // (applicationcontroller_remotedevices.cpp).
    void initRemoteDeviceCommands();
    void playRemoteDeviceContent(int id, const QString &discriminator);
    void notifyVodPlaybackStopped(int movieId);
    void notifyMediaUrlPlaybackStopped(const QString &url);
    void notifyAboutNewEpisodes();

    // Platform notifications and offers (applicationcontroller_events.cpp).
    void recommendTvPackage(int serviceId);
    void showNewDiscountsNotification(const QList<OrvId> &serviceIds);
    void showPromoServiceNotification(const QString &header, const QString &text);
    void onProductOfferChanged();
    void onAccountStateChanged(int previousState, int state);

    // The screen modules and the end of the start chain
    // (applicationcontroller_modules.cpp).
    void addModule(const QString &name, OrvApplicationModule *module);
    OrvApplicationModule *module(const QString &name) const;
    void fillModules(const ModuleTable &table);
    // The region selection, over the data modules' locations, before the
    // start chain; once.
    void addLocationModule();
    void initModulesToolTip();
    void tryInitStyle();
    void initStyle();
    void loadModules();
    void onProfileLoaded();
    void onSDPModulesChange();
    void onApplicationLoaded();
    void showInitialScreen();
    // Once, with the first screen: the preview penalty of a restart and the
    // offer to renew services that expired with auto payments on.
    void startAfterFirstScreen();
    // An "instructionCompleted" action of a module; false for any other.
    bool handleInstructionCompleted(const QString &action);
    // The action strings of modules and notification buttons
    // (applicationcontroller_actions.cpp).
    void initActions();
    // The background work of a running program (applicationcontroller_periodic.cpp).
    void initPeriodicTasks();

    // Locale, language and city (applicationcontroller_locale.cpp).
    bool setupLocale(const QLocale &locale);
    void applyTemporaryLanguage();
    void updateLanguageInterface();
    void checkCity();
    // Whether the weather city (the registry's value) needs the town choice:
    // absent, not a number, or not among the region's cities.
    static bool weatherCityNeedsChoice(const QVariant &value, const QList<int> &cityIds, const QString &locationId);

    ApplicationController *q_ptr;
    ApplicationContext *context;
    OrvZuUIBase *window = nullptr;
    OrvApplicationModuleController *moduleController = nullptr; // Qt child of the controller
    B2B::ProviderLogoDownloader *logoDownloader = nullptr;      // Qt child of the controller
    OrvNetworkController *networkController = nullptr;          // set up by the start chain
    NetworkSettingsModuleAccess *networkSettings = nullptr;      // the "NetworkSettings" module, made with the network controller
    DataModules dataModules;
    int appState = ApplicationController::Starting;
    int appLoadState = 0;
    bool corpTvSettingsApplied = false; // the platform runs a corporate account
    AppRunState runState = Unknown;

    bool appEventFilterInstalled = false;
    QBasicTimer rcuResumeTimer;         // ends a short suspension of the remote control
    QPointer<QLabel> channelNumberLabel; // a child of the main window
    bool radioKeysLogged = false;       // radio up/down taken without a station switch: said once
    // The channel keys' station switch while radio plays; made with the radio module.
    std::unique_ptr<ZuRadioStationSwitchController> radioSwitcher;
    std::unique_ptr<QObject> appKeyCatcher;               // the application-wide key filter while installed
    std::unique_ptr<StandbyKeyboardFilter> standbyFilter; // installed while in standby
    QDateTime lastWakeUp;
    int idleTimerId = -1;
    // Whether live TV comes back when a movie or an address stops.
    bool playLastChannelAfterStop = true;
    // The seconds since the user's last key; the application's count when
    // unset (tests hand in their own clock).
    std::function<qint64()> userActivityAge;

    // The device state schedule and what it drives; the executor goes first
    // on destruction.
    std::unique_ptr<ControllerStbStateServices> stbStateServices;
    std::unique_ptr<Schedule::StbStateExecutor> stbStateExecutor;

    // Loaded from the platform by the start chain.
    Sdp::DeviceSettingsInfo deviceSettings;

    // The start chain.
    QTimer connectionFailureTimer;            // 60 s after a failed connection: reboot
    bool preauthLoaded = false;               // the last pre-authorization request worked
    QPointer<StbPreauthorization> stbPreauthorization; // the pending request, a Qt child
    Sdp::PreauthorizationConfig lastPreauthConfig;     // as received, for the corporate reconnection
    QPointer<OrvZuLoginDialog> loginDialog;            // a child of the main window
    OrvZuAuthorizationController *authorizationController = nullptr; // Qt child of the controller
    OrvSshTunnelController *sshTunnelController = nullptr; // Qt child of the controller
    OrvStyleLoader *styleLoader = nullptr;                 // Qt child of the controller
    std::unique_ptr<OrvStyleManager> styleManager;
    std::unique_ptr<AppFirmwareCheckHost> firmwareCheckHost;
    // Makes the start-up firmware check (a Qt child of the controller);
    // tests hand in their own.
    std::function<HttpFirmwareCheck *(ApplicationController *)> makeFirmwareCheck;

    // Written by applyConfig().
    bool waitModeEnabled = false;
    unsigned waitModeTimeOut = 10800;       // seconds
    unsigned waitModeStandbyTimeOut = 1800; // seconds
    float percentOfMovieDurationNotRated = 0.05f;

    // The screen modules: the table fillModules() builds (the program's
    // unless a test hands in its own), the held ones by name, the names
    // refused while the account is blocked.
    ModuleTable moduleTable;
    QHash<QString, OrvApplicationModule *> heldModules;
    QStringList modulesRefusedWhileBlocked;
    // The readiness flags of the chain's end.
    bool btvInitiallyLoaded = false;
    bool vodInitiallyLoaded = false;
    bool profileLoaded = false;
    bool styleLoaded = false;
    bool modulesCreated = false;
    // The core style laid over the window before the program's styles.
    bool coreStyleApplied = false;
    // Gives windows made later in the chain the core look; null once the
    // program's styles are in.
    QPointer<QObject> coreStyleFollower;
    // Hides the key hints when the screen they were shown for leaves the top.
    QMetaObject::Connection toolTipOwnerWatch;
    bool initialScreenShown = false;
    bool discountNoticesEnabled = false;
    bool promoNoticesEnabled = false;
    // The language a hotel guest chose before any profile existed.
    QString temporaryLocaleName;
    HotelExtensions *hotelExtensions = nullptr; // Qt child of the controller
    ZuLanguageSelector *languageSelector = nullptr; // Qt child of the controller
    QPointer<OrvPlayerManager> callbackPlayer;  // told about media changes
    // The movies a VOD movie steps through: its folder, set when it starts.
    std::unique_ptr<Vod::PlaylistPlayer> playlistPlayer;
    // A while after the first screen: the premieres released while off.
    QTimer premiereCheckTimer;

    // The action strings; the dispatcher goes before its target.
    std::unique_ptr<ActionDispatcher::Target> actionTarget;
    std::unique_ptr<ActionDispatcher> actions;

    // Offers, playback entry points, karaoke and radio, social networks
    // and profiles (applicationcontroller_offers.cpp, _media.cpp,
    // _karaoke.cpp, _social.cpp).
    // The connections of these slots to the platform modules, the player,
    // the profiles, the social networks and the radio remote.
    void initContentCallbacks();
    // The player's access verdict for the channel; a channel refused for
    // want of a subscription (6) also starts the subscription offer.
    Orv::PlayerAccess checkChannelIsPermittedAndOfferToSubscribe(const OrvDataStorageItem &channel);
    void offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo, const QString &source);
    bool isPlayerModule() const;
    void updatePlayerStateToChannelRestrictions();
    void updatePlayerStateToMediaRestrictions();
    bool playFile(const QString &url);
    void switchToFilePlayback(const QString &name);
    // The karaoke song after the one with the id: KaraokeModuleAccess's
    // play result, 0 when nothing was played.
    int playNextKaraoke(int songId);
    void showSubscriptionKaraokeNotification(const OrvDataStorageItem &abonement, const Orv::KaraokeSong &song);
    // The end of a karaoke subscription: the waiting song plays on success
    // (ServiceOperationBase::Done), looked up again by its id.
    void finishKaraokeOffer(int result, const OrvDataStorageItem &abonement);
    void createCaptchaDialog();
    // Runs the captcha dialog for the picture at the address.
    int execCaptchaDialog(const QString &url);
    static QString socialNetworkAuthorizationErrorText(int error);

    // The current offers, one of each kind; Qt children of the controller.
    QPointer<ChannelSubscribeAndPlayOperation> channelSubscription;
    QPointer<Tv::PlaybackManagementOffering> playbackManagementOffering;
    // The song that waits for a karaoke subscription: its id and
    // packages, never a pointer into the karaoke data, which a reload
    // replaces. An id of -1: none waits.
    struct PendingKaraokeSong
    {
        int id = -1;
        QVector<int> packageIds;
    };
    PendingKaraokeSong pendingKaraokeSong;
    // The network of the last login dialog request.
    int socialNetworkBeingAuthorized = 0;
    QPointer<OrvZuCaptchaDialog> captchaDialog; // a child of the main window

    // Over the data modules: declared after them, so it goes first.
    std::unique_ptr<ControllerOperatorEvents> operatorEvents;

    // Link commands (applicationcontroller_links.cpp). Values are the raw
    // query items; a number that does not read is 0.
    bool proccessLinkToCommand(const QString &sender, QUrl link);
    void openMenuLinkActivated(QUrl link);
    bool openVODLinkActivated(OrvId movieId, const QString &instructions);
    bool openSubscriptionOfferLinkActivated(const QUrl &link);
    bool openMovieGenreLinkActivated(int genreId);
    bool openSerialGenreLinkActivated(int genreId);
    bool openKaraokeGenreLinkActivated(const QString &genreId);
    bool openFormLinkActivated(OrvId formId);
    bool openSeasonLinkActivated(int seasonId);
    bool openSerialLinkActivated(int serialId);
    void openEPGLinkActivated(int programId);
    bool openIfLinkToSportProgram(GenreGuideAccess *guide, const QString &moduleName, int programId);
    QString targetModuleForMovie(OrvId movieId) const;
    QString targetModuleForSerial(int serialId) const;
    void handleAnalyticLink(const QString &analyticLink, bool opened);
    bool openEducation();
    void activateTutorialModuleIfNeeded();
    void setupPopupBanners();
    void showPopupAfterTrasactionIfNeeded(const QString &sender, const QString &opened);
    QList<OrvDataStorageItem> moviesFromFolderOf(const OrvDataStorageItem &movie) const;
    // Opens the module as the only active one; true when it took the
    // instructions. A module not in the program is logged and refused.
    bool openModuleModal(const QString &name, const QString &instructions);
    // Module name -> interface id of the popup banners shown after it.
    QHash<QString, QString> popupBanners;

    // Platform events and notifications (applicationcontroller_platformevents.cpp).
    void initPlatformEvents();
    void initUgc();
    void handleDomainEvent(vesk::DomainEvent *event);
    void onVodModuleEvent(const OrvSDPModuleEvent &event);
    void onPurchaseModuleEvent(const Sdp::PurchaseModuleEvent &event);
    void gotSDPNotification(const QString &command, const OrvId &id);
    void showExpectedMovieReleasedNotification(const QList<OrvDataStorageItem> &items);
    static QString archiveProgramNotificationText(const OrvSDPBTVModuleEvent &event);
    void accountClosedNotification();
    void logPurchaseSuccess(int movieId, int price);
    void showInformationString(const QString &text);
    void onServiceControlModuleChangeEvent(const OrvSDPServiceControllerEvent &event);
    // The platform client's last error code; tests hand in their own.
    std::function<int()> platformErrorCode;
    // The upload module whose errors are shown (the program's, set by initUgc()).
    OrvSDPUgcModule *ugcModule = nullptr;
    // Subscribed on the domain event bus; forwards to handleDomainEvent()
    // and unsubscribes when it goes.
    std::unique_ptr<vesk::IDomainEventSubscriber> domainEventSubscriber;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_P_H
