#include "widgets/windows/orvzuimagenavigationchart.h"

#include "infrastructure/helpers/orvimagepath.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPen>

OrvZuImageNavigationChart::OrvZuImageNavigationChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OrvZuImageNavigationChart"));
    connect(OrvImageStorage::instance(), qOverload<const QString &>(&OrvImageStorage::downloaded), this,
            &OrvZuImageNavigationChart::updateImageRect);
}

OrvZuImageNavigationChart::~OrvZuImageNavigationChart() = default;

void OrvZuImageNavigationChart::setImageUrl(const QString &url)
{
    m_url = url;
    update();
}

QString OrvZuImageNavigationChart::imageUrl() const
{
    return m_url;
}

void OrvZuImageNavigationChart::setImageSize(const QSize &size)
{
    m_imageSize = size;
    update();
}

QSize OrvZuImageNavigationChart::imageSize() const
{
    return m_imageSize;
}

void OrvZuImageNavigationChart::setImageSourceRect(const QRectF &rect)
{
    m_source = rect;
    update();
}

QRectF OrvZuImageNavigationChart::imageSourceRect() const
{
    return m_source;
}

QRect OrvZuImageNavigationChart::pictureRect() const
{
    const QRect area = contentsRect();
    if (m_imageSize.isEmpty() || area.isEmpty())
        return area;
    QRect fitted(QPoint(0, 0), m_imageSize.scaled(area.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    return fitted;
}

QRectF OrvZuImageNavigationChart::frameRect() const
{
    if (m_imageSize.isEmpty() || m_source.isEmpty())
        return QRectF();
    const QRect picture = pictureRect();
    const qreal sx = qreal(picture.width()) / m_imageSize.width();
    const qreal sy = qreal(picture.height()) / m_imageSize.height();
    const QRectF frame(picture.x() + m_source.x() * sx, picture.y() + m_source.y() * sy, m_source.width() * sx,
                       m_source.height() * sy);
    return frame.intersected(QRectF(picture));
}

void OrvZuImageNavigationChart::updateImageRect(const QString &url)
{
    if (m_url.isEmpty())
        return;
    if (url == m_url || (OrvImagePath::isImageFromFile(m_url) && m_url.mid(int(qstrlen("file://"))) == url))
        update();
}

void OrvZuImageNavigationChart::onThumbnailArrived()
{
    update();
}

void OrvZuImageNavigationChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    painter.fillRect(picture, palette().color(QPalette::Dark));
    if (!m_url.isEmpty() && !picture.isEmpty()) {
        // A small decode of its own, bounded by the chart's size.
        const QImage *thumbnail = MainImageStore::requestImage(
            OrvImageRequest::Builder().url(m_url).size(picture.size()).callback(this, "onThumbnailArrived").build());
        if (thumbnail && !thumbnail->isNull())
            painter.drawImage(picture, *thumbnail);
    }
    const QRectF frame = frameRect();
    if (!frame.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }
}

#include "moc_orvzuimagenavigationchart.cpp"
