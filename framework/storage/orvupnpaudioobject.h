#ifndef ORVUPNPAUDIOOBJECT_H
#define ORVUPNPAUDIOOBJECT_H

#include "storage/orvupnpitemobject.h"

class ORVFRAMEWORK_EXPORT OrvUpnpAudioObject : public OrvUpnpItemObject
{
public:
    using OrvUpnpItemObject::OrvUpnpItemObject;
    OrvUpnpAudioObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title)
        : OrvUpnpItemObject(clientData, upnpObjectId, title, {}, {}, {}, {}, {}, {})
    { }

    int type() const override { return AudioType; }

    QString album() const { return m_album; }
    void setAlbum(const QString &text) { m_album = text; }

private:
    QString m_album;
};

#endif // ORVUPNPAUDIOOBJECT_H
