#ifndef ORVDATASTORAGEGROUPLOADER_H
#define ORVDATASTORAGEGROUPLOADER_H

#include "infrastructure/loaders/orvdatastorageloadingtask.h"

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtCore/QString>

class OrvCallback;
class OrvDataStorageGroupLoaderPrivate;

// Runs loading tasks (several addresses for one storage) one after another
// through one storage loader. A transactional task reads into an
// intermediate copy of the storage, and the storage takes the new data only
// when every address succeeded. A callback queued while nothing loads runs
// on the next turn of the event loop.
class OrvDataStorageGroupLoader : public QObject
{
    Q_OBJECT
public:
    OrvDataStorageGroupLoader();
    ~OrvDataStorageGroupLoader() override;

    // A task needs a storage and at least one address; others are refused.
    void add(const OrvDataStorageLoadingTask &task);
    void addToQueue(const OrvCallback &callback);
    void clear();
    bool isLoading() const;
    OrvDataStorageLoader *loader() const;

Q_SIGNALS:
    void taskFinished(const OrvDataStorageLoadingTask &task);
    void finished();
    void error(const OrvDataStorageLoadingTask &task, int code, const QString &message);
    void progressChanged(int percent);

private:
    Q_DISABLE_COPY(OrvDataStorageGroupLoader)
    Q_DECLARE_PRIVATE(OrvDataStorageGroupLoader)
    QScopedPointer<OrvDataStorageGroupLoaderPrivate> d_ptr;
};

#endif // ORVDATASTORAGEGROUPLOADER_H
