#ifndef ORVMASSSTORAGEMANAGERIMPL_P_H
#define ORVMASSSTORAGEMANAGERIMPL_P_H

#include "storage/orvmassstoragemanagerimpl.h"
#include "core/orvlogmessage.h"
#include "storage/orvprogressreporter.h"
#include "storage/orvwatchdevhelper.h"

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QSet>
#include <QtCore/QThreadPool>
#include <QtCore/QWaitCondition>

#include <atomic>

#include <memory>
#include <thread>

// Log lines of the mass storage manager, prefixed with where they come from.
namespace OrvMassStorageLog {
inline OrvLogMessage debug(const char *where)
{
    return OrvLogMessage(OrvLog::Debug, OrvLog::Common) << where;
}

inline OrvLogMessage warning(const char *where)
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Common) << where;
}
} // namespace OrvMassStorageLog

struct PartitionAttrs
{
    bool busy = false;
    bool dirty = false;
    OrvMassStorageManagerBase::PartitionSystemType systemType = OrvMassStorageManagerBase::PartitionSystemUnknown;
    QString mountPoint; // null: not looked up yet; empty: not mounted
    OrvMassStorageManagerBase::MountOption mountOption = OrvMassStorageManagerBase::MountNone;
    OrvMassStorageManagerBase::FileSystemType fileSystem = OrvMassStorageManagerBase::FileSystemNone;
    QString label;
    QString uuid;
    // The probed type name: ext4 is cached as FileSystemExt3 but the kernel
    // only mounts it as ext4.
    QString typeName;
};

struct DeviceAttrs
{
    bool busy = false;
    OrvMassStorageManagerBase::ConnectionType connectionType = OrvMassStorageManagerBase::ConnectionUnknown;
    OrvMassStorageManagerBase::BusType busType = OrvMassStorageManagerBase::BusUnknown;
    OrvMassStorageManagerBase::LabelType labelType = OrvMassStorageManagerBase::LabelInvalid;
    QMap<int, PartitionAttrs> partitions;
};

// The device cache. Callers hold cacheMutex around every operation.
class DevicesMap : public QMap<QString, DeviceAttrs>
{
public:
    explicit DevicesMap(OrvMassStorageManagerImplPrivate *owner) : m_owner(owner) { }
    void update();
    void update(const QString &device);
    void update(const QString &device, int partition, const QString &mountPoint);
    void updateDevice(iterator device, bool probePartitions);
    void updatePartition(iterator device, QMap<int, PartitionAttrs>::iterator partition, const QString &mountPoint);

private:
    QStringList findStorageDevices() const;
    OrvMassStorageManagerBase::BusType findBus(const QString &name) const;
    OrvMassStorageManagerImplPrivate *m_owner;
};

class OrvMassStorageManagerImplPrivate
{
public:
    struct RequestAttrs
    {
        QProcess *process = nullptr;
        QString device;
        int partition = 0;
        QString extra;
        bool remount = false;
        QList<int> okCodes;
        int type = 0;
        std::shared_ptr<OrvProgressReporter> reporter;
        bool tracked = false;
    };

    OrvMassStorageManagerImplPrivate(OrvMassStorageManagerImpl *q, const OrvMassStorageEnvironment &env);

    int getNextRequestId();
    int findRequestId(QProcess *process);
    OrvMassStorageManagerBase::Error finish(int id, int exitCode, QProcess::ExitStatus status, bool startFailed);
    // Runs a parted question and hands back its standard output.
    QString partedQuery(const QStringList &args);
    QByteArray readMounts(bool *ok) const;
    void refreshAfterRequest(const RequestAttrs &request);
    QString lookupMountPoint(const QString &devicePath) const;
    void watch_dev();
    void handleDeviceAdded(const WatchDevHelper::Event &event);
    void handlePartitionAdded(const WatchDevHelper::Event &event);
    void handlePartitionRemoved(const WatchDevHelper::Event &event);
    void handleDeviceRemoved(const WatchDevHelper::Event &event);
    QSet<int> visibleOf(const QString &name, const DeviceAttrs &device, bool unmountedOnly) const;
    // The first of base, base_2, base_3 ... that no other partition holds or
    // keeps and that nothing is mounted on; empty when all are taken.
    QString freeMountPoint(const QString &device, int partition, const QString &base) const;
    bool isMountTarget(const QString &directory) const;
    // refresh false: the cache entry is not probed when the tool ends (the
    // node of a pulled disk is gone and would be waited for in vain).
    int startUmount(const QString &device, int partition, bool lazy, bool announce, bool refresh = true);
    // Unmounts a partition whose disk has gone: retried while busy, then
    // detached lazily.
    void releasePartition(const QString &device, int partition);
    static bool isExt2FSDirty(const QString &path);
    static OrvMassStorageManagerImplPrivate *get(OrvMassStorageManagerImpl *manager) { return manager->d.get(); }
    bool waitInterruptibly(int msecs);

    OrvMassStorageManagerImpl *q;
    OrvMassStorageEnvironment env;
    int requestCounter = 0;
    QMap<int, RequestAttrs> requests;
    int waitTimeout = 0;
    bool partedExists = false;
    mutable QRecursiveMutex cacheMutex;
    mutable QRecursiveMutex requestsMutex;
    QMutex counterMutex;
    std::unique_ptr<WatchDevHelper> watcher;
    int flags = 0;
    DevicesMap devices;
    QMap<QString, QSet<int>> visiblePartitions;
    // The mount point each partition was last given by default, kept while
    // its disk stays in, so that clones with one UUID keep their points.
    struct MountPointClaim
    {
        QString uuid;
        QString point;
    };
    QMap<QPair<QString, int>, MountPointClaim> claims;
    std::thread watcherThread;
    std::atomic<bool> stopping{false};
    QThreadPool ejectPool;
    QMutex stopMutex;
    QWaitCondition stopCondition;
};

#endif // ORVMASSSTORAGEMANAGERIMPL_P_H
