#include "network/firmware/simplechecker.h"

#include "network/firmware/downloaderfactory.h"
#include "network/firmware/stbconfiguration.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaEnum>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <algorithm>

namespace Orv {
namespace Firmware {

namespace {

QString reviewReasonName(SimpleChecker::ReviewReason reason)
{
    const char *name = QMetaEnum::fromType<SimpleChecker::ReviewReason>().valueToKey(int(reason));
    return name ? QString::fromLatin1(name) : QStringLiteral("(ReviewReason)%1").arg(int(reason));
}

QString imageText(const ImageInfo &info)
{
    QString text;
    QDebug(&text) << info;
    return text.trimmed();
}

// Errors that prove a server was reached.
bool provesAnswer(AbstractDownloader::DownloadError error)
{
    switch (error) {
    case AbstractDownloader::DownloadError_NoError:
    case AbstractDownloader::DownloadError_InvalidFormat:
    case AbstractDownloader::DownloadError_Mismatch:
    case AbstractDownloader::DownloadError_NotFound:
    case AbstractDownloader::DownloadError_UnknownError:
    case AbstractDownloader::DownloadError_NoSpace:
    case AbstractDownloader::DownloadError_Truncated: return true;
    default: return false;
    }
}

} // namespace

class SimpleCheckerPrivate
{
public:
    SimpleChecker *q = nullptr;
    Version currentVersion;
    int timeout = 10000;
    QTimer timer;
    ImageInfo latest;
    QList<ImageInfo> images;
    QList<DownloaderShPtr> downloaders;
    bool active = false;
    SimpleChecker::CheckState checkState = SimpleChecker::CheckState_None;
    // While the sources are being started, reviews wait for the last one.
    bool starting = false;
    QList<QPair<QPointer<AbstractDownloader>, SimpleChecker::ReviewReason>> deferredReviews;

    void bumpCheckState(SimpleChecker::CheckState state) { checkState = qMax(checkState, state); }
    void resetCheckState() { checkState = SimpleChecker::CheckState_None; }
    void release(const DownloaderShPtr &downloader);
    void clearDownloaders();
    void review(AbstractDownloader *sender, SimpleChecker::ReviewReason reason);
    void decide();
};

void SimpleCheckerPrivate::release(const DownloaderShPtr &downloader)
{
    QObject::disconnect(downloader.data(), nullptr, q, nullptr);
}

void SimpleCheckerPrivate::clearDownloaders()
{
    const QList<DownloaderShPtr> old = downloaders;
    downloaders.clear();
    for (const DownloaderShPtr &downloader : old) {
        QObject::disconnect(downloader.data(), nullptr, nullptr, nullptr);
        if (downloader->state() == AbstractDownloader::State_Downloading)
            downloader->abort();
    }
}

void SimpleCheckerPrivate::review(AbstractDownloader *sender, SimpleChecker::ReviewReason reason)
{
    if (starting) {
        deferredReviews.append({QPointer<AbstractDownloader>(sender), reason});
        return;
    }
    if (!active)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << QStringLiteral("SimpleChecker: review downloaders because of %1").arg(reviewReasonName(reason));

    QList<DownloaderShPtr> kept;
    QList<DownloaderShPtr> removed;
    QList<ImageInfo> taken;
    for (const DownloaderShPtr &downloader : std::as_const(downloaders)) {
        switch (downloader->state()) {
        case AbstractDownloader::State_Error:
            if (provesAnswer(downloader->lastError()))
                bumpCheckState(SimpleChecker::CheckState_Answered);
            removed.append(downloader);
            break;
        case AbstractDownloader::State_Finished:
            taken.append(downloader->imageInfo());
            bumpCheckState(SimpleChecker::CheckState_Answered);
            removed.append(downloader);
            break;
        case AbstractDownloader::State_Downloading:
            if (reason == SimpleChecker::ReviewReason_Timeout) {
                removed.append(downloader);
            } else if (reason == SimpleChecker::ReviewReason_ImageInfoReady && downloader.data() == sender) {
                taken.append(downloader->imageInfo());
                removed.append(downloader);
            } else {
                kept.append(downloader);
            }
            break;
        case AbstractDownloader::State_Idle: removed.append(downloader); break;
        }
    }
    for (const ImageInfo &info : std::as_const(taken)) {
        if (info.isValid()) {
            bumpCheckState(SimpleChecker::CheckState_ImageFound);
            images.append(info);
        }
    }
    downloaders = kept;
    for (const DownloaderShPtr &downloader : std::as_const(removed))
        release(downloader);
    removed.clear(); // the last references go here

    if (!downloaders.isEmpty())
        return;
    decide();
}

void SimpleCheckerPrivate::decide()
{
    timer.stop();
    if (images.isEmpty()) {
        Q_EMIT q->checked(false);
        return;
    }
    QList<ImageInfo> sorted = images;
    std::stable_sort(sorted.begin(), sorted.end(), compareFirmwarePriority);
    const ImageInfo candidate = sorted.constLast();
    if (candidate.flags.testFlag(ImageInfo::Forced) || currentVersion < candidate.version) {
        latest = candidate;
        OrvLogMessage(OrvLog::Debug, OrvLog::Network)
            << QStringLiteral("SimpleChecker: new firmware %1").arg(imageText(candidate));
        Q_EMIT q->checked(true);
        return;
    }
    Q_EMIT q->checked(false);
}

SimpleChecker::SimpleChecker(const Version &currentVersion, QObject *parent) : QObject(parent), d_ptr(new SimpleCheckerPrivate)
{
    Q_D(SimpleChecker);
    d->q = this;
    d->currentVersion = currentVersion.isNull() ? Version(0, 0, 0) : currentVersion;
    d->timer.setSingleShot(true);
    connect(&d->timer, &QTimer::timeout, this, &SimpleChecker::onTimerTimeout);
    connect(this, &SimpleChecker::checked, this, &SimpleChecker::onChecked);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << QStringLiteral("SimpleChecker: current version %1").arg(d->currentVersion.toString());
}

SimpleChecker::~SimpleChecker()
{
    Q_D(SimpleChecker);
    d->clearDownloaders();
}

void SimpleChecker::setTimeout(int msecs)
{
    d_func()->timeout = msecs;
}

int SimpleChecker::timeout() const
{
    return d_func()->timeout;
}

ImageInfo SimpleChecker::latestFirmwareInfo() const
{
    return d_func()->latest;
}

SimpleChecker::CheckState SimpleChecker::state() const
{
    return d_func()->checkState;
}

bool SimpleChecker::isActive() const
{
    return d_func()->active;
}

void SimpleChecker::checkForNewFirmware(const SourcesList &customList)
{
    Q_D(SimpleChecker);
    if (d->active) {
        // The running check answers first, from what it has so far.
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "SimpleChecker: new check, concluding the running one";
        d->timer.stop();
        d->clearDownloaders();
        d->decide();
    }
    d->timer.stop();
    d->active = true;
    d->clearDownloaders();
    d->latest = ImageInfo();
    d->images.clear();
    d->resetCheckState();
    d->deferredReviews.clear();

    const SourcesList sources = customList.isEmpty() ? StbConfiguration::firmwareSources() : customList;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "SimpleChecker: checking sources";
    d->starting = true;
    for (const SourceInfo &source : sources) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << QStringLiteral(" - %1").arg(source.url.toString());
        createDownloader(source.url);
    }
    d->starting = false;

    if (d->downloaders.isEmpty() && d->deferredReviews.isEmpty()) {
        Q_EMIT checked(false);
        return;
    }
    d->bumpCheckState(CheckState_Checking);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network)
        << QStringLiteral("SimpleChecker: downloaders %1 timeout %2 msecs").arg(d->downloaders.size()).arg(d->timeout);
    d->timer.start(d->timeout);
    const auto deferred = d->deferredReviews;
    d->deferredReviews.clear();
    for (const auto &entry : deferred) {
        if (!d->active)
            break;
        d->review(entry.first.data(), entry.second);
    }
}

void SimpleChecker::abort()
{
    Q_D(SimpleChecker);
    d->timer.stop();
    d->clearDownloaders();
    d->deferredReviews.clear();
    d->active = false;
}

void SimpleChecker::onTimerTimeout()
{
    Q_D(SimpleChecker);
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << Q_FUNC_INFO << "check firmware timeout";
    for (const DownloaderShPtr &downloader : std::as_const(d->downloaders)) {
        QObject::disconnect(downloader.data(), nullptr, nullptr, nullptr);
        if (downloader->state() == AbstractDownloader::State_Downloading)
            downloader->abort();
    }
    d->review(nullptr, ReviewReason_Timeout);
}

void SimpleChecker::onDownloaderFinished()
{
    d_func()->review(qobject_cast<AbstractDownloader *>(sender()), ReviewReason_Finished);
}

void SimpleChecker::onDownloaderError()
{
    d_func()->review(qobject_cast<AbstractDownloader *>(sender()), ReviewReason_Error);
}

void SimpleChecker::onImageInfoReady()
{
    d_func()->review(qobject_cast<AbstractDownloader *>(sender()), ReviewReason_ImageInfoReady);
}

void SimpleChecker::createDownloader(const QUrl &url)
{
    Q_D(SimpleChecker);
    const DownloaderShPtr downloader = DownloaderFactory::createDownloader(url, this);
    if (!downloader || !downloader->isValid())
        return;
    connect(downloader.data(), &AbstractDownloader::finished, this, &SimpleChecker::onDownloaderFinished);
    connect(downloader.data(), &AbstractDownloader::error, this, &SimpleChecker::onDownloaderError);
    connect(downloader.data(), &AbstractDownloader::imageInfoReady, this, &SimpleChecker::onImageInfoReady);
    connect(downloader.data(), &AbstractDownloader::urlChanged, this, &SimpleChecker::createDownloader);
    // In the list before it starts, so that its first signal finds it there.
    d->downloaders.append(downloader);
    const bool wasStarting = d->starting;
    d->starting = true;
    downloader->download();
    d->starting = wasStarting;
    if (!wasStarting) {
        const auto deferred = d->deferredReviews;
        d->deferredReviews.clear();
        for (const auto &entry : deferred)
            d->review(entry.first.data(), entry.second);
    }
}

void SimpleChecker::onChecked(bool)
{
    d_func()->active = false;
}

bool compareFirmwarePriority(const ImageInfo &a, const ImageInfo &b)
{
    const bool aForced = a.flags.testFlag(ImageInfo::Forced);
    const bool bForced = b.flags.testFlag(ImageInfo::Forced);
    if (aForced != bForced)
        return !aForced;
    if (a.version == b.version)
        return a.sourceType() < b.sourceType();
    return a.version < b.version;
}

QDebug operator<<(QDebug debug, SimpleChecker::ReviewReason reason)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << reviewReasonName(reason);
    return debug;
}

} // namespace Firmware
} // namespace Orv

#include "moc_simplechecker.cpp"
