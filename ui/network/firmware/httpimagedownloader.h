#ifndef ORV_FIRMWARE_HTTPIMAGEDOWNLOADER_H
#define ORV_FIRMWARE_HTTPIMAGEDOWNLOADER_H

#include "network/firmware/abstractdownloader.h"

namespace Orv {
namespace Firmware {

class HttpImageDownloaderPrivate;

// Fetches a firmware image over HTTP(S). Without an output it asks for the
// header only (bytes 0-84), checks it against the device and reports the
// image info. With an output it appends the image to the file, resuming
// where the file ends, optionally throttled, and restarts the request when
// the server falls silent (idle time-out 10 s, read tick 1 s, both through
// the application's fast-time multiplier). Five restarts in a row that bring
// no new byte end in DownloadError_Timeout.
class HttpImageDownloader : public AbstractDownloader
{
    Q_OBJECT
public:
    explicit HttpImageDownloader(const QUrl &url, QObject *parent = nullptr);
    ~HttpImageDownloader() override;

    void setThrottling(int bytesPerSecond) override;

    // Restarts without a new byte before DownloadError_Timeout.
    static constexpr int MaxFruitlessRestarts = 5;

public Q_SLOTS:
    void abort() override;
    void download() override;

private Q_SLOTS:
    void onReplyFinished();
    void onReplyReadyRead();
    void abortCurrentReply();
    void onFinished();
    void onReadTimer();
    void onIdleTimer();
    void onMetaDataChanged();
    void repeatDownload();

private:
    Q_DECLARE_PRIVATE(HttpImageDownloader)
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_HTTPIMAGEDOWNLOADER_H
