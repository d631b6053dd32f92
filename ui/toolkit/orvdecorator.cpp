#include "toolkit/orvdecorator.h"

#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvkeptimage_p.h"
#include "toolkit/orvrenderoption.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

int OrvDecorator::s_instanceCounter = 0;

void OrvDecorator::PaintInfo::clear()
{
    delete painter;
    painter = nullptr;
    delete image;
    image = nullptr;
    rect = QRect();
}

QImage *OrvDecorator::PaintInfo::takeImage()
{
    QImage *taken = image;
    image = nullptr;
    return taken;
}

OrvDecorator::OrvDecorator() : m_instanceId(s_instanceCounter++)
{ }

OrvDecorator::~OrvDecorator() = default;

void OrvDecorator::styleItem(QObject *, const QByteArray &)
{ }

void OrvDecorator::doPaint(QPainter *painter, const OrvRenderOption &option) const
{
    if (!m_cachingEnabled) {
        paint(painter, option);
        return;
    }
    const QString key = cacheKey(option);
    OrvImageStorage *storage = OrvImageStorage::instance();
    if (QImage *cached = storage->getRenderedImage(key)) {
        Orv::prepareKeptImage(painter, cached);
        painter->drawImage(paintRect(option).topLeft(), *cached);
        return;
    }
    paint(painter, option);
    if (!m_paintInfo.painter)
        return;
    m_paintInfo.painter->end();
    const QRect target = m_paintInfo.rect;
    QImage *image = m_paintInfo.takeImage();
    Orv::prepareKeptImage(painter, image);
    painter->drawImage(target, *image);
    storage->insertRenderedImage(key, image);
    m_paintInfo.clear();
}

QRect OrvDecorator::paintRect(const OrvRenderOption &option) const
{
    return paintRenderRect(option.rect, m_rect);
}

void OrvDecorator::saveBoundingRect(const QRect &rect, const OrvRenderOption &option)
{
    if (option.paintedRect)
        *option.paintedRect = rect;
}

QPainter *OrvDecorator::activePainter(QPainter *painter, const QRect &rect) const
{
    return m_cachingEnabled ? createPainterOnImage(rect) : painter;
}

QPainter *OrvDecorator::createPainterOnImage(const QRect &rect) const
{
    m_paintInfo.clear();
    m_paintInfo.image = createFastImage(rect.size());
    m_paintInfo.image->fill(0);
    m_paintInfo.painter = new QPainter(m_paintInfo.image);
    m_paintInfo.painter->translate(-rect.topLeft());
    m_paintInfo.rect = rect;
    return m_paintInfo.painter;
}

QString OrvDecorator::cacheKey(const OrvRenderOption &option) const
{
    return QStringLiteral("decorator_%1_w%2_h%3").arg(m_instanceId).arg(option.rect.width()).arg(option.rect.height())
           + cacheKeySuffix(option);
}

QString OrvDecorator::cacheKeySuffix(const OrvRenderOption &) const
{
    return QString();
}
