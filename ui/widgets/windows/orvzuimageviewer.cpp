#include "widgets/windows/orvzuimageviewer.h"

#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorage.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <iterator>

namespace {

const qreal ImageViewerZoomFactors[] = {1.0, 2.0, 4.0};
const int ImageViewerZoomSteps = int(std::size(ImageViewerZoomFactors));
// One arrow press moves the visible part by this share of it.
const qreal ImageViewerPanShare = 0.125;

} // namespace

OrvZuImageViewer::OrvZuImageViewer(QWidget *parent) : QWidget(parent), m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("OrvZuImageViewer"));
    setFocusPolicy(Qt::StrongFocus);
    m_caption->setObjectName(QStringLiteral("OrvZuImageViewer_Caption"));
    // File names come from disks and servers: never markup.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setForegroundRole(QPalette::WindowText);
    m_caption->hide();
    OrvImageStorage *storage = OrvImageStorage::instance();
    connect(storage, qOverload<const QString &>(&OrvImageStorage::downloaded), this, &OrvZuImageViewer::updateImageRect);
    connect(storage, &OrvImageStorage::readerError, this, &OrvZuImageViewer::onReaderError);
}

OrvZuImageViewer::~OrvZuImageViewer() = default;

void OrvZuImageViewer::setImageUrl(const QString &url)
{
    m_url = url;
    m_imageSize = QSize();
    m_step = 0;
    m_failed = false;
    update();
    if (url.isEmpty())
        return;
    // No target size: the storage decodes within its own byte bound.
    QImage *image = MainImageStore::requestImage(
        OrvImageRequest::Builder().url(url).callback(this, "onImageArrived").build());
    if (image)
        onImageArrived();
}

QString OrvZuImageViewer::imageUrl() const
{
    return m_url;
}

void OrvZuImageViewer::setImageName(const QString &name)
{
    m_caption->setText(name);
    m_caption->setVisible(!name.isEmpty());
    layoutCaption();
}

QString OrvZuImageViewer::imageName() const
{
    return m_caption->text();
}

void OrvZuImageViewer::zoomIn()
{
    m_step = (m_step + 1) % ImageViewerZoomSteps;
    clampCenter();
    update();
    Q_EMIT sourceRectChanged(sourceRect());
}

int OrvZuImageViewer::zoomStep() const
{
    return m_step;
}

qreal OrvZuImageViewer::currentZoomFactor() const
{
    return ImageViewerZoomFactors[m_step];
}

bool OrvZuImageViewer::isImageLessThanScreen() const
{
    if (m_step == 0 || m_imageSize.isEmpty())
        return true;
    const qreal scale = fitScale() * currentZoomFactor();
    const QSize area = contentsRect().size();
    return m_imageSize.width() * scale <= area.width() + 0.5 && m_imageSize.height() * scale <= area.height() + 0.5;
}

QSize OrvZuImageViewer::imageSize() const
{
    return m_imageSize;
}

QRectF OrvZuImageViewer::sourceRect() const
{
    if (m_imageSize.isEmpty())
        return QRectF();
    const qreal scale = fitScale() * currentZoomFactor();
    const QSizeF area = contentsRect().size();
    const QSizeF visible(qMin<qreal>(m_imageSize.width(), area.width() / scale),
                         qMin<qreal>(m_imageSize.height(), area.height() / scale));
    return QRectF(m_center.x() - visible.width() / 2, m_center.y() - visible.height() / 2, visible.width(),
                  visible.height());
}

bool OrvZuImageViewer::hasFailed() const
{
    return m_failed;
}

void OrvZuImageViewer::updateImageRect(const QString &url)
{
    if (isOwnPath(url))
        onImageArrived();
}

void OrvZuImageViewer::onImageArrived()
{
    const QImage *image = cachedImage();
    if (!image || image->isNull())
        return;
    const bool fresh = m_imageSize != image->size();
    m_imageSize = image->size();
    m_failed = false;
    if (fresh) {
        m_center = QPointF(m_imageSize.width() / 2.0, m_imageSize.height() / 2.0);
        Q_EMIT imageLoaded(m_imageSize);
        Q_EMIT sourceRectChanged(sourceRect());
    }
    update();
}

void OrvZuImageViewer::onReaderError(const QString &path, int)
{
    if (!isOwnPath(path) || !m_imageSize.isEmpty())
        return;
    m_failed = true;
    update();
}

bool OrvZuImageViewer::isOwnPath(const QString &path) const
{
    if (m_url.isEmpty() || path.isEmpty())
        return false;
    // Local files are reported without their "file://" prefix.
    return path == m_url || (OrvImagePath::isImageFromFile(m_url) && m_url.mid(int(qstrlen("file://"))) == path);
}

QImage *OrvZuImageViewer::cachedImage() const
{
    if (m_url.isEmpty())
        return nullptr;
    return MainImageStore::requestImage(OrvImageRequest::Builder().url(m_url).denyLoading().build());
}

qreal OrvZuImageViewer::fitScale() const
{
    if (m_imageSize.isEmpty())
        return 1.0;
    const QSize area = contentsRect().size();
    return qMin<qreal>(1.0, qMin(qreal(area.width()) / m_imageSize.width(), qreal(area.height()) / m_imageSize.height()));
}

void OrvZuImageViewer::clampCenter()
{
    if (m_imageSize.isEmpty())
        return;
    const QRectF visible = sourceRect();
    const qreal halfW = visible.width() / 2;
    const qreal halfH = visible.height() / 2;
    m_center.setX(qBound(halfW, m_center.x(), m_imageSize.width() - halfW));
    m_center.setY(qBound(halfH, m_center.y(), m_imageSize.height() - halfH));
}

void OrvZuImageViewer::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (!arrow || isImageLessThanScreen()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QRectF visible = sourceRect();
    const QPointF before = m_center;
    switch (key) {
    case Qt::Key_Left: m_center.rx() -= visible.width() * ImageViewerPanShare; break;
    case Qt::Key_Right: m_center.rx() += visible.width() * ImageViewerPanShare; break;
    case Qt::Key_Up: m_center.ry() -= visible.height() * ImageViewerPanShare; break;
    default: m_center.ry() += visible.height() * ImageViewerPanShare; break;
    }
    clampCenter();
    event->accept();
    if (m_center != before) {
        update();
        Q_EMIT sourceRectChanged(sourceRect());
    }
}

void OrvZuImageViewer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage *image = m_imageSize.isEmpty() ? nullptr : cachedImage();
    if (image && !image->isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF source = sourceRect();
        const qreal scale = fitScale() * currentZoomFactor();
        QRectF target(QPointF(0, 0), source.size() * scale);
        target.moveCenter(QRectF(contentsRect()).center());
        painter.drawImage(target, *image, source);
    }
    // The caption lies on a band of its own, readable over any picture.
    if (!m_caption->isHidden()) {
        QColor band = palette().color(QPalette::Window);
        band.setAlpha(170);
        painter.fillRect(m_caption->geometry(), band);
    }
}

void OrvZuImageViewer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    clampCenter();
    layoutCaption();
}

void OrvZuImageViewer::layoutCaption()
{
    // A screen-wide viewer keeps its caption inside the safe area.
    const QRect area = safeContentsRect(this);
    const int h = m_caption->sizeHint().height();
    m_caption->setGeometry(area.x(), area.bottom() + 1 - h, area.width(), h);
}

#include "moc_orvzuimageviewer.cpp"
