#include "core/orvdesktopkeytranslator.h"

#include "core/orvkeycodes.h"

#include <QtGui/QKeyEvent>

namespace {

const int desktopKeyTable[][2] = {
    {Qt::Key_F2, Qt::Key_Menu},
    {Qt::Key_F3, Qt::Key_Standby},
    {Qt::Key_Enter, Qt::Key_Return},
    {Qt::Key_Return, Qt::Key_Return},
    {Qt::Key_Backspace, Orv::Key_Back},
    {Qt::Key_PageUp, Orv::Key_ChannelNext},
    {Qt::Key_PageDown, Orv::Key_ChannelPrev},
    {-1, -1},
};

} // namespace

int OrvDesktopKeyTranslator::translateKey(int key, const Qt::KeyboardModifiers &) const
{
    for (int i = 0; desktopKeyTable[i][0] != -1; ++i) {
        if (desktopKeyTable[i][0] == key)
            return desktopKeyTable[i][1];
    }
    return key;
}

QString OrvDesktopKeyTranslator::translateText(const QKeyEvent *event, int, const Qt::KeyboardModifiers &) const
{
    if (!event)
        return QString();
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Up:
    case Qt::Key_Down: return QString();
    default: return event->text();
    }
}
