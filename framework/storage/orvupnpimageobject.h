#ifndef ORVUPNPIMAGEOBJECT_H
#define ORVUPNPIMAGEOBJECT_H

#include "storage/orvupnpitemobject.h"

class ORVFRAMEWORK_EXPORT OrvUpnpImageObject : public OrvUpnpItemObject
{
public:
    using OrvUpnpItemObject::OrvUpnpItemObject;
    OrvUpnpImageObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title)
        : OrvUpnpItemObject(clientData, upnpObjectId, title, {}, {}, {}, {}, {}, {})
    { }

    int type() const override { return ImageType; }
};

#endif // ORVUPNPIMAGEOBJECT_H
