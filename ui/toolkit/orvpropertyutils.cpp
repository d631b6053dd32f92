#include "toolkit/orvpropertyutils.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

int propertyAsInt(const QObject *object, const char *name)
{
    if (!object || !name)
        return 0;
    bool ok = false;
    const int value = object->property(name).toInt(&ok);
    return ok ? value : 0;
}
