#ifndef DAEMONPATHS_H
#define DAEMONPATHS_H

class QByteArray;
class QString;

// Where the daemon finds its socket, configuration and identity interface.
// Each has an environment override so a test can run the daemon unprivileged.
namespace CaDecryptd {

// CADECRYPTD_SOCKET, else "/var/run/cadecryptd.sock".
QByteArray socketPath();
// CADECRYPTD_CONFIG, else "/etc/VERIMATRIX.INI".
QString configFilePath();
// CADECRYPTD_INTERFACE, else networkInterfaceName() ("eth0").
QString clientInterfaceName();

} // namespace CaDecryptd

#endif // DAEMONPATHS_H
