#include "core/orvoomnotifier.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>

OrvOomNotifier::OrvOomNotifier() : QObject(nullptr), m_running(false)
{ }

OrvOomNotifier::~OrvOomNotifier() = default;

void OrvOomNotifier::start()
{
    if (m_running) {
        qWarning() << "OrvOomNotifier already running!";
        return;
    }
    m_running = true;
}

OrvOomNotifier::Level OrvOomNotifier::memoryLevel() const
{
    return LevelNormal;
}

OrvOomNotifier::Level OrvOomNotifier::pressureLevel() const
{
    return LevelNormal;
}

bool OrvOomNotifier::event(QEvent *event)
{
    if (event->type() == QEvent::Type(MemoryLevelEvent)) {
        Q_EMIT memoryLevelChanged(LevelNormal);
        return true;
    }
    if (event->type() == QEvent::Type(PressureLevelEvent)) {
        Q_EMIT pressureLevelChanged(LevelNormal);
        return true;
    }
    // Other events keep QObject's handling, so that deleteLater() and
    // queued calls still work.
    return QObject::event(event);
}

#include "moc_orvoomnotifier.cpp"
