#ifndef PLAYBACKEPISODEINFOPANEL_H
#define PLAYBACKEPISODEINFOPANEL_H

#include "playback/playbackwindowparts.h"

namespace Zu {

class EpisodeInfoWidget;

// The playback window's episode panel: the episode strip of the factory
// filling the panel, which passes the window's calls on to it and its
// signals back. The strip has the focus whenever the panel is given it.
class PlaybackEpisodeInfoPanel : public PlaybackEpisodeInfo
{
    Q_OBJECT
public:
    explicit PlaybackEpisodeInfoPanel(QWidget *parent = nullptr);
    ~PlaybackEpisodeInfoPanel() override;

    void setModel(QAbstractItemModel *model) override;
    void setCurrentIndex(const QModelIndex &index) override;
    void setPresentationModel(Zu::MovieCardModelAccess *model) override;

    EpisodeInfoWidget *episodeInfoWidget() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    EpisodeInfoWidget *m_strip;
};

} // namespace Zu

#endif // PLAYBACKEPISODEINFOPANEL_H
