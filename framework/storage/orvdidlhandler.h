#ifndef ORVDIDLHANDLER_H
#define ORVDIDLHANDLER_H

#include "storage/orvupnpalbumarturi.h"
#include "storage/upnpitemres.h"

#include "orvframework_export.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QStringList>

class OrvUpnpObject;
class QXmlStreamAttributes;

// The object being read from a DIDL-Lite listing.
struct CurrentUpnpObjectData
{
    int objectKind = 3; // 0 video, 1 image, 2 audio, 3 anything else
    QString id;
    QString title;
    QStringList artists;
    QString album;
    QStringList genres;
    QString creator;
    QList<UpnpItemRes> resources;
    UpnpItemRes res;
    QList<OrvUpnpAlbumArtURI> albumArtURIs;
    QString icon;
    QString seriesTitle;
    QString episodeNumber;
    QString longDescription;
    QDate date;

    void clear();
};

ORVFRAMEWORK_EXPORT QSize rezToQSize(const QString &text);
// H+:MM:SS with an optional decimal fraction of a second, in seconds.
ORVFRAMEWORK_EXPORT float durationToMSec(const QString &text);
ORVFRAMEWORK_EXPORT bool isValidValue(const QString &text);
// The leading yyyy-MM-dd of a date or date-time text; null otherwise.
ORVFRAMEWORK_EXPORT QDate didlDate(const QString &text);

// Turns the containers and items of a DIDL-Lite listing into child nodes of
// the target. Names are compared as written, prefix included.
class ORVFRAMEWORK_EXPORT OrvDidlHandler
{
public:
    static constexpr qsizetype MaxListingSize = 64 * 1024 * 1024;

    explicit OrvDidlHandler(OrvUpnpObject *target);

    // False when the text is not a DIDL-Lite listing or breaks off; the nodes
    // read before the fault stay.
    bool parse(const QString &didl);
    QString errorString() const { return m_error; }

    bool startElement(QStringView qName, const QXmlStreamAttributes &attributes);
    bool endElement(QStringView qName);
    bool characters(QStringView text);
    void parseProtocolInfo(const QString &protocolInfo);

private:
    void finishNode(OrvUpnpObject *node);

    OrvUpnpObject *m_target;
    bool m_didlSeen = false;
    CurrentUpnpObjectData m_current;
    QString m_text;
    OrvDlnaProfileID m_albumArtProfile = DLNA_PROFILE_UNKNOWN;
    QString m_error;
};

#endif // ORVDIDLHANDLER_H
