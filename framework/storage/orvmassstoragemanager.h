#ifndef ORVMASSSTORAGEMANAGER_H
#define ORVMASSSTORAGEMANAGER_H

#include "orvframework_export.h"
#include "storage/orvmassstoragemanagerbase.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

class OrvMassStorageManagerImpl;

// Re-emits the signals of a mass-storage manager (the singleton unless told
// otherwise) as its own, so that GUI objects can own a listener; receivers in
// the GUI thread get the watcher's and the pool's signals queued. Carries the
// texts of the manager's enumerations.
class ORVFRAMEWORK_EXPORT OrvMassStorageManager : public QObject, public OrvMassStorageManagerBase
{
    Q_OBJECT
    Q_DISABLE_COPY(OrvMassStorageManager)
public:
    explicit OrvMassStorageManager(QObject *parent = nullptr);
    OrvMassStorageManager(OrvMassStorageManagerImpl *manager, QObject *parent);
    ~OrvMassStorageManager() override;

    static QString filesystemToString(FileSystemType type);
    static QString fsckErrCodeToString(FSCK_RetCode code);
    static QString labelTypeToString(LabelType type);
    static QString busTypeToString(BusType type);
    static QString connectionTypeToString(ConnectionType type);

Q_SIGNALS:
    void requestCompleted(int index, QVariant payload);
    void requestProgress(int index, float progress);
    void requestFailed(int index, int errorCode);
    void deviceConnected(QString partition);
    void deviceConnectFinished(QString device);
    void deviceDisconnected(QString partition);
    void deviceEjected(QString device);
};

#endif // ORVMASSSTORAGEMANAGER_H
