#ifndef ORVUPNPOBJECT_H
#define ORVUPNPOBJECT_H

#include "storage/orvdlnadataitem.h"
#include "storage/orvupnpalbumarturi.h"

#include <QtCore/QList>
#include <QtCore/QSet>

class OrvDeviceObject;

// An object of a media server: its server-side id, title (the label) and art.
class ORVFRAMEWORK_EXPORT OrvUpnpObject : public OrvDlnaDataItem
{
public:
    OrvUpnpObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title);
    ~OrvUpnpObject() override;

    QString upnpObjectId() const { return m_upnpObjectId; }
    QList<OrvUpnpAlbumArtURI> albumArtURIs() const { return m_albumArtURIs; }
    QString icon() const { return m_icon; }
    void setAlbumArtURIs(const QList<OrvUpnpAlbumArtURI> &uris) { m_albumArtURIs = uris; }
    void setIcon(const QString &icon) { m_icon = icon; }

    OrvDeviceObject *deviceObject() const;
    bool hasUpnpObject(const QString &upnpObjectId) const;
    // Adds the DIDL-Lite listing's objects this node does not hold yet.
    bool insertUpnpObjects(const QString &didl);
    // addChild() for a child object, keeping the id lookup current.
    void addUpnpChild(OrvUpnpObject *child);

private:
    QString m_upnpObjectId;
    QList<OrvUpnpAlbumArtURI> m_albumArtURIs;
    QString m_icon;
    // Ids of the children, valid while the generation matches the child list.
    mutable QSet<QString> m_childIds;
    mutable quint64 m_childIdsGeneration = ~quint64(0);
};

#endif // ORVUPNPOBJECT_H
