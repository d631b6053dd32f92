#include "network/control/orvnetworkcontroller.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "linux/activeconnectioninfo.h"
#include "linux/bssconfigdata.h"
#include "linux/configurednetwork.h"
#include "linux/orvlinuxstb.h"
#include "linux/orvwirelesscontrol.h"
#include "models/orvwifilistmodel.h"
#include "models/wifisettings.h"
#include "network/control/orvwifilistbuilder.h"
#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworkinterfaces.h"
#include "network/orvnetworktester.h"

#include <QtCore/QDebug>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTimer>

namespace {

const int DefaultStatusIntervalMs = 15000;
const int HiddenRole = 39;
const int AuthTypeRole = 34;
const int PasswordRole = 38;
const int ConfiguredRole = 40;
const int StateCompleted = 8;
const QLatin1String EmptyPoint("00:00:00:00:00:00");

OrvLogMessage networkLog()
{
    return OrvLogMessage(OrvLog::Debug, OrvLog::Network);
}

// Secrets show only whether they were given.
const char *masked(const QString &secret)
{
    return secret.isEmpty() ? "" : "*****";
}

const char *eventWord(int code)
{
    switch (code) {
    case OrvLinuxStb::NetworkEvent_InterfaceAdded: return "added";
    case OrvLinuxStb::NetworkEvent_InterfaceRemoved: return "removed";
    case OrvLinuxStb::NetworkEvent_CarrierDetected: return "carrier detected";
    case OrvLinuxStb::NetworkEvent_CarrierLost: return "carrier lost";
    case OrvLinuxStb::NetworkEvent_InterfaceUp: return "up";
    case OrvLinuxStb::NetworkEvent_InterfaceDown: return "down";
    case OrvLinuxStb::NetworkEvent_IpAddressChanged: return "ip Changed";
    case OrvLinuxStb::NetworkEvent_NetMaskChanged: return "mask Changed";
    case OrvLinuxStb::NetworkEvent_GatewayChanged: return "gateway Changed";
    default: return "";
    }
}

} // namespace

class OrvNetworkControllerPrivate
{
public:
    explicit OrvNetworkControllerPrivate(OrvNetworkController *owner) : q(owner) { }

    void init();
    OrvNetworkSettings &settingsFor(const QString &iface)
    {
        return OrvNetworkInterfaces::isInterfaceWired(iface) ? wiredSettings : wirelessSettings;
    }
    void updateSettings(OrvStb::NetworkInterfaceMedia media);
    void updateAllSettings();
    void rebuildWifiList(bool refreshConnection);
    void setWiredConnection() { setDefaultInterface(OrvStb::MediaWired); }
    void setWirelessConnection() { setDefaultInterface(OrvStb::MediaWireless); }
    void setDefaultInterface(OrvStb::NetworkInterfaceMedia media);
    QString defaultInterface() const
    {
        OrvStb *stb = OrvStb::instance();
        return stb ? stb->defaultNetworkInterface() : QString();
    }

    OrvNetworkController *q;
    OrvWirelessControl *wireless = nullptr;
    ActiveConnectionInfo connection;
    OrvNetworkConfigurator *configurator = nullptr;
    OrvNetworkTester *tester = nullptr;
    QPersistentModelIndex currentRow;
    OrvWifiListModel *model = nullptr;
    QString nextName;
    int nextMedia = OrvStb::MediaUnknown;
    OrvNetworkSettings wiredSettings;
    OrvNetworkSettings wirelessSettings;
    QTimer *statusTimer = nullptr; // child of the public object
    int statusIntervalMs = DefaultStatusIntervalMs;
    bool joinInProgress = false;
};

void OrvNetworkControllerPrivate::init()
{
    joinInProgress = false;
    model = new OrvWifiListModel(q);
    wireless = new OrvWirelessControl(q);
    // The records travel by value in direct calls; queued uses need the types too.
    qRegisterMetaType<ConnectStatus>();
    qRegisterMetaType<BssInfo>();
    QObject::connect(wireless, &OrvWirelessControl::scanDone, q, &OrvNetworkController::onWirelessScanDone, Qt::DirectConnection);
    QObject::connect(wireless, &OrvWirelessControl::connectUpdated, q, &OrvNetworkController::onWirelessConnected,
                     Qt::DirectConnection);
    QObject::connect(wireless, &OrvWirelessControl::wifiFrequencyUpdated, q, &OrvNetworkController::wifiFrequencyUpdated,
                     Qt::DirectConnection);
    configurator = new OrvNetworkConfigurator(q);
    tester = new OrvNetworkTester(q);
    QObject::connect(tester, &OrvNetworkTester::networkMediaChanged, q, &OrvNetworkController::onNetworkMediaChanged);
    configurator->setNetworkTester(tester);
    // The tester's pause and resume are private to it.
    QObject::connect(configurator, SIGNAL(startedConfiguring()), tester, SLOT(onStartedConfiguring()));
    QObject::connect(configurator, SIGNAL(finishedConfiguring()), tester, SLOT(onFinishedConfiguring()));
    updateAllSettings();
    statusTimer = new QTimer(q);
    statusTimer->setObjectName(QStringLiteral("wifiStatusTimer"));
    QObject::connect(statusTimer, &QTimer::timeout, q, &OrvNetworkController::updateWifiStatus);
}

void OrvNetworkControllerPrivate::updateSettings(OrvStb::NetworkInterfaceMedia media)
{
    // A medium without an interface reads the default interface.
    OrvNetworkSettings &record = media == OrvStb::MediaWired ? wiredSettings : wirelessSettings;
    record = configurator->settings(OrvNetworkInterfaces::interfaceName(media));
    networkLog() << "void OrvNetworkControllerPrivate::updateSettings(OrvStb::NetworkInterfaceMedia)" << record;
}

void OrvNetworkControllerPrivate::updateAllSettings()
{
    updateSettings(OrvStb::MediaWired);
    updateSettings(OrvStb::MediaWireless);
    Q_EMIT q->networkSettingsChanged();
}

void OrvNetworkControllerPrivate::rebuildWifiList(bool refreshConnection)
{
    const ActiveConnectionInfo active = wireless->activeConnection();
    const QList<BssInfo> accessPoints = wireless->accessPoints();
    const QList<ConfiguredNetwork> configured = wireless->configuredNetworks();
    model->setItems(OrvWifiListBuilder::rows(accessPoints, configured, active.ssid));
    if (refreshConnection)
        q->updateWifiConnection();
}

void OrvNetworkControllerPrivate::setDefaultInterface(OrvStb::NetworkInterfaceMedia media)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return;
    const QList<QString> names = stb->networkInterfaces(media);
    if (!names.isEmpty())
        stb->setDefaultNetworkInterface(names.first());
}

OrvNetworkController::OrvNetworkController(QObject *parent) : QObject(parent), d(new OrvNetworkControllerPrivate(this))
{
    d->init();
    if (OrvStb *stb = OrvStb::instance())
        connect(stb, &OrvStb::networkEvent, this, &OrvNetworkController::networkInfoChanged);
}

OrvNetworkController::~OrvNetworkController() = default;

OrvWirelessControl *OrvNetworkController::wirelessControl() const
{
    return d->wireless;
}

OrvNetworkConfigurator *OrvNetworkController::configurator() const
{
    return d->configurator;
}

OrvNetworkTester *OrvNetworkController::tester() const
{
    return d->tester;
}

OrvWifiListModel *OrvNetworkController::wifiModel() const
{
    return d->model;
}

QString OrvNetworkController::interfaceName(OrvStb::NetworkInterfaceMedia media)
{
    return OrvNetworkInterfaces::interfaceName(media);
}

bool OrvNetworkController::isInterfaceWired(const QString &iface)
{
    return OrvNetworkInterfaces::isInterfaceWired(iface);
}

int OrvNetworkController::currentInterfaceMedia() const
{
    return d->tester->interfaceType(d->defaultInterface());
}

bool OrvNetworkController::isWirelessAvailable() const
{
    return currentInterfaceMedia() == OrvStb::MediaWireless
           || d->tester->networkMediaState(OrvStb::MediaWireless) != OrvNetworkTester::NetworkDisabled;
}

bool OrvNetworkController::isWiredCurrentAndNotAvailable() const
{
    return currentInterfaceMedia() == OrvStb::MediaWired
           && d->tester->networkMediaState(OrvStb::MediaWired) == OrvNetworkTester::NetworkDisabled;
}

OrvNetworkSettings OrvNetworkController::interfaceSettings(const QString &iface) const
{
    return isInterfaceWired(iface) ? d->wiredSettings : d->wirelessSettings;
}

QString OrvNetworkController::nextInterfaceName() const
{
    return d->nextName;
}

int OrvNetworkController::nextInterfaceMedia() const
{
    return d->nextMedia;
}

void OrvNetworkController::setNextInterfaceName(const QString &iface)
{
    d->nextName = iface;
    d->settingsFor(iface).iface = iface;
}

void OrvNetworkController::setNextInterfaceMedia(int media)
{
    d->nextMedia = media;
    setNextInterfaceName(interfaceName(OrvStb::NetworkInterfaceMedia(media)));
}

void OrvNetworkController::setNextInterfaceMode(OrvStb::NetworkInterfaceMode mode)
{
    OrvNetworkSettings &record = d->settingsFor(d->nextName);
    record.ipMode = mode;
    if (mode == OrvStb::ModeDhcp)
        record.ipSettings = OrvNetworkSettings::IpSettings();
}

void OrvNetworkController::setNextInterfaceIpSettings(const OrvNetworkSettings::IpSettings &settings)
{
    d->settingsFor(d->nextName).ipSettings = settings;
}

void OrvNetworkController::setNextInterfacePppSettings(const OrvNetworkSettings::PppSettings &settings)
{
    d->settingsFor(d->nextName).pppSettings = settings;
}

OrvNetworkSettings OrvNetworkController::nextInterfaceSettings() const
{
    return interfaceSettings(d->nextName);
}

void OrvNetworkController::upNetworkInterface(int media)
{
    setNextInterfaceMedia(media);
    setNextInterface();
}

void OrvNetworkController::setNextInterface()
{
    setConnectionType(d->nextName);
}

void OrvNetworkController::setConnectionType(const QString &iface)
{
    networkLog() << "void OrvNetworkController::setConnectionType(const QString&)" << iface;
    const OrvNetworkSettings record = isInterfaceWired(iface) ? d->wiredSettings : d->wirelessSettings;
    networkLog() << "void OrvNetworkController::setConnectionType(const QString&)"
                 << "old " << d->configurator->settings(QString()) << "\nnew " << record << "\nPlease wait configure network";
    d->configurator->setSettings(record);
}

void OrvNetworkController::setWiFiCurrentIndex(const QModelIndex &index)
{
    d->currentRow = index;
}

QModelIndex OrvNetworkController::wifiCurrentIndex() const
{
    return d->currentRow;
}

QString OrvNetworkController::connectedWifiSsid() const
{
    return d->connection.ssid;
}

void OrvNetworkController::forgetWirelessNetwork(const QString &ssid)
{
    d->wireless->removeNetwork(ssid);
    d->wireless->saveConfig(0);
    const QModelIndex row = findFirst(d->model, QModelIndex(), Qt::DisplayRole, ssid);
    if (row.isValid())
        d->model->setData(row, false, ConfiguredRole);
}

int OrvNetworkController::wifiUpdateStatusInterval() const
{
    return d->statusIntervalMs;
}

void OrvNetworkController::setWifiUpdateStatusInterval(int milliseconds)
{
    d->statusIntervalMs = milliseconds;
    if (d->statusTimer->isActive())
        d->statusTimer->start(orv_applyFastTimeMultiplyer(milliseconds));
}

bool OrvNetworkController::isJoinNetworkInProgress() const
{
    return d->joinInProgress;
}

void OrvNetworkController::onWirelessScanDone(bool success)
{
    if (success)
        d->rebuildWifiList(true);
    Q_EMIT wirelessScanDone(success);
}

void OrvNetworkController::networkInfoChanged(const QString &ifaceName, int networkEventCode)
{
    d->configurator->networkEvent(ifaceName, networkEventCode);
    d->tester->networkInfoChanged(ifaceName, networkEventCode);
    OrvStb *stb = OrvStb::instance();
    const QString humanName = stb ? stb->networkInterfaceHumanReadableString(ifaceName) : QString();
    const bool isWireless = d->tester->interfaceType(ifaceName) == OrvStb::MediaWireless;
    switch (networkEventCode) {
    case OrvLinuxStb::NetworkEvent_InterfaceAdded:
        d->updateAllSettings();
        if (isWireless)
            Q_EMIT wifiDongleAdded();
        break;
    case OrvLinuxStb::NetworkEvent_CarrierDetected:
        if (!isWireless)
            Q_EMIT cableConnected();
        break;
    case OrvLinuxStb::NetworkEvent_IpAddressChanged:
    case OrvLinuxStb::NetworkEvent_NetMaskChanged:
    case OrvLinuxStb::NetworkEvent_GatewayChanged: d->updateAllSettings(); break;
    default: break;
    }
    networkLog() << "void OrvNetworkController::networkInfoChanged(const QString&, int)" << networkEventCode << humanName
                 << isWireless << eventWord(networkEventCode);
}

void OrvNetworkController::onNetworkMediaChanged(int media, int state)
{
    if (media != d->tester->interfaceType(d->defaultInterface()))
        return;
    if (media == OrvStb::MediaWired || media == OrvStb::MediaWireless)
        d->updateSettings(OrvStb::NetworkInterfaceMedia(media));
    if (media == OrvStb::MediaWireless && state == OrvNetworkTester::NetworkConnected) {
        networkLog() << "void OrvNetworkControllerPrivate::startScanWirelessPoint()";
        d->statusTimer->start(orv_applyFastTimeMultiplyer(d->statusIntervalMs));
        updateWifiStatus();
    } else {
        networkLog() << "void OrvNetworkControllerPrivate::stopScanWirelessPoint()";
        d->statusTimer->stop();
    }
    networkLog() << "Media settings: " << media << d->configurator->settings(QString());
}

void OrvNetworkController::authorizeWifi(const QString &login, const QString &password, int authType)
{
    const bool hiddenRow = d->model->data(d->currentRow, HiddenRole).toBool();
    networkLog() << "void OrvNetworkController::authorizeWifi(const QString&, const QString&, int)" << login << masked(password)
                 << authType << hiddenRow;
    if (hiddenRow) {
        d->model->insertRow(0, WifiSettings::createItem(QString(), QString(), QVariant(), false, false, 0, 0, false));
        d->currentRow = d->model->index(0, 0);
        d->model->setData(d->currentRow, authType, AuthTypeRole);
    }
    d->model->setData(d->currentRow, password, PasswordRole);
    d->model->setData(d->currentRow, login, Qt::DisplayRole);

    BssInfo record;
    record.ssid = login;
    const ActiveConnectionInfo active = d->wireless->activeConnection();
    if (active.ssid == login && active.state == StateCompleted) {
        networkLog() << "Try join to the same wifi point: " << login;
        onWirelessConnected(ConnectStatus_Connected, record);
        return;
    }

    BssConfigData config;
    config.autoAuth = true;
    if (d->currentRow.isValid()) {
        config.ssid = d->model->data(d->currentRow, Qt::DisplayRole).toString();
        config.authType = AuthType(d->model->data(d->currentRow, AuthTypeRole).toInt());
        config.password = d->model->data(d->currentRow, PasswordRole).toString();
    } else {
        // No row chosen: the arguments are all there is.
        config.ssid = login;
        config.authType = AuthType(authType);
        config.password = password;
    }
    networkLog() << "Join:" << config.ssid << int(config.authType) << masked(config.password);
    d->joinInProgress = d->wireless->joinNetwork(config, 0);
    if (!d->joinInProgress)
        onWirelessConnected(ConnectStatus_NotConnected, record);
}

void OrvNetworkController::updateWifiStatus()
{
    const BssInfo info = d->wireless->scanStatus(d->connection.bssid);
    const bool known = !info.bssid.isEmpty();
    networkLog() << "void OrvNetworkController::updateWifiStatus()" << d->connection.ssid << info.level << known;
    Q_EMIT sendWifiStatus(d->connection.ssid, known ? info.level : 0);
}

void OrvNetworkController::updateWifiConnection()
{
    d->connection = d->wireless->activeConnection();
}

void OrvNetworkController::onWirelessConnected(ConnectStatus status, const BssInfo &info)
{
    networkLog() << "void OrvNetworkController::onWirelessConnected(ConnectStatus, const BssInfo&)" << int(status) << info.ssid;
    if (info.ssid == EmptyPoint) {
        qDebug() << "EMPTY POINT :00:00:00:00:00:00";
        return;
    }
    if (status == ConnectStatus_Connected) {
        d->wireless->saveConfig(0);
        d->joinInProgress = false;
        d->rebuildWifiList(true);
    } else if (d->joinInProgress && status != ConnectStatus_Timeout) {
        d->joinInProgress = false;
        d->rebuildWifiList(false);
        d->wireless->setNetworkDisabled(info.ssid);
    }
    Q_EMIT wirelessConnected(status, info);
}

#include "moc_orvnetworkcontroller.cpp"
