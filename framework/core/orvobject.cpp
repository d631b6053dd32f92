#include "core/orvobject.h"

OrvObject::OrvObject(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("net.velmor.corelib.OrvObject"));
}

OrvObject::~OrvObject() = default;

#include "moc_orvobject.cpp"
