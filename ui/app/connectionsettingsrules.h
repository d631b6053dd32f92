#ifndef CONNECTIONSETTINGSRULES_H
#define CONNECTIONSETTINGSRULES_H

#include "platform/client/orvsdpconnectionsettings.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

class OrvConfig;
class OrvStb;

namespace Sdp {
class PreauthorizationConfig;
}

namespace Zu {

// What the platform addresses are chosen from besides the pre-authorization
// answer: the local configuration and what DHCP told the device.
struct ConnectionSources
{
    QUrl sdpAddress;           // "sdpAddress", or "sdpAddressCorpTV" for a corporate account
    QUrl sdpCacheAddress;      // "sdpCacheAddress", or "sdpCacheAddressCorpTV"
    QUrl dhcpProxy;            // OrvStb::proxy()
    QUrl dhcpMiddlewareServer; // OrvStb::middlewareServer()
    bool corpTvSettingsApplied = false;

    // Read from section "Connection" of the configuration and the device;
    // either may be null.
    static ConnectionSources read(const OrvConfig *config, const OrvStb *stb, bool corpTvSettingsApplied);
};

// Where updateConnectionSettings() took the platform address from.
enum ConnectionAddressSource {
    AddressFromLocalConfig = 0,
    AddressFromDhcp = 1,
    AddressFromFrontendUrl = 2
};

// Fills the addresses and the internet proxy of settings from the answer and
// the sources; returns a ConnectionAddressSource. A DHCP or answer address
// counts only as an http(s) URL with a host, a proxy only with a host, so a
// garbled DHCP text or answer falls back to the next source.
int updateConnectionSettings(OrvSDPConnectionSettings &settings, const Sdp::PreauthorizationConfig &config,
                             const ConnectionSources &sources);

// The plain HTTP variant of settings: same addresses; with insecureHttpPort
// (the configuration's "insecureHttpPort", invalid QVariant when absent) the
// platform and cache addresses, and a non-empty frontend URL, get scheme
// "http" and that port. A port that is not a number from 1 to 65535 is
// refused with a warning and the secure addresses are kept.
OrvSDPConnectionSettings insecureConnectionSettings(const OrvSDPConnectionSettings &settings, const QVariant &insecureHttpPort);

} // namespace Zu

#endif // CONNECTIONSETTINGSRULES_H
