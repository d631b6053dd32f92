#ifndef ORVLINUXSTB_H
#define ORVLINUXSTB_H

#include "core/orvstb.h"
#include "orvframework_export.h"

#include <QtNetwork/QHostAddress>

#include <functional>
#include <memory>

// The device interface answered from the Linux kernel: identity, network,
// time, processor and mounting. It polls the interfaces every 2000 ms on the
// thread that owns it and announces changes as networkEvent codes. The
// device classes of the SDK and of the host derive from it.
class ORVFRAMEWORK_EXPORT OrvLinuxStb : public OrvStb
{
    Q_OBJECT
public:
    enum NetworkEventCode {
        NetworkEvent_InterfaceAdded = 0,
        NetworkEvent_InterfaceRemoved = 1,
        NetworkEvent_CarrierDetected = 2,
        NetworkEvent_CarrierLost = 3,
        NetworkEvent_InterfaceUp = 4,
        NetworkEvent_InterfaceDown = 5,
        NetworkEvent_IpAddressChanged = 6,
        NetworkEvent_NetMaskChanged = 7,
        NetworkEvent_GatewayChanged = 8
    };

    // Results of networkStatus().
    enum NetworkStatusCode {
        NetworkStatus_Ok = 0,
        NetworkStatus_NoInterface = 2,
        NetworkStatus_InterfaceNotUp = 3,
        NetworkStatus_NoAddress = 4
    };

    // The last known state of one interface.
    struct WatchedNetworkInterface
    {
        QString name;
        bool carrierDetected = false;
        NetworkInterfaceState state = StateUnknown;
        QHostAddress ipAddress;
        QHostAddress netMask;
        QHostAddress gateway;
    };

    // Where the device reads the system. The defaults are the real system;
    // tests hand in a copy of the file tree and their own clocks.
    struct Environment
    {
        // Prefix of /sys/class/net, /proc/net/{dev,route,wireless},
        // /proc/{stat,meminfo} and /etc/resolv.conf.
        QString fileRoot = QStringLiteral("/");
        QString mountProgram = QStringLiteral("/bin/mount");
        // Seconds since boot; false when it cannot be read.
        std::function<bool(qint64 *seconds)> systemUptime;
        // Milliseconds of the monotonic clock; false when it cannot be read.
        std::function<bool(qint64 *milliseconds)> monotonicClock;
    };

    explicit OrvLinuxStb(QObject *parent = nullptr);
    OrvLinuxStb(const Environment &environment, QObject *parent);
    ~OrvLinuxStb() override;

    // Identity and network
    QString macAddress() const override;
    QString macAddressByInterface(const QString &iface) const override;
    QString serial() const override;
    QString modelName() const override;
    NetworkInterfaceMedia networkInterfaceMedia(const QString &iface) const override;
    QList<QString> networkInterfaces(NetworkInterfaceMedia media) const override;
    QHostAddress ipAddress(const QString &iface) const override;
    QHostAddress netMask(const QString &iface) const override;
    QHostAddress gateway(const QString &iface) const override;
    QList<QHostAddress> dns() const override;
    QString defaultNetworkInterface() const override;
    NetworkInterfaceState networkInterfaceState(const QString &iface) const override;
    bool setNetworkInterfaceState(const QString &iface, NetworkInterfaceState state) override;
    bool getNetworkInterfaceStats(const QString &iface, NetworkInterfaceStats *stats) const override;
    bool isNetworkInterfaceInFullDuplexMode(const QString &iface) const override;
    unsigned int getNetworkInterfaceSpeed(const QString &iface) const override;
    bool isNetworkInterfaceCarrierDetected(const QString &iface) const override;
    bool getLinkErrors(const QString &iface, RxLinkErrors_t *errors) override;
    qint64 wifiLevel() const override;
    QHostAddress netMask() const override;
    QHostAddress ipAddress() const override;
    QHostAddress gateway() const override;
    int networkStatus() const override;
    virtual int networkStatus(const QString &iface) const;

    // Time, processor and storage
    QDateTime currentDateTime() const override;
    float cpuLoad() const override;
    int numberOfCores() const override;
    bool mount(const QString &device, const QString &mountPoint, const QString &fsType, const QString &options) override;
    int translateKey(int key, Qt::KeyboardModifiers &modifiers) const override;
    QString currentTZ() const override;
    Error setTZ(const QString &zone, bool save) override;
    qint64 uptime() const override;
    qint64 stbLoadTime() const override;
    qint64 appMsUptime() const override;

    // Installs crashHandler for the signal (1 to 31) unless it is ignored.
    // A second registration keeps the first saved action.
    static bool registerCrashHandlerForSignal(int signalNumber);
    // Writes the signal and the process's memory map to standard error, then
    // hands the signal to the action saved at registration. Signal-safe.
    static void crashHandler(int signalNumber);
    static Error setTzInEnvironment(const QString &zone);

public Q_SLOTS:
    void pollNetworkInterfaces();

private:
    class OrvLinuxStbPriv;
    std::unique_ptr<OrvLinuxStbPriv> d;
};

#endif // ORVLINUXSTB_H
