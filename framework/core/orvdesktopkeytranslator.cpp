#include "core/orvdesktopkeytranslator.h"

#include "core/orvkeycodes.h"

#include <QtGui/QKeyEvent>

namespace {

struct DesktopKey
{
    int key;
    Qt::KeyboardModifiers modifiers;
    int remoteKey;
};

// The remote control's keys on a PC keyboard; the README lists the same
// table. Keys not here (digits, arrows, Return, Home, F11, the media,
// volume, favourites and search keys of multimedia keyboards) pass as
// they are. Letters and Space stay text: only Ctrl with a letter is a
// remote key.
const DesktopKey DesktopKeyTable[] = {
    {Qt::Key_F1, Qt::NoModifier, Orv::Key_Info},
    {Qt::Key_F2, Qt::NoModifier, Qt::Key_Menu},
    {Qt::Key_F3, Qt::NoModifier, Qt::Key_Standby},
    {Qt::Key_F4, Qt::NoModifier, Orv::Key_Settings},
    {Qt::Key_F5, Qt::NoModifier, Qt::Key_Context1}, // red
    {Qt::Key_F6, Qt::NoModifier, Qt::Key_Context2}, // green
    {Qt::Key_F7, Qt::NoModifier, Qt::Key_Context3}, // yellow
    {Qt::Key_F8, Qt::NoModifier, Qt::Key_Context4}, // blue
    {Qt::Key_F9, Qt::NoModifier, Orv::Key_Vod},
    {Qt::Key_F10, Qt::NoModifier, Orv::Key_Tv}, // the TV guide
    {Qt::Key_F12, Qt::NoModifier, Orv::Key_Toggle},
    {Qt::Key_Enter, Qt::NoModifier, Qt::Key_Return},
    {Qt::Key_Return, Qt::NoModifier, Qt::Key_Return},
    {Qt::Key_Backspace, Qt::NoModifier, Orv::Key_Back},
    {Qt::Key_PageUp, Qt::NoModifier, Orv::Key_ChannelNext},
    {Qt::Key_PageDown, Qt::NoModifier, Orv::Key_ChannelPrev},
    {Qt::Key_Insert, Qt::NoModifier, Orv::Key_Profile},
    {Qt::Key_Pause, Qt::NoModifier, Qt::Key_Pause},
    {Qt::Key_P, Qt::ControlModifier, Orv::Key_MediaPlayPause},
    {Qt::Key_S, Qt::ControlModifier, Qt::Key_MediaStop},
    {Qt::Key_R, Qt::ControlModifier, Qt::Key_MediaRecord},
    {Qt::Key_Right, Qt::ControlModifier, Qt::Key_Forward}, // fast forward
    {Qt::Key_Left, Qt::ControlModifier, Qt::Key_Back},     // rewind
    {Qt::Key_F, Qt::ControlModifier, Qt::Key_Search},
    {Qt::Key_D, Qt::ControlModifier, Qt::Key_Favorites},
    {Qt::Key_Z, Qt::ControlModifier, Orv::Key_ScreenSize},
    {Qt::Key_1, Qt::ControlModifier, Orv::Key_Purple},
    {Qt::Key_2, Qt::ControlModifier, Orv::Key_Orange},
};

// The keypad flag tells nothing about which key was meant.
Qt::KeyboardModifiers keyModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

const DesktopKey *desktopKey(int key, Qt::KeyboardModifiers modifiers)
{
    for (const DesktopKey &entry : DesktopKeyTable) {
        if (entry.key == key && entry.modifiers == keyModifiers(modifiers))
            return &entry;
    }
    return nullptr;
}

} // namespace

int OrvDesktopKeyTranslator::translateKey(int key, const Qt::KeyboardModifiers &modifiers) const
{
    const DesktopKey *entry = desktopKey(key, modifiers);
    return entry ? entry->remoteKey : key;
}

QString OrvDesktopKeyTranslator::translateText(const QKeyEvent *event, int, const Qt::KeyboardModifiers &) const
{
    if (!event)
        return QString();
    // A remote key on Ctrl and a letter types no control character.
    if (const DesktopKey *entry = desktopKey(event->key(), event->modifiers()); entry && entry->modifiers != Qt::NoModifier)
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
