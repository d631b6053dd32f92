#include "catalogue/views/playbackepisodeinfopanel.h"

#include "catalogue/views/vodviewfactory.h"
#include "widgets/composites/episodeinfowidget.h"

namespace Zu {

PlaybackEpisodeInfoPanel::PlaybackEpisodeInfoPanel(QWidget *parent)
    : PlaybackEpisodeInfo(parent), m_strip(createEpisodeInfoWidget(this))
{
    setObjectName(QStringLiteral("PlaybackEpisodeInfoPanel"));
    setFocusProxy(m_strip);
    connect(m_strip, &ListInfoWidget::currentChanged, this, &PlaybackEpisodeInfo::currentChanged);
    connect(m_strip, qOverload<int, const QVariant &>(&ListInfoWidget::buttonPressed), this,
            &PlaybackEpisodeInfo::buttonPressed);
}

PlaybackEpisodeInfoPanel::~PlaybackEpisodeInfoPanel() = default;

void PlaybackEpisodeInfoPanel::setModel(QAbstractItemModel *model)
{
    m_strip->setModel(model);
}

void PlaybackEpisodeInfoPanel::setCurrentIndex(const QModelIndex &index)
{
    m_strip->setCurrentIndex(index);
}

void PlaybackEpisodeInfoPanel::setPresentationModel(Zu::MovieCardModelAccess *model)
{
    m_strip->setPresentationModel(model);
}

EpisodeInfoWidget *PlaybackEpisodeInfoPanel::episodeInfoWidget() const
{
    return m_strip;
}

void PlaybackEpisodeInfoPanel::resizeEvent(QResizeEvent *event)
{
    PlaybackEpisodeInfo::resizeEvent(event);
    m_strip->setGeometry(rect());
}

} // namespace Zu

#include "moc_playbackepisodeinfopanel.cpp"
