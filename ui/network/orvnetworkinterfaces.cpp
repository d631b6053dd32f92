#include "network/orvnetworkinterfaces.h"

QString OrvNetworkInterfaces::interfaceName(OrvStb::NetworkInterfaceMedia media)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return QString();
    const QList<QString> names = stb->networkInterfaces(media);
    return names.isEmpty() ? QString() : names.first();
}

bool OrvNetworkInterfaces::isInterfaceWired(const QString &iface)
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return false;
    const QString name = iface.isEmpty() ? stb->defaultNetworkInterface() : iface;
    return name == interfaceName(OrvStb::MediaWired);
}
