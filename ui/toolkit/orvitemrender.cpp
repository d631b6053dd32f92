#include "toolkit/orvitemrender.h"

#include "core/orvstb.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvkeptimage_p.h"
#include "toolkit/orvrenderanimation.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtGui/QImage>
#include <QtGui/QPainter>

class OrvItemRenderPrivate
{
public:
    static int renderCounter;

    explicit OrvItemRenderPrivate(OrvItemRender *q) : q(q), renderId(renderCounter++) { }
    ~OrvItemRenderPrivate()
    {
        qDeleteAll(items);
        delete animation;
    }

    QString stateKey(const OrvRenderOption &option, const QModelIndex &index) const
    {
        QString key = q->itemCacheKey(index);
        if (option.state & QStyle::State_HasFocus)
            key += QLatin1String("_foc");
        if (option.state & QStyle::State_Selected)
            key += QLatin1String("_sel");
        return key;
    }

    bool inAnimation(const OrvRenderOption &option, const QModelIndex &index) const
    {
        return (option.flags & OrvRenderOption::Animated) && q->isAnimated(option, index);
    }

    void paintItems(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
    {
        const QList<OrvRenderItem *> list = items;
        const bool animated = (option.flags & OrvRenderOption::Animated) && animation;
        for (OrvRenderItem *item : list) {
            if (animated && item == animation->animatedItem())
                animation->paint(painter, option, index);
            else
                item->paint(painter, option, index);
        }
    }

    // Whether an item image of this size could ever be kept: one that the
    // rendered-image cache would refuse is not painted off-screen at all.
    bool fitsCache(const QSize &size) const
    {
        OrvStb *stb = OrvStb::instance();
        const QImage::Format format = stb ? stb->preferredAcceleratedImageFormat() : QImage::Format_ARGB32;
        const qint64 bytes = qint64(QImage(size.width(), 1, format).bytesPerLine()) * size.height();
        return bytes <= OrvImageStorage::instance()->configuration().renderedSize;
    }

    // An off-screen image of the item; null when nothing can be drawn.
    QImage *renderImage(const OrvRenderOption &option, const QModelIndex &index) const
    {
        const QSize hint = q->sizeHint(option, index);
        if (hint.isEmpty())
            return nullptr;
        QImage *image = createFastImage(hint);
        image->fill(0);
        QPainter painter(image);
        painter.setFont(option.font);
        painter.translate(-option.rect.topLeft());
        paintItems(&painter, option, index);
        painter.end();
        return image;
    }

    OrvItemRender *q;
    int renderId;
    OrvItemRender::LayoutFunction layoutFunction = nullptr;
    OrvItemRender::InitFunction initFunction = nullptr;
    // Whether the init function has built the items since it was set.
    bool built = false;
    QSize size = QSize(-1, -1);
    QList<OrvRenderItem *> items;
    OrvRenderItem *imageItem = nullptr;
    QString imageUrlPrefix;
    QRegion selectionRegion;
    bool cachingEnabled = false;
    bool allowViewportScaling = false;
    bool clipping = false;
    bool dimInactive = false;
    float opacityForInactiveItems = 1.0f;
    OrvRenderAnimation *animation = nullptr;
};

int OrvItemRenderPrivate::renderCounter = 0;

OrvItemRender::OrvItemRender(QObject *parent) : OrvRender(parent), d(new OrvItemRenderPrivate(this))
{ }

OrvItemRender::~OrvItemRender() = default;

QSize OrvItemRender::sizeHint(const OrvRenderOption &option, const QModelIndex &index) const
{
    if (index.isValid()) {
        const QSize hint = index.data(Qt::SizeHintRole).toSize();
        if (hint.width() >= 1 && hint.height() >= 1)
            return hint;
    }
    if (d->size.width() >= 1 && d->size.height() >= 1)
        return d->size;
    return expandedRenderSize(d->size, boundingRect(option).size());
}

void OrvItemRender::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    const qreal opacity = painter->opacity();
    const bool dimmed = d->dimInactive && !(option.state & QStyle::State_HasFocus);
    if (dimmed)
        painter->setOpacity(d->opacityForInactiveItems);
    if (d->clipping)
        painter->setClipRect(option.rect, Qt::ReplaceClip);

    bool painted = false;
    if (d->cachingEnabled && !d->inAnimation(option, index)) {
        const QString key = d->stateKey(option, index);
        OrvImageStorage *storage = OrvImageStorage::instance();
        if (QImage *cached = storage->getRenderedImage(key)) {
            Orv::prepareKeptImage(painter, cached);
            painter->drawImage(option.rect, *cached);
            painted = true;
        } else if (d->fitsCache(sizeHint(option, index))) {
            if (QImage *image = d->renderImage(option, index)) {
                // Drawn before the cache takes it: the cache may drop it.
                Orv::prepareKeptImage(painter, image);
                painter->drawImage(option.rect, *image);
                storage->insertRenderedImage(key, image);
            }
            painted = true;
        }
    }
    if (!painted) {
        if (d->allowViewportScaling) {
            const QSize hint = sizeHint(option, index);
            if (option.rect.width() < hint.width() && option.rect.height() < hint.height()) {
                painter->setViewport(option.rect);
                painter->setWindow(QRect(option.rect.topLeft(), hint));
            }
        }
        d->paintItems(painter, option, index);
    }
    if (dimmed)
        painter->setOpacity(opacity);
}

QImage *OrvItemRender::prerender(const OrvRenderOption &option, const QModelIndex &index) const
{
    if (!d->cachingEnabled)
        return nullptr;
    const QString key = d->stateKey(option, index);
    OrvImageStorage *storage = OrvImageStorage::instance();
    if (QImage *cached = storage->getRenderedImage(key))
        return cached;
    if (!d->fitsCache(sizeHint(option, index)))
        return nullptr;
    QImage *image = d->renderImage(option, index);
    if (!image || !storage->insertRenderedImage(key, image))
        return nullptr;
    return image;
}

void OrvItemRender::fetchMore(const OrvRenderOption &option, const QModelIndex &index)
{
    const QList<OrvRenderItem *> list = d->items;
    for (OrvRenderItem *item : list)
        item->fetchMore(option, index);
}

QRegion OrvItemRender::selectionRegion(const OrvRenderOption &option) const
{
    return d->selectionRegion.translated(option.rect.topLeft());
}

void OrvItemRender::relayout(const OrvRenderOption &option)
{
    // A view lays its items out before any style pass has re-initialised
    // the render: build the items now, so that rows are not empty.
    if (d->initFunction && !d->built)
        reInit();
    const QRect outer(0, 0, option.rect.width(), option.rect.height());
    for (OrvRenderItem *item : std::as_const(d->items)) {
        if (!item->alignmentInRender())
            continue;
        QRect r = item->rect();
        alignRect(outer, &r, item->alignmentInRender());
        item->setRect(r);
    }
    if (d->layoutFunction)
        d->layoutFunction(this, option);
    const QList<OrvRenderItem *> list = d->items;
    for (OrvRenderItem *item : list)
        item->relayout(option);
}

void OrvItemRender::reInit()
{
    if (!d->initFunction)
        return;
    clearItems();
    d->built = true;
    d->initFunction(this);
}

void OrvItemRender::clearCache()
{
    if (d->cachingEnabled)
        OrvImageStorage::instance()->removeImagesByKeySubstring(QStringLiteral("render%1").arg(d->renderId));
    for (OrvRenderItem *item : std::as_const(d->items))
        item->clearCache();
}

void OrvItemRender::clearCache(const QModelIndex &index)
{
    if (d->cachingEnabled)
        OrvImageStorage::instance()->removeImagesByKeySubstring(itemCacheKey(index));
    for (OrvRenderItem *item : std::as_const(d->items))
        item->clearCache(index);
}

bool OrvItemRender::isAnimated(const OrvRenderOption &option, const QModelIndex &index) const
{
    return d->animation && d->animation->isAnimated(option, index);
}

QRect OrvItemRender::animatedRegion(const OrvRenderOption &option, const QModelIndex &) const
{
    return d->animation ? d->animation->animatedRegion(option) : QRect();
}

void OrvItemRender::onAnimationStop()
{
    if (d->animation)
        d->animation->onAnimationStop();
}

bool OrvItemRender::containsRole(int role) const
{
    for (const OrvRenderItem *item : std::as_const(d->items)) {
        if (item->dataRole() == role)
            return true;
    }
    return false;
}

void OrvItemRender::setInitFunction(InitFunction function)
{
    d->initFunction = function;
    d->built = false;
}

void OrvItemRender::setLayoutFunction(LayoutFunction function)
{
    d->layoutFunction = function;
}

void OrvItemRender::addItem(OrvRenderItem *item)
{
    if (item)
        d->items.append(item);
}

void OrvItemRender::addItem(const QString &name, OrvRenderItem *item)
{
    if (!item)
        return;
    item->setName(name);
    addItem(item);
}

void OrvItemRender::addImageItem(const QString &name, OrvRenderItem *item)
{
    if (!item)
        return;
    addItem(name, item);
    d->imageItem = item;
}

OrvRenderItem *OrvItemRender::imageItem() const
{
    return d->imageItem;
}

QString OrvItemRender::imageUrlPrefix() const
{
    // An image item keeps its own prefix; other picture items use the render's.
    if (const auto *image = dynamic_cast<const OrvImageRenderItem *>(d->imageItem))
        return image->imageUrlPrefix();
    return d->imageUrlPrefix;
}

void OrvItemRender::setImageUrlPrefix(const QString &prefix)
{
    if (auto *image = dynamic_cast<OrvImageRenderItem *>(d->imageItem)) {
        image->setImageUrlPrefix(prefix);
        return;
    }
    d->imageUrlPrefix = prefix;
}

OrvRenderItem *OrvItemRender::item(const QString &name) const
{
    for (OrvRenderItem *item : std::as_const(d->items)) {
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

int OrvItemRender::itemCount() const
{
    return int(d->items.size());
}

OrvRenderItem *OrvItemRender::itemAt(int position) const
{
    return position >= 0 && position < d->items.size() ? d->items.at(position) : nullptr;
}

void OrvItemRender::stackItemUnder(const QString &name, const QString &otherName)
{
    int from = -1;
    int to = -1;
    for (int i = 0; i < d->items.size(); ++i) {
        if (from < 0 && d->items.at(i)->name() == name)
            from = i;
        if (to < 0 && d->items.at(i)->name() == otherName)
            to = i;
    }
    if (from < 0 || to < 0)
        return;
    d->items.move(from, to);
}

void OrvItemRender::clearItems()
{
    qDeleteAll(d->items);
    d->items.clear();
    d->imageItem = nullptr;
    delete d->animation;
    d->animation = nullptr;
}

QRect OrvItemRender::boundingRect(const OrvRenderOption &option) const
{
    QRect united;
    for (const OrvRenderItem *item : std::as_const(d->items))
        united = united | item->boundingRect(option);
    return united;
}

QSize OrvItemRender::size() const
{
    return d->size;
}

void OrvItemRender::setSize(const QSize &size)
{
    d->size = size;
}

void OrvItemRender::setSize(int width, int height)
{
    d->size = QSize(width, height);
}

int OrvItemRender::height() const
{
    return d->size.height();
}

void OrvItemRender::setHeight(int height)
{
    d->size.setHeight(height);
}

QRect OrvItemRender::fixedRect() const
{
    return QRect(QPoint(0, 0), d->size);
}

bool OrvItemRender::cachingEnabled() const
{
    return d->cachingEnabled;
}

void OrvItemRender::setCachingEnabled(bool enabled)
{
    d->cachingEnabled = enabled;
}

bool OrvItemRender::allowViewportScaling() const
{
    return d->allowViewportScaling;
}

void OrvItemRender::setAllowViewportScaling(bool allow)
{
    d->allowViewportScaling = allow;
}

bool OrvItemRender::hasClipping() const
{
    return d->clipping;
}

void OrvItemRender::setClipping(bool clipping)
{
    d->clipping = clipping;
}

float OrvItemRender::opacityForInactiveItems() const
{
    return d->opacityForInactiveItems;
}

void OrvItemRender::setOpacityForInactiveItems(float opacity)
{
    d->opacityForInactiveItems = opacity;
    d->dimInactive = !qFuzzyCompare(opacity, 0.0f);
}

void OrvItemRender::setSelectionRegion(const QRegion &region)
{
    d->selectionRegion = region;
}

void OrvItemRender::setAnimation(OrvRenderAnimation *animation)
{
    if (animation == d->animation)
        return;
    delete d->animation;
    d->animation = animation;
}

bool OrvItemRender::isAnimated() const
{
    return d->animation != nullptr;
}

QString OrvItemRender::itemCacheKey(const QModelIndex &index) const
{
    QString key = QStringLiteral("render%1_row%2_id%3").arg(d->renderId).arg(index.row()).arg(index.internalId());
    if (index.column() > 0)
        key += QStringLiteral("_col%1").arg(index.column());
    return key;
}

int OrvItemRender::renderId() const
{
    return d->renderId;
}

#include "moc_orvitemrender.cpp"
