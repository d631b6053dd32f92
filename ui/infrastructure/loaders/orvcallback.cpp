#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QMetaObject>

OrvCallback::OrvCallback() = default;

OrvCallback::OrvCallback(QObject *receiver, const QByteArray &slotName) : m_receiver(receiver), m_slotName(slotName)
{ }

bool OrvCallback::isValid() const
{
    return !m_receiver.isNull() && !m_slotName.isEmpty();
}

bool OrvCallback::invoke() const
{
    if (!isValid())
        return false;
    return QMetaObject::invokeMethod(m_receiver.data(), m_slotName.constData(), Qt::AutoConnection);
}

bool OrvCallback::invoke(QGenericArgument a1) const
{
    if (!isValid())
        return false;
    return QMetaObject::invokeMethod(m_receiver.data(), m_slotName.constData(), Qt::AutoConnection, a1);
}

bool OrvCallback::invoke(QGenericArgument a1, QGenericArgument a2) const
{
    if (!isValid())
        return false;
    return QMetaObject::invokeMethod(m_receiver.data(), m_slotName.constData(), Qt::AutoConnection, a1, a2);
}

bool OrvCallback::invoke(QGenericReturnArgument ret) const
{
    if (!isValid())
        return false;
    return QMetaObject::invokeMethod(m_receiver.data(), m_slotName.constData(), Qt::AutoConnection, ret);
}
