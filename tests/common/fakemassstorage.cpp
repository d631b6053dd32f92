#include "fakemassstorage.h"

auto FakeMassStorage::addDevice(const QString &name, int type, const QString &description) -> Device &
{
    Device &device = devices[name];
    device.type = type;
    device.description = description;
    return device;
}

void FakeMassStorage::addPartition(const QString &device, int number, const Partition &partition)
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

auto FakeMassStorage::mounted(const QString &point, int option, qint64 available, const QString &label, qint64 size) -> Partition
{
    Partition p;
    p.mountPoint = point;
    p.mountOption = option;
    p.available = available;
    p.label = label;
    p.capacity = size;
    return p;
}

void FakeMassStorage::complete(int id, const QVariant &payload)
{
    finish(id, [=](OrvMassStorageManager *m) { Q_EMIT m->requestCompleted(id, payload); });
}

void FakeMassStorage::fail(int id, int errorCode)
{
    finish(id, [=](OrvMassStorageManager *m) { Q_EMIT m->requestFailed(id, errorCode); });
}

int FakeMassStorage::running(const QString &kind) const
{
    int found = -1;
    for (auto it = requests.cbegin(); it != requests.cend(); ++it) {
        if (it.value() == kind && (found < 0 || it.key() < found))
            found = it.key();
    }
    return found;
}

QStringList FakeMassStorage::avalableDevices() const
{
    const_cast<FakeMassStorage *>(this)->scans++;
    return devices.keys();
}

int FakeMassStorage::deviceConnectionType(const QString &device) const
{
    return devices.value(device).type;
}

QStringList FakeMassStorage::deviceMountPoints(const QString &device) const
{
    return devices.value(device).mountPoints;
}

QList<int> FakeMassStorage::partitionsIdList(const QString &device) const
{
    return devices.value(device).partitions;
}

qint64 FakeMassStorage::partitionFSCapacity(const QString &device, int partition) const
{
    const Device entry = devices.value(device);
    return entry.details.contains(partition) ? entry.details.value(partition).capacity : capacity;
}

qint64 FakeMassStorage::partitionFSUsed(const QString &, int) const
{
    const_cast<FakeMassStorage *>(this)->usedReads++;
    return used;
}

qint64 FakeMassStorage::partitionFSAvailable(const QString &device, int partition) const
{
    return detail(device, partition).available;
}

QString FakeMassStorage::partitionFSName(const QString &device, int partition) const
{
    return detail(device, partition).label;
}

QString FakeMassStorage::partitionMountPoint(const QString &device, int partition) const
{
    return detail(device, partition).mountPoint;
}

int FakeMassStorage::partitionMountOptions(const QString &device, int partition) const
{
    return detail(device, partition).mountOption;
}

int FakeMassStorage::partitionType(const QString &device, int partition) const
{
    const Device entry = devices.value(device);
    return entry.details.contains(partition) ? entry.details.value(partition).systemType : -1;
}

QString FakeMassStorage::deviceDescription(const QString &device) const
{
    return devices.value(device).description;
}

QMap<qint64, qint64> FakeMassStorage::freeDiskSpace(const QString &device, int unit)
{
    calls << QStringLiteral("freeDiskSpace %1 %2").arg(device).arg(unit);
    return devices.value(device).freeRegions;
}

int FakeMassStorage::createDiskLabel(const QString &device, int labelType)
{
    return request(QStringLiteral("label"), QStringLiteral("createDiskLabel %1 %2").arg(device).arg(labelType));
}

int FakeMassStorage::createPartiton(const QString &device, int partitionType, const QString &name, int fileSystem, qint64 start, qint64 end, int unit)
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

int FakeMassStorage::formatPartition(const QString &device, int partition, int fileSystem)
{
    return request(QStringLiteral("format"),
                   QStringLiteral("formatPartition %1 %2 %3").arg(device).arg(partition).arg(fileSystem));
}

int FakeMassStorage::scanPartitionFsck(const QString &device, int partition, bool repair)
{
    return request(QStringLiteral("fsck"),
                   QStringLiteral("scanPartitionFsck %1 %2 %3").arg(device).arg(partition).arg(repair ? 1 : 0));
}

int FakeMassStorage::setApmLevel(const QString &device, int level)
{
    return request(QStringLiteral("apm"), QStringLiteral("setApmLevel %1 %2").arg(device).arg(level));
}

void FakeMassStorage::forceStandByAll()
{
    calls << QStringLiteral("forceStandByAll");
}

void FakeMassStorage::ejectDevice(const QString &device)
{
    calls << QStringLiteral("ejectDevice %1").arg(device);
}

void FakeMassStorage::update()
{
    calls << QStringLiteral("update");
}

void FakeMassStorage::setFlag(int flag, bool on)
{
    calls << QStringLiteral("setFlag %1 %2").arg(flag).arg(on ? 1 : 0);
}

auto FakeMassStorage::detail(const QString &device, int partition) const -> Partition
{
    return devices.value(device).details.value(partition);
}

int FakeMassStorage::request(const QString &kind, const QString &call)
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

FakeDeviceManager::FakeDeviceManager()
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

OrvMassStorageManager *FakeDeviceManager::relay() const
{
    return m_relay.get();
}

void FakeDeviceManager::deviceConnected(const QString &name)
{
    post([name](OrvMassStorageManager *m) { Q_EMIT m->deviceConnected(name); });
}

void FakeDeviceManager::deviceDisconnected(const QString &name)
{
    post([name](OrvMassStorageManager *m) { Q_EMIT m->deviceDisconnected(name); });
}

void FakeDeviceManager::deviceEjected(const QString &name)
{
    post([name](OrvMassStorageManager *m) { Q_EMIT m->deviceEjected(name); });
}
