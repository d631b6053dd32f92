#include "app/core/sharedmodulefade.h"

#include "toolkit/orvfadeeffect.h"

#include <QtWidgets/QWidget>

namespace Zu {

SharedModuleFade::SharedModuleFade(OrvFadeEffect *effect, QObject *parent) : OrvModuleFade(parent), m_effect(effect)
{
    if (effect)
        connect(effect, qOverload<QWidget *>(&OrvFadeEffect::finished), this, &OrvModuleFade::finished);
}

SharedModuleFade::~SharedModuleFade() = default;

void SharedModuleFade::start(QWidget *widget, int durationMs)
{
    if (m_effect) {
        m_effect->start(widget, durationMs);
    } else if (widget) {
        // Ends at once, as a finished fade would.
        widget->show();
        Q_EMIT finished(widget);
    }
}

bool SharedModuleFade::isRunning() const
{
    return m_effect && m_effect->isRunning();
}

QWidget *SharedModuleFade::widget() const
{
    return m_effect ? m_effect->widget() : nullptr;
}

void SharedModuleFade::finish()
{
    if (m_effect)
        m_effect->finish();
}

void SharedModuleFade::setSlaveWidget(QWidget *widget)
{
    if (m_effect)
        m_effect->setSlaveWidget(widget);
}

} // namespace Zu

#include "moc_sharedmodulefade.cpp"
