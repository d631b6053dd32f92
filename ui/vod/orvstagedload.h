#ifndef ORVSTAGEDLOAD_H
#define ORVSTAGEDLOAD_H

#include <QtCore/QtGlobal>

#include <functional>
#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;

namespace Orv {

// A reload that reads into a staging table of the target's structure and
// swaps it in only when every load came with code 0, so that a failed
// answer leaves the old rows. A reload started while another runs
// supersedes it: the older staging is dropped.
class StagedLoad
{
public:
    StagedLoad();
    ~StagedLoad();

    // queueLoads queues the loads into the staging table and says whether
    // it queued any; done(true) follows the swap, done(false) a failed load.
    // Returns what queueLoads returned.
    bool start(OrvDataStorage *target, OrvDataStorageQueuedLoader *loader,
               const std::function<bool(OrvDataStorage *staging)> &queueLoads, const std::function<void(bool ok)> &done);

private:
    StagedLoad(const StagedLoad &) = delete;
    StagedLoad &operator=(const StagedLoad &) = delete;
    std::shared_ptr<quint64> m_generation;
};

} // namespace Orv

#endif // ORVSTAGEDLOAD_H
