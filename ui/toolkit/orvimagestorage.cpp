#include "toolkit/orvimagestorage.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdp.h"
#include "toolkit/metacallbackimagelistener.h"
#include "toolkit/orvimagebuilder.h"
#include "toolkit/orvimagestorage_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtNetwork/QNetworkReply>

#include <cmath>

namespace {

const char CacheKeyProperty[] = "cacheKey";
const char ScaledKey[] = "scaled";
const int AdditionalCacheSize = 10485760;
const int DefaultRejectedUrlsPeriodMs = 3600000;
const int SizeTooLargeError = 5;
const int MaxMissingResources = 1024;

// Image addresses may carry tokens in their queries.
QString loggable(const QString &path)
{
    return OrvNetworkRedaction::redactText(path);
}

QString loggable(const QUrl &url)
{
    return OrvNetworkRedaction::redactedText(url);
}

bool hasValidSize(const OrvImageRequest &request)
{
    return request.size().isValid();
}

} // namespace

OrvImageStoragePrivate::OrvImageStoragePrivate(OrvImageStorage *q) : q(q)
{ }

OrvImageCache &OrvImageStoragePrivate::cacheFor(const OrvImageRequest &request)
{
    return (additionalCacheEnabled && request.cacheIndex() == 1) ? additionalCache : loadedCache;
}

bool OrvImageStoragePrivate::isScaled(const QImage *image)
{
    return image && image->text(QLatin1String(ScaledKey)).toInt() != 0;
}

bool OrvImageStoragePrivate::computeSize(QSize *size, const QSize &target, Qt::AspectRatioMode mode, bool *scaledToTarget) const
{
    bool changed = false;
    if (scaledToTarget)
        *scaledToTarget = false;
    if (target.isValid() && (target.width() < size->width() || target.height() < size->height())) {
        // A very thin picture scales to zero pixels across, which the
        // reader takes as no scaling at all: keep at least one.
        const QSize scaled = size->scaled(target, mode).expandedTo(QSize(1, 1));
        if (scaled != *size) {
            *size = scaled;
            changed = true;
        }
        if (scaledToTarget)
            *scaledToTarget = true;
    }
    const qint64 bytes = qint64(size->width()) * size->height() * bytesPerPixel;
    if (bytesPerPixel > 0 && size->height() > 0 && size->width() > 0 && bytes > configuration.maxImageSize) {
        const float pixels = float(configuration.maxImageSize / bytesPerPixel);
        const float width = std::sqrt(pixels * float(size->width()) / float(size->height()));
        const float height = width * float(size->height()) / float(size->width());
        // At least one pixel each way; the long side then gives way to the budget.
        int fittedWidth = qMax(1, int(width));
        int fittedHeight = qMax(1, int(height));
        if (float(fittedWidth) * float(fittedHeight) > pixels) {
            if (fittedWidth > fittedHeight)
                fittedWidth = qMax(1, int(pixels / float(fittedHeight)));
            else
                fittedHeight = qMax(1, int(pixels / float(fittedWidth)));
        }
        *size = QSize(fittedWidth, fittedHeight);
        changed = true;
    }
    return changed;
}

QImage *OrvImageStoragePrivate::imageFromIODevice(QIODevice *device, const QSize &targetSize, const OrvImageRequest &request)
{
    QImageReader reader(device);
    const QSize fullSize = reader.size();
    const qint64 fullBytes = byteCount(fullSize, reader.imageFormat());
    // Only the JPEG reader decodes at a reduced size; the PNG reader of Qt 6
    // claims the option but decodes the whole image before scaling it.
    const bool canScale = reader.supportsOption(QImageIOHandler::ScaledSize) && reader.format() == "jpeg";
    if (!canScale && fullBytes > configuration.maxDecodeSize) {
        lastReaderError = SizeTooLargeError;
        OrvLogMessage(OrvLog::Warning) << "File is very huge for box memory: " << fullBytes;
        return nullptr;
    }

    bool scaledToTarget = false;
    if (fullSize.isValid()) {
        QSize decodeSize = fullSize;
        // Readers without scaled decoding get the full image scaled by
        // QImageReader itself.
        if (computeSize(&decodeSize, targetSize, request.aspectRatioMode(), &scaledToTarget))
            reader.setScaledSize(decodeSize);
    }

    // A reader may decode more than it reports (a GIF its whole screen, not
    // the frame it measures): the allocation limit bounds that decode, and
    // the result is fitted again below.
    reader.setAllocationLimit(int(qMax<qint64>(1, (qint64(configuration.maxDecodeSize) + 1048575) / 1048576)));
    QImage decoded;
    if (reader.canRead())
        decoded = reader.read();
    if (decoded.isNull()) {
        lastReaderError = int(reader.error());
        OrvLogMessage(OrvLog::Warning)
            << "QImage* OrvImageStoragePrivate::imageFromIODevice(QIODevice*, const QSize&, const OrvImageRequest&)"
            << lastReaderError << QStringLiteral("\"%1\"").arg(reader.errorString());
        return nullptr;
    }

    QSize wanted = decoded.size();
    bool refitted = false;
    if (computeSize(&wanted, targetSize, request.aspectRatioMode(), &refitted) && !wanted.isEmpty()) {
        decoded = decoded.scaled(wanted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        scaledToTarget = scaledToTarget || refitted;
    }

    QImage *image =
        Orv::ImageBuilder().fromImage(decoded).needAcceleration(request.imageAcceleration() != Orv::NoImageAcceleration).build();
    if (image && scaledToTarget)
        image->setText(QLatin1String(ScaledKey), QStringLiteral("1"));
    return image;
}

void OrvImageStoragePrivate::loadImage(const QString &path, const OrvImageRequest &request)
{
    QList<OrvImageRequest> &list = requests[path];
    const bool first = list.isEmpty();
    list.prepend(request);
    if (!first) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << loggable(path) << "already requested, wait please!";
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "load it!" << loggable(path);
    if (pendingReplies.size() < configuration.maxParallelRequests)
        send(path);
    else
        enqueue(path);
}

void OrvImageStoragePrivate::send(const QString &path)
{
    OrvSDP *client = OrvSDP::instance();
    QNetworkReply *reply =
        OrvImagePath::isImageFromInternet(path) ? client->getFromInternet(QUrl(path)) : client->getFromSDP(path, false);
    if (!reply) {
        // Nothing could be sent: the path's listeners hear of it at once.
        const QList<OrvImageRequest> failed = requests.take(path);
        for (const OrvImageRequest &request : failed)
            request.notifyImageError();
        return;
    }
    reply->setProperty(CacheKeyProperty, path);
    QObject::connect(reply, SIGNAL(finished()), q, SLOT(onNetworkReplyFinished()));
    pendingReplies.append(reply);
}

void OrvImageStoragePrivate::enqueue(const QString &path)
{
    waitingQueue.append(path);
    if (waitingQueue.size() <= configuration.maxQueueLength)
        return;
    const QString oldest = waitingQueue.takeFirst();
    // Declined silently: a list scrolled on and nobody looks at it now.
    requests.remove(oldest);
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
        << "IMAGE_STORAGE:"
        << "queue of requests is overlimited." << waitingQueue.size() << "Decline oldest:" << loggable(oldest);
}

void OrvImageStoragePrivate::sendNextIfFree()
{
    while (!waitingQueue.isEmpty() && pendingReplies.size() < configuration.maxParallelRequests) {
        const QString next = waitingQueue.takeFirst();
        if (requests.contains(next))
            send(next);
    }
}

void OrvImageStoragePrivate::removeReply(QNetworkReply *reply)
{
    pendingReplies.removeAll(reply);
    QObject::disconnect(reply, SIGNAL(finished()), q, SLOT(onNetworkReplyFinished()));
    reply->deleteLater();
}

void OrvImageStoragePrivate::readReply(QNetworkReply *reply, const QString &path, const QList<OrvImageRequest> &pathRequests)
{
    lastReaderError = -1;
    QSize target;
    bool natural = pathRequests.isEmpty();
    qint64 largest = -1;
    for (const OrvImageRequest &request : pathRequests) {
        if (!hasValidSize(request)) {
            natural = true;
            break;
        }
        const qint64 area = qint64(request.size().width()) * request.size().height();
        if (area > largest) {
            largest = area;
            target = request.size();
        }
    }
    if (natural)
        target = QSize();
    const OrvImageRequest newest = pathRequests.isEmpty() ? OrvImageRequest() : pathRequests.first();

    QImage *image = imageFromIODevice(reply, target, newest);
    if (!image) {
        if (lastReaderError != -1) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Common)
                << "Image not loaded: " << loggable(reply->url()) << " error: " << lastReaderError;
            Q_EMIT q->readerError(reply->url().toString(), lastReaderError);
        }
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Image Loaded: " << loggable(reply->url()) << "pix size: " << image->size();
    if (!cacheFor(newest).insert(path, image))
        return;
    for (const OrvImageRequest &request : pathRequests)
        request.notifyImageReady();
    Q_EMIT q->downloaded(path);
    for (const OrvImageRequest &request : pathRequests) {
        if (request.listener() && request.listener()->type() == ImageListener::MetacallbackListener)
            Q_EMIT q->downloaded(static_cast<MetacallbackImageListener *>(request.listener().data())->modelIndex());
    }
}

QImage *OrvImageStoragePrivate::readFileNow(const QString &path, const OrvImageRequest &request)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    lastReaderError = -1;
    QImage *image = imageFromIODevice(&file, request.size(), request);
    if (!image) {
        if (lastReaderError != -1) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Common)
                << "Image not loaded: " << loggable(path) << " error: " << lastReaderError;
            Q_EMIT q->readerError(path, lastReaderError);
        }
        return nullptr;
    }
    // A refused image is gone: the caller gets null, as from the network.
    if (!loadedCache.insert(path + OrvImageStorage::sizeSuffix(request.size()), image))
        return nullptr;
    request.notifyImageReady();
    Q_EMIT q->downloaded(path);
    const QList<OrvImageRequest> recorded = requests.value(path);
    for (const OrvImageRequest &other : recorded) {
        if (other.listener() && other.listener()->type() == ImageListener::MetacallbackListener)
            Q_EMIT q->downloaded(static_cast<MetacallbackImageListener *>(other.listener().data())->modelIndex());
    }
    return image;
}

OrvImageStorage *OrvImageStorage::instance()
{
    static QPointer<OrvImageStorage> storage;
    if (!storage) {
        storage = new OrvImageStorage;
        // Goes with the application object, at the end of the process.
        storage->setParent(QCoreApplication::instance());
    }
    return storage.data();
}

OrvImageStorage::OrvImageStorage() : d(new OrvImageStoragePrivate(this))
{
    OrvStb *stb = OrvStb::instance();
    const QImage::Format format = stb ? stb->preferredAcceleratedImageFormat() : QImage::Format_ARGB32;
    d->bytesPerPixel = QImage(1, 1, format).bytesPerLine();
    d->rejectedUrlsTimer.setSingleShot(true);
    d->rejectedUrlsTimer.setInterval(DefaultRejectedUrlsPeriodMs);
    connect(&d->rejectedUrlsTimer, &QTimer::timeout, this, &OrvImageStorage::resetRejectedUrls);
    setConfiguration(OrvImageStorageConf(5767168, 4194304, 104857600, 4718592, 2, 15, 10485760));
    d->additionalCache.setMaxCost(AdditionalCacheSize);
    d->fileTimer.setSingleShot(true);
    d->fileTimer.setInterval(0);
    connect(&d->fileTimer, &QTimer::timeout, this, &OrvImageStorage::loadNextImageFromFile);
}

OrvImageStorage::~OrvImageStorage() = default;

QString OrvImageStorage::sizeSuffix(const QSize &size)
{
    return size.isValid() ? QString::number(size.width()) + QString::number(size.height()) : QString();
}

QImage *OrvImageStorage::requestImage(const OrvImageRequest &request)
{
    return getImageFromAnySource(request.url(), request);
}

QImage *OrvImageStorage::getImageFromAnySource(const QString &path, const OrvImageRequest &request)
{
    if (OrvImagePath::isImageFromFile(path)) {
        const QString local = path.mid(int(qstrlen("file://")));
        return request.loadingAllowed() ? getImageFromFile(local, request) : getImageFromCache(local, request.size());
    }
    return getImage(path, request);
}

QImage *OrvImageStorage::getImage(const QString &path, const OrvImageRequest &request)
{
    if (path.isEmpty())
        return nullptr;
    if (OrvImagePath::isImageFromResources(path)) {
        if (QImage *image = d->resourceCache.object(path))
            return image;
        if (d->missingResources.contains(path))
            return nullptr;
        QImage *image =
            Orv::ImageBuilder().fromFile(path).needAcceleration(request.imageAcceleration() != Orv::NoImageAcceleration).build();
        if (!image) {
            // Resource paths may come with outside data: keep the set small.
            if (d->missingResources.size() >= MaxMissingResources)
                d->missingResources.clear();
            d->missingResources.insert(path);
            return nullptr;
        }
        const QSize size = image->size();
        if (!d->resourceCache.insert(path, image))
            return nullptr;
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Image readed:" << path << "size:" << size;
        return image;
    }

    OrvImageCache &cache = d->cacheFor(request);
    // A copy scaled smaller than wanted stands in until the larger one is
    // there: a widget of another size shows the picture, not its placeholder.
    QImage *smaller = nullptr;
    if (QImage *image = cache.object(path)) {
        const QSize wanted = request.size();
        const bool wantsLarger = OrvImageStoragePrivate::isScaled(image)
                                 && (!wanted.isValid() || (wanted.width() > image->width() && wanted.height() > image->height()));
        if (!wantsLarger)
            return image;
        smaller = image;
    }
    if (!request.loadingAllowed() || !d->networkLoadingAllowed)
        return smaller;
    if (path.endsWith(QLatin1Char('/')) || d->rejectedUrls.contains(path))
        return smaller;
    d->loadImage(path, request);
    return smaller;
}

QImage *OrvImageStorage::getImage(const QString &path)
{
    return getImage(path, QModelIndex(), QSize());
}

QImage *OrvImageStorage::getImage(const QString &path, const QSize &size)
{
    return getImage(path, QModelIndex(), size);
}

QImage *OrvImageStorage::getImage(const QString &path, const QModelIndex &index, const QSize &size)
{
    return getImage(path, OrvImageRequest::Builder().url(path).size(size).modelIndexNoCallback(index).build());
}

QImage *OrvImageStorage::getImageFromFile(const QString &path, const OrvImageRequest &request)
{
    if (path.isEmpty())
        return nullptr;
    if (QImage *image = d->loadedCache.object(path + sizeSuffix(request.size())))
        return image;
    if (request.needAsyncRead()) {
        d->requests[path].prepend(request);
        if (!d->fileQueue.contains(path))
            d->fileQueue.append(path);
        if (!d->fileTimer.isActive())
            d->fileTimer.start();
        return nullptr;
    }
    return d->readFileNow(path, request);
}

QImage *OrvImageStorage::getImageFromFile(const QString &path, const QSize &size)
{
    return getImageFromFile(path, QModelIndex(), size);
}

QImage *OrvImageStorage::getImageFromFile(const QString &path, const QModelIndex &index, const QSize &size)
{
    return getImageFromFile(path, OrvImageRequest::Builder().url(path).size(size).modelIndexNoCallback(index).build());
}

QImage *OrvImageStorage::getImageFromCache(const QString &path, const QSize &size)
{
    return d->loadedCache.object(path + sizeSuffix(size));
}

QImage *OrvImageStorage::getRenderedImage(const QString &key) const
{
    return d->renderedCache.object(key);
}

bool OrvImageStorage::insertRenderedImage(const QString &key, QImage *image)
{
    return d->renderedCache.insert(key, image);
}

void OrvImageStorage::removeRenderedImage(const QString &key)
{
    d->renderedCache.remove(key);
}

void OrvImageStorage::removeImagesByKeySubstring(const QString &substring)
{
    const QStringList keys = d->renderedCache.keys();
    for (const QString &key : keys) {
        if (key.contains(substring, Qt::CaseSensitive))
            d->renderedCache.remove(key);
    }
}

const OrvImageCache &OrvImageStorage::getLoadedCache() const
{
    return d->loadedCache;
}

void OrvImageStorage::setLoadedImageCacheSize(int bytes)
{
    d->configuration.loadedSize = bytes;
    d->loadedCache.setMaxCost(bytes);
}

void OrvImageStorage::setRenderedImageCacheSize(int bytes)
{
    d->configuration.renderedSize = bytes;
    d->renderedCache.setMaxCost(bytes);
}

void OrvImageStorage::clearCache()
{
    d->loadedCache.clear();
    d->renderedCache.clear();
    d->additionalCache.clear();
}

void OrvImageStorage::clearResourceCache()
{
    d->resourceCache.clear();
    d->missingResources.clear();
}

void OrvImageStorage::invalidateResourceImage(const QString &path)
{
    d->resourceCache.remove(path);
    d->missingResources.remove(path);
}

void OrvImageStorage::resourcesChanged()
{
    d->missingResources.clear();
}

OrvImageStorageConf OrvImageStorage::configuration() const
{
    return d->configuration;
}

void OrvImageStorage::setConfiguration(const OrvImageStorageConf &configuration)
{
    d->configuration = configuration;
    d->loadedCache.setMaxCost(configuration.loadedSize);
    d->renderedCache.setMaxCost(configuration.renderedSize);
    d->resourceCache.setMaxCost(configuration.resourceSize);
    OrvLogMessage(OrvLog::Info, OrvLog::Gui)
        << "IMAGE_STORAGE:"
        << "Configuration has been set:"
        << "loadedSize" << configuration.loadedSize << "renderedSize" << configuration.renderedSize;
}

bool OrvImageStorage::scaleSize(QSize *size, const QSize &target) const
{
    return size && d->computeSize(size, target, Qt::KeepAspectRatio, nullptr);
}

bool OrvImageStorage::networkLoadingAllowed() const
{
    return d->networkLoadingAllowed;
}

void OrvImageStorage::setNetworkLoadingAllowed(bool allowed)
{
    d->networkLoadingAllowed = allowed;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "IMAGE_STORAGE:"
                                             << "network loading is" << (allowed ? "allowed" : "denied");
}

bool OrvImageStorage::additionalCacheEnabled() const
{
    return d->additionalCacheEnabled;
}

void OrvImageStorage::setAdditionalCacheEnabled(bool enabled)
{
    d->additionalCacheEnabled = enabled;
}

void OrvImageStorage::setRejectedUrlsPeriod(int seconds)
{
    const bool running = d->rejectedUrlsTimer.isActive();
    d->rejectedUrlsTimer.setInterval(seconds * 1000);
    if (running)
        d->rejectedUrlsTimer.start();
}

bool OrvImageStorage::removeUrlFromRejected(const QString &url)
{
    return d->rejectedUrls.remove(url);
}

void OrvImageStorage::abortPendingRequests()
{
    // Waiting paths are answered without being sent first: the same
    // outcome as sending and aborting them, without the connections.
    const QStringList waiting = d->waitingQueue;
    d->waitingQueue.clear();
    for (const QString &path : waiting) {
        const QList<OrvImageRequest> dropped = d->requests.take(path);
        for (const OrvImageRequest &request : dropped)
            request.notifyImageError();
    }
    while (!d->pendingReplies.isEmpty()) {
        QNetworkReply *reply = d->pendingReplies.first();
        // The finish handling runs inside abort() and removes the reply.
        reply->abort();
        if (d->pendingReplies.contains(reply)) {
            const QList<OrvImageRequest> dropped = d->requests.take(reply->property(CacheKeyProperty).toString());
            d->removeReply(reply);
            for (const OrvImageRequest &request : dropped)
                request.notifyImageError();
        }
    }
    d->waitingQueue.clear();
    d->requests.clear();
}

void OrvImageStorage::cancelRequestsForObject(QObject *object)
{
    QSet<QString> emptied;
    for (auto it = d->requests.begin(); it != d->requests.end();) {
        QList<OrvImageRequest> &list = it.value();
        const int before = int(list.size());
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [object](const OrvImageRequest &request) {
                                      return request.listener() && request.listener()->target() == object;
                                  }),
                   list.end());
        if (list.isEmpty() && before > 0) {
            const QString path = it.key();
            emptied.insert(path);
            if (d->waitingQueue.contains(path)) {
                d->waitingQueue.removeAll(path);
                OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "IMAGE_STORAGE:"
                                                         << "url" << loggable(path) << "has been removed from queue";
            }
            it = d->requests.erase(it);
        } else {
            ++it;
        }
    }
    int requestCount = 0;
    for (const QList<OrvImageRequest> &list : std::as_const(d->requests))
        requestCount += int(list.size());
    OrvLogMessage(OrvLog::Info, OrvLog::Gui)
        << "IMAGE_STORAGE:"
        << "Remaining queue size" << d->waitingQueue.size() << "request info count" << requestCount;
    if (emptied.isEmpty())
        return;
    const QList<QNetworkReply *> replies = d->pendingReplies;
    for (QNetworkReply *reply : replies) {
        const QString path = reply->property(CacheKeyProperty).toString();
        if (!emptied.contains(path) || !d->pendingReplies.contains(reply))
            continue;
        OrvLogMessage(OrvLog::Info, OrvLog::Gui)
            << "IMAGE_STORAGE:"
            << "Abort pending reply" << static_cast<void *>(reply) << "for URL" << loggable(path);
        reply->abort();
        if (d->pendingReplies.contains(reply)) {
            d->removeReply(reply);
            d->sendNextIfFree();
        }
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "IMAGE_STORAGE:"
                                             << "Remaining pending replies count" << d->pendingReplies.size();
}

void OrvImageStorage::resetRejectedUrls()
{
    d->rejectedUrls.clear();
}

void OrvImageStorage::loadNextImageFromFile()
{
    if (d->fileQueue.isEmpty())
        return;
    const QString path = d->fileQueue.takeFirst();
    const QList<OrvImageRequest> recorded = d->requests.value(path);
    d->readFileNow(path, recorded.isEmpty() ? OrvImageRequest() : recorded.first());
    d->requests.remove(path);
    if (!d->fileQueue.isEmpty())
        d->fileTimer.start();
}

void OrvImageStorage::onNetworkReplyFinished()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "void OrvImageStorage::onNetworkReplyFinished()"
                                                        << "NULL reply!";
        return;
    }
    const QString path = reply->property(CacheKeyProperty).toString();
    // Taken first: listeners may ask for the path again while being told.
    const QList<OrvImageRequest> pathRequests = d->requests.take(path);
    d->removeReply(reply);
    if (reply->error() == QNetworkReply::NoError) {
        d->readReply(reply, path, pathRequests);
    } else {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "void OrvImageStorage::onNetworkReplyFinished()" << int(reply->error())
                                                      << OrvNetworkRedaction::redactedErrorString(reply);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400) {
            d->rejectedUrls.insert(path);
            if (!d->rejectedUrlsTimer.isActive())
                d->rejectedUrlsTimer.start();
        }
        for (const OrvImageRequest &request : pathRequests)
            request.notifyImageError();
    }
    d->sendNextIfFree();
}

#include "moc_orvimagestorage.cpp"
