#include "social/orvugcmodelsourceadapter.h"

#include "social/orvsdpugcmodule.h"

OrvUgcModelSourceAdapter::OrvUgcModelSourceAdapter(OrvSDPUgcModule *module, QObject *parent)
    : OrvUgcModelSource(parent)
    , m_module(module)
{
    connect(module, &OrvSDPUgcModule::dataUpdated, this, &OrvUgcModelSource::dataUpdated);
    connect(module, QOverload<OrvSDPUGCModuleEvent>::of(&OrvSDPUgcModule::changeEvent), this,
            &OrvUgcModelSourceAdapter::forward);
}

void OrvUgcModelSourceAdapter::forward(const OrvSDPUGCModuleEvent &event)
{
    OrvSDPModuleEvent out(event.type);
    for (auto it = event.data.cbegin(); it != event.data.cend(); ++it)
        out.addData(it.key(), it.value());
    Q_EMIT changeEvent(out);
}

QList<OrvDataStorageItem> OrvUgcModelSourceAdapter::mediaItems() const
{
    return m_module->mediaItems();
}

int OrvUgcModelSourceAdapter::stateForId(const OrvId &id) const
{
    return m_module->stateForId(id);
}

int OrvUgcModelSourceAdapter::progressForId(const OrvId &id) const
{
    return m_module->progressForId(id);
}

int OrvUgcModelSourceAdapter::ugcType(const OrvId &id) const
{
    return m_module->ugcType(id);
}

int OrvUgcModelSourceAdapter::ugcTypeForId(const OrvId &id) const
{
    return m_module->ugcTypeForId(id);
}

qint64 OrvUgcModelSourceAdapter::diskTotalQuota() const
{
    return m_module->diskTotalQuota();
}

qint64 OrvUgcModelSourceAdapter::diskUsedQuota() const
{
    return m_module->diskUsedQuota();
}

#include "moc_orvugcmodelsourceadapter.cpp"
