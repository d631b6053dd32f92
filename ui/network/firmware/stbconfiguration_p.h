#ifndef ORV_FIRMWARE_STBCONFIGURATION_P_H
#define ORV_FIRMWARE_STBCONFIGURATION_P_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QUrl>

namespace Orv {
namespace Firmware {
namespace Sources {

// The valid URLs that one line of the branding file gives to the upgrade
// key; none for other lines and for comment lines.
QList<QUrl> brandingLineUrls(const QByteArray &line);

// True when the DHCP answer at this path may be trusted: a regular file (no
// link) owned by root or this program's user and writable by nobody else.
bool isTrustedDhcpFile(const QString &path);

} // namespace Sources
} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_STBCONFIGURATION_P_H
