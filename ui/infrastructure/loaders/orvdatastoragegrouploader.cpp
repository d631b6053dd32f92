#include "infrastructure/loaders/orvdatastoragegrouploader.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "core/orvlogmessage.h"
#include "network/orvnetworkredaction.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <memory>

class OrvDataStorageGroupLoaderPrivate
{
    Q_DECLARE_PUBLIC(OrvDataStorageGroupLoader)

public:
    void loadNext();
    void onLoaded();
    bool runLeadingCallbacks();
    void scheduleIdleTurn();
    void updateProgress();
    void resetProgress();
    void dropIntermediate();
    void commit(OrvDataStorage *storage);

    OrvDataStorageGroupLoader *q_ptr = nullptr;
    std::unique_ptr<OrvDataStorageLoader> loader;
    QList<OrvDataStorageLoadingTask> tasks;
    QPointer<OrvDataStorage> intermediate;
    int lastProgress = -1;
    int addedCount = 0;
    bool running = false;
    int pendingEnds = 0;
    int staleEnds = 0;
    int clearCount = 0;
    bool idleTurnPending = false;
};

void OrvDataStorageGroupLoaderPrivate::resetProgress()
{
    lastProgress = -1;
    addedCount = 0;
}

void OrvDataStorageGroupLoaderPrivate::updateProgress()
{
    if (addedCount == 0)
        return;
    // Only loading tasks count: callbacks waiting between them would push
    // the percentage below zero.
    int waiting = 0;
    for (const OrvDataStorageLoadingTask &task : std::as_const(tasks))
        waiting += task.storage ? 1 : 0;
    const int percent = int(double(addedCount - waiting) * 100.0 / double(addedCount));
    if (percent != lastProgress) {
        lastProgress = percent;
        Q_EMIT q_ptr->progressChanged(percent);
    }
}

void OrvDataStorageGroupLoaderPrivate::dropIntermediate()
{
    delete intermediate.data();
    intermediate = nullptr;
}

bool OrvDataStorageGroupLoaderPrivate::runLeadingCallbacks()
{
    QPointer<OrvDataStorageGroupLoader> guard(q_ptr);
    const int clears = clearCount;
    while (!tasks.isEmpty() && tasks.first().isInvokableTask()) {
        const OrvCallback callback = tasks.takeFirst().callback;
        callback.invoke();
        if (!guard || clearCount != clears)
            return false;
    }
    // A callback whose receiver is gone has nothing left to run.
    while (!tasks.isEmpty() && !tasks.first().storage)
        tasks.removeFirst();
    return true;
}

void OrvDataStorageGroupLoaderPrivate::loadNext()
{
    if (!runLeadingCallbacks() || tasks.isEmpty())
        return;
    OrvDataStorageLoadingTask &task = tasks.first();
    OrvDataStorage *target = task.storage;
    if (task.transactionalLoading())
        target = intermediate.data();
    if (!target || loader->storage() != target) {
        if (task.transactionalLoading()) {
            dropIntermediate();
            OrvDataStorage *copy = new OrvDataStorage(q_ptr);
            copy->cloneStructureFrom(*task.storage);
            intermediate = copy;
            target = copy;
        }
        loader->setStorageWeak(target);
    }
    loader->setRootElement(task.rootElement);
    loader->setLoadingType(task.loadType);
    const QString url = task.urls.takeFirst();
    loader->setUrl(url);
    loader->setAdditionalInfo(task.additionalInfo.value(url));
    running = true;
    loader->load();
}

void OrvDataStorageGroupLoaderPrivate::commit(OrvDataStorage *storage)
{
    OrvDataStorage *copy = intermediate.data();
    if (!copy || !storage)
        return;
    storage->swapData(copy);
}

void OrvDataStorageGroupLoaderPrivate::onLoaded()
{
    Q_Q(OrvDataStorageGroupLoader);
    if (pendingEnds > 0)
        --pendingEnds;
    if (staleEnds > 0) {
        --staleEnds;
        return;
    }
    if (!running || tasks.isEmpty()) {
        resetProgress();
        running = false;
        return;
    }
    QPointer<OrvDataStorageGroupLoader> guard(q);
    const int clears = clearCount;
    auto interrupted = [&]() { return !guard || clearCount != clears; };

    const OrvDataStorageLoadingTask task = tasks.first();
    bool stop = false;
    if (loader->errorOccured()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << "GROUP_LOADER:" << QStringLiteral("\"%1\"").arg(loader->errorString()) << "occured during loading URL"
            << QStringLiteral("\"%1\"").arg(OrvNetworkRedaction::redactedText(loader->url()));
        Q_EMIT q->error(task, loader->sdpAnswerCode(), loader->errorString());
        if (interrupted())
            return;
        stop = task.transactionalLoading();
    }
    if (task.isFinished() || stop) {
        if (stop) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "GROUP_LOADER:"
                                                            << "Loading task for storage" << task.storage << "will be stopped.";
        } else {
            OrvLogMessage(OrvLog::Info, OrvLog::Network)
                << "GROUP_LOADER:"
                << "Loading task for storage" << task.storage << "is finished successfully.";
            if (task.transactionalLoading()) {
                OrvLogMessage(OrvLog::Info, OrvLog::Network)
                    << "GROUP_LOADER:"
                    << "Transaction mode. Move intermediate data to main storage" << task.storage;
                commit(task.storage);
            }
        }
        loader->setStorageWeak(nullptr);
        if (task.transactionalLoading())
            dropIntermediate();
        tasks.removeFirst();
        if (!stop) {
            Q_EMIT q->taskFinished(task);
            if (interrupted())
                return;
        }
    }
    updateProgress();
    if (interrupted())
        return;
    if (!runLeadingCallbacks())
        return;
    if (tasks.isEmpty()) {
        resetProgress();
        running = false;
        Q_EMIT q->finished();
        return;
    }
    loadNext();
}

void OrvDataStorageGroupLoaderPrivate::scheduleIdleTurn()
{
    if (idleTurnPending)
        return;
    idleTurnPending = true;
    QMetaObject::invokeMethod(
        q_ptr,
        [this]() {
            idleTurnPending = false;
            if (!running)
                loadNext();
        },
        Qt::QueuedConnection);
}

OrvDataStorageGroupLoader::OrvDataStorageGroupLoader() : QObject(nullptr), d_ptr(new OrvDataStorageGroupLoaderPrivate)
{
    Q_D(OrvDataStorageGroupLoader);
    d->q_ptr = this;
    d->loader.reset(new OrvDataStorageLoader(nullptr));
    connect(d->loader.get(), &OrvDataStorageLoader::internalDataLoaded, this, [d]() { ++d->pendingEnds; });
    connect(d->loader.get(), &OrvAbstractDataStorageLoader::dataLoaded, this, [d]() { d->onLoaded(); });
}

OrvDataStorageGroupLoader::~OrvDataStorageGroupLoader()
{
    Q_D(OrvDataStorageGroupLoader);
    disconnect(d->loader.get(), nullptr, this, nullptr);
    d->loader.reset();
}

void OrvDataStorageGroupLoader::add(const OrvDataStorageLoadingTask &task)
{
    Q_D(OrvDataStorageGroupLoader);
    if (!task.storage || task.urls.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "GROUP_LOADER:"
                                                        << "A loading task needs a storage and an address; task ignored.";
        return;
    }
    d->tasks.append(task);
    ++d->addedCount;
    if (d->running)
        return;
    if (d->tasks.first().isInvokableTask())
        d->scheduleIdleTurn();
    else
        d->loadNext();
}

void OrvDataStorageGroupLoader::addToQueue(const OrvCallback &callback)
{
    Q_D(OrvDataStorageGroupLoader);
    OrvDataStorageLoadingTask task;
    task.callback = callback;
    d->tasks.append(task);
    if (!d->running)
        d->scheduleIdleTurn();
}

void OrvDataStorageGroupLoader::clear()
{
    Q_D(OrvDataStorageGroupLoader);
    ++d->clearCount;
    d->tasks.clear();
    d->loader->abort();
    d->loader->setStorageWeak(nullptr);
    d->staleEnds = d->pendingEnds;
    d->running = false;
    d->resetProgress();
}

bool OrvDataStorageGroupLoader::isLoading() const
{
    return d_func()->running;
}

OrvDataStorageLoader *OrvDataStorageGroupLoader::loader() const
{
    return d_func()->loader.get();
}

#include "moc_orvdatastoragegrouploader.cpp"
