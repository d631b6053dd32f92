#include "core/orvid.h"

#include <QtCore/QVariant>

#include <limits>

qint32 OrvId::m_lastCustomId = 1073741823;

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

OrvId OrvId::nextCustomId()
{
    if (m_lastCustomId == std::numeric_limits<qint32>::max())
        return OrvId();
    return OrvId(++m_lastCustomId);
}

qint32 OrvId::lastCustomId()
{
    return m_lastCustomId;
}

void OrvId::setLastCustomId(qint32 value)
{
    m_lastCustomId = value;
}
