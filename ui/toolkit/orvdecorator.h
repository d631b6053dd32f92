#ifndef ORVDECORATOR_H
#define ORVDECORATOR_H

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtCore/QString>

class OrvRenderOption;
class QImage;
class QObject;
class QPainter;

// A painted element with a rectangle of its own, relative to the painted
// item: frames, fills, pictures, icons. With caching on, a decorator that
// paints through activePainter() is drawn from an image kept in the
// rendered-image cache.
class OrvDecorator
{
public:
    OrvDecorator();
    virtual ~OrvDecorator();
    OrvDecorator(const OrvDecorator &) = delete;
    OrvDecorator &operator=(const OrvDecorator &) = delete;

    virtual QRect boundingRect(const OrvRenderOption &option) const = 0;
    virtual void paint(QPainter *painter, const OrvRenderOption &option) const = 0;
    virtual void styleItem(QObject *object, const QByteArray &prefix);

    QRect rect() const { return m_rect; }
    void setRect(const QRect &rect) { m_rect = rect; }
    void moveTopLeft(int x, int y) { m_rect.moveTopLeft(QPoint(x, y)); }
    int width() const { return m_rect.width(); }
    void setWidth(int width) { m_rect.setWidth(width); }
    int height() const { return m_rect.height(); }
    void setHeight(int height) { m_rect.setHeight(height); }
    QSize size() const { return m_rect.size(); }
    void setSize(const QSize &size) { m_rect.setSize(size); }
    bool cachingEnabled() const { return m_cachingEnabled; }
    void setCachingEnabled(bool enabled) { m_cachingEnabled = enabled; }

    // Paints through the cache when caching is on.
    void doPaint(QPainter *painter, const OrvRenderOption &option) const;

protected:
    // The off-screen image of a cached paint.
    struct PaintInfo
    {
        ~PaintInfo() { clear(); }
        void clear();
        QImage *takeImage();
        QImage *image = nullptr;
        QPainter *painter = nullptr;
        QRect rect;
    };

    QRect paintRect(const OrvRenderOption &option) const;
    static void saveBoundingRect(const QRect &rect, const OrvRenderOption &option);
    // With caching on, a painter on a fresh image covering the rectangle;
    // otherwise the given painter.
    QPainter *activePainter(QPainter *painter, const QRect &rect) const;
    QPainter *createPainterOnImage(const QRect &rect) const;
    QString cacheKey(const OrvRenderOption &option) const;
    // What else tells two cached paints of one decorator apart.
    virtual QString cacheKeySuffix(const OrvRenderOption &option) const;

private:
    static int s_instanceCounter;

    QRect m_rect;
    bool m_cachingEnabled = false;
    mutable PaintInfo m_paintInfo;
    int m_instanceId;
};

#endif // ORVDECORATOR_H
