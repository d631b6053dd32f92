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
    OrvMassStorageManagerImpl *manager() const;

    OrvMassStorageManagerImpl *m_manager;
};

#endif // ORVMASSSTORAGEADAPTER_H
