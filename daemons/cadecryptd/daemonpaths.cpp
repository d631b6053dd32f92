#include "daemonpaths.h"

#include "clientid.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace CaDecryptd {

QByteArray socketPath()
{
    const QByteArray path = qgetenv("CADECRYPTD_SOCKET");
    return path.isEmpty() ? QByteArrayLiteral("/var/run/cadecryptd.sock") : path;
}

QString configFilePath()
{
    const QByteArray path = qgetenv("CADECRYPTD_CONFIG");
    return path.isEmpty() ? QStringLiteral("/etc/VERIMATRIX.INI") : QFile::decodeName(path);
}

QString clientInterfaceName()
{
    const QByteArray name = qgetenv("CADECRYPTD_INTERFACE");
    return name.isEmpty() ? networkInterfaceName() : QString::fromLatin1(name);
}

} // namespace CaDecryptd
