#include "network/orvnetworksettings.h"

#include "core/orvlogmessage.h"

namespace {

QString addressText(const QHostAddress &address)
{
    return address.isNull() ? QString() : address.toString();
}

QString modeWord(int mode)
{
    switch (mode) {
    case OrvStb::ModeDhcp: return QStringLiteral("dhcp, \n");
    case OrvStb::ModeManual: return QStringLiteral("static, \n");
    case OrvStb::ModePppoe: return QStringLiteral("pppoe, \n");
    default: return QString();
    }
}

QString ipText(const OrvNetworkSettings::IpSettings &settings)
{
    // The second server stands first: that is the form support staff read.
    return QStringLiteral("IpSettings: \n(ip: %1, \nmask: %2, \ngateway: %3, \ndns: %4, %5)")
        .arg(addressText(settings.ip), addressText(settings.mask), addressText(settings.gateway), addressText(settings.dns2),
             addressText(settings.dns1));
}

} // namespace

OrvLogMessage operator<<(OrvLogMessage message, const OrvNetworkSettings &settings)
{
    if (!message.isActive())
        return message;
    message.appendRaw(QStringLiteral("OrvNetworkSettings iface: %1\n").arg(settings.iface) + modeWord(settings.ipMode)
                      + ipText(settings.ipSettings));
    message.space();
    return message;
}

OrvLogMessage operator<<(OrvLogMessage message, const OrvNetworkSettings::IpSettings &settings)
{
    if (!message.isActive())
        return message;
    message.appendRaw(ipText(settings));
    message.space();
    return message;
}
