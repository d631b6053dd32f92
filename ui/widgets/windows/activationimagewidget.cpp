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

void ActivationImageWidget::setDeviceImageSize(const QSize &size)
{
    m_deviceSize = size.expandedTo(QSize(0, 0));
    relayout();
}

void ActivationImageWidget::setActivationImageSize(const QSize &size)
{
    m_activationSize = size.expandedTo(QSize(0, 0));
    relayout();
}

void ActivationImageWidget::setPlaceholder(const QString &url)
{
    m_placeholderUrl = url;
    update();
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
    return QSize(m_deviceSize.width() + m_arrow->sizeHint().width() + m_activationSize.width() + 2 * m_contentsSpacing,
                 qMax(m_deviceSize.height(), m_activationSize.height()));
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
    m_arrow->adjustSize();
    // A layout short of room gives less height than the places ask for: both
    // pictures shrink alike, and the strip keeps its middle.
    const int tallest = qMax(m_deviceSize.height(), m_activationSize.height());
    const qreal scale = tallest > r.height() && tallest > 0 ? qMax(0, r.height()) / qreal(tallest) : 1.0;
    m_deviceRect.setSize((QSizeF(m_deviceSize) * scale).toSize());
    m_activationRect.setSize((QSizeF(m_activationSize) * scale).toSize());
    const int full = m_deviceSize.width() + m_arrow->width() + m_activationSize.width() + 2 * m_contentsSpacing;
    const int used = m_deviceRect.width() + m_arrow->width() + m_activationRect.width() + 2 * m_contentsSpacing;
    const int left = r.left() + qMax(0, qMin(r.width(), full) - used) / 2;
    m_deviceRect.moveTo(left, r.top() + (r.height() - m_deviceRect.height()) / 2);
    m_arrow->move(m_deviceRect.right() + 1 + m_contentsSpacing, r.top() + (r.height() - m_arrow->height()) / 2);
    m_activationRect.moveTo(m_arrow->geometry().right() + 1 + m_contentsSpacing,
                            r.top() + (r.height() - m_activationRect.height()) / 2);
    update();
}

void ActivationImageWidget::drawImage(QPainter *painter, const QString &url, const QRect &place)
{
    if (place.isEmpty())
        return;
    const QImage *image = nullptr;
    // Not there yet: the listener repaints once it is.
    if (!url.isEmpty())
        image = OrvImageStorage::instance()->getImage(
            url, OrvImageRequest::Builder().url(url).listener(new UpdateWidgetWhenImageReady(this)).build());
    const bool missing = !image || image->isNull();
    if (missing && !m_placeholderUrl.isEmpty())
        image = OrvImageStorage::instance()->getImage(
            m_placeholderUrl,
            OrvImageRequest::Builder().url(m_placeholderUrl).listener(new UpdateWidgetWhenImageReady(this)).build());
    if (!image || image->isNull())
        return;
    // The placeholder stands for the whole place; a picture is never enlarged.
    QSize size = image->size();
    if (missing || size.width() > place.width() || size.height() > place.height())
        size.scale(place.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(place.center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, *image);
}

} // namespace Zu

#include "moc_activationimagewidget.cpp"
