#ifndef ORV_FIRMWARE_DOWNLOADERFACTORY_H
#define ORV_FIRMWARE_DOWNLOADERFACTORY_H

#include "network/firmware/abstractdownloader.h"

namespace Orv {
namespace Firmware {

// Picks the downloader for a source URL: "norm" the multicast receiver;
// "http" and "https" the image downloader for a path naming a firmware
// image, else the index downloader (a folder gets "check_version_ext").
// Null for any other scheme.
class DownloaderFactory
{
public:
    static DownloaderShPtr createDownloader(const QUrl &url, const QString &vendorName, const QString &deviceId,
                                            int hardwareRevision, QObject *parent = nullptr);
    // The same for this device (StbConfiguration).
    static DownloaderShPtr createDownloader(const QUrl &url, QObject *parent = nullptr);
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_DOWNLOADERFACTORY_H
