#include "app/standbykeyboardfilter.h"

#include "core/orvlogmessage.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QWidget>

namespace Zu {

StandbyKeyboardFilter::StandbyKeyboardFilter(QWidget *target) : m_target(target)
{ }

bool StandbyKeyboardFilter::isStandbyKey(int key)
{
    return key == 0x01000093 || key == 0x01010013 || key == Qt::Key_S;
}

bool StandbyKeyboardFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_target || watched == m_target)
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (keyEvent->isAutoRepeat() || !isStandbyKey(keyEvent->key()))
        return false;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "STANDBY_KBD_FILTER:"
                                               << "Forward standby key to" << m_target.data();
    QCoreApplication::postEvent(m_target, new QKeyEvent(QEvent::KeyPress, keyEvent->key(), Qt::NoModifier, QString(), false, 1));
    return true;
}

} // namespace Zu

#include "moc_standbykeyboardfilter.cpp"
