#ifndef ORVSDPQUEUEDLOADER_H
#define ORVSDPQUEUEDLOADER_H

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvDataStorage;
class OrvSdpQueuedLoaderPrivate;
class QRunnable;

// Loads platform answers into storages one after another through the
// platform client, with runnables queued behind the loads. A storage's
// data version and package versions change only when its answer was read
// without error.
class OrvSdpQueuedLoader : public QObject
{
    Q_OBJECT
public:
    enum LoadType {
        ClearBeforeLoad = 0,
        AppendToStorage = 1
    };

    explicit OrvSdpQueuedLoader(QObject *parent = nullptr);
    ~OrvSdpQueuedLoader() override;

    void add(OrvDataStorage *storage, const QString &url, const QString &rootElement, LoadType type,
             const QHash<QString, QVariant> &additionalValues = {});
    // Runs the runnable behind the loads queued before it; deletes it after
    // when it is marked for automatic deletion.
    void addToQueue(QRunnable *runnable);
    void clear();
    bool isIdle() const;

Q_SIGNALS:
    // One load ended; ok when its answer was read with code 0.
    void loaded(OrvDataStorage *storage, bool ok);
    void finished();

private:
    std::unique_ptr<OrvSdpQueuedLoaderPrivate> d;
};

#endif // ORVSDPQUEUEDLOADER_H
