#include "toolkit/orvscrollrenderanimation.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

bool OrvScrollRenderAnimation::s_enabled = true;

OrvScrollRenderAnimation::OrvScrollRenderAnimation(OrvRenderItem *item)
    : OrvRenderAnimation(item)
    , m_storage(OrvImageStorage::instance())
{ }

OrvScrollRenderAnimation::~OrvScrollRenderAnimation()
{
    deleteImage();
}

void OrvScrollRenderAnimation::setAnimationEnabled(bool enabled)
{
    s_enabled = enabled;
}

bool OrvScrollRenderAnimation::isAnimated(const OrvRenderOption &option, const QModelIndex &index) const
{
    if (!s_enabled || !animatedItem())
        return false;
    return animatedItem()->boundingRect(option).width() < animatedItem()->sizeHint(option, index).width();
}

void OrvScrollRenderAnimation::onAnimationStop()
{
    deleteImage();
}

void OrvScrollRenderAnimation::deleteImage()
{
    if (!m_imageKey.isEmpty())
        m_storage->removeRenderedImage(m_imageKey);
    m_imageKey.clear();
}

int OrvScrollRenderAnimation::imageMaxWidth(const QSize &size) const
{
    if (size.height() <= 0)
        return 0;
    return m_storage->configuration().renderedSize / 4 / size.height();
}

void OrvScrollRenderAnimation::cropImageWidthToCacheSize(QSize *size) const
{
    const int maxWidth = imageMaxWidth(*size);
    if (maxWidth >= size->width())
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui)
        << "SCROLL_LINE:"
        << "Item width" << size->width() << "cropped to max image size" << maxWidth << "( height =" << size->height() << ")";
    size->setWidth(maxWidth);
}

QImage *OrvScrollRenderAnimation::prepareImage(const OrvRenderOption &option, const QModelIndex &index) const
{
    OrvRenderItem *item = animatedItem();
    if (!item)
        return nullptr;
    const QRect bounds = item->boundingRect(option);
    QSize size = item->sizeHint(option, index);
    cropImageWidthToCacheSize(&size);
    if (size.isEmpty())
        return nullptr;
    QImage *image = createPreferredFormatImage(size);
    if (!image || image->isNull()) {
        delete image;
        return nullptr;
    }
    image->fill(0);
    QPainter painter(image);
    painter.setFont(option.font);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-bounds.topLeft());
    const int width = item->rect().width();
    item->setWidth(size.width());
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    item->paint(&painter, option, index);
    item->setWidth(width);
    painter.end();
    return image;
}

void OrvScrollRenderAnimation::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    QImage *image = nullptr;
    bool prepared = false;
    if (!m_imageKey.isEmpty())
        image = m_storage->getRenderedImage(m_imageKey);
    if (!image) {
        image = prepareImage(option, index);
        prepared = true;
    }
    if (!image) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
            << "virtual void OrvScrollRenderAnimation::paint(QPainter*, const OrvRenderOption&, const QModelIndex&) const"
            << "Cant get rendered image!";
        return;
    }
    const int offset = offsetAt(option.frame, image->width());
    if (offset < 0) {
        animatedItem()->paint(painter, option, index);
    } else {
        const QRect r = animatedItem()->boundingRect(option);
        const bool clipping = painter->hasClipping();
        painter->setClipRect(r, Qt::ReplaceClip);
        const int period = qMax(1, image->width() + m_tailByHeadDistance);
        const int firstWidth = qMax(0, qMin(r.width(), image->width() - offset));
        if (firstWidth != 0)
            painter->drawImage(r.topLeft(), *image, QRect(offset, 0, firstWidth, image->height()));
        const int restart = r.left() + period - offset;
        if (restart < r.right())
            painter->drawImage(QPoint(restart, r.top()), *image, QRect(0, 0, r.right() - restart, image->height()));
        painter->setClipping(clipping);
    }

    if (prepared) {
        const QString key = QString::number(image->cacheKey());
        m_imageKey = m_storage->insertRenderedImage(key, image) ? key : QString();
        if (m_imageKey.isEmpty())
            image = nullptr; // refused and deleted by the cache
    }
}

int OrvScrollRenderAnimation::offsetAt(int frame, int imageWidth) const
{
    // A gap that would make the period 0 or less still moves by one pixel.
    const int period = qMax(1, imageWidth + m_tailByHeadDistance);
    const int speed = qMax(1, m_scrollSpeed);
    const int passFrames = (period + speed - 1) / speed;
    const int cycle = m_restFrames + passFrames;
    const int step = int((qint64(frame) % cycle + cycle) % cycle);
    if (step < m_restFrames)
        return -1;
    return int(qint64(step - m_restFrames) * speed % period);
}
