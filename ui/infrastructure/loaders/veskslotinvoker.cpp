#include "infrastructure/loaders/veskslotinvoker.h"

#include <QtCore/QMetaObject>

namespace vesk {

SlotInvoker::SlotInvoker() = default;

SlotInvoker::SlotInvoker(QObject *receiver, const char *slot) : m_receiver(receiver)
{
    if (slot && *slot == '1')
        ++slot;
    if (slot)
        m_signature = QMetaObject::normalizedSignature(slot);
}

bool SlotInvoker::isValid() const
{
    return !m_receiver.isNull() && !m_signature.isEmpty();
}

QMetaMethod SlotInvoker::metaMethod() const
{
    QObject *receiver = m_receiver.data();
    if (!receiver || m_signature.isEmpty())
        return QMetaMethod();
    const QMetaObject *meta = receiver->metaObject();
    const int index = meta->indexOfSlot(m_signature.constData());
    return index < 0 ? QMetaMethod() : meta->method(index);
}

bool SlotInvoker::invoke() const
{
    const QMetaMethod method = metaMethod();
    if (!method.isValid())
        return false;
    return method.invoke(m_receiver.data(), Qt::AutoConnection);
}

bool SlotInvoker::invoke(QGenericArgument a1, QGenericArgument a2) const
{
    const QMetaMethod method = metaMethod();
    if (!method.isValid())
        return false;
    // A slot that declares fewer parameters is still called with the leading ones.
    switch (method.parameterCount()) {
    case 0: return method.invoke(m_receiver.data(), Qt::AutoConnection);
    case 1: return method.invoke(m_receiver.data(), Qt::AutoConnection, a1);
    default: return method.invoke(m_receiver.data(), Qt::AutoConnection, a1, a2);
    }
}

} // namespace vesk
