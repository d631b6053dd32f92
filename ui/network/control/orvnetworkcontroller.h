#ifndef ORVNETWORKCONTROLLER_H
#define ORVNETWORKCONTROLLER_H

#include "core/orvstb.h"
#include "linux/bssinfo.h"
#include "linux/wpasupplicanttypes.h"
#include "network/orvnetworksettings.h"

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvNetworkConfigurator;
class OrvNetworkControllerPrivate;
class OrvNetworkTester;
class OrvWifiListModel;
class OrvWirelessControl;

// The one object through which the program manages its network connection.
// It owns the Wi-Fi control (made with OrvWirelessControl's default
// environment), the configurator, the tester and the Wi-Fi list model,
// keeps the wired and wireless settings records current from the device's
// network events, rebuilds the Wi-Fi list after every scan, joins and
// forgets networks, reports the connected network's level every 15 s (fast
// time applies) while the default interface is wireless and connected, and
// switches the active interface. Everything runs on the GUI thread.
class OrvNetworkController : public QObject
{
    Q_OBJECT
public:
    explicit OrvNetworkController(QObject *parent = nullptr);
    ~OrvNetworkController() override;

    OrvWirelessControl *wirelessControl() const;
    OrvNetworkConfigurator *configurator() const;
    OrvNetworkTester *tester() const;
    OrvWifiListModel *wifiModel() const;

    static QString interfaceName(OrvStb::NetworkInterfaceMedia media);
    static bool isInterfaceWired(const QString &iface = QString());

    // The tester's medium of the default interface.
    int currentInterfaceMedia() const;
    bool isWirelessAvailable() const;
    bool isWiredCurrentAndNotAvailable() const;
    // A copy of the wired record for the first wired interface, else of the wireless one.
    OrvNetworkSettings interfaceSettings(const QString &iface) const;

    QString nextInterfaceName() const;
    // 0 (unknown) until set.
    int nextInterfaceMedia() const;
    void setNextInterfaceName(const QString &iface);
    void setNextInterfaceMedia(int media);
    void setNextInterfaceMode(OrvStb::NetworkInterfaceMode mode);
    void setNextInterfaceIpSettings(const OrvNetworkSettings::IpSettings &settings);
    void setNextInterfacePppSettings(const OrvNetworkSettings::PppSettings &settings);
    OrvNetworkSettings nextInterfaceSettings() const;
    void upNetworkInterface(int media);
    // Applies the record of iface through the configurator.
    void setConnectionType(const QString &iface);

    void setWiFiCurrentIndex(const QModelIndex &index);
    QModelIndex wifiCurrentIndex() const;
    QString connectedWifiSsid() const;
    void forgetWirelessNetwork(const QString &ssid);

    int wifiUpdateStatusInterval() const;
    void setWifiUpdateStatusInterval(int milliseconds);
    bool isJoinNetworkInProgress() const;

public Q_SLOTS:
    void onWirelessScanDone(bool success);
    void networkInfoChanged(const QString &ifaceName, int networkEventCode);
    void onNetworkMediaChanged(int media, int state);
    void setNextInterface();
    // login is the network name; the password never reaches the log.
    void authorizeWifi(const QString &login, const QString &password, int authType);
    void updateWifiStatus();
    void updateWifiConnection();

Q_SIGNALS:
    void networkSettingsChanged();
    void wirelessConnected(ConnectStatus status, const BssInfo &info);
    void wifiFrequencyUpdated(quint64 frequency);
    void wirelessScanDone(bool success);
    void sendWifiStatus(const QString &ssid, int level);
    void wifiDongleAdded();
    void cableConnected();

private Q_SLOTS:
    void onWirelessConnected(ConnectStatus status, const BssInfo &info);

private:
    Q_DISABLE_COPY(OrvNetworkController)
    friend class OrvNetworkControllerPrivate;
    std::unique_ptr<OrvNetworkControllerPrivate> d;
};

#endif // ORVNETWORKCONTROLLER_H
