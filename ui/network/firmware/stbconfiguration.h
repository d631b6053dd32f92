#ifndef ORV_FIRMWARE_STBCONFIGURATION_H
#define ORV_FIRMWARE_STBCONFIGURATION_H

#include "network/firmware/sourceinfo.h"
#include "network/firmware/version.h"

#include <QtCore/QString>

namespace Orv {
namespace Firmware {

// The firmware library's window on the device: identity from OrvStb, the
// download folder and the list of firmware sources. Keeps no state; every
// call asks the device or rereads the files.
class StbConfiguration
{
public:
    static QString macAddress();
    static QString serial();
    static QString vendorName();
    static QString deviceId();
    static int hardwareRevision();
    static Version firmwareVersion();
    static QString downloadDirPath();

    // The default source, then the DHCP answer's "upgrade_url" or, without
    // one, the branding file's URLs.
    static SourcesList firmwareSources();

    // Where the DHCP answer ("%1": the default interface) and the branding
    // file are read; tests point them elsewhere.
    static QString dhcpInfoPathTemplate();
    static void setDhcpInfoPathTemplate(const QString &pathTemplate);
    static QString brandingFilePath();
    static void setBrandingFilePath(const QString &path);

    // Host of the operator's default firmware server (ORV_FIRMWARE_DEFAULT_HOST);
    // tests point it at a local server.
    static QString defaultFirmwareHost();
    static void setDefaultFirmwareHost(const QString &host, int port = -1);
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_STBCONFIGURATION_H
