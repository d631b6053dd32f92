#ifndef BARKERPANELCONTROLLER_H
#define BARKERPANELCONTROLLER_H

#include <QtCore/QObject>

#include <memory>

class QAbstractItemModel;
class OrvRenderButtonWidget;
class BarkerPanelControllerPrivate;

namespace Zu {
class ApplicationContext;
class BarkerPanelHost;
} // namespace Zu

// While a barker channel plays, keeps its barker guide loaded and current,
// fills the barker panel with the content its programme on air promotes (a
// channel, a movie or an episode, else the programme's name) and asks the
// host to show the panel while there is content. Button presses become
// action strings for the application controller; the handled ones are
// reported to the analytics. Nothing passed in is owned. GUI thread only.
class BarkerPanelController : public QObject
{
    Q_OBJECT
public:
    enum ButtonId {
        WatchMovieButton = 0,
        SimilarMoviesButton = 1,
        WatchEpisodeButton = 2,
        SimilarSerialsButton = 3,
        SwitchToChannelButton = 4
    };

    BarkerPanelController(OrvRenderButtonWidget *panel, Zu::BarkerPanelHost *host, Zu::ApplicationContext *context);
    ~BarkerPanelController() override;

    // Follows the playing channel, its guide and the daily guide loads
    // until deactivate().
    void activate();
    void deactivate();
    // Captions are empty until the first call.
    void retranslate();

    // At most one row: the content on the panel.
    QAbstractItemModel *contentModel() const;

private Q_SLOTS:
    void trackBarkerEpgForPlayingChannel();
    void loadEpgForTomorrowIfPlayingBarkerChannel();
    void onEpgLoaded();
    void updatePanelContentAndVisibility();
    void onButtonPressed(int id);

private:
    std::unique_ptr<BarkerPanelControllerPrivate> d;
};

#endif // BARKERPANELCONTROLLER_H
