#include "models/orvstandarditem.h"

OrvStandardItem::OrvStandardItem(const QString &text)
{
    m_values.insert(Qt::DisplayRole, text);
}

OrvStandardItem::OrvStandardItem(const QString &text, const QVariant &value)
{
    m_values.insert(Qt::DisplayRole, text);
    m_values.insert(OrvStandardItem::IdRole, value);
}

QVariant OrvStandardItem::value(int role) const
{
    return m_values.value(role);
}

void OrvStandardItem::insert(int role, const QVariant &value)
{
    m_values.insert(role, value);
}
