#include "toolkit/orvcheckboxrenderitem.h"

#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"

#include <QtCore/QModelIndex>
#include <QtGui/QImage>

OrvCheckboxRenderItem::OrvCheckboxRenderItem()
{
    setDataRole(Qt::CheckStateRole);
    setAspectRatioMode(Qt::KeepAspectRatio);
}

QString OrvCheckboxRenderItem::imageUrl(const OrvRenderOption &, const QModelIndex &index) const
{
    const QVariant state = index.data(dataRole());
    // Partly checked counts as checked.
    const bool checked = state.toInt() != Qt::Unchecked;
    const QString &name = checked ? m_checkedIcon : m_uncheckedIcon;
    if (name.isEmpty())
        return QString();
    return imageUrlPrefix() + name;
}

QRect OrvCheckboxRenderItem::boundingRect(const OrvRenderOption &option) const
{
    if (m_uncheckedIcon.isEmpty())
        return QRect();
    const QImage *image = MainImageStore::requestImage(OrvImageRequest(imageUrlPrefix() + m_uncheckedIcon));
    if (!image)
        return QRect();
    return QRect(itemTopLeft(option), image->size());
}
