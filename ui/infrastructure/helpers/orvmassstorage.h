#ifndef ORVMASSSTORAGE_H
#define ORVMASSSTORAGE_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QStringList>

// What the disk helpers and the storage controller ask of the framework's
// mass-storage manager. The framework cannot derive from this header, so
// OrvMassStorageAdapter implements it over the manager and the program
// registers that adapter with Helpers::setMassStorage(); tests hand in
// doubles. The requests answer at once with an identifier (0 or more; a
// negative error when nothing was started) and finish later through the
// manager's signal object, Helpers::deviceManager(). The numbers are the
// manager's own enumeration values.
class OrvMassStorage
{
public:
    enum ConnectionType {
        OtherConnection = 0,
        Internal = 1,
        External = 2
    };
    enum MountOption {
        MountNone = 0, // not mounted or not known
        MountReadOnly = 1,
        MountReadWrite = 2
    };
    enum Values {
        PartitionSystemService = 32, // boot, EFI, reserved, recovery and the like
        LabelMsdos = 5,
        FileSystemNone = 0,
        FileSystemExt3 = 2,
        PartitionPrimary = 0,
        UnitSectors = 2,
        FlagFormatDirectIo = 1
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
    // Free bytes of the mounted file system; 0 when unknown.
    virtual qint64 partitionFSAvailable(const QString &device, int partition) const = 0;
    // The file system's label, or empty.
    virtual QString partitionFSName(const QString &device, int partition) const = 0;
    // Null when not mounted or not known.
    virtual QString partitionMountPoint(const QString &device, int partition) const = 0;
    virtual int partitionMountOptions(const QString &device, int partition) const = 0;
    // The partition-system type (PartitionSystemService for system partitions); -1 when not known.
    virtual int partitionType(const QString &device, int partition) const = 0;
    // Vendor and model, or empty.
    virtual QString deviceDescription(const QString &device) const = 0;
    // The unpartitioned regions, start to end, in the unit asked for.
    virtual QMap<qint64, qint64> freeDiskSpace(const QString &device, int unit) = 0;

    virtual int createDiskLabel(const QString &device, int labelType) = 0;
    virtual int createPartiton(const QString &device, int partitionType, const QString &name, int fileSystem, qint64 start,
                               qint64 end, int unit) = 0;
    virtual int formatPartition(const QString &device, int partition, int fileSystem) = 0;
    virtual int scanPartitionFsck(const QString &device, int partition, bool repair) = 0;
    virtual int setApmLevel(const QString &device, int level) = 0;
    virtual void forceStandByAll() = 0;
    // Unmounts the device's partitions in the manager's worker; deviceEjected follows.
    virtual void ejectDevice(const QString &device) = 0;
    // Rescans the devices.
    virtual void update() = 0;
    virtual void setFlag(int flag, bool on) = 0;
};

// What the disk helpers and the recording side ask of the program's storage
// controller about the internal hard disk; registered with
// Helpers::setStorageController(). Users of the disk let go of it on
// operationAboutToBeStarted and take it up again on operationCompleted.
class OrvStorageControllerInfo : public QObject
{
    Q_OBJECT
public:
    explicit OrvStorageControllerInfo(QObject *parent = nullptr) : QObject(parent) { }
    ~OrvStorageControllerInfo() override;

    // Empty when the box has no internal hard disk.
    virtual QString hddDeviceName() const = 0;
    // The partition mounted for storage.
    virtual int hddMountPartition() const = 0;
    // Controllers that do not tell count as having no disk, none mounted.
    virtual bool isHddEnabled() const { return false; }
    virtual bool isHddMounted() const { return false; }
    virtual QString hddMountPath() const { return QString(); }
    // Free bytes of the partition holding the path.
    virtual qint64 freeDiskSpace(const QString &path) const
    {
        Q_UNUSED(path);
        return 0;
    }

    // Formats the internal hard disk; formatSuccess() or formatFailed()
    // tells the end. Controllers that cannot format fail at once.
    virtual void formatHDD() { Q_EMIT formatFailed(QStringLiteral("formatting is not supported")); }

Q_SIGNALS:
    void operationAboutToBeStarted(const QString &device, int operation);
    void operationCompleted(const QString &device, int operation, int errorCode);
    void formatFailed(const QString &error);
    void formatSuccess();
};

#endif // ORVMASSSTORAGE_H
