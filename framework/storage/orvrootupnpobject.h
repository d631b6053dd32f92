#ifndef ORVROOTUPNPOBJECT_H
#define ORVROOTUPNPOBJECT_H

#include "storage/orvupnpobject.h"

// A server's root object ("0"): the first child of its server node.
class ORVFRAMEWORK_EXPORT OrvRootUpnpObject : public OrvUpnpObject
{
public:
    using OrvUpnpObject::OrvUpnpObject;

    int type() const override { return RootType; }
    bool isVisible() const override { return false; }
};

#endif // ORVROOTUPNPOBJECT_H
