#ifndef ZU_OPERATIONDISPOSAL_H
#define ZU_OPERATIONDISPOSAL_H

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

namespace Zu {

// Ends an operation that is being replaced. Operations live in a layer
// above, so their dispose() (cancel now, delete once the event loop is
// back, after any answer already on its way) is called by name; an object
// without it is deleted at once.
inline void disposeOperation(QObject *operation)
{
    if (!operation)
        return;
    if (operation->metaObject()->indexOfMethod("dispose()") >= 0)
        QMetaObject::invokeMethod(operation, "dispose", Qt::DirectConnection);
    else
        delete operation;
}

} // namespace Zu

#endif // ZU_OPERATIONDISPOSAL_H
