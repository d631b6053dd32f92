#include "toolkit/orvcompoundrender.h"

#include <QtCore/QModelIndex>

OrvCompoundRender::OrvCompoundRender(QObject *parent) : OrvRender(parent)
{ }

OrvCompoundRender::~OrvCompoundRender() = default;

void OrvCompoundRender::addConditionalRender(Predicate predicate, OrvRender *render)
{
    ConditionalRender conditional;
    conditional.predicate = predicate;
    conditional.render = render;
    m_conditionalRenders.append(conditional);
}

void OrvCompoundRender::addConditionalRender(OrvRender *render, int role, const QVariant &value)
{
    ConditionalRender conditional;
    conditional.value = value;
    conditional.role = role;
    conditional.render = render;
    m_conditionalRenders.append(conditional);
}

OrvRender *OrvCompoundRender::firstEnabledRender(const OrvRenderOption &option, const QModelIndex &index) const
{
    const QList<ConditionalRender> renders = m_conditionalRenders;
    for (const ConditionalRender &conditional : renders) {
        if (conditional.predicate) {
            if (conditional.predicate(option, index))
                return conditional.render;
            continue;
        }
        const QVariant data = index.model() ? index.model()->data(index, conditional.role) : QVariant();
        if (data == conditional.value)
            return conditional.render;
    }
    return m_defaultRender;
}

template<typename Function> void OrvCompoundRender::forEachRender(Function function)
{
    const QList<ConditionalRender> renders = m_conditionalRenders;
    for (const ConditionalRender &conditional : renders) {
        if (conditional.render)
            function(conditional.render);
    }
    if (m_defaultRender)
        function(m_defaultRender);
}

QSize OrvCompoundRender::sizeHint(const OrvRenderOption &option, const QModelIndex &index) const
{
    const OrvRender *render = firstEnabledRender(option, index);
    return render ? render->sizeHint(option, index) : QSize();
}

void OrvCompoundRender::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    if (const OrvRender *render = firstEnabledRender(option, index))
        render->paint(painter, option, index);
}

void OrvCompoundRender::fetchMore(const OrvRenderOption &option, const QModelIndex &index)
{
    forEachRender([&](OrvRender *render) { render->fetchMore(option, index); });
}

void OrvCompoundRender::relayout(const OrvRenderOption &option)
{
    forEachRender([&](OrvRender *render) { render->relayout(option); });
}

void OrvCompoundRender::reInit()
{
    forEachRender([](OrvRender *render) { render->reInit(); });
}

void OrvCompoundRender::onAnimationStop()
{
    forEachRender([](OrvRender *render) { render->onAnimationStop(); });
}

void OrvCompoundRender::clearCache()
{
    if (m_defaultRender)
        m_defaultRender->clearCache();
    const QList<ConditionalRender> renders = m_conditionalRenders;
    for (const ConditionalRender &conditional : renders) {
        if (conditional.render)
            conditional.render->clearCache();
    }
}

void OrvCompoundRender::clearCache(const QModelIndex &index)
{
    if (m_defaultRender)
        m_defaultRender->clearCache(index);
    const QList<ConditionalRender> renders = m_conditionalRenders;
    for (const ConditionalRender &conditional : renders) {
        if (conditional.render)
            conditional.render->clearCache(index);
    }
}

bool OrvCompoundRender::isAnimated(const OrvRenderOption &option, const QModelIndex &index) const
{
    const OrvRender *render = firstEnabledRender(option, index);
    return render && render->isAnimated(option, index);
}

QRect OrvCompoundRender::animatedRegion(const OrvRenderOption &option, const QModelIndex &index) const
{
    const OrvRender *render = firstEnabledRender(option, index);
    return render ? render->animatedRegion(option, index) : QRect();
}

#include "moc_orvcompoundrender.cpp"
