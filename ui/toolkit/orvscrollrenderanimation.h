#ifndef ORVSCROLLRENDERANIMATION_H
#define ORVSCROLLRENDERANIMATION_H

#include "toolkit/orvrenderanimation.h"

#include <QtCore/QString>

class OrvImageStorage;
class QImage;
class QSize;

// Scrolls a text too long for its box from right to left, starting again
// after a gap; painted from an image of the whole text kept in the
// rendered-image cache.
class OrvScrollRenderAnimation : public OrvRenderAnimation
{
public:
    explicit OrvScrollRenderAnimation(OrvRenderItem *item);
    ~OrvScrollRenderAnimation() override;

    bool isAnimated(const OrvRenderOption &option, const QModelIndex &index) const override;
    void onAnimationStop() override;
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;

    int scrollSpeed() const { return m_scrollSpeed; }
    void setScrollSpeed(int speed) { m_scrollSpeed = speed; }
    int tailByHeadDistance() const { return m_tailByHeadDistance; }
    void setTailByHeadDistance(int distance) { m_tailByHeadDistance = distance; }
    static void setAnimationEnabled(bool enabled);

    void deleteImage();
    int imageMaxWidth(const QSize &size) const;
    void cropImageWidthToCacheSize(QSize *size) const;
    QImage *prepareImage(const OrvRenderOption &option, const QModelIndex &index) const;
    // The key of the text image in the rendered-image cache; empty when none.
    QString imageKey() const { return m_imageKey; }

private:
    static bool s_enabled;

    OrvImageStorage *m_storage;
    mutable QString m_imageKey;
    int m_scrollSpeed = 2;
    int m_tailByHeadDistance = 25;
};

#endif // ORVSCROLLRENDERANIMATION_H
