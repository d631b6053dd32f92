#include "infrastructure/helpers/orvscheduledslots.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

namespace {

void invoke(QObject *receiver, const QByteArray &slot)
{
    if (receiver && !slot.isEmpty())
        QMetaObject::invokeMethod(receiver, slot.constData(), Qt::AutoConnection);
}

} // namespace

OrvScheduledSlots::OrvScheduledSlots(QObject *receiver, const QByteArray &slot) : m_receiver(receiver), m_slot(slot)
{ }

void OrvScheduledSlots::setSlotOnPeriodicTaskComplete(QObject *receiver, const QByteArray &slot)
{
    m_completeReceiver = receiver;
    m_completeSlot = slot;
}

void OrvScheduledSlots::run()
{
    invoke(m_receiver, m_slot);
}

void OrvScheduledSlots::onPeriodicTaskComplete()
{
    invoke(m_completeReceiver, m_completeSlot);
}
