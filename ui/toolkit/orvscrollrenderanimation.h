#ifndef ORVSCROLLRENDERANIMATION_H
#define ORVSCROLLRENDERANIMATION_H

#include "toolkit/orvrenderanimation.h"
#include "toolkit/orvrenderanimator.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class OrvImageStorage;
class QImage;
class QSize;

// Scrolls a text too long for its box from right to left, starting again
// after a gap; painted from an image of the whole text kept in the
// rendered-image cache. Before each pass the text rests at its start, as
// the item paints it at rest (elided), so its beginning can be read.
class OrvScrollRenderAnimation : public OrvRenderAnimation
{
public:
    static constexpr int DefaultRestMs = 2000;

    explicit OrvScrollRenderAnimation(OrvRenderItem *item);
    ~OrvScrollRenderAnimation() override;

    bool isAnimated(const OrvRenderOption &option, const QModelIndex &index) const override;
    void onAnimationStop() override;
    void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const override;

    int scrollSpeed() const { return m_scrollSpeed; }
    void setScrollSpeed(int speed) { m_scrollSpeed = speed; }
    int tailByHeadDistance() const { return m_tailByHeadDistance; }
    void setTailByHeadDistance(int distance) { m_tailByHeadDistance = distance; }
    // Animator frames spent at rest before each pass.
    int restFrames() const { return m_restFrames; }
    void setRestFrames(int frames) { m_restFrames = qMax(0, frames); }
    // How far the text of this width has moved at the frame; -1 while it
    // rests at its start.
    int offsetAt(int frame, int imageWidth) const;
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
    int m_restFrames = DefaultRestMs / OrvRenderAnimator::IntervalMs;
};

#endif // ORVSCROLLRENDERANIMATION_H
