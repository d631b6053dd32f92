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
