#ifndef ORVDATASTORAGEQUEUEDLOADER_H
#define ORVDATASTORAGEQUEUEDLOADER_H

#include "infrastructure/loaders/orvdatastorageloader.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

class OrvCallback;
class OrvDataStorage;
class OrvDataStorageQueueInfo;
class OrvDataStorageQueuedLoaderPrivate;
class QRunnable;

namespace Orv {
class AsyncTaskResult;
}

// Runs single loads strictly one after another through one storage loader,
// reports progress in percent, tells when the last load of a storage has
// ended, and runs runnables queued behind loads once those have ended.
// A runnable queued while nothing loads runs on the next turn of the event
// loop.
class OrvDataStorageQueuedLoader : public QObject
{
    Q_OBJECT
public:
    OrvDataStorageQueuedLoader();
    OrvDataStorageQueuedLoader(OrvDataStorage *storage, const QString &url);
    ~OrvDataStorageQueuedLoader() override;

    void add(const OrvDataStorageQueueInfo &info);
    void add(OrvDataStorage *storage, const QString &url, const QString &rootElement = QString(),
             OrvDataStorageLoader::LoadType loadType = OrvDataStorageLoader::AppendToStorage,
             const QHash<QString, QVariant> &additionalInfo = QHash<QString, QVariant>());
    // Takes ownership of the runnable when it is auto-deleting.
    void addToQueue(QRunnable *runnable);
    void addToQueue(const OrvCallback &callback);
    void clear();
    int queueItemCount() const;
    bool isLoading() const;
    OrvDataStorageLoader *loader() const;

Q_SIGNALS:
    void finished();
    void storageQueueFinished(OrvDataStorage *storage);
    void progressChanged(int percent);
    void error(int code, const QString &message);
    // Every load's end, before storageQueueFinished; ok when its answer was
    // fetched and read with code 0.
    void loadFinished(OrvDataStorage *storage, bool ok);

private:
    Q_DISABLE_COPY(OrvDataStorageQueuedLoader)
    Q_DECLARE_PRIVATE(OrvDataStorageQueuedLoader)
    QScopedPointer<OrvDataStorageQueuedLoaderPrivate> d_ptr;
};

namespace Orv {
// Queues an endpoint; the returned result is notified once everything
// queued before it has run. Attach then() or a listener before returning
// to the event loop; the result dies right after its notification.
AsyncTaskResult *addTaskEndpoint(OrvDataStorageQueuedLoader *loader);
} // namespace Orv

#endif // ORVDATASTORAGEQUEUEDLOADER_H
