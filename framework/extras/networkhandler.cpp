#include "extras/networkhandler.h"

#include <QtNetwork/QHostAddress>

using P = NetworkHandler::Processor;

const TypeStringEx<OrvStb::NetworkInterfaceMedia> P::orv_network_iface_media_type_str = {
    {OrvStb::MediaUnknown, QStringLiteral("Unknown")}, {OrvStb::MediaLoopback, QStringLiteral("Loopback")},
    {OrvStb::MediaWired, QStringLiteral("Wired")},     {OrvStb::MediaWireless, QStringLiteral("Wireless")},
    {OrvStb::MediaVirtual, QStringLiteral("Virtual")},
};

const TypeString<OrvStb::NetworkInterfaceMode> P::orv_network_iface_type_str = {
    {OrvStb::ModeUnknown, QStringLiteral("Unknown")}, {OrvStb::ModeDisabled, QStringLiteral("Disabled")},
    {OrvStb::ModeDhcp, QStringLiteral("DHCP")},       {OrvStb::ModeManual, QStringLiteral("Manual")},
    {OrvStb::ModePppoe, QStringLiteral("PPPoE")},     {OrvStb::ModeAccessPoint, QStringLiteral("HostAP")},
};

const TypeString<OrvStb::NetworkInterfaceState> P::orv_network_iface_type_state = {
    {OrvStb::StateUnknown, QStringLiteral("Unknown")},
    {OrvStb::StateUp, QStringLiteral("Up")},
    {OrvStb::StateDown, QStringLiteral("Down")},
};

const QString P::par_mac = QStringLiteral("mac");
const QString P::par_addr = QStringLiteral("addr");
const QString P::par_mask = QStringLiteral("mask");
const QString P::par_gateway = QStringLiteral("gateway");
const QString P::par_name = QStringLiteral("name");
const QString P::par_val = QStringLiteral("val");
const QString P::par_state = QStringLiteral("state");
const QString P::par_login = QStringLiteral("login");
const QString P::par_pass = QStringLiteral("pass");
const QString P::par_service = QStringLiteral("service");
const QString P::par_mode = QStringLiteral("mode");

NetworkHandler::NetworkHandler(HttpEventConnector *connector) : HttpCommandHandler(connector)
{
    add<P>("macAddress", &P::macAddress, nullptr);
    add<P>("networkInterfaceMedia", &P::networkInterfaceMedia, nullptr);
    add<P>("networkInterfaces", &P::networkInterfaces, nullptr);
    add<P>("ipAddress", &P::ipAddress, nullptr);
    add<P>("netMask", &P::netMask, nullptr);
    add<P>("gateway", &P::gateway, nullptr);
    add<P>("dns", &P::dns, nullptr);
    add<P>("customDns", &P::customDns, nullptr);
    add<P>("setCustomDns", &P::setCustomDns, nullptr);
    add<P>("setDefaultNetworkInterface", &P::setDefaultNetworkInterface, nullptr);
    add<P>("defaultNetworkInterface", &P::defaultNetworkInterface, nullptr);
    add<P>("setNetworkInterfaceMode", &P::setNetworkInterfaceMode, nullptr);
    add<P>("networkInterfaceMode", &P::networkInterfaceMode, nullptr);
    add<P>("setNetworkInterfaceAddress", &P::setNetworkInterfaceAddress, nullptr);
    add<P>("networkInterfaceState", &P::networkInterfaceState, nullptr);
    add<P>("setNetworkInterfaceState", &P::setNetworkInterfaceState, nullptr);
    add<P>("getNetworkInterfaceStats", &P::getNetworkInterfaceStats, nullptr);
    add<P>("isNetworkInterfaceInFullDuplexMode", &P::isNetworkInterfaceInFullDuplexMode, nullptr);
    add<P>("getNetworkInterfaceSpeed", &P::getNetworkInterfaceSpeed, nullptr);
    add<P>("isNetworkInterfaceCarrierDetected", &P::isNetworkInterfaceCarrierDetected, nullptr);
    add<P>("setNetworkInterfacePppCredentials", &P::setNetworkInterfacePppCredentials, nullptr);
    add<P>("getNetworkInterfacePppCredentials", &P::getNetworkInterfacePppCredentials, nullptr);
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

P::Processor(NetworkHandler &handler, Context &context)
    : HttpCommandHandler::Processor(handler, context)
    , m_stb(OrvStb::instance())
{ }

void P::writeErr(bool ok)
{
    param(QStringLiteral("err")) = ok ? QStringLiteral("0") : QStringLiteral("1");
}

void P::macAddress()
{
    if (m_stb)
        param(par_mac) = m_stb->macAddress();
}

void P::networkInterfaceMedia()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = orv_network_iface_media_type_str.toString(m_stb->networkInterfaceMedia(name));
}

void P::networkInterfaces()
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

void P::ipAddress()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->ipAddress(name).toString();
}

void P::netMask()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->netMask(name).toString();
}

void P::gateway()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->gateway(name).toString();
}

void P::dns()
{
    if (m_stb)
        param(par_val) = addressList(m_stb->dns());
}

void P::customDns()
{
    if (m_stb)
        param(par_val) = addressList(m_stb->customDns());
}

void P::setCustomDns()
{
    QString text;
    if (extract(par_addr, text))
        return;
    QList<QHostAddress> servers;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        servers << QHostAddress(part);
    writeErr(!servers.isEmpty() && m_stb && m_stb->setCustomDns(servers));
}

void P::setDefaultNetworkInterface()
{
    QString name;
    if (extract(par_name, name))
        return;
    writeErr(m_stb && m_stb->setDefaultNetworkInterface(name));
}

void P::defaultNetworkInterface()
{
    if (m_stb)
        param(par_val) = m_stb->defaultNetworkInterface();
}

void P::setNetworkInterfaceMode()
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

void P::networkInterfaceMode()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = orv_network_iface_type_str.toString(m_stb->networkInterfaceMode(name));
}

void P::setNetworkInterfaceAddress()
{
    QString name, addr, mask, gateway;
    if (extract(par_name, name) || extract(par_addr, addr) || extract(par_mask, mask) || extract(par_gateway, gateway))
        return;
    writeErr(m_stb && m_stb->setNetworkInterfaceAddress(name, QHostAddress(addr), QHostAddress(mask), QHostAddress(gateway)));
}

void P::networkInterfaceState()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = orv_network_iface_type_state.toString(m_stb->networkInterfaceState(name));
}

void P::setNetworkInterfaceState()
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

void P::getNetworkInterfaceStats()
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

void P::isNetworkInterfaceInFullDuplexMode()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->isNetworkInterfaceInFullDuplexMode(name) ? QStringLiteral("1") : QStringLiteral("0");
}

void P::getNetworkInterfaceSpeed()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = QString::number(m_stb->getNetworkInterfaceSpeed(name));
}

void P::isNetworkInterfaceCarrierDetected()
{
    QString name;
    if (extract(par_name, name) || !m_stb)
        return;
    param(par_val) = m_stb->isNetworkInterfaceCarrierDetected(name) ? QStringLiteral("1") : QStringLiteral("0");
}

void P::setNetworkInterfacePppCredentials()
{
    QString name, login, pass, service;
    if (extract(par_name, name) || extract(par_login, login) || extract(par_pass, pass) || extract(par_service, service))
        return;
    writeErr(m_stb && m_stb->setNetworkInterfacePppCredentials(name, login, pass, service));
}

void P::getNetworkInterfacePppCredentials()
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
