#ifndef ORVKEYBOARDLAYOUTS_H
#define ORVKEYBOARDLAYOUTS_H

#include "core/orvkeyboardlayout.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtCore/Qt>

// The keyboard layouts of the device and the current one; translates a key
// press with its modifiers into text.
class OrvKeyboardLayouts
{
public:
    OrvKeyboardLayouts();
    virtual ~OrvKeyboardLayouts();

    void installLayout(const QString &name, const OrvKeyMap *table, unsigned int rows);

    virtual void setKeyboardLayout(const QString &name);
    virtual QStringList enumKeyboardLayouts() const;
    // Empty while no layout is installed.
    virtual QString currentKeyboardLayout() const;

    QString translateText(int key, const Qt::KeyboardModifiers &modifiers, const QString &eventText) const;

private:
    QVector<OrvKeyboardLayout> m_layouts;
    int m_current;
};

#endif // ORVKEYBOARDLAYOUTS_H
