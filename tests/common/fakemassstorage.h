#ifndef FAKEMASSSTORAGE_H
#define FAKEMASSSTORAGE_H

// A settable mass-storage manager for the disk helpers and the storage
// controller: devices and partitions are plain fields, requests get
// increasing identifiers (or the refusal the test set for their kind) and
// finish only when the test calls complete() or fail(), through the signal
// object a FakeDeviceManager provides. Every call that changes something is
// recorded in calls.

#include "infrastructure/helpers/orvmassstorage.h"
#include "storage/orvmassstorageenvironment.h"
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <memory>

class FakeMassStorage : public OrvMassStorage
{
public:
    struct Partition
    {
        qint64 capacity = 0;
        qint64 available = 0;
        QString mountPoint;
        int mountOption = MountNone;
        int systemType = 0;
        QString label;
    };
    struct Device
    {
        int type = OtherConnection;
        QStringList mountPoints;
        QList<int> partitions;
        // Filled by addPartition; partitions without details answer the
        // manager's defaults, with the shared capacity below.
        QMap<int, Partition> details;
        QString description;
        QMap<qint64, qint64> freeRegions; // start to end, in sectors
    };
    QMap<QString, Device> devices; // kept in name order, as the manager does
    qint64 capacity = 0;
    qint64 used = 0;
    int usedReads = 0;
    int scans = 0;

    // Refusals by request kind ("label", "partition", "format", "fsck",
    // "apm") or by the exact recorded call: the value such a request
    // returns instead of an identifier.
    QHash<QString, int> refusals;
    int nextId = 1;
    QHash<int, QString> requests; // identifier to kind, while running
    QStringList calls;
    OrvMassStorageManager *signalObject = nullptr;

    Device &addDevice(const QString &name, int type, const QString &description = QString());
    // Adds or replaces a partition; the mount point list follows in partition order.
    void addPartition(const QString &device, int number, const Partition &partition);
    static Partition mounted(const QString &point, int option, qint64 available, const QString &label = QString(),
                             qint64 size = 1000);

    // The ends of a request, delivered queued as the manager's worker does.
    void complete(int id, const QVariant &payload = QVariant());
    void fail(int id, int errorCode = -1);
    // The running request of a kind with the lowest identifier; -1 when none.
    int running(const QString &kind) const;

    QStringList avalableDevices() const override;
    int deviceConnectionType(const QString &device) const override;
    QStringList deviceMountPoints(const QString &device) const override;
    QList<int> partitionsIdList(const QString &device) const override;
    qint64 partitionFSCapacity(const QString &device, int partition) const override;
    qint64 partitionFSUsed(const QString &, int) const override;
    qint64 partitionFSAvailable(const QString &device, int partition) const override;
    QString partitionFSName(const QString &device, int partition) const override;
    QString partitionMountPoint(const QString &device, int partition) const override;
    int partitionMountOptions(const QString &device, int partition) const override;
    int partitionType(const QString &device, int partition) const override;
    QString deviceDescription(const QString &device) const override;
    QMap<qint64, qint64> freeDiskSpace(const QString &device, int unit) override;
    int createDiskLabel(const QString &device, int labelType) override;
    int createPartiton(const QString &device, int partitionType, const QString &name, int fileSystem, qint64 start, qint64 end,
                       int unit) override;
    int formatPartition(const QString &device, int partition, int fileSystem) override;
    int scanPartitionFsck(const QString &device, int partition, bool repair) override;
    int setApmLevel(const QString &device, int level) override;
    void forceStandByAll() override;
    void ejectDevice(const QString &device) override;
    void update() override;
    void setFlag(int flag, bool on) override;

private:
    Partition detail(const QString &device, int partition) const;
    int request(const QString &kind, const QString &call);
    template<typename Emit> void finish(int id, Emit emitter)
    {
        requests.remove(id);
        if (OrvMassStorageManager *m = signalObject)
            QMetaObject::invokeMethod(
                m, [m, emitter] { emitter(m); }, Qt::QueuedConnection);
    }
};

// The manager's signal object over a manager that sees no disk of the host:
// its roots are empty folders of a temporary directory and it watches nothing.
class FakeDeviceManager
{
public:
    FakeDeviceManager();
    OrvMassStorageManager *relay() const;
    // Device changes as the manager's watcher reports them (queued).
    void deviceConnected(const QString &name);
    void deviceDisconnected(const QString &name);
    void deviceEjected(const QString &name);

private:
    template<typename Emit> void post(Emit emitter)
    {
        OrvMassStorageManager *m = m_relay.get();
        QMetaObject::invokeMethod(
            m, [m, emitter] { emitter(m); }, Qt::QueuedConnection);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<OrvMassStorageManagerImpl> m_manager;
    std::unique_ptr<OrvMassStorageManager> m_relay;
};

#endif // FAKEMASSSTORAGE_H
