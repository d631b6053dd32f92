#include "widgets/windows/activationimagewidget.h"

#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/updatewidgetwhenimageready.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace Zu {

ActivationImageWidget::ActivationImageWidget(QWidget *parent) : QWidget(parent), m_arrow(new QLabel(this)) { }

int ActivationImageWidget::contentsSpacing() const
{
    return m_contentsSpacing;
}

void ActivationImageWidget::setContentsSpacing(int spacing)
{
    m_contentsSpacing = qMax(0, spacing);
    relayout();
}

QSize ActivationImageWidget::deviceImageSize() const
{
    return m_deviceRect.size();
}

void ActivationImageWidget::setDeviceImageSize(const QSize &size)
{
    m_deviceRect.setSize(size.expandedTo(QSize(0, 0)));
    relayout();
}

QSize ActivationImageWidget::activationImageSize() const
{
    return m_activationRect.size();
}

void ActivationImageWidget::setActivationImageSize(const QSize &size)
{
    m_activationRect.setSize(size.expandedTo(QSize(0, 0)));
    relayout();
}

void ActivationImageWidget::setArrowIcon(const QPixmap &icon)
{
    m_arrow->setPixmap(icon);
    relayout();
}

void ActivationImageWidget::setDeviceImageUrl(const QString &url)
{
    m_deviceUrl = url;
}

void ActivationImageWidget::setActivationImageUrl(const QString &url)
{
    m_activationUrl = url;
}

QSize ActivationImageWidget::sizeHint() const
{
    return QSize(m_deviceRect.width() + m_arrow->sizeHint().width() + m_activationRect.width() + 2 * m_contentsSpacing,
                 qMax(m_deviceRect.height(), m_activationRect.height()));
}

void ActivationImageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawImage(&painter, m_deviceUrl, m_deviceRect);
    drawImage(&painter, m_activationUrl, m_activationRect);
}

void ActivationImageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ActivationImageWidget::relayout()
{
    const QRect r = contentsRect();
    m_deviceRect.moveTo(r.left(), (r.height() - m_deviceRect.height()) / 2);
    m_arrow->adjustSize();
    m_arrow->move(m_deviceRect.right() + 1 + m_contentsSpacing, (r.height() - m_arrow->height()) / 2);
    m_activationRect.moveTo(m_arrow->geometry().right() + 1 + m_contentsSpacing,
                            (r.height() - m_activationRect.height()) / 2);
    update();
}

void ActivationImageWidget::drawImage(QPainter *painter, const QString &url, const QRect &place)
{
    if (url.isEmpty() || place.isEmpty())
        return;
    // Not there yet: the listener repaints once it is.
    const QImage *image = OrvImageStorage::instance()->getImage(
        url, OrvImageRequest::Builder().url(url).listener(new UpdateWidgetWhenImageReady(this)).build());
    if (!image || image->isNull())
        return;
    QRect target(QPoint(0, 0), image->size());
    target.moveCenter(place.center());
    painter->drawImage(target.topLeft(), *image);
}

} // namespace Zu

#include "moc_activationimagewidget.cpp"
