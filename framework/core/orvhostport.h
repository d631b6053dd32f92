#ifndef ORVHOSTPORT_H
#define ORVHOSTPORT_H

#include <QtCore/QString>

// Parses "host", "host:port" and ":port"; parts that are missing or empty
// leave the caller's values as they were.
class OrvHostPort
{
public:
    static bool fromString(const QString &text, QString *host, int *port);
};

#endif // ORVHOSTPORT_H
