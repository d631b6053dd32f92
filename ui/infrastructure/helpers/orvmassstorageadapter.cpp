#include "infrastructure/helpers/orvmassstorageadapter.h"

#include "storage/orvmassstoragemanagerimpl.h"

OrvMassStorageAdapter::OrvMassStorageAdapter(OrvMassStorageManagerImpl *manager) : m_manager(manager)
{ }

OrvMassStorageAdapter::~OrvMassStorageAdapter() = default;

OrvMassStorageManagerImpl *OrvMassStorageAdapter::manager() const
{
    return m_manager ? m_manager : OrvMassStorageManagerImpl::instance();
}

QStringList OrvMassStorageAdapter::avalableDevices() const
{
    return manager()->avalableDevices();
}

int OrvMassStorageAdapter::deviceConnectionType(const QString &device) const
{
    // The two enumerations share their values.
    switch (manager()->deviceConnectionType(device)) {
    case OrvMassStorageManagerImpl::ConnectionInternal: return Internal;
    case OrvMassStorageManagerImpl::ConnectionExternal: return External;
    default: return OtherConnection;
    }
}

QStringList OrvMassStorageAdapter::deviceMountPoints(const QString &device) const
{
    return manager()->deviceMountPoints(device);
}

QList<int> OrvMassStorageAdapter::partitionsIdList(const QString &device) const
{
    return manager()->partitionsIdList(device);
}

qint64 OrvMassStorageAdapter::partitionFSCapacity(const QString &device, int partition) const
{
    return manager()->partitionFSCapacity(device, partition);
}

qint64 OrvMassStorageAdapter::partitionFSUsed(const QString &device, int partition) const
{
    return manager()->partitionFSUsed(device, partition);
}

qint64 OrvMassStorageAdapter::partitionFSAvailable(const QString &device, int partition) const
{
    return manager()->partitionFSAvailable(device, partition);
}

QString OrvMassStorageAdapter::partitionFSName(const QString &device, int partition) const
{
    return manager()->partitionFSName(device, partition);
}

QString OrvMassStorageAdapter::partitionMountPoint(const QString &device, int partition) const
{
    return manager()->partitionMountPoint(device, partition);
}

int OrvMassStorageAdapter::partitionMountOptions(const QString &device, int partition) const
{
    return int(manager()->partitionMountOptions(device, partition));
}

int OrvMassStorageAdapter::partitionType(const QString &device, int partition) const
{
    return int(manager()->partitionType(device, partition));
}

QString OrvMassStorageAdapter::deviceDescription(const QString &device) const
{
    return manager()->deviceDescription(device);
}

QMap<qint64, qint64> OrvMassStorageAdapter::freeDiskSpace(const QString &device, int unit)
{
    return manager()->freeDiskSpace(device, OrvMassStorageManagerImpl::Unit(unit));
}

int OrvMassStorageAdapter::createDiskLabel(const QString &device, int labelType)
{
    return manager()->createDiskLabel(device, OrvMassStorageManagerImpl::LabelType(labelType));
}

int OrvMassStorageAdapter::createPartiton(const QString &device, int partitionType, const QString &name, int fileSystem,
                                          qint64 start, qint64 end, int unit)
{
    return manager()->createPartiton(device, OrvMassStorageManagerImpl::PartitionType(partitionType), name,
                                     OrvMassStorageManagerImpl::FileSystemType(fileSystem), start, end,
                                     OrvMassStorageManagerImpl::Unit(unit));
}

int OrvMassStorageAdapter::formatPartition(const QString &device, int partition, int fileSystem)
{
    return manager()->formatPartition(device, partition, OrvMassStorageManagerImpl::FileSystemType(fileSystem));
}

int OrvMassStorageAdapter::scanPartitionFsck(const QString &device, int partition, bool repair)
{
    return manager()->scanPartitionFsck(device, partition, repair);
}

int OrvMassStorageAdapter::setApmLevel(const QString &device, int level)
{
    return manager()->setApmLevel(device, level);
}

void OrvMassStorageAdapter::forceStandByAll()
{
    manager()->forceStandByAll();
}

void OrvMassStorageAdapter::ejectDevice(const QString &device)
{
    manager()->ejectDevice(device);
}

void OrvMassStorageAdapter::update()
{
    manager()->update();
}

void OrvMassStorageAdapter::setFlag(int flag, bool on)
{
    manager()->setFlag(OrvMassStorageManagerImpl::Flag(flag), on);
}
