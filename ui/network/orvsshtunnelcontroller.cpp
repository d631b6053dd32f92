#include "network/orvsshtunnelcontroller.h"

#include "core/orvlogmessage.h"
#include "network/orvpersistentenv.h"
#include "network/orvremoteendpoint.h"

#include <QtCore/QDebug>
#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char HostKey[] = "norflash.ssh_remote_host";
const char PortKey[] = "norflash.ssh_remote_port";
const char HttpTunnelKey[] = "norflash.ssh_remote_http_tunnel_url";

} // namespace

OrvSshTunnelController::OrvSshTunnelController(QObject *parent)
    : QObject(parent)
    , m_scriptPath(QStringLiteral("/etc/init.d/ssh-tunnel"))
{ }

OrvSshTunnelController::~OrvSshTunnelController() = default;

QString OrvSshTunnelController::scriptPath() const
{
    return m_scriptPath;
}

void OrvSshTunnelController::setScriptPath(const QString &path)
{
    m_scriptPath = path;
}

void OrvSshTunnelController::processCommand(const QString &command)
{
    const QUrlQuery query(QUrl(command.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType"), QUrl::FullyDecoded) != QLatin1String("SshTunnel"))
        return;
    const QString name = query.queryItemValue(QStringLiteral("commandName"), QUrl::FullyDecoded);
    if (name == QLatin1String("enable"))
        enableSshTunnel(QUrl(command.simplified()));
    else if (name == QLatin1String("disable"))
        disableSshTunnel();
}

void OrvSshTunnelController::enableSshTunnel(const QUrl &command)
{
    const QUrlQuery query(command);
    const QString server = query.queryItemValue(QStringLiteral("server"), QUrl::FullyDecoded);
    const QString port = query.queryItemValue(QStringLiteral("port"), QUrl::FullyDecoded);
    const QString httpTunnel = query.queryItemValue(QStringLiteral("http_tunnel_url"), QUrl::FullyDecoded);
    if (server.isEmpty() || port.isEmpty()) {
        qDebug() << "void OrvSshTunnelController::enableSshTunnel(const QUrl&)"
                 << "Cannot create SSH tunnel without 'server' and 'port' arguments";
        return;
    }
    // The tunnel script reads these values: only a plain end point may pass.
    if (!OrvRemoteEndpoint::isValidHost(server) || !OrvRemoteEndpoint::isValidPort(port)
        || (!httpTunnel.isEmpty() && !OrvRemoteEndpoint::isValidHttpUrl(httpTunnel))) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "SSH tunnel command refused: invalid server, port or "
                                                           "http_tunnel_url";
        return;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "SSH tunnel enabled to" << server << "port" << port;
    fw_setenv(QLatin1String(HostKey), server);
    fw_setenv(QLatin1String(PortKey), port);
    if (!httpTunnel.isEmpty())
        fw_setenv(QLatin1String(HttpTunnelKey), httpTunnel);
    else
        fw_removeenv(QLatin1String(HttpTunnelKey));
    fw_flush();
    QProcess::startDetached(m_scriptPath, {QStringLiteral("restart")});
}

void OrvSshTunnelController::disableSshTunnel()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "SSH tunnel disabled";
    fw_removeenv(QLatin1String(HostKey));
    fw_flush();
    QProcess::startDetached(m_scriptPath, {QStringLiteral("stop")});
}

#include "moc_orvsshtunnelcontroller.cpp"
