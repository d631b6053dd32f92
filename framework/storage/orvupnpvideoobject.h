#ifndef ORVUPNPVIDEOOBJECT_H
#define ORVUPNPVIDEOOBJECT_H

#include "storage/orvupnpitemobject.h"

class ORVFRAMEWORK_EXPORT OrvUpnpVideoObject : public OrvUpnpItemObject
{
public:
    using OrvUpnpItemObject::OrvUpnpItemObject;
    OrvUpnpVideoObject(OrvDlnaClientData *clientData, const QString &upnpObjectId, const QString &title)
        : OrvUpnpItemObject(clientData, upnpObjectId, title, {}, {}, {}, {}, {}, {})
    { }

    int type() const override { return VideoType; }

    QString seriesTitle() const { return m_seriesTitle; }
    QString episodeNumber() const { return m_episodeNumber; }
    void setSeriesTitle(const QString &text) { m_seriesTitle = text; }
    void setEpisodeNumber(const QString &text) { m_episodeNumber = text; }

private:
    QString m_seriesTitle;
    QString m_episodeNumber;
};

#endif // ORVUPNPVIDEOOBJECT_H
