#include "core/orvhostport.h"

#include <QtCore/QStringList>

bool OrvHostPort::fromString(const QString &text, QString *host, int *port)
{
    if (text.isEmpty())
        return false;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > 2)
        return false;
    if (host && !parts.at(0).isEmpty())
        *host = parts.at(0);
    if (port && parts.size() > 1 && !parts.at(1).isEmpty())
        *port = parts.at(1).toInt();
    return true;
}
