#ifndef ORVNETWORKINTERFACES_H
#define ORVNETWORKINTERFACES_H

#include "core/orvstb.h"

#include <QtCore/QString>

// Which interface serves a medium. The network controller offers the same
// answers; the tester and the configurator below it ask here.
class OrvNetworkInterfaces
{
public:
    // The first interface the device lists for the medium; empty when none.
    static QString interfaceName(OrvStb::NetworkInterfaceMedia media);
    // Whether iface (the default interface when empty) is the first wired one.
    static bool isInterfaceWired(const QString &iface = QString());
};

#endif // ORVNETWORKINTERFACES_H
