#include "toolkit/orvimagerenderitem.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrowtint.h"

#include <QtCore/QModelIndex>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

namespace {
const unsigned int NoPictureLoading = 1;
}

OrvImageRenderItem::OrvImageRenderItem() : OrvRenderItem(0), m_selectedDataRole(-1)
{
    init();
}

OrvImageRenderItem::OrvImageRenderItem(int dataRole) : OrvRenderItem(dataRole), m_selectedDataRole(dataRole)
{
    init();
}

OrvImageRenderItem::OrvImageRenderItem(int dataRole, const QRect &rect)
    : OrvRenderItem(dataRole, rect)
    , m_selectedDataRole(dataRole)
{
    init();
}

OrvImageRenderItem::~OrvImageRenderItem()
{
    delete m_placeholder;
}

void OrvImageRenderItem::init()
{
    m_placeholder = nullptr;
    m_aspectRatioMode = Qt::IgnoreAspectRatio;
    m_scaleMode = ScaleToPaintSize;
    m_acceleration = Orv::DefaultImageAcceleration;
    m_clipToItem = false;
    m_cacheIndex = 0;
}

void OrvImageRenderItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    m_alignmentSet = true;
}

void OrvImageRenderItem::setPlaceholder(OrvDecorator *decorator)
{
    if (decorator == m_placeholder)
        return;
    delete m_placeholder;
    m_placeholder = decorator;
    updatePlaceholderGeometry();
}

void OrvImageRenderItem::updatePlaceholderGeometry()
{
    if (m_placeholder)
        m_placeholder->setRect(rect());
}

void OrvImageRenderItem::onRectChanged()
{
    updatePlaceholderGeometry();
}

void OrvImageRenderItem::setAspectRatioMode(Qt::AspectRatioMode mode)
{
    m_aspectRatioMode = mode;
    m_clipToItem = mode == Qt::KeepAspectRatioByExpanding;
}

OrvImageRenderItem::PaintMode OrvImageRenderItem::paintMode() const
{
    return m_aspectRatioMode == Qt::KeepAspectRatio ? PaintKeepAspectRatio : PaintIgnoreAspectRatio;
}

void OrvImageRenderItem::setPaintMode(PaintMode mode)
{
    m_aspectRatioMode = mode == PaintKeepAspectRatio ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
}

void OrvImageRenderItem::setEnablingValue(int role, const QVariant &value)
{
    m_enablingRole = role;
    m_enablingValue = value;
}

bool OrvImageRenderItem::isEnabledForIndex(const QModelIndex &index, const OrvRenderOption &) const
{
    if (m_enablingRole < 0)
        return true;
    const QVariant data = index.data(m_enablingRole);
    if (!data.isValid())
        return false;
    return !m_enablingValue.isValid() || data == m_enablingValue;
}

int OrvImageRenderItem::imageDataRole(const OrvRenderOption &option) const
{
    return option.state.testFlag(QStyle::State_Selected) ? m_selectedDataRole : dataRole();
}

QString OrvImageRenderItem::imageUrl(const OrvRenderOption &option, const QModelIndex &index) const
{
    const QVariant value = index.data(imageDataRole(option));
    if (!value.isValid())
        return QString();
    return m_imageUrlPrefix + value.toString();
}

QSize OrvImageRenderItem::paintSize(const OrvRenderOption &option) const
{
    return paintRect(option).size();
}

void OrvImageRenderItem::initImageRequest(OrvImageRequest::Builder &builder, const OrvRenderOption &option,
                                          const QModelIndex &index) const
{
    if (m_scaleMode == ScaleToPaintSize)
        builder.size(paintSize(option));
    builder.imageAcceleration(m_acceleration).cacheIndex(m_cacheIndex);
    builder.callback(const_cast<QWidget *>(option.widget), QByteArray("updateImageRect"), index);
    if (m_aspectRatioMode == Qt::KeepAspectRatioByExpanding)
        builder.aspectRatioMode(Qt::KeepAspectRatioByExpanding);
}

QImage *OrvImageRenderItem::getImageFromStorage(const OrvImageRequest &request) const
{
    return MainImageStore::requestImage(request);
}

void OrvImageRenderItem::fetchMore(const OrvRenderOption &option, const QModelIndex &index)
{
    const QString url = imageUrl(option, index);
    if (url.isEmpty())
        return;
    OrvImageRequest::Builder builder;
    initImageRequest(builder, option, index);
    builder.url(url).loadingAllowed(true).needAsyncRead(true);
    getImageFromStorage(builder.build());
}

QImage *OrvImageRenderItem::itemImage(const OrvRenderOption &option, const QModelIndex &index) const
{
    const QString url = imageUrl(option, index);
    if (url.isEmpty())
        return nullptr;
    OrvImageRequest::Builder builder;
    initImageRequest(builder, option, index);
    builder.url(url).loadingAllowed(!(option.flags & NoPictureLoading));
    return getImageFromStorage(builder.build());
}

QImage *OrvImageRenderItem::placeHolderImage(const OrvRenderOption &option) const
{
    QString url = m_placeholderUrl;
    if (m_placeholderRole != -1 && option.index.isValid())
        url = option.index.data(m_placeholderRole).toString();
    if (url.isEmpty())
        return nullptr;
    return getImageFromStorage(OrvImageRequest::Builder().url(url).size(paintSize(option)).build());
}

QRect OrvImageRenderItem::imageRect(const OrvRenderOption &option, QImage *image) const
{
    const QRect paint = paintRect(option);
    QRect result;
    if (m_scaleMode == KeepImageSize) {
        result = QRect(paint.topLeft(), image->size());
    } else if (m_aspectRatioMode == Qt::KeepAspectRatioByExpanding) {
        // The picture covers the whole item, a small one grown to it too.
        QSize size = image->size();
        size.scale(paint.size(), m_aspectRatioMode);
        result = QRect(paint.topLeft(), size);
    } else if (m_aspectRatioMode != Qt::IgnoreAspectRatio) {
        QSize size = image->size();
        if (size.width() > paint.width() || size.height() > paint.height())
            size.scale(paint.size(), m_aspectRatioMode);
        result = QRect(paint.topLeft(), size);
    } else {
        result = paint;
    }
    if (m_alignmentSet)
        alignRect(paint, &result, m_alignment);
    return result;
}

void OrvImageRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    if (!isEnabledForIndex(index, option) || !index.isValid())
        return;
    QImage *image = itemImage(option, index);
    if (!image) {
        if (m_placeholder) {
            m_placeholder->doPaint(painter, option);
            return;
        }
        image = placeHolderImage(option);
        if (!image)
            return;
    }
    const QRect rect = imageRect(option, image);
    if (m_cornerRadius == 0 && !m_clipToItem) {
        paintImage(painter, option, rect, image);
    } else {
        // The items after this one keep the clip the painter came with.
        const bool hadClipping = painter->hasClipping();
        if (hadClipping)
            painter->save();
        if (!paintInRoundedBands(painter, option, rect, image)) {
            applyClipping(painter, option, rect);
            paintImage(painter, option, rect, image);
        }
        if (hadClipping)
            painter->restore();
        else
            painter->setClipping(false);
    }
    saveBoundingRect(rect, option);
}

// Under a rounded clip the raster engine blends a picture span by span, and
// hands a tall picture's spans to worker threads: waiting for them costs
// more than the drawing on a busy box. Only the rows of the corners need the
// rounded clip; the band between them is a plain rectangle, drawn directly.
bool OrvImageRenderItem::paintInRoundedBands(QPainter *painter, const OrvRenderOption &option, const QRect &rect,
                                             const QImage *image) const
{
    QRect clip = rect;
    if (m_clipToItem)
        clip &= paintRect(option);
    // One row more than the radius for the edge of an antialiased arc.
    const int cornerRows = m_cornerRadius + 1;
    if (m_cornerRadius <= 0 || clip.height() <= 2 * cornerRows)
        return false;
    setRoundedRectToClip(painter, clip);
    painter->setClipRect(QRect(clip.left(), clip.top(), clip.width(), cornerRows), Qt::IntersectClip);
    paintImage(painter, option, rect, image);
    setRoundedRectToClip(painter, clip);
    painter->setClipRect(QRect(clip.left(), clip.bottom() - cornerRows + 1, clip.width(), cornerRows), Qt::IntersectClip);
    paintImage(painter, option, rect, image);
    painter->setClipRect(clip.adjusted(0, cornerRows, 0, -cornerRows), Qt::ReplaceClip);
    paintImage(painter, option, rect, image);
    return true;
}

void OrvImageRenderItem::paintImage(QPainter *painter, const OrvRenderOption &option, const QRect &rect,
                                    const QImage *image) const
{
    const QRect source(0, 0, image->width(), image->height());
    if (m_tintedWithRowText)
        painter->drawImage(rect, OrvRowTint::tinted(*image, OrvRowTint::textColor(option)), source);
    else
        painter->drawImage(rect, *image, source);
}

void OrvImageRenderItem::applyClipping(QPainter *painter, const OrvRenderOption &option, const QRect &rect) const
{
    if (m_cornerRadius != 0) {
        QRect clip = rect;
        if (m_clipToItem)
            clip &= paintRect(option);
        setRoundedRectToClip(painter, clip);
    } else if (m_clipToItem) {
        painter->setClipRect(paintRect(option), Qt::ReplaceClip);
    }
}

void OrvImageRenderItem::setRoundedRectToClip(QPainter *painter, const QRect &rect) const
{
    QRectF clip(rect);
    if (!painter->renderHints().testFlag(QPainter::Antialiasing))
        clip.translate(-0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(clip, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
    painter->setClipPath(path, Qt::ReplaceClip);
}
