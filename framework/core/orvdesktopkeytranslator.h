#ifndef ORVDESKTOPKEYTRANSLATOR_H
#define ORVDESKTOPKEYTRANSLATOR_H

#include <QtCore/QString>
#include <QtCore/Qt>

class QKeyEvent;

// Maps keys of a desktop keyboard onto the remote control's keys.
class OrvDesktopKeyTranslator
{
public:
    int translateKey(int key, const Qt::KeyboardModifiers &modifiers) const;
    QString translateText(const QKeyEvent *event, int key, const Qt::KeyboardModifiers &modifiers) const;
};

#endif // ORVDESKTOPKEYTRANSLATOR_H
