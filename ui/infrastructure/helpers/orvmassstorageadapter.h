#ifndef ORVMASSSTORAGEADAPTER_H
#define ORVMASSSTORAGEADAPTER_H

#include "infrastructure/helpers/orvmassstorage.h"

class OrvMassStorageManagerImpl;

// The disk helpers' view of the framework's mass-storage manager. Given no
// manager, it asks OrvMassStorageManagerImpl::instance() at the first call,
// so installing it scans no disk.
class OrvMassStorageAdapter : public OrvMassStorage
{
public:
    explicit OrvMassStorageAdapter(OrvMassStorageManagerImpl *manager = nullptr);
    ~OrvMassStorageAdapter() override;

    QStringList avalableDevices() const override;
    int deviceConnectionType(const QString &device) const override;
    QStringList deviceMountPoints(const QString &device) const override;
    QList<int> partitionsIdList(const QString &device) const override;
    qint64 partitionFSCapacity(const QString &device, int partition) const override;
    qint64 partitionFSUsed(const QString &device, int partition) const override;

private:
    OrvMassStorageManagerImpl *manager() const;

    OrvMassStorageManagerImpl *m_manager;
};

#endif // ORVMASSSTORAGEADAPTER_H
