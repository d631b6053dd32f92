#ifndef ORVLINUXSTB_P_H
#define ORVLINUXSTB_P_H

#include "linux/orvlinuxstb.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>

class QTimer;

class OrvLinuxStb::OrvLinuxStbPriv
{
public:
    explicit OrvLinuxStbPriv(const OrvLinuxStb::Environment &env);

    // The path of a system file under the file root ("proc/net/dev").
    QString path(const QString &relative) const;
    QString interfacePath(const QString &iface, const QString &attribute) const;

    OrvLinuxStb::Environment environment;
    // System uptime in seconds when the device was made.
    qint64 loadUptime = 0;
    // Monotonic milliseconds when the device was made; 0 when unavailable.
    qint64 startClock = 0;
    QMap<QString, OrvLinuxStb::WatchedNetworkInterface> watched;
    QTimer *pollTimer = nullptr;
};

namespace OrvLinuxFiles {

// Reads a whole file; on failure errorNumber holds errno.
bool read(const QString &path, QByteArray *content, int *errorNumber = nullptr);

} // namespace OrvLinuxFiles

#endif // ORVLINUXSTB_P_H
