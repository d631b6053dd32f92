#include "toolkit/orvanimationmanager.h"

#include "toolkit/orvfadeeffect.h"

#include <QtCore/QPointer>

namespace {
const int ManagedFadeDuration = 300;
} // namespace

struct OrvAnimationManager::Private
{
    QPointer<OrvFadeEffect> fadeEffect;
};

OrvAnimationManager::OrvAnimationManager() : d(new Private)
{
    d->fadeEffect = new OrvFadeEffect;
}

OrvAnimationManager::~OrvAnimationManager()
{
    // Owned by its window once it has one.
    if (d->fadeEffect && !d->fadeEffect->parent())
        delete d->fadeEffect.data();
}

void OrvAnimationManager::setParentWindow(QWidget *window)
{
    if (d->fadeEffect)
        d->fadeEffect->setParent(window);
}

void OrvAnimationManager::startFadeEffect(QWidget *widget)
{
    if (d->fadeEffect)
        d->fadeEffect->start(widget, ManagedFadeDuration);
}

OrvFadeEffect *OrvAnimationManager::fadeEffect() const
{
    return d->fadeEffect.data();
}
