#ifndef ZU_VIDEOPLAYBACKMODULE_H
#define ZU_VIDEOPLAYBACKMODULE_H

#include "app/core/videoplaybackmoduleaccess.h"
#include "playback/baseplaybackmodule.h"
#include "playback/orvzuvideoplaybackwindow.h"

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <memory>

class OrvSDPModuleEvent;
class OrvSDPVodModule;
class OrvStateMachine;
class OrvZuPlayerFacade;

namespace Zu {

class VodModel;
class VideoPlaybackModulePrivate;

namespace Vod {
class PlaylistPlayer;
namespace Presentation {
class PlaybackService;
}
} // namespace Vod

// The full-screen screen over a playing movie, episode, trailer, file,
// karaoke song or radio station: the player panel, the pause and rewind
// view, the movie card or episode list, the asset-type buttons, the
// next-episode offer near the end and a one-time notice of subtitles and
// audio tracks. Opened by the instructions "movie?id=", "season?id=",
// "file?name=", "radio?name=&logo=" and "karaoke?name=". While it exists it
// is the installed VideoPlaybackModuleAccess. GUI thread only.
class VideoPlaybackModule : public BasePlaybackModule, public VideoPlaybackModuleAccess
{
    Q_OBJECT
public:
    // The states of the screen's key machine.
    enum ScreenState {
        VideoOnly = 0,
        PlayerPanel = 1,
        Progress = 2,
        Information = 3,
        Leaving = 4
    };
    // Synthetic inputs beside the key codes.
    enum Input {
        BackInput = 0,
        IdleInput = 1,
        RadioDownInput = 2
    };
    // Seconds before the end at which the next episode is offered.
    static const int NextEpisodeOfferSeconds = 15;
    static const int SubtitlesNoticeDelayMs = 5000;

    // What the screen works on; none is owned and a null one leaves out
    // what needs it.
    struct Parts {
        BasePlaybackModule::Parts base;
        OrvSDPVodModule *vodModule = nullptr;
        OrvZuPlayerFacade *playerFacade = nullptr;
        Vod::Presentation::PlaybackService *playbackService = nullptr;
        OrvZuVideoPlaybackWindow::Sources windowSources;
    };
    // The program's parts, from the application context.
    static Parts programParts();

    // The playlist player is the shell's (not owned, may be null).
    explicit VideoPlaybackModule(Vod::PlaylistPlayer *playlistPlayer, QObject *parent = nullptr);
    VideoPlaybackModule(Vod::PlaylistPlayer *playlistPlayer, const Parts &parts, QObject *parent = nullptr);
    ~VideoPlaybackModule() override;

    bool hasNextEpisode() const override;
    void playNextEpisode() override;
    void playPrevEpisode() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    QList<QPair<int, QString>> tooltip() const override;

    // Null before the view is made.
    OrvZuVideoPlaybackWindow *window() const;
    VodModel *episodeModel() const;
    OrvStateMachine *stateMachine() const;
    int screenState() const;
    bool rewindAllowed() const;
    QList<int> seasonsWithoutSubtitlesNotice() const;

public Q_SLOTS:
    void onPlayerStateChanged(int state) override;
    void showNextEpisodePopup();
    void hideSubsNotificationForSeason(const QVariant &seasonId);
    void switchToState(int state);
    void playerButtonPressEvent(int button);
    void onSelectedAssetTypeButtonChanged(int index, const QVariant &data);
    void onVodModuleEvent(const OrvSDPModuleEvent &event);
    void onStepRewindStarted();
    void onStepRewindFinished();
    void onSubsAndPidsNotificationTimer();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void onUserActivityIdle() override;
    int inputForController(int state, int key) override;
    bool playerRequiresHourglass(int state) const override;

private:
    friend class VideoPlaybackModulePrivate;
    std::unique_ptr<VideoPlaybackModulePrivate> d;
};

} // namespace Zu

#endif // ZU_VIDEOPLAYBACKMODULE_H
