#include "linux/orvwirelesscontrol.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "linux/wpa_ctrl_p.h"
#include "linux/wpareplyparser.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>

namespace {

const int DefaultScanTimeoutMs = 30000;
const int RalinkVendor = 0x148F;
const int Rt5572Product = 0x5572;

OrvLogMessage wirelessLog(int level)
{
    OrvLogMessage message(level, OrvLog::Network);
    message << "Wi-Fi:";
    return message;
}

// Interface names as the kernel allows them; nothing a path or an argument
// list could misread.
bool isInterfaceName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.:-]{0,14}$"));
    return pattern.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

QByteArray hexLower(const QByteArray &bytes)
{
    return bytes.toHex();
}

} // namespace

class OrvWirelessControlPrivate
{
public:
    OrvWirelessControl::Environment environment;
    QWpaSupplicantControl *control = nullptr; // child of the public object
    QTimer *scanTimer = nullptr;              // child of the public object
    int scanTimeoutMs = DefaultScanTimeoutMs;
    bool multiConfig = false;
    bool scanning = false;

    // -1 when the file cannot be read or holds no number.
    int deviceNumber(const QString &iface, const char *file, int base) const
    {
        if (!isInterfaceName(iface))
            return -1;
        QFile f(environment.sysfsNetRoot + QLatin1Char('/') + iface + QLatin1String("/device/") + QLatin1String(file));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        bool ok = false;
        const int value = f.read(64).trimmed().toInt(&ok, base);
        return ok ? value : -1;
    }
    int networkDeviceVendorId(const QString &iface) const { return deviceNumber(iface, "idVendor", 16); }
    int networkDeviceProductId(const QString &iface) const { return deviceNumber(iface, "idProduct", 16); }
    int networkDeviceBusnum(const QString &iface) const { return deviceNumber(iface, "busnum", 10); }
};

namespace {

OrvWirelessControl::Environment &defaultEnvironmentStore()
{
    static OrvWirelessControl::Environment environment;
    return environment;
}

} // namespace

OrvWirelessControl::Environment OrvWirelessControl::defaultEnvironment()
{
    return defaultEnvironmentStore();
}

void OrvWirelessControl::setDefaultEnvironment(const Environment &environment)
{
    defaultEnvironmentStore() = environment;
}

OrvWirelessControl::OrvWirelessControl(QObject *parent) : OrvWirelessControl(defaultEnvironment(), parent)
{ }

OrvWirelessControl::OrvWirelessControl(const Environment &environment, QObject *parent)
    : QObject(parent)
    , d(new OrvWirelessControlPrivate)
{
    d->environment = environment;
    if (!d->environment.runProgram) {
        d->environment.runProgram = [](const QString &program, const QStringList &arguments) {
            OrvStb *stb = OrvStb::instance();
            return stb ? stb->executeProcess(program, arguments, nullptr, nullptr) : -1;
        };
    }
    if (!d->environment.boardType) {
        d->environment.boardType = [] {
            OrvStb *stb = OrvStb::instance();
            return stb ? stb->boardType() : 0u;
        };
    }
    if (!d->environment.wirelessInterfaces) {
        d->environment.wirelessInterfaces = [] {
            OrvStb *stb = OrvStb::instance();
            return stb ? QStringList(stb->networkInterfaces(OrvStb::MediaWireless)) : QStringList();
        };
    }
    if (!d->environment.clientSocketDir.isEmpty())
        WpaCtrlSettings::setSocketFolder(QFile::encodeName(d->environment.clientSocketDir).constData());
    d->scanTimer = new QTimer(this);
    d->scanTimer->setSingleShot(true);
    setScanTimeout(DefaultScanTimeoutMs);
    connect(d->scanTimer, &QTimer::timeout, this, &OrvWirelessControl::onScanTimeout);
    d->control = new QWpaSupplicantControl(d->environment.ctrlDir, d->environment.globalCtrlPath, this);
    connect(d->control, &QWpaSupplicantControl::scanDone, this, &OrvWirelessControl::ctrlScanDone);
    connect(d->control, &QWpaSupplicantControl::connected, this, &OrvWirelessControl::ctrlConnected);
    connect(d->control, &QWpaSupplicantControl::disconnected, this, &OrvWirelessControl::ctrlDisconnect);
    connect(d->control, &QWpaSupplicantControl::connectUpdated, this, &OrvWirelessControl::ctrlConnectUpdated);
    checkControl();
}

OrvWirelessControl::~OrvWirelessControl()
{
    delete d->control;
    delete d->scanTimer;
}

bool OrvWirelessControl::checkControl()
{
    if (d->control->ping() && !(d->control->ifname().isEmpty() && !ifaces().isEmpty()))
        return true;
    wirelessLog(OrvLog::Debug) << "Reopenning wpa_supplicant socket...";
    if (!d->control->openCtrlConnection()) {
        wirelessLog(OrvLog::Warning) << "Failed to open wpa_supplicant connection !!!";
        return false;
    }
    if (!d->control->ping()) {
        wirelessLog(OrvLog::Warning) << "Failed to PING wpa_supplicant !!!";
        return false;
    }
    return true;
}

bool OrvWirelessControl::isSupported()
{
    return checkControl();
}

QList<QByteArray> OrvWirelessControl::ifaces() const
{
    return d->control->interfaces();
}

void OrvWirelessControl::scan()
{
    if (!checkControl() || ifaces().isEmpty()) {
        wirelessLog(OrvLog::Warning) << "no interface to scan for wireless networks";
        Q_EMIT scanDone(false);
        return;
    }
    d->scanTimer->start(orv_applyFastTimeMultiplyer(d->scanTimeoutMs));
    d->scanning = true;
    if (!d->control->scan()) {
        d->scanTimer->stop();
        d->scanning = false;
        Q_EMIT scanDone(false);
    }
}

QList<BssInfo> OrvWirelessControl::accessPoints(const QString &)
{
    return d->control->scanResults();
}

QList<ConfiguredNetwork> OrvWirelessControl::configuredNetworks()
{
    return d->control->configuredNetworks();
}

ActiveConnectionInfo OrvWirelessControl::activeConnection()
{
    const ActiveConnectionInfo info = d->control->activeConnectionInfo();
    return info.bssid.isEmpty() ? ActiveConnectionInfo() : info;
}

quint64 OrvWirelessControl::wifiFrequency()
{
    const ActiveConnectionInfo info = d->control->activeConnectionInfo();
    if (info.bssid.isEmpty())
        return 0;
    const BssInfo bss = d->control->bssInfo(info.bssid);
    return bss.bssid.isEmpty() ? 0 : quint64(qMax(bss.frequency, 0));
}

BssInfo OrvWirelessControl::scanStatus(const QString &bss)
{
    if (!checkControl() || ifaces().isEmpty())
        return BssInfo();
    Q_EMIT wifiFrequencyUpdated(wifiFrequency());
    return d->control->bssInfo(bss);
}

BssInfo OrvWirelessControl::findBssInfoBySsid(const QString &ssid)
{
    const QList<BssInfo> list = d->control->scanResults();
    for (const BssInfo &info : list) {
        if (info.ssid == ssid)
            return info;
    }
    return BssInfo();
}

bool OrvWirelessControl::joinNetwork(const BssConfigData &config, int)
{
    if (!checkControl() || ifaces().isEmpty()) {
        wirelessLog(OrvLog::Warning) << "no interface to join";
        return false;
    }
    if (!config.autoAuth && !isAuthTypeSupported(config.authType)) {
        wirelessLog(OrvLog::Warning) << "Join aborted: authentification type is not set !!!";
        return false;
    }
    // Secrets go into one command line: a line break or control character
    // would end or alter it.
    bool unsafeSecret = hasControlCharacter(config.password);
    for (const QString &key : config.wepKeys)
        unsafeSecret = unsafeSecret || hasControlCharacter(key);
    if (unsafeSecret) {
        wirelessLog(OrvLog::Warning) << "Join aborted: a key holds a control character";
        return false;
    }

    BssConfigData data = config;
    const BssInfo found = findBssInfoBySsid(data.ssid);
    const bool isFound = !found.bssid.isEmpty();
    if (data.autoAuth) {
        if (!isFound) {
            wirelessLog(OrvLog::Warning) << "BSS not found in cache, authentification parameters can't be "
                                        "set automatically, join may fail";
        } else {
            data.authType = found.authType;
        }
    }

    if (d->multiConfig) {
        const ConfiguredNetwork stored = d->control->configuredNetwork(data.ssid);
        if (stored.id >= 0) {
            wirelessLog(OrvLog::Debug) << "using pre-configured network";
            if (!d->control->selectNetwork(stored.id))
                wirelessLog(OrvLog::Warning) << "failed to select network" << stored.id;
            return true;
        }
    }

    // The new network is set up before anything stored is removed, so a
    // failed join leaves the working configuration as it was.
    const QList<ConfiguredNetwork> earlier = d->multiConfig ? QList<ConfiguredNetwork>() : d->control->configuredNetworks();
    wirelessLog(OrvLog::Debug) << "adding new network configuration";
    const int id = d->control->addNetwork();
    if (id == -1) {
        wirelessLog(OrvLog::Warning) << "failed to add new network configuration !!!";
        return false;
    }
    if (!setupNetwork(id, data, isFound)) {
        d->control->removeNetwork(id);
        return false;
    }
    if (!d->multiConfig) {
        wirelessLog(OrvLog::Debug) << "removing all configurations in single config mode";
        for (const ConfiguredNetwork &network : earlier) {
            if (network.id != id)
                d->control->removeNetwork(network.id);
        }
        d->control->saveConfig();
    }
    if (!d->control->selectNetwork(id))
        wirelessLog(OrvLog::Warning) << "failed to select network" << id;
    return true;
}

bool OrvWirelessControl::setupNetwork(int id, const BssConfigData &data, bool found)
{
    QWpaSupplicantControl *c = d->control;
    c->setNetworkParameter(id, QStringLiteral("mode"), QStringLiteral("0"), false);

    const QByteArray ssid = wpa_ssid_to_bytes(data.ssid);
    bool printable = true;
    for (char ch : ssid)
        printable = printable && ch >= 32 && ch <= 126 && ch != '"';
    // A quote would end the quoted form: such names go as hex too.
    const bool ssidSet = printable
                             ? c->setNetworkParameter(id, QStringLiteral("ssid"), data.ssid, true)
                             : c->setNetworkParameter(id, QStringLiteral("ssid"), QString::fromLatin1(hexLower(ssid)), false);
    if (!ssidSet) {
        wirelessLog(OrvLog::Warning) << "failed to set SSID" << data.ssid;
        return false;
    }
    bool result = true;
    if (!found)
        result = c->setNetworkParameter(id, QStringLiteral("scan_ssid"), QStringLiteral("1"), false);

    auto set = [&](const char *name, const QString &value, bool quote) {
        if (result)
            result = c->setNetworkParameter(id, QLatin1String(name), value, quote);
    };
    switch (int(data.authType)) {
    case AUTH_OPEN: set("key_mgmt", QStringLiteral("NONE"), false); break;
    case AUTH_WEP:
    case 2: {
        set("key_mgmt", QStringLiteral("NONE"), false);
        QStringList keys = data.wepKeys;
        if (keys.isEmpty() && !data.password.isEmpty())
            keys.append(data.password);
        for (int i = 0; i < keys.size() && result; ++i) {
            const QString &key = keys.at(i);
            set(QByteArray("wep_key" + QByteArray::number(i)).constData(), key, key.size() == 5 || key.size() == 13);
        }
        break;
    }
    case AUTH_IEEE8021X:
        wirelessLog(OrvLog::Warning) << "Can't join wireless network: AUTH_IEEE8021X not supported !!!";
        result = false;
        break;
    case AUTH_WPA_PSK:
        set("key_mgmt", QStringLiteral("WPA-PSK"), false);
        set("proto", QStringLiteral("WPA"), false);
        set("pairwise", QStringLiteral("TKIP"), false);
        set("group", QStringLiteral("TKIP"), false);
        set("psk", data.password, data.password.size() != 64);
        break;
    case AUTH_WPA_EAP:
        wirelessLog(OrvLog::Warning) << "Can't join wireless network: AUTH_WPA_EAP not supported !!!";
        result = false;
        break;
    case AUTH_WPA2_PSK:
        set("proto", QStringLiteral("WPA2"), false);
        set("key_mgmt", QStringLiteral("WPA-PSK"), false);
        set("psk", data.password, data.password.size() != 64);
        break;
    case AUTH_WPA2_EAP:
        wirelessLog(OrvLog::Warning) << "Can't join wireless network: AUTH_WPA2_EAP not supported !!!";
        result = false;
        break;
    default: result = false;
    }
    if (!result)
        wirelessLog(OrvLog::Warning) << "failed to setup network";
    return result;
}

bool OrvWirelessControl::selectNetwork(const QString &ssid, int)
{
    const ConfiguredNetwork network = d->control->configuredNetwork(ssid);
    return network.id >= 0 && d->control->selectNetwork(network.id);
}

void OrvWirelessControl::setNetworkEnabled(const QString &ssid)
{
    for (const ConfiguredNetwork &network : d->control->configuredNetworks()) {
        if (network.ssid == ssid)
            d->control->enableNetwork(network.id);
    }
}

void OrvWirelessControl::setNetworkDisabled(const QString &ssid)
{
    for (const ConfiguredNetwork &network : d->control->configuredNetworks()) {
        if (network.ssid == ssid)
            d->control->disableNetwork(network.id);
    }
}

void OrvWirelessControl::removeNetwork(const QString &ssid)
{
    for (const ConfiguredNetwork &network : d->control->configuredNetworks()) {
        if (network.ssid == ssid)
            d->control->removeNetwork(network.id);
    }
}

bool OrvWirelessControl::removeAllNetwork()
{
    return d->control->removeAllNetworks();
}

bool OrvWirelessControl::saveConfig(int)
{
    return d->control->saveConfig();
}

void OrvWirelessControl::reconfigure()
{
    d->control->reconfigure();
}

bool OrvWirelessControl::setCountry(Country country)
{
    static const char *const codes[] = {"US", "CY", "DE", "RU", "JP"};
    if (int(country) < Country_US || int(country) > Country_JP) {
        wirelessLog(OrvLog::Warning) << "can't set wifi country code: unsupported Country enum value";
        return false;
    }
    return setCountry(QString::fromLatin1(codes[int(country) - 1]));
}

bool OrvWirelessControl::setCountry(const QString &code)
{
    return d->control->setParameter(QStringLiteral("country"), code, false);
}

void OrvWirelessControl::setScanTimeout(int milliseconds)
{
    wirelessLog(OrvLog::Debug) << "Wireless AP scan timeout is" << milliseconds << "msec";
    d->scanTimeoutMs = milliseconds;
    d->scanTimer->setInterval(orv_applyFastTimeMultiplyer(milliseconds));
}

void OrvWirelessControl::setMultiConfig(bool enabled)
{
    wirelessLog(OrvLog::Debug) << (enabled ? "enable" : "disable") << "multiconfig";
    d->multiConfig = enabled;
}

bool OrvWirelessControl::isMultiConfig() const
{
    return d->multiConfig;
}

bool OrvWirelessControl::isAuthTypeSupported(AuthType type)
{
    return type != AUTH_IEEE8021X && type != AUTH_WPA_EAP && type != AUTH_WPA2_EAP;
}

void OrvWirelessControl::setTxPower(const QByteArray &iface, int power)
{
    const QString name = QString::fromLatin1(iface);
    const int vendor = d->networkDeviceVendorId(name);
    const int product = d->networkDeviceProductId(name);
    if (vendor == RalinkVendor && product == Rt5572Product && isInterfaceName(name)) {
        const QStringList arguments{name, QStringLiteral("set"), QStringLiteral("TxPower=%1").arg(qBound(0, power, 100))};
        wirelessLog(OrvLog::Debug) << "shell cmd:"
                               << QString(d->environment.iwprivPath + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        d->environment.runProgram(d->environment.iwprivPath, arguments);
        return;
    }
    wirelessLog(OrvLog::Warning) << "device (" << QStringLiteral("0x%1").arg(vendor, 0, 16) << ":"
                             << QStringLiteral("0x%1").arg(product, 0, 16) << ")"
                             << "not supported by wireless device driver";
}

bool OrvWirelessControl::isDongleInForbiddenPort()
{
    if (d->environment.boardType() != 2)
        return false;
    for (const QString &iface : d->environment.wirelessInterfaces()) {
        if (d->networkDeviceBusnum(iface) == 1)
            return true;
    }
    return false;
}

void OrvWirelessControl::ctrlScanDone()
{
    d->scanTimer->stop();
    if (d->scanning) {
        d->scanning = false;
        Q_EMIT scanDone(true);
    }
}

void OrvWirelessControl::ctrlConnected(const ActiveConnectionInfo &info)
{
    Q_EMIT connected(!info.bssid.isEmpty(), info.ssid);
}

void OrvWirelessControl::ctrlDisconnect(const ActiveConnectionInfo &info)
{
    Q_EMIT connected(false, info.bssid);
}

void OrvWirelessControl::ctrlConnectUpdated(ConnectStatus status, const BssInfo &info)
{
    Q_EMIT connectUpdated(status, info);
}

void OrvWirelessControl::onScanTimeout()
{
    wirelessLog(OrvLog::Warning) << "Wireless AP scan timeout ...";
    if (d->scanning)
        Q_EMIT scanTimeout();
}

#include "moc_orvwirelesscontrol.cpp"
