#include "network/firmware/intervalcheckeranddownloader.h"
#include "network/firmware/firmwarelog_p.h"

#include "network/firmware/image.h"
#include "network/firmware/simplechecker.h"
#include "network/firmware/simpledownloader.h"
#include "network/firmware/stbconfiguration.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace Orv {
namespace Firmware {

namespace {

const char FlagFileContent[] = "force=1\n";

} // namespace

class IntervalCheckerAndDownloaderPrivate
{
public:
    IntervalCheckerAndDownloader *q = nullptr;
    SourcesList sources;
    ImageInfo latest;
    int checkInterval = 60000;
    bool autoDownload = true;
    bool downloadRequested = false;
    QString dirPath;
    SimpleChecker *checker = nullptr;
    QPointer<SimpleDownloader> downloader;
    QPointer<QTimer> timer;
    int throttling = -1;
    int lastCheckError = 0;
    SimpleDownloader::FailureReason lastDownloadFailure = SimpleDownloader::Reason_None;
    QString lastDownloadError;
    QByteArray publicKey;
    bool publicKeySet = false;

    QString filePath(const char *name) const { return QDir(dirPath).filePath(QLatin1String(name)); }
    bool mustFetch() const;
    void startDownload();
    void releaseDownloader();
    bool writeFlagFile();
};

bool IntervalCheckerAndDownloaderPrivate::mustFetch() const
{
    QFile local(filePath(Image::Filename));
    if (dirPath.isEmpty() || !local.open(QIODevice::ReadOnly)) {
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: downloading new ..."));
        return true;
    }
    const QByteArray header = local.read(Image::HeaderLength);
    const Image image(header.constData(), header.size());
    if (!image.isHeaderValid()) {
        warningLine(QStringLiteral("IntervalCheckerAndDownloader: local firmware.bin is incomplete, downloading ..."));
        return true;
    }
    if (image.vendorName() != StbConfiguration::vendorName() || image.deviceName() != StbConfiguration::deviceId()) {
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: local firmware.bin has vendor/device mismatch, downloading ..."));
        return true;
    }
    const Version local_version = image.version();
    if (local_version == latest.version) {
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: local firmware.bin and remote firmware.bin have same version %1")
                      .arg(local_version.toString()));
        return false;
    }
    if (local_version < latest.version) {
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: local firmware.bin version is lower then remote firmware.bin "
                                 "version, downloading ..."));
        return true;
    }
    if (latest.flags.testFlag(ImageInfo::Forced)) {
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: local firmware.bin version %1 is greater then remote "
                                 "firmware.bin version %2, but upgrade forced, downloading ...")
                      .arg(local_version.toString(), latest.version.toString()));
        return true;
    }
    debugLine(QStringLiteral(
                  "IntervalCheckerAndDownloader: local firmware.bin version %1 is greater then remote firmware.bin version %2")
                  .arg(local_version.toString(), latest.version.toString()));
    return false;
}

void IntervalCheckerAndDownloaderPrivate::releaseDownloader()
{
    if (!downloader)
        return;
    QObject::disconnect(downloader, nullptr, nullptr, nullptr);
    downloader->deleteLater();
    downloader = nullptr;
}

void IntervalCheckerAndDownloaderPrivate::startDownload()
{
    downloadRequested = false;
    lastDownloadFailure = SimpleDownloader::Reason_None;
    lastDownloadError.clear();
    if (dirPath.isEmpty()) {
        warningLine(QStringLiteral("IntervalCheckerAndDownloader: download dir not set"));
        lastDownloadFailure = SimpleDownloader::Reason_Other;
        lastDownloadError = QStringLiteral("download dir not set");
        Q_EMIT q->downloadDone(false);
        return;
    }
    downloader = new SimpleDownloader(dirPath, q);
    downloader->setThrottling(throttling);
    if (publicKeySet)
        downloader->setPublicKey(publicKey);
    QObject::connect(downloader, &SimpleDownloader::done, q, &IntervalCheckerAndDownloader::onDownloadDone);
    QObject::connect(downloader, &SimpleDownloader::failed, q, &IntervalCheckerAndDownloader::onDownloadFailed);
    QObject::connect(downloader, &SimpleDownloader::downloadProgress, q, &IntervalCheckerAndDownloader::downloadProgress);
    if (downloader->download(latest.url)) {
        Q_EMIT q->downloadStarted();
        return;
    }
    lastDownloadFailure = SimpleDownloader::Reason_Other;
    lastDownloadError = downloader->errorString();
    releaseDownloader();
    Q_EMIT q->downloadDone(false);
}

bool IntervalCheckerAndDownloaderPrivate::writeFlagFile()
{
    // Written under another name, synced, then renamed: after a power cut
    // the flag is either absent or whole.
    const QString target = filePath(Image::ConfigFilename);
    const QString temporary = target + QStringLiteral(".tmp");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        warningLine(QStringLiteral("IntervalCheckerAndDownloader: cannot write %1").arg(temporary));
        return false;
    }
    const qint64 length = qint64(sizeof(FlagFileContent) - 1);
    const bool written = file.write(FlagFileContent, length) == length && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!written || !QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        warningLine(QStringLiteral("IntervalCheckerAndDownloader: cannot write %1").arg(target));
        return false;
    }
    const int fd = ::open(QFile::encodeName(dirPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

IntervalCheckerAndDownloader::IntervalCheckerAndDownloader(QObject *parent)
    : QObject(parent)
    , d_ptr(new IntervalCheckerAndDownloaderPrivate)
{
    Q_D(IntervalCheckerAndDownloader);
    d->q = this;
    d->sources = StbConfiguration::firmwareSources();
    d->checker = new SimpleChecker(StbConfiguration::firmwareVersion(), this);
    connect(d->checker, &SimpleChecker::checked, this, &IntervalCheckerAndDownloader::onChecked);
}

IntervalCheckerAndDownloader::~IntervalCheckerAndDownloader() = default;

void IntervalCheckerAndDownloader::setCheckInterval(int msecs)
{
    d_func()->checkInterval = msecs;
}

void IntervalCheckerAndDownloader::setCheckTimeout(int msecs)
{
    d_func()->checker->setTimeout(msecs);
}

void IntervalCheckerAndDownloader::setAutoDownload(bool on)
{
    Q_D(IntervalCheckerAndDownloader);
    d->autoDownload = on;
    if (d->checker->isActive())
        d->downloadRequested = on;
}

void IntervalCheckerAndDownloader::setThrottling(int bytesPerSecond)
{
    Q_D(IntervalCheckerAndDownloader);
    d->throttling = bytesPerSecond;
    if (d->downloader)
        d->downloader->setThrottling(bytesPerSecond);
}

void IntervalCheckerAndDownloader::setSourcesList(const SourcesList &sources)
{
    d_func()->sources = sources;
}

void IntervalCheckerAndDownloader::setDownloadDirPath(const QString &path)
{
    Q_D(IntervalCheckerAndDownloader);
    d->dirPath = path;
    if (path.isEmpty())
        return;
    bool logged = false;
    for (const char *name : {Image::Filename, Image::ConfigFilename}) {
        const QString file = d->filePath(name);
        if (!QFile::exists(file))
            continue;
        if (!logged) {
            debugLine(QStringLiteral("IntervalCheckerAndDownloader: removing old artifacts ..."));
            logged = true;
        }
        debugLine(QStringLiteral("- %1").arg(QLatin1String(name)));
        QFile::remove(file);
    }
}

void IntervalCheckerAndDownloader::setPublicKey(const QByteArray &publicKeyPem)
{
    Q_D(IntervalCheckerAndDownloader);
    d->publicKey = publicKeyPem;
    d->publicKeySet = true;
}

ImageInfo IntervalCheckerAndDownloader::latestFirmwareInfo() const
{
    return d_func()->latest;
}

bool IntervalCheckerAndDownloader::isActive() const
{
    return !d_func()->timer.isNull();
}

int IntervalCheckerAndDownloader::lastCheckError() const
{
    return d_func()->lastCheckError;
}

SimpleDownloader::FailureReason IntervalCheckerAndDownloader::lastDownloadFailure() const
{
    return d_func()->lastDownloadFailure;
}

QString IntervalCheckerAndDownloader::lastDownloadError() const
{
    return d_func()->lastDownloadError;
}

void IntervalCheckerAndDownloader::start()
{
    Q_D(IntervalCheckerAndDownloader);
    if (d->timer) {
        warningLine(QStringLiteral("%1 already started").arg(QLatin1String(Q_FUNC_INFO)));
        return;
    }
    d->timer = new QTimer(this);
    connect(d->timer, &QTimer::timeout, this, &IntervalCheckerAndDownloader::onCheckTimer);
    d->timer->start(d->checkInterval);
    onCheckTimer();
}

void IntervalCheckerAndDownloader::stop()
{
    Q_D(IntervalCheckerAndDownloader);
    if (!d->timer)
        return;
    d->timer->stop();
    d->timer->deleteLater();
    d->timer = nullptr;
    d->checker->abort();
    d->releaseDownloader();
}

void IntervalCheckerAndDownloader::download()
{
    Q_D(IntervalCheckerAndDownloader);
    if (d->downloader)
        return;
    if (d->checker->isActive()) {
        d->downloadRequested = true;
        return;
    }
    if (!d->latest.isValid()) {
        warningLine(QStringLiteral("IntervalCheckerAndDownloader: can't start download: no valid remote firmware"));
        return;
    }
    d->startDownload();
}

void IntervalCheckerAndDownloader::onCheckTimer()
{
    Q_D(IntervalCheckerAndDownloader);
    if (d->downloader || d->checker->isActive())
        return;
    d->checker->checkForNewFirmware(d->sources);
}

void IntervalCheckerAndDownloader::onChecked(bool found)
{
    Q_D(IntervalCheckerAndDownloader);
    d->latest = d->checker->latestFirmwareInfo();
    if (found) {
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: remote firmware available at %1 (%2)")
                      .arg(d->latest.url.toString(), d->latest.version.toString()));
    }
    if (!found || !d->mustFetch()) {
        d->lastCheckError = found ? 4 : int(d->checker->state()) + 1;
        Q_EMIT checked(false);
        return;
    }
    d->lastCheckError = 0;
    if (d->autoDownload)
        d->downloadRequested = true;
    QPointer<IntervalCheckerAndDownloader> guard(this);
    Q_EMIT checked(true);
    if (!guard)
        return;
    if (d->downloadRequested && !d->downloader)
        d->startDownload();
    else if (!d->downloadRequested)
        debugLine(QStringLiteral("IntervalCheckerAndDownloader: auto download disabled"));
}

void IntervalCheckerAndDownloader::onDownloadDone()
{
    Q_D(IntervalCheckerAndDownloader);
    d->releaseDownloader();
    d->writeFlagFile();
    Q_EMIT downloadDone(true);
}

void IntervalCheckerAndDownloader::onDownloadFailed()
{
    Q_D(IntervalCheckerAndDownloader);
    if (d->downloader) {
        d->lastDownloadFailure = d->downloader->failureReason();
        if (d->lastDownloadFailure == SimpleDownloader::Reason_None)
            d->lastDownloadFailure = SimpleDownloader::Reason_Other;
        d->lastDownloadError = d->downloader->errorString();
        warningLine(QStringLiteral("IntervalCheckerAndDownloader: %1").arg(d->lastDownloadError));
    }
    d->releaseDownloader();
    Q_EMIT downloadDone(false);
}

} // namespace Firmware
} // namespace Orv

#include "moc_intervalcheckeranddownloader.cpp"
