#ifndef ORVUPNPITEMOBJECT_H
#define ORVUPNPITEMOBJECT_H

#include "storage/orvupnpobject.h"
#include "storage/upnpitemres.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>

class ORVFRAMEWORK_EXPORT OrvUpnpItemObject : public OrvUpnpObject
{
public:
    OrvUpnpItemObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title,
                      const QList<UpnpItemRes> &resources, QStringList artists, const QStringList &genres, const QString &creator,
                      const QDate &date, const QString &longDescription);
    ~OrvUpnpItemObject() override;

    bool isVisible() const override { return true; }

    // The largest picture when the resolutions differ, else the largest file;
    // never null.
    const UpnpItemRes *defaultRes() const;

    QList<UpnpItemRes> resources() const { return m_resources; }
    QDate date() const { return m_date; }
    QString creator() const { return m_creator; }
    QStringList artists() const { return m_artists; }
    QStringList genres() const { return m_genres; }
    QString longDescription() const { return m_longDescription; }

private:
    QList<UpnpItemRes> m_resources;
    mutable bool m_defaultResChosen = false;
    mutable UpnpItemRes m_defaultRes;
    QDate m_date;
    QString m_creator;
    QStringList m_artists;
    QStringList m_genres;
    QString m_longDescription;
};

#endif // ORVUPNPITEMOBJECT_H
