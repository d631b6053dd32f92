#include "infrastructure/loaders/orvdatastoragequeuedloader.h"

#include "infrastructure/loaders/orvcallbackrunnable.h"
#include "infrastructure/loaders/orvdatastoragequeueinfo.h"
#include "infrastructure/loaders/orvtaskendpointcallback.h"

#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QRunnable>
#include <QtCore/QTimer>

#include <memory>

class OrvDataStorageQueuedLoaderPrivate
{
    Q_DECLARE_PUBLIC(OrvDataStorageQueuedLoader)

public:
    void loadNext();
    void onLoaded();
    // Runs the runnables at the head of the queue; false when the queued
    // loader was destroyed or cleared meanwhile.
    bool runLeadingRunnables();
    void scheduleIdleTurn();
    void idleTurn();
    void updateProgress();
    void resetProgress();
    static void dropRunnable(QRunnable *runnable);

    OrvDataStorageQueuedLoader *q_ptr = nullptr;
    std::unique_ptr<OrvDataStorageLoader> loader;
    QList<OrvDataStorageQueueInfo> queue;
    // The loads still to end, by storage and address, and by storage: a
    // storage's queue finishes when its count drops to 0.
    QHash<QPair<OrvDataStorage *, QString>, int> chainEntries;
    QHash<OrvDataStorage *, int> chainCounts;
    int lastProgress = -1;
    int addedCount = 0;
    bool loading = false;
    // The running load as it was added: its chain entry is removed under
    // the same key it was filed under.
    OrvDataStorage *currentStorage = nullptr;
    QString currentUrl;
    bool hasCurrent = false;
    // Ends signalled by the loader and not yet delivered, and how many of
    // them belong to loads that clear() dropped.
    int pendingEnds = 0;
    int staleEnds = 0;
    int clearCount = 0;
    bool idleTurnPending = false;
};

void OrvDataStorageQueuedLoaderPrivate::dropRunnable(QRunnable *runnable)
{
    if (runnable && runnable->autoDelete())
        delete runnable;
}

void OrvDataStorageQueuedLoaderPrivate::resetProgress()
{
    lastProgress = -1;
    addedCount = 0;
}

void OrvDataStorageQueuedLoaderPrivate::updateProgress()
{
    if (addedCount == 0)
        return;
    // Only loads count: runnables waiting between them would push the
    // percentage below zero.
    int waiting = 0;
    for (const OrvDataStorageQueueInfo &entry : std::as_const(queue))
        waiting += entry.runnable ? 0 : 1;
    const int percent = int(double(addedCount - waiting) * 100.0 / double(addedCount));
    if (percent != lastProgress) {
        lastProgress = percent;
        Q_EMIT q_ptr->progressChanged(percent);
    }
}

bool OrvDataStorageQueuedLoaderPrivate::runLeadingRunnables()
{
    QPointer<OrvDataStorageQueuedLoader> guard(q_ptr);
    const int clears = clearCount;
    while (!queue.isEmpty() && queue.first().runnable) {
        QRunnable *runnable = queue.takeFirst().runnable;
        const bool autoDelete = runnable->autoDelete();
        runnable->run();
        if (autoDelete)
            delete runnable;
        if (!guard || clearCount != clears)
            return false;
    }
    return true;
}

void OrvDataStorageQueuedLoaderPrivate::loadNext()
{
    if (!runLeadingRunnables() || queue.isEmpty())
        return;
    const OrvDataStorageQueueInfo entry = queue.takeFirst();
    loading = true;
    currentStorage = entry.storage;
    currentUrl = entry.url;
    hasCurrent = true;
    loader->setStorageWeak(entry.storage);
    loader->setUrl(entry.url);
    loader->setRootElement(entry.rootElement);
    loader->setLoadingType(entry.loadType);
    loader->setAdditionalInfo(entry.additionalInfo);
    loader->setDataSink(entry.dataSink);
    loader->load();
}

void OrvDataStorageQueuedLoaderPrivate::scheduleIdleTurn()
{
    if (idleTurnPending)
        return;
    idleTurnPending = true;
    QMetaObject::invokeMethod(
        q_ptr, [this]() { idleTurn(); }, Qt::QueuedConnection);
}

void OrvDataStorageQueuedLoaderPrivate::idleTurn()
{
    idleTurnPending = false;
    if (loading)
        return;
    loadNext();
}

void OrvDataStorageQueuedLoaderPrivate::onLoaded()
{
    Q_Q(OrvDataStorageQueuedLoader);
    if (pendingEnds > 0)
        --pendingEnds;
    if (staleEnds > 0) {
        --staleEnds;
        return;
    }
    if (!loading)
        return;
    QPointer<OrvDataStorageQueuedLoader> guard(q);
    const int clears = clearCount;
    auto interrupted = [&]() { return !guard || clearCount != clears; };

    const bool failed = loader->errorOccured();
    if (failed) {
        Q_EMIT q->error(loader->sdpAnswerCode(), loader->errorString());
        if (interrupted())
            return;
    }
    updateProgress();
    if (interrupted())
        return;
    if (hasCurrent) {
        Q_EMIT q->loadFinished(currentStorage, !failed);
        if (interrupted())
            return;
    }
    if (hasCurrent) {
        hasCurrent = false;
        // One load ends one entry: the same address added twice for a
        // storage keeps the storage's queue open until the second ends.
        auto entry = chainEntries.find(qMakePair(currentStorage, currentUrl));
        if (entry != chainEntries.end()) {
            if (--entry.value() == 0)
                chainEntries.erase(entry);
            auto count = chainCounts.find(currentStorage);
            if (--count.value() == 0)
                chainCounts.erase(count);
        }
        if (!chainCounts.contains(currentStorage)) {
            Q_EMIT q->storageQueueFinished(currentStorage);
            if (interrupted())
                return;
        }
    }
    if (!runLeadingRunnables())
        return;
    if (queue.isEmpty()) {
        resetProgress();
        loading = false;
        Q_EMIT q->finished();
        return;
    }
    loadNext();
}

OrvDataStorageQueuedLoader::OrvDataStorageQueuedLoader() : QObject(nullptr), d_ptr(new OrvDataStorageQueuedLoaderPrivate)
{
    Q_D(OrvDataStorageQueuedLoader);
    d->q_ptr = this;
    d->loader.reset(new OrvDataStorageLoader(nullptr));
    connect(d->loader.get(), &OrvDataStorageLoader::internalDataLoaded, this, [d]() { ++d->pendingEnds; });
    connect(d->loader.get(), &OrvAbstractDataStorageLoader::dataLoaded, this, [d]() { d->onLoaded(); });
}

OrvDataStorageQueuedLoader::OrvDataStorageQueuedLoader(OrvDataStorage *storage, const QString &url) : OrvDataStorageQueuedLoader()
{
    add(storage, url);
}

OrvDataStorageQueuedLoader::~OrvDataStorageQueuedLoader()
{
    Q_D(OrvDataStorageQueuedLoader);
    for (const OrvDataStorageQueueInfo &entry : std::as_const(d->queue))
        OrvDataStorageQueuedLoaderPrivate::dropRunnable(entry.runnable);
    d->queue.clear();
    disconnect(d->loader.get(), nullptr, this, nullptr);
    d->loader.reset();
}

void OrvDataStorageQueuedLoader::add(const OrvDataStorageQueueInfo &info)
{
    Q_D(OrvDataStorageQueuedLoader);
    if (info.runnable) {
        addToQueue(info.runnable);
        return;
    }
    d->queue.append(info);
    ++d->chainEntries[qMakePair(info.storage, info.url)];
    ++d->chainCounts[info.storage];
    ++d->addedCount;
    if (d->loading)
        return;
    if (d->queue.first().runnable)
        d->scheduleIdleTurn();
    else
        d->loadNext();
}

void OrvDataStorageQueuedLoader::add(OrvDataStorage *storage, const QString &url, const QString &rootElement,
                                     OrvDataStorageLoader::LoadType loadType, const QHash<QString, QVariant> &additionalInfo)
{
    OrvDataStorageQueueInfo info;
    info.storage = storage;
    info.url = url;
    info.rootElement = rootElement;
    info.loadType = loadType;
    info.additionalInfo = additionalInfo;
    add(info);
}

void OrvDataStorageQueuedLoader::addToQueue(QRunnable *runnable)
{
    Q_D(OrvDataStorageQueuedLoader);
    if (!runnable)
        return;
    OrvDataStorageQueueInfo info;
    info.runnable = runnable;
    d->queue.append(info);
    if (!d->loading)
        d->scheduleIdleTurn();
}

void OrvDataStorageQueuedLoader::addToQueue(const OrvCallback &callback)
{
    addToQueue(new OrvCallbackRunnable(callback));
}

void OrvDataStorageQueuedLoader::clear()
{
    Q_D(OrvDataStorageQueuedLoader);
    ++d->clearCount;
    const QList<OrvDataStorageQueueInfo> dropped = d->queue;
    d->queue.clear();
    d->chainEntries.clear();
    d->chainCounts.clear();
    d->hasCurrent = false;
    d->loader->abort();
    // Every end still to come belongs to a dropped load.
    d->staleEnds = d->pendingEnds;
    d->loading = false;
    d->resetProgress();
    for (const OrvDataStorageQueueInfo &entry : dropped)
        OrvDataStorageQueuedLoaderPrivate::dropRunnable(entry.runnable);
}

int OrvDataStorageQueuedLoader::queueItemCount() const
{
    return int(d_func()->queue.size());
}

bool OrvDataStorageQueuedLoader::isLoading() const
{
    return d_func()->loading;
}

OrvDataStorageLoader *OrvDataStorageQueuedLoader::loader() const
{
    return d_func()->loader.get();
}

namespace Orv {

AsyncTaskResult *addTaskEndpoint(OrvDataStorageQueuedLoader *loader)
{
    TaskEndpointCallback *endpoint = new TaskEndpointCallback;
    if (loader) {
        loader->addToQueue(endpoint);
    } else {
        // Nothing runs ahead of it: notify on the next turn.
        QTimer::singleShot(0, [endpoint]() {
            endpoint->run();
            delete endpoint;
        });
    }
    return endpoint->asyncTaskResult();
}

} // namespace Orv

#include "moc_orvdatastoragequeuedloader.cpp"
