#include "toolkit/orviconsetrenderitem.h"

#include "toolkit/mainimagestore.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QModelIndex>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {
QRect grownBy(const QRect &rect, const OrvMargins &margins)
{
    return rect.adjusted(-margins.left, -margins.top, margins.right, margins.bottom);
}
} // namespace

OrvIconSetRenderItem::OrvIconSetRenderItem() = default;

OrvIconSetRenderItem::~OrvIconSetRenderItem()
{
    delete m_background;
}

void OrvIconSetRenderItem::addIcon(int role, const QString &url)
{
    m_icons.append({role, url});
}

void OrvIconSetRenderItem::setBackground(OrvDecorator *background)
{
    if (background == m_background)
        return;
    // The old one is ours too: dropping it would leak it.
    delete m_background;
    m_background = background;
}

bool OrvIconSetRenderItem::isShown(const DataRoleIcon &icon, const QModelIndex &index)
{
    const QVariant value = index.data(icon.role);
    return value.isValid() && value.toBool();
}

QImage *OrvIconSetRenderItem::iconImage(const DataRoleIcon &icon, const QModelIndex &index) const
{
    return MainImageStore::requestImage(
        OrvImageRequest::Builder().url(m_imageUrlPrefix + icon.url).size(QSize(-1, -1)).modelIndexNoCallback(index).build());
}

QRect OrvIconSetRenderItem::rectBoundingIcons(const OrvRenderOption &option, const QModelIndex &index, int shownOnly) const
{
    QPoint topLeft = itemTopLeft(option) + QPoint(m_margins.left, m_margins.top);
    QRect result;
    for (const DataRoleIcon &icon : m_icons) {
        if (shownOnly && !isShown(icon, index))
            continue;
        const QImage *image = iconImage(icon, index);
        if (!image)
            continue;
        result |= QRect(topLeft, image->size());
        topLeft.rx() += image->width();
    }
    return result;
}

QRect OrvIconSetRenderItem::boundingRect(const OrvRenderOption &option) const
{
    const QRect icons = rectBoundingIcons(option, QModelIndex(), false);
    if (icons.isNull())
        return QRect();
    return grownBy(icons, m_margins);
}

void OrvIconSetRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    if (m_background) {
        const QRect icons = rectBoundingIcons(option, index, true);
        // Without a shown icon the rectangle would lie away from the item.
        if (!icons.isNull()) {
            OrvRenderOption backgroundOption(option);
            backgroundOption.rect = grownBy(icons, m_margins);
            m_background->paint(painter, backgroundOption);
        }
    }
    QPointF point = itemTopLeft(option) + QPoint(m_margins.left, m_margins.top);
    for (const DataRoleIcon &icon : m_icons) {
        if (!isShown(icon, index))
            continue;
        const QImage *image = iconImage(icon, index);
        if (!image)
            continue;
        painter->drawImage(point, *image);
        point.rx() += image->width();
    }
}
