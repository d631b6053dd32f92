#include "platform/client/orvsdpinvokecommand.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

OrvSDPInvokeCommand::OrvSDPInvokeCommand(QObject *receiver, const char *slot, TaskType type)
    : OrvSDPTaskCommand(type)
    , m_slot(slot)
    , m_receiver(receiver)
{ }

OrvSDPInvokeCommand::~OrvSDPInvokeCommand() = default;

bool OrvSDPInvokeCommand::reload()
{
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver, m_slot.constData(), Qt::QueuedConnection);
    return false;
}
