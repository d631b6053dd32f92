#ifndef HTTPCONTROLSETTINGS_H
#define HTTPCONTROLSETTINGS_H

#include "orvframework_export.h"

#include <QtCore/QString>

// The programs, files and time limits of the control interface. They keep
// the device's values; only tests set others.
class ORVFRAMEWORK_EXPORT HttpControlSettings
{
public:
    static QString printenvProgram();
    static void setPrintenvProgram(const QString &path);
    static QString setenvProgram();
    static void setSetenvProgram(const QString &path);
    static QString rebootProgram();
    static void setRebootProgram(const QString &path);
    static QString dmesgProgram();
    static void setDmesgProgram(const QString &path);
    static QString syslogPath();
    static void setSyslogPath(const QString &path);
    static QString pipeName();
    static void setPipeName(const QString &path);

    // Limit for reading the boot-loader flag (5 s).
    static int flagReadTimeout();
    static void setFlagReadTimeout(int msecs);
    // Limit for the boot-loader environment commands (30 s).
    static int environmentTimeout();
    static void setEnvironmentTimeout(int msecs);

    // Open HTTP connections allowed at once, in all (32) and from one
    // peer address (8); connections beyond either are closed at once.
    static int maxConnections();
    static void setMaxConnections(int count);
    static int maxConnectionsPerPeer();
    static void setMaxConnectionsPerPeer(int count);

    // Back to the device's values.
    static void reset();
};

#endif // HTTPCONTROLSETTINGS_H
