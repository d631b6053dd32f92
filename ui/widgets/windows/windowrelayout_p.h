#ifndef WINDOWRELAYOUT_P_H
#define WINDOWRELAYOUT_P_H

#include "toolkit/orvstylemanager.h"

#include <QtCore/QEvent>

namespace Zu {

// Events after which a window lays out its parts again: a new style, a
// styled font, or a child asking for room (header texts changing height).
inline bool isWindowRelayoutEvent(const QEvent *event)
{
    switch (int(event->type())) {
    case OrvStyleManager::RelayoutEvent:
    case QEvent::FontChange:
    case QEvent::LayoutRequest:
        return true;
    default:
        return false;
    }
}

} // namespace Zu

#endif // WINDOWRELAYOUT_P_H
