#ifndef ORVZUREJECTKEYS_H
#define ORVZUREJECTKEYS_H

#include "core/orvkeycodes.h"

#include <QtCore/Qt>

// The remote-control keys that close a dialog without an answer.
inline bool orvZuIsRejectKey(int key)
{
    return key == Qt::Key_Home || key == Orv::Key_Back || key == Qt::Key_Escape;
}

#endif // ORVZUREJECTKEYS_H
