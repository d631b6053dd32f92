#ifndef ORVKEYBOARDLAYOUT_H
#define ORVKEYBOARDLAYOUT_H

#include "core/orvkeymap.h"

#include <QtCore/QMap>
#include <QtCore/QString>

// One named keyboard layout: key code to the row of characters it produces.
class OrvKeyboardLayout
{
public:
    OrvKeyboardLayout() = default;
    explicit OrvKeyboardLayout(const QString &name) : m_name(name) { }

    QString name() const { return m_name; }
    const QMap<int, OrvKeyMap> &keys() const { return m_keys; }
    void insert(const OrvKeyMap &row) { m_keys.insert(row.key, row); }

private:
    QString m_name;
    QMap<int, OrvKeyMap> m_keys;
};

#endif // ORVKEYBOARDLAYOUT_H
