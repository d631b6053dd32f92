#include "network/orvnetworkconfigurator.h"
#include "network/orvnetworkconfigurator_p.h"

#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "linux/orvlinuxstb.h"
#include "network/orvnetworkinterfaces.h"
#include "network/orvnetworktester.h"

#include <QtNetwork/QNetworkProxy>

namespace {

const int StateLogIntervalMs = 1000;
const int UpTimeoutMs = 30000;
const int AddressCheckMs = 1000;
const int DownTimeoutMs = 30000;
const int AddressWaitMs = 15000;

void startScaled(QTimer &timer, int msecs)
{
    timer.start(qMax(1, orv_applyFastTimeMultiplyer(msecs)));
}

} // namespace

// ---------------------------------------------------------------------------
// The state machine

OrvNetworkConfiguratorImpl::OrvNetworkConfiguratorImpl(OrvNetworkConfigurator *front) : m_front(front)
{
    m_stateLogTimer.setSingleShot(false);
    connect(&m_stateLogTimer, &QTimer::timeout, this, &OrvNetworkConfiguratorImpl::printState);
    m_upTimeoutTimer.setSingleShot(true);
    connect(&m_upTimeoutTimer, &QTimer::timeout, this, [this] { fire(UpTimeoutTrigger); });
    m_addressCheckTimer.setSingleShot(true);
    connect(&m_addressCheckTimer, &QTimer::timeout, this, &OrvNetworkConfiguratorImpl::onSettingsChanged);
    m_downTimeoutTimer.setSingleShot(true);
    connect(&m_downTimeoutTimer, &QTimer::timeout, this, [this] { fire(DownTimeoutTrigger); });
    m_addressWaitTimer.setSingleShot(true);
    connect(&m_addressWaitTimer, &QTimer::timeout, this, &OrvNetworkConfiguratorImpl::stopWaitingIpAddress);

    connect(this, &OrvNetworkConfiguratorImpl::settingsApplyed, this, [this] { fire(SettingsApplyedTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::needWaitUpNetwork, this, [this] { fire(NeedWaitUpTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::needWaitDownNetwork, this, [this] { fire(NeedWaitDownTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::notNeedWait, this, [this] { fire(NotNeedWaitTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::ipSettingsChanged, this, [this] { fire(IpSettingsChangedTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::ipSettingsNotChanged, this, [this] { fire(IpSettingsNotChangedTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::networkDownFinished, this, [this] { fire(NetworkDownFinishedTrigger); });
    connect(this, &OrvNetworkConfiguratorImpl::networkUpFinished, this, [this] { fire(NetworkUpFinishedTrigger); });
}

OrvNetworkConfiguratorImpl::~OrvNetworkConfiguratorImpl() = default;

void OrvNetworkConfiguratorImpl::setTester(OrvNetworkTester *tester)
{
    m_tester = tester;
}

OrvNetworkTester *OrvNetworkConfiguratorImpl::tester() const
{
    return m_tester;
}

QString OrvNetworkConfiguratorImpl::currentState() const
{
    return m_state == NoState ? QString() : QString::number(int(m_state));
}

QString OrvNetworkConfiguratorImpl::defaultInterface()
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->defaultNetworkInterface() : QString();
}

bool OrvNetworkConfiguratorImpl::hasAllAddresses(const QString &iface)
{
    OrvStb *stb = OrvStb::instance();
    return stb && !stb->ipAddress(iface).isNull() && !stb->netMask(iface).isNull() && !stb->gateway(iface).isNull();
}

void OrvNetworkConfiguratorImpl::fire(Trigger trigger)
{
    static const struct
    {
        State from;
        Trigger trigger;
        State to;
    } transitions[] = {
        {ApplyState, SettingsApplyedTrigger, DecideState},
        {DecideState, NeedWaitUpTrigger, UpState},
        {DecideState, NeedWaitDownTrigger, DownState},
        {DecideState, NotNeedWaitTrigger, FinalState},
        {UpState, IpSettingsChangedTrigger, FinalState},
        {UpState, NetworkUpFinishedTrigger, WaitAddressState},
        {UpState, UpTimeoutTrigger, WaitAddressState},
        {DownState, NetworkDownFinishedTrigger, UpState},
        {DownState, DownTimeoutTrigger, UpState},
        {WaitAddressState, IpSettingsChangedTrigger, FinalState},
        {WaitAddressState, IpSettingsNotChangedTrigger, FinalState},
    };
    if (m_state == NoState)
        return;
    for (const auto &transition : transitions) {
        if (transition.from == m_state && transition.trigger == trigger) {
            leave(m_state);
            enter(transition.to);
            return;
        }
    }
}

void OrvNetworkConfiguratorImpl::leave(State state)
{
    switch (state) {
    case UpState: m_upTimeoutTimer.stop(); break;
    case DownState: m_downTimeoutTimer.stop(); break;
    case WaitAddressState:
        m_addressCheckTimer.stop();
        // Left running, it would end a later run before its interface is up.
        m_addressWaitTimer.stop();
        break;
    default: break;
    }
}

void OrvNetworkConfiguratorImpl::enter(State state)
{
    m_state = state;
    Q_EMIT stateEntered(currentState());
    if (state == FinalState) {
        m_state = NoState;
        stateMachineFinished();
        return;
    }
    void (OrvNetworkConfiguratorImpl::*entry)() = nullptr;
    switch (state) {
    case ApplyState: entry = &OrvNetworkConfiguratorImpl::applyNextSettings; break;
    case DecideState: entry = &OrvNetworkConfiguratorImpl::startConfiguring; break;
    case UpState: entry = &OrvNetworkConfiguratorImpl::upNetwork; break;
    case DownState: entry = &OrvNetworkConfiguratorImpl::downNetwork; break;
    case WaitAddressState: entry = &OrvNetworkConfiguratorImpl::waitIpAdress; break;
    default: return;
    }
    // An entry call of a state already left, or of an abandoned run, is dropped.
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, entry, state, generation] {
            if (m_generation == generation && m_state == state)
                (this->*entry)();
        },
        Qt::QueuedConnection);
}

void OrvNetworkConfiguratorImpl::setSettings(const OrvNetworkSettings &settings)
{
    if (isMachineRunning())
        stopStateMachine();
    // The abandoned run's timers must not act on the new one.
    m_addressWaitTimer.stop();
    m_upTimeoutTimer.stop();
    m_downTimeoutTimer.stop();
    m_runFlag = true;
    Q_EMIT m_front->startedConfiguring();
    m_nextSettings = settings;
    startStateMachine();
}

void OrvNetworkConfiguratorImpl::startStateMachine()
{
    ++m_generation;
    startScaled(m_stateLogTimer, StateLogIntervalMs);
    enter(ApplyState);
}

void OrvNetworkConfiguratorImpl::stopStateMachine()
{
    ++m_generation;
    m_state = NoState;
    m_stateLogTimer.stop();
}

void OrvNetworkConfiguratorImpl::applyNextSettings()
{
    m_previousSettings = m_front->settings(m_nextSettings.iface);
    m_front->applySettings(m_nextSettings);
    Q_EMIT settingsApplyed();
}

void OrvNetworkConfiguratorImpl::startConfiguring()
{
    m_upTimeoutTimer.stop();
    OrvStb *stb = OrvStb::instance();
    const QString iface = defaultInterface();
    const bool up = stb && stb->networkInterfaceState(iface) == OrvStb::StateUp;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << "void OrvNetworkConfiguratorImpl::startConfiguring()"
        << "next ipMode: " << m_nextSettings.ipMode << "previous ipMode: " << m_previousSettings.ipMode;
    if (m_nextSettings.ipMode != m_previousSettings.ipMode) {
        if (up)
            Q_EMIT needWaitDownNetwork();
        else
            Q_EMIT needWaitUpNetwork();
        return;
    }
    if (up && hasAllAddresses(iface)) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << "void OrvNetworkConfiguratorImpl::startConfiguring()" << iface << "already configured!!!";
        Q_EMIT notNeedWait();
        startScaled(m_addressCheckTimer, AddressCheckMs);
        return;
    }
    Q_EMIT needWaitUpNetwork();
}

void OrvNetworkConfiguratorImpl::downNetwork()
{
    const QString iface = defaultInterface();
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "DOWN NETWORK: " << iface;
    // Armed first: a device that answers at once ends the state before the call returns.
    startScaled(m_downTimeoutTimer, DownTimeoutMs);
    if (OrvStb *stb = OrvStb::instance())
        stb->setNetworkInterfaceState(iface, OrvStb::StateDown);
}

void OrvNetworkConfiguratorImpl::upNetwork()
{
    const QString iface = defaultInterface();
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "UP NETWORK: " << iface;
    startScaled(m_upTimeoutTimer, UpTimeoutMs);
    if (OrvStb *stb = OrvStb::instance())
        stb->setNetworkInterfaceState(iface, OrvStb::StateUp);
}

void OrvNetworkConfiguratorImpl::waitIpAdress()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfiguratorImpl::waitIpAdress()";
    startScaled(m_addressWaitTimer, AddressWaitMs);
    startScaled(m_addressCheckTimer, AddressCheckMs);
    onSettingsChanged();
}

void OrvNetworkConfiguratorImpl::onSettingsChanged()
{
    const QString iface = defaultInterface();
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << iface << "void OrvNetworkConfiguratorImpl::onSettingsChanged()";
    if (!hasAllAddresses(iface))
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfiguratorImpl::onSettingsChanged()"
                                                  << "all ip addresses recieved!";
    // A run that this ends reports itself; only a check between runs is
    // reported here, so each run ends with one report.
    const bool inRun = isMachineRunning();
    Q_EMIT ipSettingsChanged();
    if (!inRun && !isMachineRunning()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfiguratorImpl::onSettingsChanged()"
                                                      << "sendSettingsConfigured";
        m_front->sendSettingsConfigured();
    }
}

void OrvNetworkConfiguratorImpl::stopWaitingIpAddress()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfiguratorImpl::stopWaitingIpAddress()";
    m_addressWaitTimer.stop();
    OrvStb *stb = OrvStb::instance();
    if (!stb || stb->ipAddress(defaultInterface()).isNull())
        Q_EMIT ipSettingsNotChanged();
    else
        Q_EMIT ipSettingsChanged();
}

void OrvNetworkConfiguratorImpl::stateMachineFinished()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfiguratorImpl::stateMachineFinished()";
    m_stateLogTimer.stop();
    m_front->sendSettingsConfigured();
}

void OrvNetworkConfiguratorImpl::printState()
{
    if (!isMachineRunning())
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "OrvNetworkConfigurator::currentState " << currentState();
}

void OrvNetworkConfiguratorImpl::processNetworkEvent(const QString &ifaceName, int networkEventCode)
{
    const QString defaultIface = defaultInterface();
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfiguratorImpl::processNetworkEvent(const QString&, int)"
                                                  << ifaceName << defaultIface << networkEventCode;
    if (ifaceName != defaultIface)
        return;
    printState();
    switch (networkEventCode) {
    case OrvLinuxStb::NetworkEvent_InterfaceDown:
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "NetworkEvent_InterfaceDown";
        Q_EMIT networkDownFinished();
        break;
    case OrvLinuxStb::NetworkEvent_InterfaceUp:
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "NetworkEvent_InterfaceUp";
        Q_EMIT networkUpFinished();
        break;
    case OrvLinuxStb::NetworkEvent_IpAddressChanged:
    case OrvLinuxStb::NetworkEvent_NetMaskChanged:
    case OrvLinuxStb::NetworkEvent_GatewayChanged: startScaled(m_addressCheckTimer, AddressCheckMs); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// The configurator

OrvNetworkConfigurator::OrvNetworkConfigurator(QObject *parent) : QObject(parent), d(new OrvNetworkConfiguratorImpl(this))
{ }

OrvNetworkConfigurator::~OrvNetworkConfigurator() = default;

void OrvNetworkConfigurator::setNetworkTester(OrvNetworkTester *tester)
{
    d->setTester(tester);
}

void OrvNetworkConfigurator::setSettings(const OrvNetworkSettings &settings)
{
    d->setSettings(settings);
}

bool OrvNetworkConfigurator::isRunning() const
{
    return d->isRunning();
}

OrvNetworkConfiguratorImpl *OrvNetworkConfigurator::stateMachine() const
{
    return d.get();
}

void OrvNetworkConfigurator::networkEvent(const QString &ifaceName, int networkEventCode)
{
    d->processNetworkEvent(ifaceName, networkEventCode);
}

void OrvNetworkConfigurator::sendSettingsConfigured()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvNetworkConfigurator::sendSettingsConfigured()";
    d->clearRunFlags();
    Q_EMIT finishedConfiguring();
}

void OrvNetworkConfigurator::upWiredNetwork()
{
    const QString name = OrvNetworkInterfaces::interfaceName(OrvStb::MediaWired);
    if (name.isEmpty())
        return;
    OrvNetworkTester *tester = d->tester();
    if (!tester || tester->isEnabledInterface(name)) {
        setSettings(settings(name));
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Wired interface don't available!";
}

OrvNetworkSettings OrvNetworkConfigurator::settings(const QString &iface) const
{
    OrvNetworkSettings record;
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return record;
    const QString defaultIface = stb->defaultNetworkInterface();
    record.iface = iface.isEmpty() ? defaultIface : iface;
    record.ipMode = stb->networkInterfaceMode(record.iface);

    OrvNetworkSettings::IpSettings &ip = record.ipSettings;
    ip.ip = stb->ipAddress(record.iface);
    ip.mask = stb->netMask(record.iface);
    ip.gateway = stb->gateway(record.iface);
    if (ip.gateway.isNull()) {
        // Down, the interface has no route; the stored gateway still tells.
        if (OrvRegistry *registry = OrvRegistry::instance()) {
            const QString stored = registry->value(QStringLiteral("norflash.%1_gateway").arg(record.iface)).toString();
            ip.gateway = QHostAddress(stored);
        }
    }
    if (record.iface == defaultIface) {
        const QList<QHostAddress> servers = stb->dns();
        if (!servers.isEmpty())
            ip.dns1 = servers.at(0);
        if (servers.size() > 1)
            ip.dns2 = servers.at(1);
    }

    QString login, password, service;
    if (stb->getNetworkInterfacePppCredentials(record.iface, &login, &password, &service)) {
        record.pppSettings.login = login;
        record.pppSettings.password = password;
        record.pppSettings.service = service;
    }

    const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    record.proxyType = proxy.type();
    record.proxyPort = 8080;
    if (proxy.type() == QNetworkProxy::HttpProxy) {
        record.proxyHost = proxy.hostName();
        record.proxyPort = proxy.port();
    }
    record.proxyUser = proxy.user();
    record.proxyPassword = proxy.password();
    record.proxyAuthRequired = !record.proxyUser.isEmpty();
    return record;
}

void OrvNetworkConfigurator::applySettings(const OrvNetworkSettings &settings)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << "void OrvNetworkConfigurator::applySettings(const OrvNetworkSettings&)" << settings;
    OrvStb *stb = OrvStb::instance();
    if (stb) {
        QList<QHostAddress> dns;
        const OrvNetworkSettings::IpSettings &ip = settings.ipSettings;
        if (settings.ipMode == OrvStb::ModeManual) {
            stb->setNetworkInterfaceAddress(settings.iface, ip.ip, ip.mask, ip.gateway);
            if (!ip.dns1.isNull())
                dns.append(ip.dns1);
            if (!ip.dns2.isNull())
                dns.append(ip.dns2);
        } else if (settings.ipMode == OrvStb::ModePppoe) {
            const OrvNetworkSettings::PppSettings &ppp = settings.pppSettings;
            stb->setNetworkInterfacePppCredentials(settings.iface, ppp.login, ppp.password, ppp.service);
        }
        stb->setNetworkInterfaceMode(settings.iface, OrvStb::NetworkInterfaceMode(settings.ipMode));
        stb->setDefaultNetworkInterface(settings.iface);
        stb->setCustomDns(dns);
    }
    Q_EMIT settingsApplyed();
}

#include "moc_orvnetworkconfigurator.cpp"
#include "moc_orvnetworkconfigurator_p.cpp"
