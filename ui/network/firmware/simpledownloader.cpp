#include "network/firmware/simpledownloader.h"
#include "network/firmware/firmwarelog_p.h"

#include "network/firmware/downloaderfactory.h"
#include "network/firmware/image.h"
#include "network/firmware/stbconfiguration.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Orv {
namespace Firmware {

const char *const SimpleDownloader::PartFilename = ".firmware.bin.part";
const char *const SimpleDownloader::UrlPartFilename = ".firmware.bin.url.part";

namespace {

bool s_trailingZerosTrimmed = false;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

class SimpleDownloaderPrivate
{
public:
    SimpleDownloader *q = nullptr;
    QUrl currentUrl;
    QString dirPath;
    SimpleDownloader::Error error = SimpleDownloader::Error_None;
    QString errorString;
    SimpleDownloader::FailureReason reason = SimpleDownloader::Reason_None;
    DownloaderShPtr downloader;
    std::unique_ptr<QFile> urlFile;
    std::unique_ptr<QFile> partFile;
    QString imagePath;
    int throttling = -1;
    QByteArray publicKey;
    bool publicKeySet = false;

    QString filePath(const char *name) const { return dirPath + QLatin1Char('/') + QLatin1String(name); }
    void setError(SimpleDownloader::Error code, const QString &text);
    void releaseDownloader();
    void closeFiles();
    void trimTrailingZeros();
    void disableCompression();
    // Blocks, signature and version of the finished part file: Reason_None
    // when they check out.
    SimpleDownloader::FailureReason checkImage();
    void fail(AbstractDownloader::DownloadError code, SimpleDownloader::FailureReason reason);
};

void SimpleDownloaderPrivate::setError(SimpleDownloader::Error code, const QString &text)
{
    error = code;
    errorString = text;
    reason = SimpleDownloader::Reason_None;
    if (code != SimpleDownloader::Error_None)
        warningLine(QStringLiteral("SimpleDownloader error: %1").arg(text));
}

void SimpleDownloaderPrivate::releaseDownloader()
{
    if (downloader)
        QObject::disconnect(downloader.data(), nullptr, q, nullptr);
    downloader.reset();
}

void SimpleDownloaderPrivate::closeFiles()
{
    urlFile.reset();
    partFile.reset();
}

void SimpleDownloaderPrivate::trimTrailingZeros()
{
    if (s_trailingZerosTrimmed)
        return;
    s_trailingZerosTrimmed = true;
    const qint64 size = partFile->size();
    if (size <= 0)
        return;
    uchar *data = partFile->map(0, size);
    if (!data)
        return;
    qint64 end = size;
    while (end > 0 && data[end - 1] == 0)
        --end;
    partFile->unmap(data);
    if (end != size) {
        debugLine(QStringLiteral("SimpleDownloader: cutting %1 trailing zero bytes").arg(size - end));
        partFile->resize(end);
        partFile->flush();
    }
}

void SimpleDownloaderPrivate::disableCompression()
{
    const int fd = partFile->handle();
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        debugLine(QStringLiteral("SimpleDownloader: ioctl(FS_IOC_GETFLAGS) failed: %1").arg(systemError()));
        return;
    }
    flags &= ~FS_COMPR_FL;
    if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
        debugLine(QString::asprintf("SimpleDownloader: ioctl(FS_IOC_SETFLAGS, %x) failed: %s", flags, qPrintable(systemError())));
        return;
    }
    debugLine(QStringLiteral("SimpleDownloader: disabled FS compression for firmware file"));
}

SimpleDownloader::FailureReason SimpleDownloaderPrivate::checkImage()
{
    if (!partFile)
        return SimpleDownloader::Reason_Other;
    partFile->flush();
    const qint64 size = partFile->size();
    uchar *data = size > 0 ? partFile->map(0, size) : nullptr;
    const Image image(data, size);
    SimpleDownloader::FailureReason reason = SimpleDownloader::Reason_None;
    if (!image.isValid()) {
        warningLine(QStringLiteral("SimpleDownloader: downloaded image is not valid"));
        const bool cut = size < qint64(Image::HeaderLength) || (image.isHeaderValid() && image.blocksEnd() < 0);
        reason = cut ? SimpleDownloader::Reason_Truncated : SimpleDownloader::Reason_Corrupt;
    } else {
        quint32 flags = 0;
        const QByteArray key = publicKeySet ? publicKey : Image::trustedPublicKey();
        if (!image.verifySignature(key, &flags)) {
            warningLine(QStringLiteral("SimpleDownloader: downloaded image is not signed with the firmware key"));
            reason = SimpleDownloader::Reason_Signature;
        } else {
            Version running = StbConfiguration::firmwareVersion();
            if (running.isNull())
                running = Version(0, 0, 0);
            if (image.version() < running && !(flags & Image::MayReplaceNewer)) {
                warningLine(QStringLiteral("SimpleDownloader: image %1 is older than the running %2 and may not replace it")
                                .arg(image.version().toString(), running.toString()));
                reason = SimpleDownloader::Reason_Version;
            }
        }
    }
    if (data)
        partFile->unmap(data);
    return reason;
}

namespace {

SimpleDownloader::FailureReason reasonOf(AbstractDownloader::DownloadError code)
{
    switch (code) {
    case AbstractDownloader::DownloadError_ConnectFailed:
    case AbstractDownloader::DownloadError_Timeout:
    case AbstractDownloader::DownloadError_NetworkError: return SimpleDownloader::Reason_Network;
    case AbstractDownloader::DownloadError_Mismatch: return SimpleDownloader::Reason_Board;
    case AbstractDownloader::DownloadError_Truncated: return SimpleDownloader::Reason_Truncated;
    case AbstractDownloader::DownloadError_InvalidFormat: return SimpleDownloader::Reason_Corrupt;
    case AbstractDownloader::DownloadError_NotFound: return SimpleDownloader::Reason_NotFound;
    case AbstractDownloader::DownloadError_NoSpace: return SimpleDownloader::Reason_NoSpace;
    default: return SimpleDownloader::Reason_Other;
    }
}

} // namespace

void SimpleDownloaderPrivate::fail(AbstractDownloader::DownloadError code, SimpleDownloader::FailureReason why)
{
    switch (code) {
    case AbstractDownloader::DownloadError_ConnectFailed:
    case AbstractDownloader::DownloadError_Aborted:
    case AbstractDownloader::DownloadError_Disabled:
    case AbstractDownloader::DownloadError_Timeout:
    case AbstractDownloader::DownloadError_NetworkError: break;
    default:
        debugLine(QStringLiteral("SimpleDownloader: removing *.part files. Next download will start from the beginning"));
        closeFiles();
        QFile::remove(filePath(SimpleDownloader::PartFilename));
        QFile::remove(filePath(SimpleDownloader::UrlPartFilename));
        break;
    }
    closeFiles();
    setError(SimpleDownloader::Error_Failed,
             QStringLiteral("download failed: %1").arg(SimpleDownloader::failureReasonText(why)));
    reason = why;
    Q_EMIT q->failed();
}

QString SimpleDownloader::failureReasonText(FailureReason reason)
{
    switch (reason) {
    case Reason_None: return QString();
    case Reason_Signature: return QStringLiteral("signature");
    case Reason_Board: return QStringLiteral("board");
    case Reason_Version: return QStringLiteral("version");
    case Reason_Truncated: return QStringLiteral("truncated");
    case Reason_Corrupt: return QStringLiteral("corrupt");
    case Reason_Network: return QStringLiteral("network");
    case Reason_NotFound: return QStringLiteral("not found");
    case Reason_NoSpace: return QStringLiteral("no space");
    case Reason_Other: break;
    }
    return QStringLiteral("other");
}

SimpleDownloader::SimpleDownloader(const QString &downloadDirPath, QObject *parent)
    : QObject(parent)
    , d_ptr(new SimpleDownloaderPrivate)
{
    Q_D(SimpleDownloader);
    d->q = this;
    d->dirPath = downloadDirPath;
    debugLine(QStringLiteral("SimpleDownloader: download dir %1").arg(downloadDirPath));
    if (!downloadDirPath.isEmpty()) {
        QFile::remove(d->filePath(Image::Filename));
        QFile::remove(d->filePath(Image::ConfigFilename));
    }
}

SimpleDownloader::~SimpleDownloader()
{
    Q_D(SimpleDownloader);
    d->releaseDownloader();
}

bool SimpleDownloader::download(const QUrl &url)
{
    Q_D(SimpleDownloader);
    if (d->downloader) {
        d->setError(Error_AlreadyDownloading, QStringLiteral("already downloading"));
        return false;
    }
    d->imagePath.clear();
    if (d->dirPath.isEmpty() || !QDir(d->dirPath).exists()) {
        d->setError(Error_NoDirectory, QStringLiteral("missing dir %1").arg(d->dirPath));
        return false;
    }

    d->urlFile = std::make_unique<QFile>(d->filePath(UrlPartFilename));
    QUrl previous;
    if (d->urlFile->open(QIODevice::ReadWrite))
        previous = QUrl::fromEncoded(d->urlFile->readAll());
    const QString partPath = d->filePath(PartFilename);

    if (!previous.isEmpty() && previous == url) {
        debugLine(QStringLiteral("SimpleDownloader: previous download has same URL, continue download ..."));
    } else {
        debugLine(previous.isEmpty()
                      ? QStringLiteral("SimpleDownloader: no previous download, starting download ...")
                      : QStringLiteral("SimpleDownloader: previous download has different URL, restarting download ..."));
        if (d->urlFile->isOpen()) {
            d->urlFile->seek(0);
            d->urlFile->resize(0);
            d->urlFile->write(url.toEncoded());
            d->urlFile->flush();
        }
        QFile::resize(partPath, 0);
    }

    d->partFile = std::make_unique<QFile>(partPath);
    if (!d->partFile->open(QIODevice::ReadWrite | QIODevice::Append)) {
        d->setError(Error_OpenFailed, QStringLiteral("failed to open file %1").arg(partPath));
        d->closeFiles();
        return false;
    }
    debugLine(QStringLiteral("SimpleDownloader: download to file %1").arg(partPath));
    d->trimTrailingZeros();
    d->disableCompression();

    d->currentUrl = url;
    createDownloader(url);
    if (!d->downloader)
        d->closeFiles();
    return !d->downloader.isNull();
}

void SimpleDownloader::createDownloader(const QUrl &url)
{
    Q_D(SimpleDownloader);
    if (url.scheme() == QLatin1String("norm")) {
        d->setError(Error_Unsupported, QStringLiteral("NORM download not supported"));
        return;
    }
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(url, this);
    if (!downloader) {
        d->setError(Error_Unsupported, QStringLiteral("unsupported URL scheme"));
        return;
    }
    d->releaseDownloader();
    d->downloader = downloader;
    downloader->setOutput(d->partFile.get());
    downloader->setThrottling(d->throttling);
    connect(downloader.data(), &AbstractDownloader::finished, this, &SimpleDownloader::onDownloaderFinished);
    connect(downloader.data(), &AbstractDownloader::error, this, &SimpleDownloader::onDownloaderError);
    connect(downloader.data(), &AbstractDownloader::imageInfoReady, this, &SimpleDownloader::onImageInfoReady);
    connect(downloader.data(), &AbstractDownloader::urlChanged, this, &SimpleDownloader::createDownloader);
    connect(downloader.data(), &AbstractDownloader::downloadProgress, this, &SimpleDownloader::downloadProgress);
    d->setError(Error_None, QString());
    downloader->download();
}

void SimpleDownloader::onImageInfoReady()
{
    Q_D(SimpleDownloader);
    if (!d->downloader)
        return;
    QString text;
    QDebug(&text) << d->downloader->imageInfo();
    debugLine(QStringLiteral("SimpleDownloader: image info %1").arg(text.trimmed()));
}

void SimpleDownloader::onDownloaderFinished()
{
    Q_D(SimpleDownloader);
    d->releaseDownloader();
    const FailureReason reason = d->checkImage();
    if (reason != Reason_None) {
        d->fail(AbstractDownloader::DownloadError_UnknownError, reason);
        return;
    }
    debugLine(QStringLiteral("SimpleDownloader: downloader image is valid"));
    const QString target = QDir(d->dirPath).absoluteFilePath(QLatin1String(Image::Filename));
    const QString partPath = d->filePath(PartFilename);
    // The bytes reach the disk before the name does, and the name before
    // anyone is told.
    d->partFile->flush();
    ::fsync(d->partFile->handle());
    d->closeFiles();
    QFile::remove(target);
    QFile::remove(d->filePath(UrlPartFilename));
    if (!QFile::rename(partPath, target)) {
        d->setError(Error_Failed, QStringLiteral("failed to rename %1 to %2").arg(partPath, target));
        d->reason = Reason_Other;
        QFile::remove(partPath);
        Q_EMIT failed();
        return;
    }
    syncPath(d->dirPath, O_RDONLY | O_DIRECTORY);
    d->imagePath = target;
    Q_EMIT done();
}

void SimpleDownloader::onDownloaderError()
{
    Q_D(SimpleDownloader);
    const AbstractDownloader::DownloadError code =
        d->downloader ? d->downloader->lastError() : AbstractDownloader::DownloadError_UnknownError;
    d->releaseDownloader();
    d->fail(code, reasonOf(code));
}

void SimpleDownloader::abort()
{
    Q_D(SimpleDownloader);
    if (!d->downloader)
        return;
    d->releaseDownloader();
    d->closeFiles();
    d->setError(Error_Aborted, QStringLiteral("aborted"));
    Q_EMIT failed();
}

void SimpleDownloader::setThrottling(int bytesPerSecond)
{
    Q_D(SimpleDownloader);
    d->throttling = bytesPerSecond;
    if (d->downloader)
        d->downloader->setThrottling(bytesPerSecond);
}

void SimpleDownloader::setPublicKey(const QByteArray &publicKeyPem)
{
    Q_D(SimpleDownloader);
    d->publicKey = publicKeyPem;
    d->publicKeySet = true;
}

SimpleDownloader::Error SimpleDownloader::error() const
{
    return d_func()->error;
}

QString SimpleDownloader::errorString() const
{
    return d_func()->errorString;
}

SimpleDownloader::FailureReason SimpleDownloader::failureReason() const
{
    return d_func()->reason;
}

QUrl SimpleDownloader::currentUrl() const
{
    return d_func()->currentUrl;
}

QString SimpleDownloader::firmwareImagePath() const
{
    return d_func()->imagePath;
}

void SimpleDownloader::resetTrailingZeroTrim()
{
    s_trailingZerosTrimmed = false;
}

} // namespace Firmware
} // namespace Orv

#include "moc_simpledownloader.cpp"
