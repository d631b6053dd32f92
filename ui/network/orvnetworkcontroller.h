#ifndef ORVNETWORKCONTROLLER_H
#define ORVNETWORKCONTROLLER_H

#include "core/orvstb.h"

#include <QtCore/QString>

// The program's one manager of its network connection. For now it answers
// which interface serves a medium.
class OrvNetworkController
{
public:
    // The first interface the device lists for the medium; empty when none.
    static QString interfaceName(OrvStb::NetworkInterfaceMedia media);
    // Whether iface (the default interface when empty) is the first wired one.
    static bool isInterfaceWired(const QString &iface = QString());
};

#endif // ORVNETWORKCONTROLLER_H
