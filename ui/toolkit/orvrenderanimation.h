#ifndef ORVRENDERANIMATION_H
#define ORVRENDERANIMATION_H

#include <QtCore/QRect>

class OrvRenderItem;
class OrvRenderOption;
class QModelIndex;
class QPainter;

// The animation of one render item, painted in place of the item while
// the render animator runs.
class OrvRenderAnimation
{
public:
    explicit OrvRenderAnimation(OrvRenderItem *item);
    virtual ~OrvRenderAnimation();

    virtual bool isAnimated(const OrvRenderOption &option, const QModelIndex &index) const;
    virtual QRect animatedRegion(const OrvRenderOption &option) const;
    virtual void onAnimationStop();
    virtual void paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const = 0;

    OrvRenderItem *animatedItem() const { return m_animatedItem; }
    void setAnimatedItem(OrvRenderItem *item) { m_animatedItem = item; }

private:
    OrvRenderItem *m_animatedItem;
};

#endif // ORVRENDERANIMATION_H
