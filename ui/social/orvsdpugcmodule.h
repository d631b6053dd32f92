#ifndef ORVSDPUGCMODULE_H
#define ORVSDPUGCMODULE_H

#include "social/orvsdpugcmoduleevent.h"

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpservicemodule.h"

#include <QtCore/QList>
#include <QtCore/QString>

class OrvStorageControllerInfo;
class OrvUgcPlatform;
class OrvSDPUgcModulePrivate;

// Video files the subscriber supplies: uploaded by FTP to the operator's
// video store (server records) or copied onto the internal disk (local
// records, kept in "ugc.db"). One task runs at a time; progress, ends and
// errors come as signals and changeEvent(). GUI thread only; the copy runs
// in its own thread.
class OrvSDPUgcModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    enum Errors {
        NoError = 0,
        CantFindFileOnUsb = 1,
        QuotaLimit = 2,
        CantOpenFile = 3,
        CantUploadFile = 4,
        VeryLargeFile = 5,
        StatusRefused = 6,
        NoRunningCopy = 7,
        UnknownError = 8
    };

    // The program's module over the platform client, made on first use.
    static OrvSDPUgcModule *instance();
    // Neither is owned; a null controller means no disk events.
    OrvSDPUgcModule(OrvUgcPlatform *platform, OrvStorageControllerInfo *storageController, QObject *parent = nullptr);
    ~OrvSDPUgcModule() override;

    QList<OrvDataStorageItem> mediaItems() const;
    OrvDataStorageItem mediaItem(const OrvId &id) const;
    OrvId idForFileName(const QString &fileName);
    bool isFileUploaded(const QString &fileName);
    int stateForId(const OrvId &id) const;
    int progressForId(const OrvId &id) const;
    int ugcType(const OrvId &id) const;
    int ugcTypeForId(const OrvId &id) const;
    QString fileNameForId(const OrvId &id) const;
    qint64 diskTotalQuota() const;
    qint64 diskUsedQuota() const;
    int lastError() const;
    QString lastErrorString() const;
    static QString errorToString(int code);
    bool isEnabled() const;
    void setEnabled(bool enabled);

    void setLocalUgcPath(const QString &path);
    QString localUgcPath() const;
    void setLocalUGCEnabled(bool enabled);
    bool initLocalUgcStorage();

    OrvId uploadFile(const QString &path, const QString &name, const QString &description);
    OrvId importFile(const QString &path);
    bool reloadFile(const OrvId &id);
    bool resumeUpload(const OrvId &id);
    void terminateUpload(const OrvId &id);
    bool deleteFile(const OrvId &id);
    void deleteAllFiles();
    void restoreDataFromLocalUGCStorage();

Q_SIGNALS:
    void dataUpdated();
    void itemUpdated(OrvId id);
    void fileUploaded(OrvId id);
    void progress(OrvId id, int progress);
    void error(OrvId id, int errorCode);
    void done();
    void changeEvent(OrvSDPUGCModuleEvent event);

public Q_SLOTS:
    void onSDPNotification(const QString &text);
    void addUgcUpdateTask();
    void onHDDRemove(const QString &device);
    void onHDDAdd(const QString &device);

private:
    Q_DISABLE_COPY(OrvSDPUgcModule)
    OrvSDPUgcModulePrivate *d;
    friend class OrvSDPUgcModulePrivate;
};

#endif // ORVSDPUGCMODULE_H
