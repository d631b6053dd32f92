#ifndef ORVIMAGESTORAGE_P_H
#define ORVIMAGESTORAGE_P_H

#include "toolkit/orvimagecache.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

class QIODevice;
class QNetworkReply;

class OrvImageStoragePrivate
{
public:
    explicit OrvImageStoragePrivate(OrvImageStorage *q);

    static OrvImageStoragePrivate *get(OrvImageStorage *storage) { return storage->d.get(); }

    // Decodes at no more than the target size and the byte budget; null
    // with lastReaderError set when the data cannot be decoded.
    QImage *imageFromIODevice(QIODevice *device, const QSize &targetSize, const OrvImageRequest &request);
    // Changes the size in place for the target and the budget; true when
    // changed. scaledToTarget tells whether the target reduced it.
    bool computeSize(QSize *size, const QSize &target, Qt::AspectRatioMode mode, bool *scaledToTarget) const;
    static bool isScaled(const QImage *image);

    void loadImage(const QString &path, const OrvImageRequest &request);
    void send(const QString &path);
    void enqueue(const QString &path);
    void sendNextIfFree();
    void removeReply(QNetworkReply *reply);
    void readReply(QNetworkReply *reply, const QString &path, const QList<OrvImageRequest> &pathRequests);
    QImage *readFileNow(const QString &path, const OrvImageRequest &request);
    OrvImageCache &cacheFor(const OrvImageRequest &request);

    OrvImageStorage *q;
    OrvImageStorageConf configuration;
    bool networkLoadingAllowed = true;
    OrvImageCache loadedCache;
    OrvImageCache renderedCache;
    OrvImageCache resourceCache;
    OrvImageCache additionalCache;
    bool additionalCacheEnabled = false;
    QList<QNetworkReply *> pendingReplies;
    QStringList waitingQueue;
    // Newest request first.
    QHash<QString, QList<OrvImageRequest>> requests;
    QTimer fileTimer;
    QStringList fileQueue;
    int bytesPerPixel = 4;
    int lastReaderError = -1;
    QSet<QString> rejectedUrls;
    QTimer rejectedUrlsTimer;
    // Resource pictures that could not be read: they stay so until the
    // registered bundles change, and a widget asks on every paint.
    QSet<QString> missingResources;
};

#endif // ORVIMAGESTORAGE_P_H
