#include "toolkit/orvrenderanimator.h"

#include "toolkit/orvrender.h"
#include "toolkit/orvrenderoption.h"

#include <QtCore/QTimerEvent>
#include <QtWidgets/QWidget>

OrvRenderAnimator::OrvRenderAnimator(QObject *parent) : QObject(parent)
{ }

OrvRenderAnimator::~OrvRenderAnimator()
{
    m_timer.stop();
}

void OrvRenderAnimator::setRender(OrvRender *render)
{
    m_render = render;
}

void OrvRenderAnimator::setWidget(QWidget *widget)
{
    m_widget = widget;
}

bool OrvRenderAnimator::start(const OrvRenderOption &option, const QModelIndex &index)
{
    if (!m_render || !m_render->isAnimated(option, index))
        return false;
    m_region = m_render->animatedRegion(option, index);
    m_timer.start(IntervalMs, this);
    return true;
}

void OrvRenderAnimator::stop()
{
    m_frame = 0;
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    if (m_render)
        m_render->onAnimationStop();
}

void OrvRenderAnimator::doItemAnimationStep()
{
    if (m_widget)
        m_widget->update(m_region);
    else
        Q_EMIT update(m_region);
}

void OrvRenderAnimator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    ++m_frame;
    doItemAnimationStep();
}

#include "moc_orvrenderanimator.cpp"
