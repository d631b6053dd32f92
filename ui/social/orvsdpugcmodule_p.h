#ifndef ORVSDPUGCMODULE_P_H
#define ORVSDPUGCMODULE_P_H

#include "social/orvsdpugcmodule.h"

#include "infrastructure/storage/orvdatastorage.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class OrvDataStorageLoader;
class OrvFtp;
class OrvMediaImportThread;
class OrvMediaStorage;
class OrvStorageControllerInfo;
class OrvUgcPlatform;

class OrvSDPUgcModulePrivate : public QObject
{
    Q_OBJECT
public:
    struct MediaTask
    {
        int id = -1;
        int kind = 2; // 0 upload, 1 upload with resume, 2 from a record
        QString name;
        QString description;
        QString ugcId;
        QString internalFileName;
        QString videoServer;
        QString fileName;
        int state = 0;
        int progress = 0;
        int local = 0;
    };

    explicit OrvSDPUgcModulePrivate(OrvSDPUgcModule *module);

    QList<int> queue;
    int currentTaskId = -1;
    int taskCounter = 0;
    bool enabled = true;
    OrvSDPUgcModule *q;
    OrvDataStorage films;
    OrvDataStorageLoader *loader = nullptr;
    OrvFtp *ftp = nullptr;
    QMap<int, OrvId> taskToId;
    QMap<OrvId, int> idToTask;
    QMap<int, MediaTask> tasks;
    int transferState = 0;
    int lastError = 0;
    QString lastErrorString;
    int lastProgress = -1;
    QString localUgcPath;
    OrvMediaStorage *mediaStorage = nullptr;
    QPointer<OrvMediaImportThread> importThread;
    bool localUgcEnabled = false;
    OrvUgcPlatform *platform = nullptr;
    QPointer<OrvStorageControllerInfo> storageController;
    bool controllerOnDemand = false;

    MediaTask createUploadTask(const QString &path, const QString &name, const QString &description);
    MediaTask createTask();
    OrvId addTaskInfo(MediaTask *task);
    int createRemoteFile(MediaTask *task);
    void uploadFile(bool resume);
    void importFile();
    void setCurrentTaskAsFinished(bool local);
    void resetCurrentTask();
    bool changeState(const QString &id, const QString &status);
    void readLocalUgcItems();
    void updateIds();
    void updateTask(MediaTask *task, const OrvDataStorageItem &record);
    static OrvDataStorageItem extractAsset(const OrvDataStorageItem &record, const char *name);
    OrvDataStorageItem newRecord() const;
    OrvDataStorageItem record(const QString &ugcId) const;
    MediaTask *currentTask();
    OrvId currentRecordId() const;
    void forget(const OrvId &id, int taskId);
    void emitEvent(int type, const QHash<QString, QVariant> &data);
    void loadRecord(const QString &id);
    QString localStorageFolder() const;
    void watchStorageController(OrvStorageControllerInfo *controller);

public Q_SLOTS:
    void ftpTransferProgress(qint64 done, qint64 total);
    void ftpDone(bool error);
    void nextTask();
    void nextTaskFromError(int error, const QString &additionalInfo = QString());
    void mediaItemsLoaded();
    void onQuotaChanged();
    void importProgress(int percent);
    void fileImportBegin(const QString &filePath);
    void importFinished(const QString &filePath);
    void importFinishedWithError(const QString &filePath);
    void loadList();
};

#endif // ORVSDPUGCMODULE_P_H
