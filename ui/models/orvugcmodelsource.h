#ifndef ORVUGCMODELSOURCE_H
#define ORVUGCMODELSOURCE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

// What the list models ask of the user-uploads module. instance() is null
// until the program installs one; the models then list nothing.
class OrvUgcModelSource : public QObject
{
    Q_OBJECT
public:
    // Change types the lists react to; "id" names the file.
    enum EventType {
        ProgressChanged = 0,
        StateChanged = 1,
        ListChanged = 2,
        FileDeleted = 3,
        TaskStateChanged = 4,
        UploadError = 5,
        TaskStopped = 6
    };

    using QObject::QObject;

    static OrvUgcModelSource *instance();
    // Not owned; null clears it.
    static void setInstance(OrvUgcModelSource *source);

    // The user's files, newest "sDate" first.
    virtual QList<OrvDataStorageItem> mediaItems() const = 0;
    // For a file without an upload task: state 5, progress 0, type 0.
    virtual int stateForId(const OrvId &id) const = 0;
    virtual int progressForId(const OrvId &id) const = 0;
    virtual int ugcType(const OrvId &id) const = 0;
    virtual int ugcTypeForId(const OrvId &id) const = 0;
    virtual qint64 diskTotalQuota() const = 0;
    virtual qint64 diskUsedQuota() const = 0;

    // Uploads of files from attached disks. A null id means "not known" or
    // "refused"; lastError() then tells why.
    virtual OrvId idForFileName(const QString &fileName) const = 0;
    virtual QString fileNameForId(const OrvId &id) const = 0;
    // Copies the file into the local upload storage.
    virtual OrvId importFile(const QString &path) = 0;
    virtual OrvId uploadFile(const QString &path, const QString &name, const QString &description) = 0;
    // Restarts an upload from the beginning, or goes on where it stopped.
    virtual bool reloadFile(const OrvId &id) = 0;
    virtual bool resumeUpload(const OrvId &id) = 0;
    // Stops the file's upload task; nothing without one.
    virtual void terminateUpload(const OrvId &id) = 0;
    // Deletes the file from the platform and the local storage; false with
    // lastError() set when it could not.
    virtual bool deleteFile(const OrvId &id) = 0;
    virtual int lastError() const = 0;
    virtual QString lastErrorString() const = 0;
    virtual QString errorToString(int code) const = 0;

Q_SIGNALS:
    void dataUpdated();
    void changeEvent(OrvSDPModuleEvent event);
    void itemUpdated(OrvId id);
    void fileUploaded(OrvId id);
    void progress(OrvId id, int progress);
    void error(OrvId id, int errorCode);
};

#endif // ORVUGCMODELSOURCE_H
