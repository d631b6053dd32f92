#ifndef ORV_FIRMWARE_ABSTRACTDOWNLOADER_H
#define ORV_FIRMWARE_ABSTRACTDOWNLOADER_H

#include "network/firmware/imageinfo.h"

#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QUrl>

#include <memory>

class QDebug;
class QFile;

namespace Orv {
namespace Firmware {

class AbstractDownloaderPrivate;

// One transfer from one firmware source. Owners hold it through
// DownloaderShPtr, set the output (not owned; may be null), connect, call
// download() and release it after its final signal.
class AbstractDownloader : public QObject
{
    Q_OBJECT
public:
    enum State {
        State_Idle = 0,
        State_Downloading = 1,
        State_Error = 2,
        State_Finished = 3
    };
    Q_ENUM(State)

    enum DownloadError {
        DownloadError_NoError = 0,
        DownloadError_InvalidUrl = 1,
        DownloadError_ConnectFailed = 2,
        DownloadError_InvalidFormat = 3,
        DownloadError_Mismatch = 4,
        DownloadError_Aborted = 5,
        DownloadError_NotFound = 6,
        DownloadError_UnknownError = 7,
        DownloadError_Disabled = 8,
        DownloadError_NoSpace = 9,
        DownloadError_Truncated = 10,
        DownloadError_Timeout = 11,
        DownloadError_NetworkError = 12
    };
    Q_ENUM(DownloadError)

    ~AbstractDownloader() override;

    QUrl url() const;
    void setVendorName(const QString &vendorName);
    void setDeviceId(const QString &deviceId);
    void setHardwareRevision(int revision);
    void setOutput(QFile *output);
    QFile *output() const;

    State state() const;
    DownloadError lastError() const;

    virtual void setThrottling(int bytesPerSecond);
    virtual ImageInfo imageInfo() const;
    virtual bool isValid() const;

    // Redirects followed per transfer before giving up.
    static constexpr int MaxRedirects = 10;

public Q_SLOTS:
    virtual void abort() = 0;
    virtual void download() = 0;

Q_SIGNALS:
    void finished();
    void error();
    void urlChanged(const QUrl &url);
    void imageInfoReady();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

protected:
    AbstractDownloader(AbstractDownloaderPrivate &dd, const QUrl &url, QObject *parent);
    virtual void setError(DownloadError error);

    Q_DECLARE_PRIVATE(AbstractDownloader)
    std::unique_ptr<AbstractDownloaderPrivate> d_ptr;
};

// Shared ownership of a downloader. The last reference disconnects it,
// clears its output and deletes it from the event loop, so an owner may drop
// a downloader inside one of its own signals.
typedef QSharedPointer<AbstractDownloader> DownloaderShPtr;

DownloaderShPtr makeDownloaderShPtr(AbstractDownloader *downloader);

QDebug operator<<(QDebug debug, AbstractDownloader::DownloadError error);

// The enumerator's name ("DownloadError_NotFound"), or "(DownloadError)N".
QString downloadErrorName(AbstractDownloader::DownloadError error);

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_ABSTRACTDOWNLOADER_H
