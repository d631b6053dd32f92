#include "core/orvkeyboardlayouts.h"

OrvKeyboardLayouts::OrvKeyboardLayouts() : m_current(0)
{ }

OrvKeyboardLayouts::~OrvKeyboardLayouts() = default;

void OrvKeyboardLayouts::installLayout(const QString &name, const OrvKeyMap *table, unsigned int rows)
{
    OrvKeyboardLayout layout(name);
    for (unsigned int i = 0; table && i < rows; ++i) {
        if (table[i].key != Qt::Key_unknown)
            layout.insert(table[i]);
    }
    m_layouts.append(layout);
}

void OrvKeyboardLayouts::setKeyboardLayout(const QString &name)
{
    m_current = 0;
    for (int i = 0; i < m_layouts.size(); ++i) {
        if (m_layouts.at(i).name() == name)
            m_current = i;
    }
}

QStringList OrvKeyboardLayouts::enumKeyboardLayouts() const
{
    QStringList names;
    for (const OrvKeyboardLayout &layout : m_layouts)
        names << layout.name();
    return names;
}

QString OrvKeyboardLayouts::currentKeyboardLayout() const
{
    if (m_current < 0 || m_current >= m_layouts.size())
        return QString();
    return m_layouts.at(m_current).name();
}

QString OrvKeyboardLayouts::translateText(int key, const Qt::KeyboardModifiers &modifiers, const QString &eventText) const
{
    if (m_layouts.isEmpty())
        return eventText;
    const QMap<int, OrvKeyMap> &current = m_layouts.at(m_current).keys();
    auto it = current.constFind(key);
    bool found = it != current.constEnd();
    OrvKeyMap row{};
    if (found) {
        row = it.value();
    } else if (m_current != 0) {
        const QMap<int, OrvKeyMap> &first = m_layouts.at(0).keys();
        auto fit = first.constFind(key);
        if (fit != first.constEnd()) {
            row = fit.value();
            found = true;
        }
    }
    if (!found)
        return eventText;
    unsigned short ch;
    if (modifiers & Qt::ShiftModifier)
        ch = row.shift;
    else if (modifiers & Qt::ControlModifier)
        ch = row.control;
    else
        ch = row.normal;
    if (ch == 0xffff)
        return eventText;
    return QString(QChar(ch));
}
