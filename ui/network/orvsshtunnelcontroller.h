#ifndef ORVSSHTUNNELCONTROLLER_H
#define ORVSSHTUNNELCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QString>

class QUrl;

// Opens and closes the remote maintenance tunnel on the platform's
// "SshTunnel" push commands: stores the tunnel's end point in the
// persistent settings and restarts or stops the tunnel start script.
// End points that are not a plain host, port and http(s) address are
// refused with a warning and change nothing.
class OrvSshTunnelController : public QObject
{
    Q_OBJECT
public:
    explicit OrvSshTunnelController(QObject *parent = nullptr);
    ~OrvSshTunnelController() override;

    // The tunnel start script ("/etc/init.d/ssh-tunnel").
    QString scriptPath() const;
    void setScriptPath(const QString &path);

    void enableSshTunnel(const QUrl &command);
    void disableSshTunnel();

public Q_SLOTS:
    void processCommand(const QString &command);

private:
    QString m_scriptPath;
};

#endif // ORVSSHTUNNELCONTROLLER_H
