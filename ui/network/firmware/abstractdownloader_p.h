#ifndef ORV_FIRMWARE_ABSTRACTDOWNLOADER_P_H
#define ORV_FIRMWARE_ABSTRACTDOWNLOADER_P_H

#include "network/firmware/abstractdownloader.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>

class QFile;

namespace Orv {
namespace Firmware {

class AbstractDownloaderPrivate
{
public:
    virtual ~AbstractDownloaderPrivate() = default;

    AbstractDownloader *q_ptr = nullptr;
    AbstractDownloader::State state = AbstractDownloader::State_Idle;
    AbstractDownloader::DownloadError lastError = AbstractDownloader::DownloadError_NoError;
    QUrl url;
    QString vendorName;
    QString deviceId;
    int hardwareRevision = 0;
    ImageInfo imageInfo;
    QPointer<QFile> output;
    QElapsedTimer elapsed;
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_ABSTRACTDOWNLOADER_P_H
