#ifndef DRALOSDK_SYSINFO_H
#define DRALOSDK_SYSINFO_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string>

namespace DraloSdk {

// Facts about the board the SDK runs on.
// Host layer: the board name comes from the test control, else from the
// environment variable "DRALOSDK_BOARD_NAME" ("orv-host" when unset), read on
// every call.
class SysInfo
{
public:
    static std::string boardName();
    static QString serialNumber();
    static QString modelName();
    static QString currentFirmwareVersion();
    static QString sdkVersion();
    // The SDK's compiled-in feature list, for the log.
    static QString features();
    // Output bits: 0x1 composite, 0x2 component, 0x4 HDMI, 0x10 scart.
    static int supportedOutputs();
    static QList<int> supportedAudioCodecs();
    static QList<int> supportedVideoCodecs();
    static QStringList supportedMimeTypes();
    static bool isMimeTypeSupported(const QString &type);
};

} // namespace DraloSdk

#endif // DRALOSDK_SYSINFO_H
