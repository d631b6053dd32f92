#ifndef ORVITEMRENDER_H
#define ORVITEMRENDER_H

#include "toolkit/orvrender.h"

#include <memory>

class OrvDecorator;
class OrvItemRenderPrivate;
class OrvRenderAnimation;
class OrvRenderItem;
class OrvRenderOption;

// A render made of named render items, built by an init function and
// placed by an optional layout function. With caching on, whole items are
// painted into images kept by the image storage.
class OrvItemRender : public OrvRender
{
    Q_OBJECT
    Q_PROPERTY(QSize size READ size WRITE setSize)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(bool cachingEnabled READ cachingEnabled WRITE setCachingEnabled)
    Q_PROPERTY(bool allowViewportScaling READ allowViewportScaling WRITE setAllowViewportScaling)
public:
    using InitFunction = void (*)(OrvItemRender *);
    using LayoutFunction = void (*)(OrvItemRender *, const OrvRenderOption &);

    explicit OrvItemRender(QObject *parent = nullptr);
    ~OrvItemRender() override;

    QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;
    // Null when caching is off or the rendered-image cache refused the image.
    QImage *prerender(const OrvRenderOption &option, const QModelIndex &index) const override;
    void fetchMore(const OrvRenderOption &option, const QModelIndex &index) override;
    QRegion selectionRegion(const OrvRenderOption &option) const override;
    void relayout(const OrvRenderOption &option) override;
    void reInit() override;
    void clearCache() override;
    void clearCache(const QModelIndex &index) override;
    bool isAnimated(const OrvRenderOption &option, const QModelIndex &index) const override;
    QRect animatedRegion(const OrvRenderOption &option, const QModelIndex &index) const override;
    void onAnimationStop() override;
    bool containsRole(int role) const override;

    void setInitFunction(InitFunction function);
    void setLayoutFunction(LayoutFunction function);

    // Owned from here on.
    void addItem(OrvRenderItem *item);
    void addItem(const QString &name, OrvRenderItem *item);
    void addDecoratorItem(const QString &name, OrvDecorator *decorator);
    void addDecoratorItem(OrvDecorator *decorator);
    // The item that shows the record's picture; its data role holds the
    // picture's path, put behind imageUrlPrefix().
    void addImageItem(const QString &name, OrvRenderItem *item);
    OrvRenderItem *imageItem() const;
    QString imageUrlPrefix() const;
    void setImageUrlPrefix(const QString &prefix);
    OrvRenderItem *item(const QString &name) const;
    int itemCount() const;
    // The items in painting order; null past the end.
    OrvRenderItem *itemAt(int position) const;
    void stackItemUnder(const QString &name, const QString &otherName);
    void clearItems();

    QRect boundingRect(const OrvRenderOption &option) const;

    QSize size() const;
    void setSize(const QSize &size);
    void setSize(int width, int height);
    int height() const;
    void setHeight(int height);
    QRect fixedRect() const;

    bool cachingEnabled() const;
    void setCachingEnabled(bool enabled);
    bool allowViewportScaling() const;
    void setAllowViewportScaling(bool allow);
    bool hasClipping() const;
    void setClipping(bool clipping);
    float opacityForInactiveItems() const;
    // 0 switches the dimming off.
    void setOpacityForInactiveItems(float opacity);
    void setSelectionRegion(const QRegion &region);

    // Owned from here on.
    void setAnimation(OrvRenderAnimation *animation);
    bool isAnimated() const;

    // The cache key of an item without its state suffixes.
    QString itemCacheKey(const QModelIndex &index) const;
    int renderId() const;

private:
    std::unique_ptr<OrvItemRenderPrivate> d;
};

#endif // ORVITEMRENDER_H
