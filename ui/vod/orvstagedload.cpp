#include "vod/orvstagedload.h"

#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"

#include <QtCore/QPointer>
#include <QtCore/QRunnable>

namespace Orv {

StagedLoad::StagedLoad() : m_generation(std::make_shared<quint64>(0)) { }

StagedLoad::~StagedLoad() = default;

bool StagedLoad::start(OrvDataStorage *target, OrvDataStorageQueuedLoader *loader,
                       const std::function<bool(OrvDataStorage *)> &queueLoads, const std::function<void(bool)> &done)
{
    if (!target || !loader)
        return false;
    auto staging = std::make_shared<OrvDataStorage>();
    staging->cloneStructureFrom(*target);
    auto failed = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    OrvDataStorage *stagingTable = staging.get();
    *connection = QObject::connect(loader, &OrvDataStorageQueuedLoader::loadFinished, loader,
                                   [stagingTable, failed](OrvDataStorage *storage, bool ok) {
                                       if (storage == stagingTable && !ok)
                                           *failed = true;
                                   });
    if (!queueLoads(stagingTable)) {
        QObject::disconnect(*connection);
        return false;
    }
    const quint64 generation = ++*m_generation;
    std::weak_ptr<quint64> current = m_generation;
    QPointer<OrvDataStorage> guard(target);
    loader->addToQueue(QRunnable::create([staging, failed, connection, generation, current, guard, done]() {
        QObject::disconnect(*connection);
        const std::shared_ptr<quint64> latest = current.lock();
        if (!latest || *latest != generation || !guard)
            return;
        if (!*failed)
            guard->swapData(staging.get());
        if (done)
            done(!*failed);
    }));
    return true;
}

} // namespace Orv
