#include "toolkit/orvsdpviewscontext.h"

#include "core/orvapplication.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvanimationlock.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrenderwidget.h"

OrvSDPViewsContext::OrvSDPViewsContext(QObject *parent)
    : OrvViewsContext(parent)
    , m_animationLock(OrvAnimationLock::instance())
    , m_imageStorage(OrvImageStorage::instance())
{ }

void OrvSDPViewsContext::lockAnimation()
{
    m_animationLock->lock();
}

void OrvSDPViewsContext::unlockAnimation()
{
    m_animationLock->unlock();
}

void OrvSDPViewsContext::releaseResources(QWidget *widget)
{
    m_imageStorage->cancelRequestsForObject(widget);
}

void initGlobalViewsContext()
{
    auto *context = new OrvSDPViewsContext(OrvApplication::instance());
    OrvAbstractItemView::setContext(context);
    OrvRenderWidget::setContext(context);
}

#include "moc_orvsdpviewscontext.cpp"
