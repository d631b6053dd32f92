#ifndef ORVVIDEOSERVER_H
#define ORVVIDEOSERVER_H

#include <QtCore/QString>

namespace Orv {

// A video server of one content package, as "videoServers" reads it.
struct VideoServerPOD
{
    int pkgid = -1;
    int port = -1;
    QString schema;
    QString ip;
    QString protocol;
    QString prefix;
    QString postfix;
};

class VideoServer : public VideoServerPOD
{
public:
    // "schema://ip:port/prefix" + path + postfix
    QString url(const QString &path) const;
    QString protocol() const { return VideoServerPOD::protocol; }
};

} // namespace Orv

#endif // ORVVIDEOSERVER_H
