#ifndef UPNPITEMRES_H
#define UPNPITEMRES_H

#include <QtCore/QSize>
#include <QtCore/QString>

// One resource (one "res" element) of a media-server item: what the player
// needs to play it over HTTP.
struct UpnpItemRes
{
    qint64 size = 0;                  // bytes, 0 when unknown
    QSize resolution = QSize(-1, -1); // (-1, -1) when unknown
    float duration = 0;               // seconds, 0 when unknown
    QString protocol;                 // first protocolInfo field
    QString mimeType;                 // third protocolInfo field
    QString url;

    void clear()
    {
        size = 0;
        resolution = QSize(0, 0);
        duration = 0;
        protocol.clear();
        mimeType.clear();
        url.clear();
    }
};

#endif // UPNPITEMRES_H
