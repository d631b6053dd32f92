#ifndef ORVMINIUPNPDISCOVERY_H
#define ORVMINIUPNPDISCOVERY_H

#include "storage/orvdlnadiscovery.h"

#include <QtCore/QString>

// Discovery through miniupnpc: the SSDP daemon's socket first, then an SSDP
// search of its own on IPv4.
class ORVFRAMEWORK_EXPORT OrvMiniUpnpDiscovery : public OrvDlnaDiscovery
{
public:
    OrvMiniUpnpDiscovery();
    ~OrvMiniUpnpDiscovery() override;

    void startDaemon() override;
    QList<Device> discover(const QByteArray &searchTarget, int waitMs) override;

    // The daemon's start script, run with "start"; empty skips the start.
    void setDaemonScript(const QString &path) { m_daemonScript = path; }
    // The daemon's socket: null for the library's default, empty to skip it.
    void setDaemonSocket(const QByteArray &path) { m_daemonSocket = path; }

private:
    QString m_daemonScript = QStringLiteral("/etc/init.d/minissdpd");
    QByteArray m_daemonSocket;
};

#endif // ORVMINIUPNPDISCOVERY_H
