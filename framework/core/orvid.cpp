#include "core/orvid.h"

#include <QtCore/QVariant>

OrvId::OrvId(const QString &text) : m_value(text.trimmed().toLongLong())
{ }

OrvId::OrvId(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<OrvId>())
        m_value = value.value<OrvId>().value();
    else if (value.metaType().id() == QMetaType::QString)
        m_value = value.toString().trimmed().toLongLong();
    else
        m_value = value.toLongLong();
}
