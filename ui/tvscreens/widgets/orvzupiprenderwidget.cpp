#include "tvscreens/widgets/orvzupiprenderwidget.h"

#include "player/orvplayer.h"

#include <QtCore/QRect>

OrvZuPipRenderWidget::OrvZuPipRenderWidget(QWidget *parent) : OrvRenderWidget(parent), m_videoSize(-1, -1) { }

OrvZuPipRenderWidget::~OrvZuPipRenderWidget()
{
    // Destroyed while shown: no hide event will stop the video.
    if (isVisible()) {
        if (OrvPlayer *pip = OrvPlayer::pipPlayer())
            pip->stop();
    }
}

QSize OrvZuPipRenderWidget::videoSize() const
{
    return m_videoSize;
}

void OrvZuPipRenderWidget::setVideoSize(const QSize &size)
{
    m_videoSize = size;
}

QString OrvZuPipRenderWidget::channelUrl() const
{
    return m_channelUrl;
}

void OrvZuPipRenderWidget::setChannelUrl(const QString &url)
{
    m_channelUrl = url;
    if (isVisible())
        playChannelUrl();
}

void OrvZuPipRenderWidget::playChannelUrl()
{
    OrvPlayer *pip = OrvPlayer::pipPlayer();
    if (!pip)
        return;
    if (m_channelUrl.isEmpty()) {
        // The layout alone: nothing of the previous channel may go on.
        pip->stop();
        return;
    }
    pip->play(m_channelUrl, 0.0f, -1);
}

void OrvZuPipRenderWidget::updatePipRect()
{
    OrvPlayer *pip = OrvPlayer::pipPlayer();
    if (!pip)
        return;
    const QRect contents = contentsRect();
    const QSize size = m_videoSize.isValid() ? m_videoSize : contents.size();
    pip->setRect(QRect(mapToGlobal(contents.topLeft()), size));
}

void OrvZuPipRenderWidget::moveEvent(QMoveEvent *event)
{
    updatePipRect();
    OrvRenderWidget::moveEvent(event);
}

void OrvZuPipRenderWidget::resizeEvent(QResizeEvent *event)
{
    updatePipRect();
    OrvRenderWidget::resizeEvent(event);
}

void OrvZuPipRenderWidget::showEvent(QShowEvent *event)
{
    playChannelUrl();
    OrvRenderWidget::showEvent(event);
}

void OrvZuPipRenderWidget::hideEvent(QHideEvent *event)
{
    if (OrvPlayer *pip = OrvPlayer::pipPlayer())
        pip->stop();
    OrvRenderWidget::hideEvent(event);
}

#include "moc_orvzupiprenderwidget.cpp"
