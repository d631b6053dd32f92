#ifndef ORV_FIRMWARE_INTERVALCHECKERANDDOWNLOADER_H
#define ORV_FIRMWARE_INTERVALCHECKERANDDOWNLOADER_H

#include "network/firmware/imageinfo.h"
#include "network/firmware/simpledownloader.h"
#include "network/firmware/sourceinfo.h"

#include <QtCore/QObject>

#include <memory>

namespace Orv {
namespace Firmware {

class IntervalCheckerAndDownloaderPrivate;

// Runs the source checker on a timer (60 s unless set), decides whether a
// found image must be fetched by comparing it with a waiting "firmware.bin",
// fetches it with SimpleDownloader and, once the image is in place, writes
// the flag file "firmware.bin.config" (through a temporary name, synced).
class IntervalCheckerAndDownloader : public QObject
{
    Q_OBJECT
public:
    explicit IntervalCheckerAndDownloader(QObject *parent = nullptr);
    ~IntervalCheckerAndDownloader() override;

    void setCheckInterval(int msecs);
    void setCheckTimeout(int msecs);
    void setAutoDownload(bool on);
    void setThrottling(int bytesPerSecond);
    void setSourcesList(const SourcesList &sources);
    void setDownloadDirPath(const QString &path);
    // The signing key handed to the downloads (the build's key unless set).
    void setPublicKey(const QByteArray &publicKeyPem);

    ImageInfo latestFirmwareInfo() const;
    bool isActive() const;
    // 0 an image to fetch; 1 no source could be asked; 2 no source answered;
    // 3 no source offered an image; 4 the image found is not to be fetched.
    int lastCheckError() const;
    // Why the last download ended in downloadDone(false): the reason and the
    // downloader's text ("download failed: signature", "download dir not
    // set" ...); Reason_None and empty after a finished download.
    SimpleDownloader::FailureReason lastDownloadFailure() const;
    QString lastDownloadError() const;

public Q_SLOTS:
    void start();
    void stop();
    void download();

Q_SIGNALS:
    void checked(bool newFirmwareAvailable);
    void downloadStarted();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadDone(bool ok);

private Q_SLOTS:
    void onCheckTimer();
    void onChecked(bool found);
    void onDownloadDone();
    void onDownloadFailed();

private:
    Q_DECLARE_PRIVATE(IntervalCheckerAndDownloader)
    std::unique_ptr<IntervalCheckerAndDownloaderPrivate> d_ptr;
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_INTERVALCHECKERANDDOWNLOADER_H
