#ifndef ORVIMAGESTORAGE_H
#define ORVIMAGESTORAGE_H

#include "toolkit/iimageprovider.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvimagestorageconf.h"

#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QSize>

#include <memory>

class OrvImageCache;
class OrvImageStoragePrivate;
class QImage;

// The one image loader and cache of the program. A path chooses its
// source: "http://"/"https://" the internet, ":/" the compiled-in
// resources, "file://" a local file, anything else the platform's static
// files. Requests never block on the network: the answer is the cached
// image (owned by the cache, used at once, never kept) or null, and the
// request's listener and the signals tell when it arrives. GUI thread only.
class OrvImageStorage : public QObject, public IImageProvider
{
    Q_OBJECT
public:
    static OrvImageStorage *instance();
    ~OrvImageStorage() override;

    QImage *requestImage(const OrvImageRequest &request) override;
    QImage *getImageFromAnySource(const QString &path, const OrvImageRequest &request);

    // Network and resource images ("file://" is not looked at here).
    QImage *getImage(const QString &path, const OrvImageRequest &request);
    QImage *getImage(const QString &path);
    QImage *getImage(const QString &path, const QSize &size);
    QImage *getImage(const QString &path, const QModelIndex &index, const QSize &size);

    // Local files, the path given without prefix; cached under the path
    // followed by the size suffix.
    QImage *getImageFromFile(const QString &path, const OrvImageRequest &request);
    QImage *getImageFromFile(const QString &path, const QSize &size);
    QImage *getImageFromFile(const QString &path, const QModelIndex &index, const QSize &size);
    QImage *getImageFromCache(const QString &path, const QSize &size);

    // The renders' cache of painted items.
    QImage *getRenderedImage(const QString &key) const;
    // Takes the image; false when it did not fit (it is then deleted).
    bool insertRenderedImage(const QString &key, QImage *image);
    void removeRenderedImage(const QString &key);
    void removeImagesByKeySubstring(const QString &substring);

    const OrvImageCache &getLoadedCache() const;
    void setLoadedImageCacheSize(int bytes);
    void setRenderedImageCacheSize(int bytes);
    void clearCache();
    void clearResourceCache();
    void invalidateResourceImage(const QString &path);
    // A resource bundle was registered or unregistered: pictures that were
    // missing are read again when next asked for.
    void resourcesChanged();

    OrvImageStorageConf configuration() const;
    void setConfiguration(const OrvImageStorageConf &configuration);

    // The size an image of this size gets for a target size (keeping the
    // aspect ratio) and the byte budget; true when it changed.
    bool scaleSize(QSize *size, const QSize &target) const;

    bool networkLoadingAllowed() const;
    void setNetworkLoadingAllowed(bool allowed);
    bool additionalCacheEnabled() const;
    void setAdditionalCacheEnabled(bool enabled);

    void setRejectedUrlsPeriod(int seconds);
    bool removeUrlFromRejected(const QString &url);

    // Aborts every download and forgets every request; listeners of
    // downloads and of waiting paths get onImageError.
    void abortPendingRequests();
    // Forgets the requests made on behalf of the object; a download or a
    // waiting path goes only when nobody else waits for it.
    void cancelRequestsForObject(QObject *object);

    // The suffix of a file image's cache key: "16090" for 160 by 90.
    static QString sizeSuffix(const QSize &size);

Q_SIGNALS:
    void downloaded(const QString &path);
    void downloaded(const QModelIndex &index);
    void readerError(const QString &path, int error);

private Q_SLOTS:
    void resetRejectedUrls();
    void loadNextImageFromFile();
    void onNetworkReplyFinished();

private:
    OrvImageStorage();
    friend class OrvImageStoragePrivate;
    std::unique_ptr<OrvImageStoragePrivate> d;
};

#endif // ORVIMAGESTORAGE_H
