#ifndef ORVZUTVWINDOW_H
#define ORVZUTVWINDOW_H

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class MicrositeBannerWidget;
class MicrositeWidget;
class OrvPlayerManager;
class OrvPlayerWidgetController;
class OrvRenderButtonWidget;
class OrvRenderWidget;
class OrvSubtitlesWidget;
class OrvTeletextWidget;
class OrvZuBaseChannelModel;
class OrvZuChannelListWindow;
class OrvZuPlayerWidget;
class OrvZuRecommendedChannelsWindow;
class OrvZuRecommendedContentWindow;
class OrvZuTvWindowPrivate;
class QAbstractItemModel;
class QPropertyAnimation;
class QTimer;
class RecommendedMoviesWidget;

namespace gstv {
struct Banner;
}
namespace Zu {
class EpgInfoWidget;
}

// The window over the live picture: it holds every overlay of full-screen
// TV and shows the overlays of one mode at a time. The TV module sets the
// mode from its key controller; the window lays its children out, slides
// the recommended movies shelf under the channel list between shown (1.0)
// and minimised (0.4), shows a channel popup for a few seconds and turns
// channel up and down inside the channel list into focus moves between the
// list and the shelf. GUI thread only.
class OrvZuTvWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float showedPart READ showedPart WRITE setShowedPart)
    Q_PROPERTY(bool animationEnabled READ animationEnabled WRITE setAnimationEnabled)
public:
    enum Mode {
        Mode_FullScreen = 0,
        Mode_ProgramInfo = 1,
        Mode_ChannelList = 2,
        Mode_RecommendedChannels = 3,
        Mode_RecommendedContent = 4,
        Mode_PlayerFull = 5,
        Mode_PlayerSmall = 6,
        Mode_BarkerPanel = 7,
        Mode_TvCommerceBanner = 8,
        Mode_TvCommerceMicrosite = 9
    };
    Q_ENUM(Mode)

    // The manager is not owned; null takes the program's one.
    explicit OrvZuTvWindow(QWidget *parent = nullptr, OrvPlayerManager *manager = nullptr);
    ~OrvZuTvWindow() override;

    Mode mode() const;
    void setMode(Mode mode);

    // Models are not owned.
    void setChannelListModel(OrvZuBaseChannelModel *model);
    void setProgramListModel(QAbstractItemModel *model);
    void setRecommendedChannelsModel(QAbstractItemModel *model);
    void setRecommendedContentModel(QAbstractItemModel *model);

    QModelIndex currentChannelIndex() const;
    void setSelectedChannelIndex(const QModelIndex &index);
    QModelIndex selectedProgramIndex() const;
    void setSelectedProgramIndex(const QModelIndex &index);
    QModelIndex currentRecommendedProgramIndex() const;
    QModelIndex currentRecommendedContentIndex() const;

    void showPlayerSettings();
    bool isSettingsShowing() const;

    OrvRenderButtonWidget *barkerPanel() const;
    void setBarkerPanelVisible(bool visible);
    bool barkerPanelVisible() const;

    MicrositeWidget *micrositeWidget() const;
    MicrositeBannerWidget *micrositeBannerWidget() const;
    gstv::Banner micrositeBanner() const;

    void setSubtitleProcessingEnabled(bool enabled);
    void hideTeletextSubtitles();
    void retranslate();

    float showedPart() const;
    void setShowedPart(float part);
    bool animationEnabled() const;
    void setAnimationEnabled(bool enabled);
    // Whether the shelf sits at 0.4.
    bool isRecommendationMinimized() const;

    // An invalid index shows the channel list's current channel; nothing
    // shows while the programme information panel is open.
    void showChannelPopup(const QModelIndex &index);

    // The children, for the module and for tests.
    OrvZuPlayerWidget *playerWidget() const;
    OrvPlayerWidgetController *playerController() const;
    OrvZuRecommendedChannelsWindow *recommendedChannelsWindow() const;
    OrvZuRecommendedContentWindow *recommendedContentWindow() const;
    OrvZuChannelListWindow *channelListWindow() const;
    RecommendedMoviesWidget *recommendedMoviesWidget() const;
    Zu::EpgInfoWidget *programInfoWidget() const;
    OrvSubtitlesWidget *subtitlesWidget() const;
    OrvTeletextWidget *teletextWidget() const;
    OrvRenderWidget *channelPopup() const;
    QTimer *channelPopupTimer() const;
    QTimer *shelfHiderTimer() const;
    QPropertyAnimation *shelfAnimation() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void setSettingsEnabled(bool enabled);
    void setMicrositeBanner(const gstv::Banner &banner);
    void hideChannelPopup();
    void onRecommendedMovieSelected();
    void onHiderTriggered();

Q_SIGNALS:
    void programActionTriggered(int id);
    void playerButtonPressed(int id);
    void selectedProgramChanged(const QModelIndex &index);
    void recommendedMovieCurrentIndexChanged();
    void requestAction(const QString &action);

protected:
    void customEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<OrvZuTvWindowPrivate> d;
};

#endif // ORVZUTVWINDOW_H
