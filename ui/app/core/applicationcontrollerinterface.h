#ifndef APPLICATIONCONTROLLERINTERFACE_H
#define APPLICATIONCONTROLLERINTERFACE_H

#include <QtCore/QList>
#include <QtCore/QString>

class QDateTime;
class QUrl;
class QVariant;
class QWidget;
class OrvDataStorageItem;
class OrvCallback;
class OrvSdpProgram;
class OrvZuAuthorizationController;
class ZuTvQualityController;

namespace Orv {
class PurchaseOption;
}
namespace Sdp {
class PriceList;
class Season;
namespace Vod {
class Asset;
}
} // namespace Sdp

namespace Zu {

class DataModules;
namespace Vod {
namespace Presentation {
class PlaybackService;
}
} // namespace Vod

namespace Tv {
// How a past programme plays: from its start or from the saved offset.
enum PastProgramPlayMode : int {
    PastProgramFromStart = 1,
    PastProgramFromSavedPosition = 2
};
} // namespace Tv

// What the application context forwards to the application controller,
// which lives in the layer above and implements this.
class ApplicationControllerInterface
{
public:
    virtual ~ApplicationControllerInterface() = default;

    // The main window the controller was created for.
    virtual QWidget *view() const = 0;
    virtual DataModules *dataModules() = 0;
    // Stops whatever video plays; the base only logs.
    virtual void stopVideoPlayback();
    // False when no module is registered under the name.
    virtual bool activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &instructions) = 0;
    // Exits the module of that name; the base only logs.
    virtual void closeModule(const QString &name);
    // Opens the module of that name, or goes back to the one before; the
    // base only logs.
    virtual void switchToModule(const QString &name);
    // The same, handing the module the instructions once it is open.
    virtual void switchToModule(const QString &name, const QString &instructions);
    virtual void switchToPreviousModule();
    // Opens the module of that name with the instructions, or without its
    // appearance animation; the base only logs.
    virtual void activateModule(const QString &name, const QString &instructions);
    // Leaves the module chain for "Favourite" with the instructions; the
    // base only logs.
    virtual void gotoFavouriteModule(const QString &instructions);
    virtual void activateModuleWithoutAnimation(const QString &name);
    // No user input for a while; the base never reports idle.
    virtual bool userInIdle() const { return false; }
    // The id of the notification on screen; empty when none is (always
    // in the base).
    virtual QString visibleNotificationId() const { return QString(); }
    // Null while the controller has none.
    virtual ZuTvQualityController *tvQualityController() const { return nullptr; }
    virtual OrvZuAuthorizationController *authController() const { return nullptr; }
    // Plays the channel with the number; -1 when there is none. The base
    // plays nothing and says so in the log.
    virtual int playChannelByNumber(int number);
    // Plays the channel with the id, switching to live TV when it can be
    // played. The base plays nothing and says so in the log.
    virtual void playChannelById(int channelId);
    // Opens the list of TV packages; the base only logs.
    virtual void openTvPackagesList();
    // Shows the offer document with the id; the callback gets true when the
    // user accepts it. False (and no callback ever) when nothing could show it.
    virtual bool openOfferBrowser(const QString &offerId, const OrvCallback &callback);
    // Leaves the current run of the program; the base only logs.
    virtual void restartApplication();
    // Runs an action string as if the active module had sent it; true when
    // it was handled (an empty string never is). The base handles nothing
    // and says so in the log.
    virtual bool requestAction(const QString &action);

    // Playback the player facade and the preview controllers ask for;
    // notices invoke them by name, so the controller declares them as
    // slots. The base plays and offers nothing and says so in the log.
    // False when the channel does not play.
    virtual bool tryPlayChannel(const OrvDataStorageItem &channel);
    // Resumes the channel when a channel plays already, else plays it.
    virtual void resumeChannel(const OrvDataStorageItem &channel);
    virtual void resumeLastChannel();
    virtual void resumeLastVod();
    virtual void switchToTvFromVideoPlayback();
    // Offers the subscription that holds the channel with the id.
    virtual void offerToSubscribeChannel(const QVariant &channelId);
    virtual void offerToSubscribeChannel(const QVariant &channelId, const QString &packageInfo, const QString &source);
    // A past programme from the archive or a recorder, in the play mode.
    virtual void playTimeShiftProgram(const OrvSdpProgram &program, Tv::PastProgramPlayMode mode);
    // The programme on air from its start (pause-live).
    virtual void playPauseLiveProgramFromStart(int programId);
    // The offer of the pause and rewind service; timeKind is the
    // service's playback time kind.
    virtual void offerToSubscribePlaybackManagement(const QString &source, int timeKind);

    // Offers and content the screens and operations ask for. The base
    // opens and plays nothing and says so in the log.
    // The card of the service with the id (a number or its text).
    virtual void openService(const QVariant &serviceId);
    virtual void openPurchaseModule();
    // The options screens for a result; the callback gets the choice.
    virtual void showPreorderOptions(const QList<Sdp::PriceList> &priceLists, const QDateTime &startTime,
                                     const OrvCallback &callback);
    virtual void showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &callback);
    virtual void playSeasonTrailer(const Sdp::Season &season, const Sdp::Vod::Asset &asset, float position);
    virtual void playNextEpisode();
    virtual void playPrevEpisode();
    virtual void playManualVideo(const QUrl &url);
    virtual void switchToVideoPlaybackModule();
    // The video playback screen for the movie with the id.
    virtual void switchToVideoPlaybackModule(int movieId);
    // Plays the movie's asset from the position and shows it; false when
    // it does not play.
    virtual bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position);
    // The movie's trial from its start; the callback gets the trial's end.
    // False, with nothing played, when it does not start.
    virtual bool startMoviePreview(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, bool isFree,
                                   const OrvCallback &callback);
    // The busy indicator of one reason; it stays while any reason holds it.
    virtual void showBusyIndicator(int kind);
    virtual void hideBusyIndicator(int kind);
    // The program's one VOD playback service; null while there is none.
    virtual Vod::Presentation::PlaybackService *vodPlaybackService() const { return nullptr; }
    // The programme's card; returnModule is where its back key leads.
    virtual void openProgramCard(const OrvDataStorageItem &program, const QString &returnModule);
    // What the account screens ask of the shell; the base only logs.
    // Asks the user whether to unbind the older video account.
    virtual void offerUnbindMurla();

    // The run and start-up state the system screens read: appState() is 0
    // while starting, 1 running, 2 in standby; appLoadState() how far the
    // start chain has come (1 waiting for the network, 9 the platform
    // unreachable, 10 loaded). The base says running and loaded.
    virtual int appState() const { return 1; }
    virtual int appLoadState() const { return 10; }
    // Reboots the device; the base only logs.
    virtual void rebootSTB();
};

} // namespace Zu

#endif // APPLICATIONCONTROLLERINTERFACE_H
