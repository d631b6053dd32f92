#ifndef ORV_FIRMWARE_SIMPLEDOWNLOADER_H
#define ORV_FIRMWARE_SIMPLEDOWNLOADER_H

#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <memory>

namespace Orv {
namespace Firmware {

class SimpleDownloaderPrivate;

// Fetches one image into the download folder, resuming across restarts:
// bytes go to ".firmware.bin.part", their URL to ".firmware.bin.url.part".
// Only an image whose blocks check out, whose signature verifies with the
// firmware signing key and that is not older than the running firmware
// (unless its signed flags allow it) is flushed and renamed "firmware.bin".
class SimpleDownloader : public QObject
{
    Q_OBJECT
public:
    enum Error {
        Error_None = 0,
        Error_AlreadyDownloading = 1,
        Error_NoDirectory = 2,
        Error_Aborted = 4,
        Error_Unsupported = 5,
        Error_OpenFailed = 6,
        Error_Failed = 7
    };
    Q_ENUM(Error)

    // Why an Error_Failed download failed, for the caller and the log.
    enum FailureReason {
        Reason_None = 0,
        Reason_Signature = 1, // not signed with the firmware key
        Reason_Board = 2,     // an image for another vendor or device
        Reason_Version = 3,   // older than the running firmware
        Reason_Truncated = 4, // the image ends before its last block
        Reason_Corrupt = 5,   // a bad header or a block's checksum
        Reason_Network = 6,   // connection, time-out or transfer error
        Reason_NotFound = 7,  // the server has no such image
        Reason_NoSpace = 8,   // the download folder is full
        Reason_Other = 9
    };
    Q_ENUM(FailureReason)
    // "signature", "board", "version", "truncated", "corrupt", "network",
    // "not found", "no space", "other"; empty for Reason_None.
    static QString failureReasonText(FailureReason reason);

    static const char *const PartFilename;    // ".firmware.bin.part"
    static const char *const UrlPartFilename; // ".firmware.bin.url.part"

    explicit SimpleDownloader(const QString &downloadDirPath, QObject *parent = nullptr);
    ~SimpleDownloader() override;

    bool download(const QUrl &url);
    void setThrottling(int bytesPerSecond);

    // The PEM public key images must be signed with; the build's key
    // (Image::trustedPublicKey()) unless set.
    void setPublicKey(const QByteArray &publicKeyPem);

    Error error() const;
    // For Error_Failed: "download failed: " and the reason.
    QString errorString() const;
    FailureReason failureReason() const;
    QUrl currentUrl() const;
    QString firmwareImagePath() const;

    // The trailing zeros of a part file are cut once per process run; tests
    // start a new "run" with this.
    static void resetTrailingZeroTrim();

public Q_SLOTS:
    void abort();

Q_SIGNALS:
    void done();
    void failed();
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private Q_SLOTS:
    void onDownloaderFinished();
    void onDownloaderError();
    void onImageInfoReady();
    void createDownloader(const QUrl &url);

private:
    Q_DECLARE_PRIVATE(SimpleDownloader)
    std::unique_ptr<SimpleDownloaderPrivate> d_ptr;
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_SIMPLEDOWNLOADER_H
