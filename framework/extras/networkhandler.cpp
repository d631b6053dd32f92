#include "extras/networkhandler.h"

#include <QtNetwork/QHostAddress>

using NetP = NetworkHandler::Processor;

const TypeStringEx<OrvStb::NetworkInterfaceMedia> NetP::orv_network_iface_media_type_str = {
    {OrvStb::MediaUnknown, QStringLiteral("Unknown")}, {OrvStb::MediaLoopback, QStringLiteral("Loopback")},
    {OrvStb::MediaWired, QStringLiteral("Wired")},     {OrvStb::MediaWireless, QStringLiteral("Wireless")},
    {OrvStb::MediaVirtual, QStringLiteral("Virtual")},
};

const TypeString<OrvStb::NetworkInterfaceMode> NetP::orv_network_iface_type_str = {
    {OrvStb::ModeUnknown, QStringLiteral("Unknown")}, {OrvStb::ModeDisabled, QStringLiteral("Disabled")},
    {OrvStb::ModeDhcp, QStringLiteral("DHCP")},       {OrvStb::ModeManual, QStringLiteral("Manual")},
    {OrvStb::ModePppoe, QStringLiteral("PPPoE")},     {OrvStb::ModeAccessPoint, QStringLiteral("HostAP")},
};

const TypeString<OrvStb::NetworkInterfaceState> NetP::orv_network_iface_type_state = {
    {OrvStb::StateUnknown, QStringLiteral("Unknown")},
    {OrvStb::StateUp, QStringLiteral("Up")},
    {OrvStb::StateDown, QStringLiteral("Down")},
};

const QString NetP::par_mac = QStringLiteral("mac");
const QString NetP::par_addr = QStringLiteral("addr");
const QString NetP::par_mask = QStringLiteral("mask");
const QString NetP::par_gateway = QStringLiteral("gateway");
const QString NetP::par_name = QStringLiteral("name");
const QString NetP::par_val = QStringLiteral("val");
const QString NetP::par_state = QStringLiteral("state");
const QString NetP::par_login = QStringLiteral("login");
const QString NetP::par_pass = QStringLiteral("pass");
const QString NetP::par_service = QStringLiteral("service");
const QString NetP::par_mode = QStringLiteral("mode");

NetworkHandler::NetworkHandler(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    add<NetP>("macAddress", &NetP::macAddress, nullptr);
    add<NetP>("networkInterfaceMedia", &NetP::networkInterfaceMedia, nullptr);
    add<NetP>("networkInterfaces", &NetP::networkInterfaces, nullptr);
    add<NetP>("ipAddress", &NetP::ipAddress, nullptr);
    add<NetP>("netMask", &NetP::netMask, nullptr);
    add<NetP>("gateway", &NetP::gateway, nullptr);
    add<NetP>("dns", &NetP::dns, nullptr);
    add<NetP>("customDns", &NetP::customDns, nullptr);
    add<NetP>("setCustomDns", &NetP::setCustomDns, nullptr);
    add<NetP>("setDefaultNetworkInterface", &NetP::setDefaultNetworkInterface, nullptr);
    add<NetP>("defaultNetworkInterface", &NetP::defaultNetworkInterface, nullptr);
    add<NetP>("setNetworkInterfaceMode", &NetP::setNetworkInterfaceMode, nullptr);
    add<NetP>("networkInterfaceMode", &NetP::networkInterfaceMode, nullptr);
    add<NetP>("setNetworkInterfaceAddress", &NetP::setNetworkInterfaceAddress, nullptr);
    add<NetP>("networkInterfaceState", &NetP::networkInterfaceState, nullptr);
    add<NetP>("setNetworkInterfaceState", &NetP::setNetworkInterfaceState, nullptr);
    add<NetP>("getNetworkInterfaceStats", &NetP::getNetworkInterfaceStats, nullptr);
    add<NetP>("isNetworkInterfaceInFullDuplexMode", &NetP::isNetworkInterfaceInFullDuplexMode, nullptr);
    add<NetP>("getNetworkInterfaceSpeed", &NetP::getNetworkInterfaceSpeed, nullptr);
    add<NetP>("isNetworkInterfaceCarrierDetected", &NetP::isNetworkInterfaceCarrierDetected, nullptr);
    add<NetP>("setNetworkInterfacePppCredentials", &NetP::setNetworkInterfacePppCredentials, nullptr);
    add<NetP>("getNetworkInterfacePppCredentials", &NetP::getNetworkInterfacePppCredentials, nullptr);
}

bool NetworkHandler::process(Context &context)
{
    return processWith<Processor>(*this, context);
}

QString NetworkHandler::command(const HttpUtil::Request &request) const
{
    return commandParameter(request);
}

QString NetworkHandler::Conv(const QStringList &list)
{
    return list.join(QLatin1Char(','));
}

namespace {
QString addressList(const QList<QHostAddress> &addresses)
{
    QStringList texts;
    for (const QHostAddress &address : addresses)
        texts << address.toString();
    return NetworkHandler::Conv(texts);
}
} // namespace

NetP::Processor(NetworkHandler &handler, Context &context)
    : HttpCommandHandler::Processor(handler, context)
    , m_stb(OrvStb::instance())
{ }

void NetP::writeErr(bool ok)
{
    param(QStringLiteral("err")) = ok ? QStringLiteral("0") : QStringLiteral("1");
}

void NetP::macAddress()
{
    if (m_stb)
        param(par_mac) = m_stb->macAddress();
}

void NetP::networkInterfaceMedia()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = orv_network_iface_media_type_str.toString(m_stb->networkInterfaceMedia(name));
}

void NetP::networkInterfaces()
{
    int media = OrvStb::MediaLoopback | OrvStb::MediaWired | OrvStb::MediaWireless | OrvStb::MediaVirtual;
    const auto it = context.request.params.constFind(par_name);
    if (it != context.request.params.cend()) {
        bool ok = false;
        media = int(orv_network_iface_media_type_str.fromString(it.value(), &ok));
        if (!ok || media == 0) {
            error(ERR_PARAM_INCORRECT, par_name);
            return;
        }
    }
    if (m_stb)
        param(par_val) = Conv(m_stb->networkInterfaces(OrvStb::NetworkInterfaceMedia(media)));
}

void NetP::ipAddress()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->ipAddress(name).toString();
}

void NetP::netMask()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->netMask(name).toString();
}

void NetP::gateway()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->gateway(name).toString();
}

void NetP::dns()
{
    if (m_stb)
        param(par_val) = addressList(m_stb->dns());
}

void NetP::customDns()
{
    if (m_stb)
        param(par_val) = addressList(m_stb->customDns());
}

void NetP::setCustomDns()
{
    QString text;
    if (extract(par_addr, text))
        return;
    QList<QHostAddress> servers;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        servers << QHostAddress(part);
    writeErr(!servers.isEmpty() && m_stb && m_stb->setCustomDns(servers));
}

void NetP::setDefaultNetworkInterface()
{
    QString name;
    if (extract(par_name, name))
        return;
    writeErr(m_stb && m_stb->setDefaultNetworkInterface(name));
}

void NetP::defaultNetworkInterface()
{
    if (m_stb)
        param(par_val) = m_stb->defaultNetworkInterface();
}

void NetP::setNetworkInterfaceMode()
{
    QString name;
    QString modeText;
    if (extract(par_name, name) || extract(par_mode, modeText))
        return;
    bool ok = false;
    const OrvStb::NetworkInterfaceMode mode = orv_network_iface_type_str.fromString(modeText, &ok);
    if (!ok) {
        error(ERR_PARAM_INCORRECT, par_mode);
        return;
    }
    writeErr(m_stb && m_stb->setNetworkInterfaceMode(name, mode));
}

void NetP::networkInterfaceMode()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = orv_network_iface_type_str.toString(m_stb->networkInterfaceMode(name));
}

void NetP::setNetworkInterfaceAddress()
{
    QString name, addr, mask, gateway;
    if (extract(par_name, name) || extract(par_addr, addr) || extract(par_mask, mask) || extract(par_gateway, gateway))
        return;
    writeErr(m_stb && m_stb->setNetworkInterfaceAddress(name, QHostAddress(addr), QHostAddress(mask), QHostAddress(gateway)));
}

void NetP::networkInterfaceState()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = orv_network_iface_type_state.toString(m_stb->networkInterfaceState(name));
}

void NetP::setNetworkInterfaceState()
{
    QString name;
    QString stateText;
    if (extract(par_name, name) || extract(par_state, stateText))
        return;
    bool ok = false;
    const OrvStb::NetworkInterfaceState state = orv_network_iface_type_state.fromString(stateText, &ok);
    if (!ok) {
        error(ERR_PARAM_INCORRECT, par_state);
        return;
    }
    writeErr(m_stb && m_stb->setNetworkInterfaceState(name, state));
}

void NetP::getNetworkInterfaceStats()
{
    QString name;
    if (extract(par_name, name))
        return;
    OrvStb::NetworkInterfaceStats stats;
    if (!m_stb || !m_stb->getNetworkInterfaceStats(name, &stats)) {
        writeErr(false);
        return;
    }
    param(QStringLiteral("receiveBytes")) = QString::number(stats.rxBytes);
    param(QStringLiteral("transmitBytes")) = QString::number(stats.txBytes);
    param(QStringLiteral("receivePackets")) = QString::number(stats.rxPackets);
    param(QStringLiteral("receiveErrors")) = QString::number(stats.rxErrors);
    param(QStringLiteral("receiveDropped")) = QString::number(stats.rxDropped);
    param(QStringLiteral("receiveMulticast")) = QString::number(stats.rxMulticast);
    param(QStringLiteral("transmitPackets")) = QString::number(stats.txPackets);
    param(QStringLiteral("transmitErrors")) = QString::number(stats.txErrors);
    param(QStringLiteral("transmitDropped")) = QString::number(stats.txDropped);
    param(QStringLiteral("physicalIfaceName")) = stats.iface;
    param(QStringLiteral("mesureTimestamp")) = QString::number(stats.timestamp);
    writeErr(true);
}

void NetP::isNetworkInterfaceInFullDuplexMode()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->isNetworkInterfaceInFullDuplexMode(name) ? QStringLiteral("1") : QStringLiteral("0");
}

void NetP::getNetworkInterfaceSpeed()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = QString::number(m_stb->getNetworkInterfaceSpeed(name));
}

void NetP::isNetworkInterfaceCarrierDetected()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->isNetworkInterfaceCarrierDetected(name) ? QStringLiteral("1") : QStringLiteral("0");
}

void NetP::setNetworkInterfacePppCredentials()
{
    QString name, login, pass, service;
    if (extract(par_name, name) || extract(par_login, login) || extract(par_pass, pass) || extract(par_service, service))
        return;
    writeErr(m_stb && m_stb->setNetworkInterfacePppCredentials(name, login, pass, service));
}

void NetP::getNetworkInterfacePppCredentials()
{
    QString name;
    if (extract(par_name, name))
        return;
    QString login, pass, service;
    if (!m_stb || !m_stb->getNetworkInterfacePppCredentials(name, &login, &pass, &service)) {
        writeErr(false);
        return;
    }
    // The password is not handed out: it stays on the device.
    param(par_login) = login;
    param(par_service) = service;
    writeErr(true);
}

#include "moc_networkhandler.cpp"
