#include "orvactionitem.h"

OrvActionItem::OrvActionItem(QObject *parent)
    : QObject(parent)
{
}

OrvActionItem::~OrvActionItem() = default;

QString OrvActionItem::text() const
{
    return m_text;
}

void OrvActionItem::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT changed();
}

QVariant OrvActionItem::data() const
{
    return m_data;
}

void OrvActionItem::setData(const QVariant &data)
{
    if (m_data == data)
        return;
    m_data = data;
    Q_EMIT changed();
}

bool OrvActionItem::isEditable() const
{
    return m_editable;
}

void OrvActionItem::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    Q_EMIT changed();
}

bool OrvActionItem::isEnabled() const
{
    return m_enabled;
}

void OrvActionItem::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT changed();
}

OrvMenuItem *OrvActionItem::menu() const
{
    return m_menu;
}

void OrvActionItem::trigger()
{
    if (m_enabled)
        Q_EMIT triggered(false);
}

void OrvActionItem::enterText(const QString &text)
{
    if (m_enabled && m_editable)
        Q_EMIT textEntered(text);
}

#include "moc_orvactionitem.cpp"
