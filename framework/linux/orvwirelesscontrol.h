#ifndef ORVWIRELESSCONTROL_H
#define ORVWIRELESSCONTROL_H

#include "linux/bssconfigdata.h"
#include "linux/qwpasupplicantcontrol.h"
#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class OrvWirelessControlPrivate;

// The Wi-Fi client interface of the program: reopens the connection to
// wpa_supplicant when it was lost, scans with a time-out, joins networks
// and manages the stored ones. Everything runs on the owning thread and
// blocks while wpa_supplicant answers.
class ORVFRAMEWORK_EXPORT OrvWirelessControl : public QObject
{
    Q_OBJECT
public:
    enum Country {
        Country_US = 1,
        Country_CY = 2,
        Country_DE = 3,
        Country_RU = 4,
        Country_JP = 5
    };

    // Where the control reads the system; the defaults are the real one.
    struct Environment
    {
        QString ctrlDir = QStringLiteral("/var/run/wpa_supplicant");
        QString globalCtrlPath = QStringLiteral("/var/run/wpa_supplicant-global");
        // Holds <iface>/device/{idVendor,idProduct,busnum}.
        QString sysfsNetRoot = QStringLiteral("/sys/class/net");
        QString iwprivPath = QStringLiteral("/usr/sbin/iwpriv");
        // Runs a program with its arguments; the exit code. Default: the
        // device's process runner.
        std::function<int(const QString &program, const QStringList &arguments)> runProgram;
        // Default: the device's board type and wireless interfaces.
        std::function<unsigned()> boardType;
        std::function<QStringList()> wirelessInterfaces;
        // Folder of the client's own sockets, for every control of the
        // process; empty keeps the one in use.
        QString clientSocketDir;
    };

    // The environment the one-argument constructor uses; tests point it
    // at their own control sockets before the program makes its control.
    static Environment defaultEnvironment();
    static void setDefaultEnvironment(const Environment &environment);

    explicit OrvWirelessControl(QObject *parent = nullptr);
    OrvWirelessControl(const Environment &environment, QObject *parent);
    ~OrvWirelessControl() override;

    bool checkControl();
    bool isSupported();
    QList<QByteArray> ifaces() const;
    QList<BssInfo> accessPoints(const QString &unused = QString());
    QList<ConfiguredNetwork> configuredNetworks();
    ActiveConnectionInfo activeConnection();
    quint64 wifiFrequency();
    BssInfo scanStatus(const QString &bss);
    BssInfo findBssInfoBySsid(const QString &ssid);
    // False when the record cannot be applied; true once the network was
    // selected (or its selection failed: the outcome comes by connectUpdated).
    bool joinNetwork(const BssConfigData &data, int unused = 0);
    bool selectNetwork(const QString &ssid, int unused = 0);
    void setNetworkEnabled(const QString &ssid);
    void setNetworkDisabled(const QString &ssid);
    void removeNetwork(const QString &ssid);
    bool removeAllNetwork();
    bool saveConfig(int unused = 0);
    void reconfigure();
    bool setCountry(Country country);
    bool setCountry(const QString &code);
    void setScanTimeout(int milliseconds);
    void setMultiConfig(bool enabled);
    bool isMultiConfig() const;
    static bool isAuthTypeSupported(AuthType type);
    void setTxPower(const QByteArray &iface, int power);
    bool isDongleInForbiddenPort();

public Q_SLOTS:
    void scan();

Q_SIGNALS:
    void scanDone(bool fSuccess);
    void scanTimeout();
    void connected(bool fConnected, const QString &ssid);
    void connectUpdated(ConnectStatus status, const BssInfo &info);
    void wifiFrequencyUpdated(quint64 frequency);

private Q_SLOTS:
    void ctrlScanDone();
    void ctrlConnected(const ActiveConnectionInfo &info);
    void ctrlDisconnect(const ActiveConnectionInfo &info);
    void ctrlConnectUpdated(ConnectStatus status, const BssInfo &info);
    void onScanTimeout();

private:
    bool setupNetwork(int id, const BssConfigData &data, bool found);
    std::unique_ptr<OrvWirelessControlPrivate> d;
};

#endif // ORVWIRELESSCONTROL_H
