#ifndef ORVMASSSTORAGE_H
#define ORVMASSSTORAGE_H

#include <QtCore/QList>
#include <QtCore/QStringList>

// What the disk helpers ask of the framework's mass-storage manager. The
// framework cannot derive from this header, so OrvMassStorageAdapter
// implements it over the manager and the program registers that adapter
// with Helpers::setMassStorage(); tests hand in doubles.
class OrvMassStorage
{
public:
    enum ConnectionType {
        OtherConnection = 0,
        Internal = 1,
        External = 2
    };

    virtual ~OrvMassStorage();

    // Device names in ascending order.
    virtual QStringList avalableDevices() const = 0;
    // Internal, External, or OtherConnection (also for an unknown name).
    virtual int deviceConnectionType(const QString &device) const = 0;
    // Mount points of the mounted partitions, in partition order.
    virtual QStringList deviceMountPoints(const QString &device) const = 0;
    // Partition numbers in ascending order.
    virtual QList<int> partitionsIdList(const QString &device) const = 0;
    // File-system size and bytes in use of one partition.
    virtual qint64 partitionFSCapacity(const QString &device, int partition) const = 0;
    virtual qint64 partitionFSUsed(const QString &device, int partition) const = 0;
};

// What the disk helpers ask of the program's storage controller about the
// internal hard disk; registered with Helpers::setStorageController().
class OrvStorageControllerInfo
{
public:
    virtual ~OrvStorageControllerInfo();

    // Empty when the box has no internal hard disk.
    virtual QString hddDeviceName() const = 0;
    // The partition mounted for storage.
    virtual int hddMountPartition() const = 0;
    // Controllers that do not tell count as having no disk mounted.
    virtual bool isHddMounted() const { return false; }
    virtual QString hddMountPath() const { return QString(); }
    // Free bytes of the partition holding the path.
    virtual qint64 freeDiskSpace(const QString &path) const
    {
        Q_UNUSED(path);
        return 0;
    }
};

#endif // ORVMASSSTORAGE_H
