#ifndef ORVUGCMODELSOURCEADAPTER_H
#define ORVUGCMODELSOURCEADAPTER_H

#include "models/orvugcmodelsource.h"

class OrvSDPUgcModule;
struct OrvSDPUGCModuleEvent;

// The user-upload module as the list models see it.
class OrvUgcModelSourceAdapter : public OrvUgcModelSource
{
    Q_OBJECT
public:
    explicit OrvUgcModelSourceAdapter(OrvSDPUgcModule *module, QObject *parent = nullptr);

    QList<OrvDataStorageItem> mediaItems() const override;
    int stateForId(const OrvId &id) const override;
    int progressForId(const OrvId &id) const override;
    int ugcType(const OrvId &id) const override;
    int ugcTypeForId(const OrvId &id) const override;
    qint64 diskTotalQuota() const override;
    qint64 diskUsedQuota() const override;
    OrvId idForFileName(const QString &fileName) const override;
    QString fileNameForId(const OrvId &id) const override;
    OrvId importFile(const QString &path) override;
    OrvId uploadFile(const QString &path, const QString &name, const QString &description) override;
    bool reloadFile(const OrvId &id) override;
    bool resumeUpload(const OrvId &id) override;
    void terminateUpload(const OrvId &id) override;
    bool deleteFile(const OrvId &id) override;
    int lastError() const override;
    QString lastErrorString() const override;
    QString errorToString(int code) const override;

private:
    void forward(const OrvSDPUGCModuleEvent &event);
    OrvSDPUgcModule *m_module;
};

#endif // ORVUGCMODELSOURCEADAPTER_H
