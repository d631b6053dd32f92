#ifndef APPLICATIONCONTROLLER_H
#define APPLICATIONCONTROLLER_H

#include "app/core/applicationcontrollerinterface.h"
#include "core/orvid.h"
#include "core/orvstb.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmoduleevent.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "social/orvsdpugcmoduleevent.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvApplicationModuleController;
class OrvSdpProgram;
class QModelIndex;
class QTimerEvent;
class OrvCallback;
class OrvNetworkController;
class OrvNetworkTester;
class OrvZuLoginDialog;
class OrvZuUIBase;

namespace Orv {
class AsyncTaskResult;
class PurchaseOption;
}
namespace Sdp {
class PriceList;
class Season;
namespace Vod {
class Asset;
}
} // namespace Sdp
class OrvSocialNetworkEvent;
class QDateTime;
class QUrl;

namespace Zu {

class ApplicationContext;
class ApplicationControllerPrivate;
class DataModules;
class HotelExtensions;
class NotificationController;
class NotificationFeedSource;
class ServiceOperationBase;
namespace CardPayments {
class OperationsFactory;
}
namespace PromoCodes {
namespace Presentation {
class PromoCodeService;
}
} // namespace PromoCodes
namespace Vod {
class PlaylistPlayer;
namespace Presentation {
class PlaybackService;
class PurchaseService;
} // namespace Presentation
} // namespace Vod

enum AppRunState {
    Unknown = 0,
    TvPlayback = 1,
    SerialPlaylist = 2,
    TryToPlayNextEpisode = 3
};

// The central controller of the program: a child of the main window, which
// it keeps as its view and whose events it filters. It owns the module
// controller and the data modules and switches screens by module name.
class ApplicationController : public QObject, public ApplicationControllerInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("operations/serviceoperationbase.h")
    Q_MOC_INCLUDE("social/networks/orvsdpsocialnetworkmodule.h")
public:
    enum AppState {
        Starting = 0,
        Running = 1,
        Standby = 2
    };

    // How far the start chain has come (appLoadState()).
    enum LoadState {
        NotStarted = 0,
        WaitingForNetwork = 1,
        CheckingFirmware = 2,
        LoadingPreauthConfig = 3,
        ProcessingPreauthConfig = 4,
        HardResetForDeactivation = 5,
        TestingNetworkSpeed = 6,
        ConnectingToSdp = 7,
        ConnectedToSdp = 8,
        SdpConnectionFailed = 9,
        Loaded = 10
    };

    ApplicationController(OrvZuUIBase *window, ApplicationContext *context);
    ~ApplicationController() override;

    QWidget *view() const override;
    DataModules *dataModules() override;
    // The texts of past promotion notices, for the favourites; null before
    // the operator events are set up.
    NotificationFeedSource *notificationFeed() const;
    OrvApplicationModuleController *moduleController() const;

    int appState() const override;
    int appLoadState() const override;
    AppRunState runState() const;
    // The log name of a run state; empty for any other value.
    static QByteArray nameForState(int state);
    // The log name of a load state; empty for any other value.
    static QByteArray nameForLoadState(int state);
    // Writes the persistent registry out; the program calls it before it
    // ends, restarts or reboots, so that no setting made since is lost.
    static void flushPersistentRegistry();

    void switchToModule(const QString &name) override;
    void switchToModule(const QString &name, const QString &instructions) override;
    void switchToPreviousModule() override;
    void closeModule(const QString &name) override;
    void activateModule(const QString &name, const QString &instructions) override;
    void activateModuleWithoutAnimation(const QString &name) override;
    bool activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &instructions) override;
    void deActivateModule(const QString &name);
    void executeInstruction(const QString &name, const QString &instructions);
    // Activates "OfferBrowser" for the result, then has it load the offer.
    bool openOfferBrowser(const QString &offerId, const OrvCallback &callback) override;

    // The offer and the earlier video account; made with the controller.
    OrvZuAuthorizationController *authController() const override;
    void offerUnbindMurla() override;
    // The services of parts not in the program yet come from
    // Zu::ApplicationServices: null while it has none.
    ZuTvQualityController *tvQualityController() const override;
    // Made by the start chain's initialisation; null before.
    OrvNetworkController *networkController() const;
    OrvNetworkTester *networkTester() const;
    NotificationController *notificationController() const;
    CardPayments::OperationsFactory *cardOperationsFactory() const;
    Vod::Presentation::PurchaseService *vodPurchaseService() const;
    Vod::Presentation::PlaybackService *vodPlaybackService() const override;
    // The player of the movie folder or serial that plays; owned here.
    Vod::PlaylistPlayer *playlistPlayer() const;
    PromoCodes::Presentation::PromoCodeService *promoCodeService() const;
    void cancelPreviewVod(int id);

    // Standby blanks and hides the window and puts the device into its
    // low-power state; a request within a second of a wake-up is ignored.
    void enterStandBy(OrvStb::PowerStateChangeReason reason);
    void leaveStandBy(OrvStb::PowerStateChangeReason reason);
    // No user input for 10 s (the idle timer has run out).
    bool userInIdle() const override;
    void showBusyIndicator(int kind) override;
    // True when the user can switch to the channel.
    bool hasVisibleChannel(int channelId) const;
    // The id of the notification on screen; empty when none is.
    QString visibleNotificationId() const override;
    void hideBusyIndicator(int kind) override;
    // Stops what plays and closes the video playback screen if it is up.
    void stopVideoPlayback() override;
    // The channel with the number (a listed one, else a hidden one); -1
    // when none bears it, else 1 when it plays and 0 when it does not.
    int playChannelByNumber(int number) override;

    // Plays the movie; on success the playlist gets the movie's folder, the
    // video playback screen opens and an episode sets the serial run state.
    // False, with nothing changed, when the movie does not play.
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position) override;
    void switchToVideoPlaybackModule(int movieId) override;
    // The trial of a movie: plays it from the start and starts the trial
    // timer, which answers the callback. False, with nothing played, when
    // the movie does not play or no trial can be timed.
    bool startMoviePreview(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, bool isFree,
                           const OrvCallback &callback) override;
    // Plays the channel that played last, then closes the video screen;
    // notice buttons invoke it by name.
    Q_INVOKABLE void tryPlayLastChannelAfterVod();
    // A past programme through the action strings: from the time-shift
    // archive, a network or a local recording.
    void playTimeShiftProgram(const OrvSdpProgram &program, Tv::PastProgramPlayMode mode) override;
    void playPauseLiveProgramFromStart(int programId) override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Suspends the remote control for the time; a second call restarts it.
    void suspendRCU(int msecs);
    // Key hints (key code, text) at the foot of the main window; an empty
    // list hides them.
    void showToolTip(const QList<QPair<int, QString>> &hints, bool autoHide);
    // False keeps the video screen when the next movie or address stops;
    // the flag is true again after that stop.
    void setPlayLastChannelAfterStop(bool play);

    // Runs an action string as sent by the active module; an empty string
    // is refused (false).
    bool requestAction(const QString &action) override;

    // The login dialog of the start chain; null until the constructor made
    // it.
    OrvZuLoginDialog *loginDialog() const;
    HotelExtensions *hotelExtensions() const;

    // Offers, playback entry points and the callbacks of the social
    // networks and the profiles (applicationcontroller_offers.cpp,
    // _media.cpp, _karaoke.cpp, _social.cpp).
    // The offer of the pause and rewind service; timeKind is
    // OrvSDPServiceController::PlaybackServiceTime.
    void offerToSubscribePlaybackManagement(const QString &source, int timeKind) override;
    void showPreorderOptions(const QList<Sdp::PriceList> &priceLists, const QDateTime &startTime,
                             const OrvCallback &callback) override;
    void showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &callback) override;
    // Plays the season's trailer and shows it; a season expected soon is
    // reported to the analytics even when it does not play.
    void playSeasonTrailer(const Sdp::Season &season, const Sdp::Vod::Asset &asset, float position) override;
    void playNextEpisode() override;
    void playPrevEpisode() override;
    // Shows the video screen whether or not the address plays.
    void playManualVideo(const QUrl &url) override;
    // A media address of the device schedule; false when it does not play.
    bool playMediaUrl(const QString &url);
    void switchToVideoPlaybackModule() override;
    void openProgramCard(const OrvDataStorageItem &program, const QString &returnModule) override;

public Q_SLOTS:
    // A channel chosen by number: played, and what plays shown when the
    // live TV screen is not the active one.
    void playChannel(const OrvDataStorageItem &channel);
    // The channel to show after start (the hotel's own channel on a hotel
    // account); false when there is none or it does not play. The screen
    // stays as it is.
    bool playDefaultChannel();
    // Only logged: the lists play through the other entries.
    void channelPlayRequest(const QModelIndex &index);
    // Plays the channel after the access check; false when it does not play.
    bool tryPlayChannel(const OrvDataStorageItem &channel) override;
    // tryPlayChannel() for the channel with the id, then live TV on success.
    void playChannelById(int channelId) override;
    // Closes the video screen and plays the channel that played last.
    void switchToTvFromVideoPlayback() override;
    // Plays the movie that played last again from its saved position.
    void resumeLastVod() override;
    // A paired device's command ("?commandType=Control&commandName=...").
    void onRemoteDeviceNotification(const QString &command);
    // Emergency messages wake a box in standby and resume the last channel.
    void onEmergencyMessages();
    // A platform push command ("?commandType=Control&commandName=...");
    // other types and unknown names are dropped without a word.
    void onSDPNotification(const QString &notification);
    // Discount and promotion notices, held back until the program is loaded.
    void onNewDiscountsAvailable(const QList<OrvId> &serviceIds);
    void onPromotionExpirationWarninForService(const OrvId &serviceId, const QString &text);
    // The information line, then a restart 15 s later.
    void onProductOfferChanged();
    // Playback stops unless the new state is active (0), and the user is told.
    void onAccountStateChanged(int previousState, int state);
    // Leaves the module chain for "Favourite" with the instructions.
    void gotoFavouriteModule(const QString &instructions) override;
    // Resumes, or plays from the saved position, the channel that played last.
    void resumeLastChannel() override;
    // Resumes the channel when a channel plays already, else plays it from
    // its saved position.
    void resumeChannel(const OrvDataStorageItem &channel) override;
    // Notices offer a channel's subscription by name.
    void offerToSubscribeChannel(const QVariant &channelId) override;
    void offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo, const QString &source) override;
    // The first step of the start chain, queued by start-up: the loading
    // screen, the network check, then the firmware check or the
    // pre-authorization.
    void start();
    // The network tester's medium changes; a connected default medium
    // ends a wait for the network.
    void networkMediaChanged(int media, int networkEventCode);
    // Starts the chain again from the firmware check when it waits for the
    // network (load state 1) or after a failed connection (9).
    void networkFinishedConfiguring();
    void startAuthorization();
    void connectToSDP();
    void onStbPreauthFinished(Orv::AsyncTaskResult *result);
    void onAuthorizationCompleted();
    // Code 1 (unknown device) and 2 (refused login or PIN) ask in the login
    // dialog; any other code offers the reboot.
    void onAuthorizationFailed(int code, const QString &text);
    void onAuthorizationForbidden();
    void onServicesLoadingFailed();
    // The login dialog's confirmation: both texts are needed to bind.
    void onAuthorizationRequired(const QString &login, const QString &password);
    void onOfferAccepted();
    // The end of every branch of the first part of the chain: the style
    // bundle and the subscriber's services.
    void loadStylesAndServices();
    // The reboot notice's "CONFIGURE": the network settings, if any.
    void configureNetwork();
    // On board types 4, 5, 10, 11, 12 and 13 a restart reboots the device.
    void restartApplication() override;
    void rebootSTB() override;
    // Starts the VOD data once the account is known: the franchise data,
    // then the VOD module's settings, enabling and initial load. The start
    // chain queues it behind the platform data loads.
    void loadVodData();
    // The style bundle is registered; with the profile loaded too, the
    // screen modules are made, once.
    void onStyleLoaded();
    void onProfileLoaded();
    void onSDPBTVModuleInitialyLoaded();
    void onSDPVODModuleInitialyLoaded();
    // The all-loaded step: with both modules loaded and the screens made,
    // the program runs (load state 10) and shows its first screen.
    void onSDPModulesChange();
    // Applies a locale by name and keeps it in the current profile; an
    // empty name does nothing.
    void setLocale(const QString &localeName);
    void onCurrentProfileChanged();
    // A hotel guest's language, chosen before any profile exists.
    void onLanguageSelected(const QLocale &tempLocale);
    void onHourGlassStateChanged(bool busy);
    void onUserActivityIdle();
    // While installed, the controller sees every key before any widget.
    void installAppEventFilter();
    void removeAppEventFilter();
    // Pushes the configuration into the objects again.
    void rereadConfig();
    // The settings that follow the account's configuration on the platform.
    void applyAccountConfig();
    // A scroll or selection animation took the lock: the tool tip goes.
    void onAnimationLocked();
    // The used memory passed a registered level: a device incident. The
    // system statistics' memoryNotification(int) is meant to drive it.
    void onSystemStatisticsMemReport(int percent);
    // The wait mode, once per application tick: the warning, the screen
    // saver, then standby.
    void onApplicationTimerTick();
    // The screen saver was left: what played before resumes.
    void onScreensaverExit();
    // The player manager's state (OrvPlayerManager::State).
    void onPlayerChangeState(int state);
    // The focus moved; only logged.
    void onfocusChanged(QWidget *old, QWidget *now);
    // A notification button's command (the first text is not used).
    void onNotificationActionSubmited(const QString &notificationType, const QString &command);

    // Platform events (applicationcontroller_platformevents.cpp): what the
    // TV, service, message, questionnaire and upload modules report
    // becomes a notice, a dialog or a screen.
    void onBtvModuleDataChanged(int role);
    void onBtvModuleChangedEvent(const OrvSDPBTVModuleEvent &event);
    void onServiceControlModuleChangeEvent(const OrvSDPServiceControllerEvent &event);
    // The first new message, notified by its id (0 for an empty list).
    void onMessagesModuleGotNewMessages(const QList<OrvDataStorageItem> &items);
    void onQuestionaryModuleGotNewMessages(const OrvId &id, const QString &name);
    void onUgcErrors(const OrvSDPUGCModuleEvent &event);
    // Offers, playback, karaoke and radio, social networks and profiles.
    // Buttons and notices invoke most of them by name.
    void openService(const QVariant &serviceId) override;
    void openTvPackagesList() override;
    void openPurchaseModule() override;
    void noPlayerVideoStream();
    // The VOD playback service's start of a movie, for the statistics.
    void vodPlayStarted(int assetId, int duration);
    // Plays the karaoke song after the one with the id; true when it plays
    // or its subscription is offered, else the last channel plays again.
    bool playNextKaraoke(const QVariant &currentSongId);
    void subscribeAbonement(const QVariant &abonementId);
    void playKaraokeIfSubscribeAbonement(Zu::ServiceOperationBase *operation);
    void playRadioStation(const OrvDataStorageItem &channel);
    void onSocialNetworkDialogRequired(int network);
    void onSocialNetworkCaptchaNeeded(const QString &url, QString *key);
    void onSocialNetworkEventOccured(const OrvSocialNetworkEvent &event);
    void onSocialNetworkAuthorizationCompleted(int network, int errorCode);
    void onSocialNetworkAuthorizationRequired(const QString &login, const QString &password);
    void onProfileAuthorizationRequired(const QString &command, const OrvId &profileId);
    void onWantToChangeProfileData(const OrvId &profileId, bool removeInsteadCancel);
    void onProfileDataChanged(const OrvId &id, const QSet<int> &values);
    // The radio remote asks to be paired: its keys go to the pairing screen.
    void onZigbeePairingRequested(int key1, int key2, int key3);

Q_SIGNALS:
    // appLoadState() changed.
    void loadStateChanged(int state);
    // The start chain waits for the user (a dialog, a notice) or has
    // stopped; the reason is a short word for the log.
    void startChainPaused(const QString &reason);

protected:
    void timerEvent(QTimerEvent *event) override;

private Q_SLOTS:
    // Runs an action string as sent by the module; false only where the
    // verb says so.
    bool onActionRequestedByModule(const QString &module, const QString &action);

private:
    // The notices of operator events, the control-message handler, the
    // message filter and the device group's notice.
    void initOperatorEvents();

    Q_DISABLE_COPY(ApplicationController)
    Q_DECLARE_PRIVATE(ApplicationController)
    std::unique_ptr<ApplicationControllerPrivate> d_ptr;
};

} // namespace Zu

#endif // APPLICATIONCONTROLLER_H
