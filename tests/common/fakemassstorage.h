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

    Device &addDevice(const QString &name, int type, const QString &description = QString())
    {
        Device &device = devices[name];
        device.type = type;
        device.description = description;
        return device;
    }
    // Adds or replaces a partition; the mount point list follows in partition order.
    void addPartition(const QString &device, int number, const Partition &partition)
    {
        Device &entry = devices[device];
        entry.details.insert(number, partition);
        if (!entry.partitions.contains(number)) {
            entry.partitions.append(number);
            std::sort(entry.partitions.begin(), entry.partitions.end());
        }
        entry.mountPoints.clear();
        for (int p : entry.partitions) {
            const QString point = entry.details.value(p).mountPoint;
            if (!point.isEmpty())
                entry.mountPoints.append(point);
        }
    }
    static Partition mounted(const QString &point, int option, qint64 available, const QString &label = QString(),
                             qint64 size = 1000)
    {
        Partition p;
        p.mountPoint = point;
        p.mountOption = option;
        p.available = available;
        p.label = label;
        p.capacity = size;
        return p;
    }

    // The ends of a request, delivered queued as the manager's worker does.
    void complete(int id, const QVariant &payload = QVariant())
    {
        finish(id, [=](OrvMassStorageManager *m) { Q_EMIT m->requestCompleted(id, payload); });
    }
    void fail(int id, int errorCode = -1)
    {
        finish(id, [=](OrvMassStorageManager *m) { Q_EMIT m->requestFailed(id, errorCode); });
    }
    // The running request of a kind with the lowest identifier; -1 when none.
    int running(const QString &kind) const
    {
        int found = -1;
        for (auto it = requests.cbegin(); it != requests.cend(); ++it) {
            if (it.value() == kind && (found < 0 || it.key() < found))
                found = it.key();
        }
        return found;
    }

    QStringList avalableDevices() const override
    {
        const_cast<FakeMassStorage *>(this)->scans++;
        return devices.keys();
    }
    int deviceConnectionType(const QString &device) const override { return devices.value(device).type; }
    QStringList deviceMountPoints(const QString &device) const override { return devices.value(device).mountPoints; }
    QList<int> partitionsIdList(const QString &device) const override { return devices.value(device).partitions; }
    qint64 partitionFSCapacity(const QString &device, int partition) const override
    {
        const Device entry = devices.value(device);
        return entry.details.contains(partition) ? entry.details.value(partition).capacity : capacity;
    }
    qint64 partitionFSUsed(const QString &, int) const override
    {
        const_cast<FakeMassStorage *>(this)->usedReads++;
        return used;
    }
    qint64 partitionFSAvailable(const QString &device, int partition) const override
    {
        return detail(device, partition).available;
    }
    QString partitionFSName(const QString &device, int partition) const override { return detail(device, partition).label; }
    QString partitionMountPoint(const QString &device, int partition) const override
    {
        return detail(device, partition).mountPoint;
    }
    int partitionMountOptions(const QString &device, int partition) const override
    {
        return detail(device, partition).mountOption;
    }
    int partitionType(const QString &device, int partition) const override
    {
        const Device entry = devices.value(device);
        return entry.details.contains(partition) ? entry.details.value(partition).systemType : -1;
    }
    QString deviceDescription(const QString &device) const override { return devices.value(device).description; }
    QMap<qint64, qint64> freeDiskSpace(const QString &device, int unit) override
    {
        calls << QStringLiteral("freeDiskSpace %1 %2").arg(device).arg(unit);
        return devices.value(device).freeRegions;
    }
    int createDiskLabel(const QString &device, int labelType) override
    {
        return request(QStringLiteral("label"), QStringLiteral("createDiskLabel %1 %2").arg(device).arg(labelType));
    }
    int createPartiton(const QString &device, int partitionType, const QString &name, int fileSystem, qint64 start, qint64 end,
                       int unit) override
    {
        return request(QStringLiteral("partition"), QStringLiteral("createPartiton %1 %2 '%3' %4 %5 %6 %7")
                                                        .arg(device)
                                                        .arg(partitionType)
                                                        .arg(name)
                                                        .arg(fileSystem)
                                                        .arg(start)
                                                        .arg(end)
                                                        .arg(unit));
    }
    int formatPartition(const QString &device, int partition, int fileSystem) override
    {
        return request(QStringLiteral("format"),
                       QStringLiteral("formatPartition %1 %2 %3").arg(device).arg(partition).arg(fileSystem));
    }
    int scanPartitionFsck(const QString &device, int partition, bool repair) override
    {
        return request(QStringLiteral("fsck"),
                       QStringLiteral("scanPartitionFsck %1 %2 %3").arg(device).arg(partition).arg(repair ? 1 : 0));
    }
    int setApmLevel(const QString &device, int level) override
    {
        return request(QStringLiteral("apm"), QStringLiteral("setApmLevel %1 %2").arg(device).arg(level));
    }
    void forceStandByAll() override { calls << QStringLiteral("forceStandByAll"); }
    void ejectDevice(const QString &device) override { calls << QStringLiteral("ejectDevice %1").arg(device); }
    void update() override { calls << QStringLiteral("update"); }
    void setFlag(int flag, bool on) override { calls << QStringLiteral("setFlag %1 %2").arg(flag).arg(on ? 1 : 0); }

private:
    Partition detail(const QString &device, int partition) const { return devices.value(device).details.value(partition); }
    int request(const QString &kind, const QString &call)
    {
        calls << call;
        if (refusals.contains(call))
            return refusals.value(call);
        if (refusals.contains(kind))
            return refusals.value(kind);
        const int id = nextId++;
        requests.insert(id, kind);
        return id;
    }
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
    FakeDeviceManager()
    {
        OrvMassStorageEnvironment env;
        for (const char *sub : {"dev", "sys/block", "proc/scsi", "media"})
            QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        QFile mounts(m_dir.filePath(QStringLiteral("proc/mounts")));
        mounts.open(QIODevice::WriteOnly);
        mounts.close();
        env.devRoot = m_dir.filePath(QStringLiteral("dev"));
        env.sysBlockRoot = m_dir.filePath(QStringLiteral("sys/block"));
        env.mountsFile = m_dir.filePath(QStringLiteral("proc/mounts"));
        env.scsiRoot = m_dir.filePath(QStringLiteral("proc/scsi"));
        env.mediaRoot = m_dir.filePath(QStringLiteral("media"));
        env.watchHotPlug = false;
        env.boardType = [] { return 1u; };
        m_manager.reset(new OrvMassStorageManagerImpl(env));
        m_relay.reset(new OrvMassStorageManager(m_manager.get(), nullptr));
    }
    OrvMassStorageManager *relay() const { return m_relay.get(); }
    // Device changes as the manager's watcher reports them (queued).
    void deviceConnected(const QString &name)
    {
        post([name](OrvMassStorageManager *m) { Q_EMIT m->deviceConnected(name); });
    }
    void deviceDisconnected(const QString &name)
    {
        post([name](OrvMassStorageManager *m) { Q_EMIT m->deviceDisconnected(name); });
    }
    void deviceEjected(const QString &name)
    {
        post([name](OrvMassStorageManager *m) { Q_EMIT m->deviceEjected(name); });
    }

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
