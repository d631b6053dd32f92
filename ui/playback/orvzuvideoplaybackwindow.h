#ifndef ORVZUVIDEOPLAYBACKWINDOW_H
#define ORVZUVIDEOPLAYBACKWINDOW_H

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <memory>

class OrvPlaybackTimerSource;
class OrvPlayerManager;
class OrvPlayerWidgetController;
class OrvRenderWidget;
class OrvSubtitlesWidget;
class OrvZuLocalFilePlaybackInfoWidget;
class OrvZuPlayerWidget;
class OrvZuVideoPlaybackInfoWidget;
class OrvZuVideoPlaybackWindowPrivate;
class QAbstractItemModel;

namespace Zu {
class MovieCardModelAccess;
class PlaybackEpisodeInfo;
class PlaybackRadioLogo;
class PlaybackRecommendations;
class PlaybackWindowParts;
class RadioButtonBox;
class VodPlaybackAccess;
} // namespace Zu

// The full-screen window of the video playback screen: the playback bar with
// its hint and settings panel, the subtitles, the movie, episode and file
// panels, the next-episode pop-up, the recommendations row shown while
// paused and the radio station logo, laid over the video. The playback
// module switches its modes and acts on its signals.
class OrvZuVideoPlaybackWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int playbackInfoHeight READ playbackInfoHeight WRITE setPlaybackInfoHeight)
public:
    enum Mode {
        Mode_Hidden = 0,
        Mode_Player = 1,
        Mode_PlayerNoRewind = 2,
        Mode_PlayerNoButtons = 3,
        Mode_VodInfo = 4,
        Mode_EpisodeInfo = 5,
        Mode_LocalFileInfo = 6
    };
    Q_ENUM(Mode)

    // Null members take the program's ones: its player manager, Qt timers
    // and the installed parts creator (without one the episode panel, the
    // recommendations and the radio logo are left out).
    struct Sources {
        OrvPlayerManager *manager = nullptr;
        OrvPlaybackTimerSource *timers = nullptr;
        Zu::PlaybackWindowParts *parts = nullptr;
    };

    // The service (not owned; null takes the installed one) decides whether
    // the movie playing may be wound.
    explicit OrvZuVideoPlaybackWindow(Zu::VodPlaybackAccess *service, QWidget *parent = nullptr);
    OrvZuVideoPlaybackWindow(Zu::VodPlaybackAccess *service, QWidget *parent, const Sources &sources);
    ~OrvZuVideoPlaybackWindow() override;

    void setMode(Mode mode);
    Mode mode() const;
    int currentPlayerHeight() const;

    void showPlayerSettings();
    void hidePlayerSettings();
    bool isSettingsShowing() const;

    void setEpisodeModel(QAbstractItemModel *model);
    void setEpisodeCurrentIndex(const QModelIndex &index);
    void setEpisodePresentationModel(Zu::MovieCardModelAccess *model);
    // Shows the episode for ten seconds.
    void showEpisodePopup(const QModelIndex &index);

    void setNextPreviousPlayerButtonsVisible(bool visible);
    void setPlayerTooltipMode(bool on);
    Zu::RadioButtonBox *assetTypeButtonBox() const;
    void setRadioStationLogo(const QString &url);
    void setSubtitleProcessingEnabled(bool enabled);

    int playbackInfoHeight() const;
    void setPlaybackInfoHeight(int height);

    OrvZuPlayerWidget *playerWidget() const;
    OrvPlayerWidgetController *playerController() const;
    OrvSubtitlesWidget *subtitlesWidget() const;
    OrvZuVideoPlaybackInfoWidget *vodInfoWidget() const;
    OrvZuLocalFilePlaybackInfoWidget *localFileInfoWidget() const;
    OrvRenderWidget *episodePopup() const;
    // Null without a parts creator.
    Zu::PlaybackEpisodeInfo *episodeInfoWidget() const;
    Zu::PlaybackRecommendations *recommendedMoviesWidget() const;
    Zu::PlaybackRadioLogo *radioLogo() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void hideEpisodePopup();
    void setContentIndex(const QModelIndex &index);
    void setContentFieldData(const QModelIndex &index, int role);
    void onRecommendedMovieSelected();
    void onMediaStateChangeEvent(int state);

Q_SIGNALS:
    void playerButtonPressed(int id);
    void selectedAssetTypeButtonChanged(int id, const QVariant &userData);
    void buttonPressed(int id, const QVariant &userData);
    void currentEpisodeChanged(const QModelIndex &index);
    void requestAction(const QString &link);

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<OrvZuVideoPlaybackWindowPrivate> d;
};

#endif // ORVZUVIDEOPLAYBACKWINDOW_H
