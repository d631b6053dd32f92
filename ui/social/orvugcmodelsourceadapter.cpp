#include "social/orvugcmodelsourceadapter.h"

#include "social/orvsdpugcmodule.h"

OrvUgcModelSourceAdapter::OrvUgcModelSourceAdapter(OrvSDPUgcModule *module, QObject *parent)
    : OrvUgcModelSource(parent)
    , m_module(module)
{
    connect(module, &OrvSDPUgcModule::dataUpdated, this, &OrvUgcModelSource::dataUpdated);
    connect(module, QOverload<OrvSDPUGCModuleEvent>::of(&OrvSDPUgcModule::changeEvent), this,
            &OrvUgcModelSourceAdapter::forward);
    connect(module, &OrvSDPUgcModule::itemUpdated, this, &OrvUgcModelSource::itemUpdated);
    connect(module, &OrvSDPUgcModule::fileUploaded, this, &OrvUgcModelSource::fileUploaded);
    connect(module, &OrvSDPUgcModule::progress, this, &OrvUgcModelSource::progress);
    connect(module, &OrvSDPUgcModule::error, this, &OrvUgcModelSource::error);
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

OrvId OrvUgcModelSourceAdapter::idForFileName(const QString &fileName) const
{
    return m_module->idForFileName(fileName);
}

QString OrvUgcModelSourceAdapter::fileNameForId(const OrvId &id) const
{
    return m_module->fileNameForId(id);
}

OrvId OrvUgcModelSourceAdapter::importFile(const QString &path)
{
    return m_module->importFile(path);
}

OrvId OrvUgcModelSourceAdapter::uploadFile(const QString &path, const QString &name, const QString &description)
{
    return m_module->uploadFile(path, name, description);
}

bool OrvUgcModelSourceAdapter::reloadFile(const OrvId &id)
{
    return m_module->reloadFile(id);
}

bool OrvUgcModelSourceAdapter::resumeUpload(const OrvId &id)
{
    return m_module->resumeUpload(id);
}

void OrvUgcModelSourceAdapter::terminateUpload(const OrvId &id)
{
    m_module->terminateUpload(id);
}

bool OrvUgcModelSourceAdapter::deleteFile(const OrvId &id)
{
    return m_module->deleteFile(id);
}

int OrvUgcModelSourceAdapter::lastError() const
{
    return m_module->lastError();
}

QString OrvUgcModelSourceAdapter::lastErrorString() const
{
    return m_module->lastErrorString();
}

QString OrvUgcModelSourceAdapter::errorToString(int code) const
{
    return OrvSDPUgcModule::errorToString(code);
}

#include "moc_orvugcmodelsourceadapter.cpp"
