#include "extras/httpcontrolsettings.h"

#include "extras/httputil.h"

namespace {
struct Settings
{
    QString printenv = QLatin1String(HttpUtil::PROC_PRINTENV);
    QString setenv = QLatin1String(HttpUtil::PROC_SETENV);
    QString reboot = QStringLiteral("reboot");
    QString dmesg = QStringLiteral("/bin/dmesg");
    QString syslog = QStringLiteral("/var/log/messages");
    QString pipe = QStringLiteral("/tmp/testing.fifo");
    int flagReadTimeout = 5000;
    int environmentTimeout = 30000;
    int maxConnections = 32;
    int maxConnectionsPerPeer = 8;
};

Settings &settings()
{
    static Settings s;
    return s;
}
} // namespace

QString HttpControlSettings::printenvProgram()
{
    return settings().printenv;
}
void HttpControlSettings::setPrintenvProgram(const QString &path)
{
    settings().printenv = path;
}
QString HttpControlSettings::setenvProgram()
{
    return settings().setenv;
}
void HttpControlSettings::setSetenvProgram(const QString &path)
{
    settings().setenv = path;
}
QString HttpControlSettings::rebootProgram()
{
    return settings().reboot;
}
void HttpControlSettings::setRebootProgram(const QString &path)
{
    settings().reboot = path;
}
QString HttpControlSettings::dmesgProgram()
{
    return settings().dmesg;
}
void HttpControlSettings::setDmesgProgram(const QString &path)
{
    settings().dmesg = path;
}
QString HttpControlSettings::syslogPath()
{
    return settings().syslog;
}
void HttpControlSettings::setSyslogPath(const QString &path)
{
    settings().syslog = path;
}
QString HttpControlSettings::pipeName()
{
    return settings().pipe;
}
void HttpControlSettings::setPipeName(const QString &path)
{
    settings().pipe = path;
}
int HttpControlSettings::flagReadTimeout()
{
    return settings().flagReadTimeout;
}
void HttpControlSettings::setFlagReadTimeout(int msecs)
{
    settings().flagReadTimeout = msecs;
}
int HttpControlSettings::environmentTimeout()
{
    return settings().environmentTimeout;
}
void HttpControlSettings::setEnvironmentTimeout(int msecs)
{
    settings().environmentTimeout = msecs;
}

int HttpControlSettings::maxConnections()
{
    return settings().maxConnections;
}
void HttpControlSettings::setMaxConnections(int count)
{
    settings().maxConnections = count;
}
int HttpControlSettings::maxConnectionsPerPeer()
{
    return settings().maxConnectionsPerPeer;
}
void HttpControlSettings::setMaxConnectionsPerPeer(int count)
{
    settings().maxConnectionsPerPeer = count;
}

void HttpControlSettings::reset()
{
    settings() = Settings();
}
