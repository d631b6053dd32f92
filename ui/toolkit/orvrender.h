#ifndef ORVRENDER_H
#define ORVRENDER_H

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QRegion>

class OrvRenderOption;
class QImage;
class QModelIndex;
class QPainter;

// What the item views and render widgets talk to: the size of one item
// and its painting, given an option and an index.
class OrvRender : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool relayoutBeforePaint READ relayoutBeforePaint WRITE setRelayoutBeforePaint)
public:
    explicit OrvRender(QObject *parent = nullptr);
    ~OrvRender() override;

    virtual QSize sizeHint(const OrvRenderOption &option, const QModelIndex &index) const = 0;
    virtual void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const = 0;
    // Paints the item into the render's image cache; the image belongs to
    // the cache.
    virtual QImage *prerender(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual void fetchMore(const OrvRenderOption &option, const QModelIndex &index);
    virtual QRegion selectionRegion(const OrvRenderOption &option) const;
    virtual void relayout(const OrvRenderOption &option);
    virtual void reInit();
    virtual void clearCache();
    virtual void clearCache(const QModelIndex &index);
    virtual bool isAnimated(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual QRect animatedRegion(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual void onAnimationStop();
    virtual bool containsRole(int role) const;

    bool relayoutBeforePaint() const { return m_relayoutBeforePaint; }
    void setRelayoutBeforePaint(bool relayout) { m_relayoutBeforePaint = relayout; }

private:
    bool m_relayoutBeforePaint = false;
};

#endif // ORVRENDER_H
