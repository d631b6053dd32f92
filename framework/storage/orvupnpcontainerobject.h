#ifndef ORVUPNPCONTAINEROBJECT_H
#define ORVUPNPCONTAINEROBJECT_H

#include "storage/orvupnpitemobject.h"

// A folder: browse() reloads its children.
class ORVFRAMEWORK_EXPORT OrvUpnpContainerObject : public OrvUpnpItemObject
{
public:
    using OrvUpnpItemObject::OrvUpnpItemObject;
    OrvUpnpContainerObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title)
        : OrvUpnpItemObject(clientData, upnpObjectId, title, {}, {}, {}, {}, {}, {})
    { }

    int type() const override { return FolderType; }
    void browse() override;
};

#endif // ORVUPNPCONTAINEROBJECT_H
