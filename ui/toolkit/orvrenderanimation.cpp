#include "toolkit/orvrenderanimation.h"

#include "toolkit/orvrenderitem.h"

OrvRenderAnimation::OrvRenderAnimation(OrvRenderItem *item) : m_animatedItem(item)
{ }

OrvRenderAnimation::~OrvRenderAnimation() = default;

bool OrvRenderAnimation::isAnimated(const OrvRenderOption &, const QModelIndex &) const
{
    return false;
}

QRect OrvRenderAnimation::animatedRegion(const OrvRenderOption &option) const
{
    return m_animatedItem ? m_animatedItem->boundingRect(option) : QRect();
}

void OrvRenderAnimation::onAnimationStop()
{ }
