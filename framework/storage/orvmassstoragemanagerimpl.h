#ifndef ORVMASSSTORAGEMANAGERIMPL_H
#define ORVMASSSTORAGEMANAGERIMPL_H

#include "orvframework_export.h"
#include "storage/orvmassstorageenvironment.h"
#include "storage/orvmassstoragemanagerbase.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

struct statvfs;
class OrvMassStorageManagerImplPrivate;

// The process-wide manager of the box's disks: a cache of devices and
// partitions, hot-plug watching on a thread of its own, mounting under the
// media root, and the disk tools run as requests tracked by id.
//
// Threads: the GUI thread calls the operations; the watcher thread and pool
// threads (eject) mount and unmount and wait for their tools themselves.
// Signals are emitted on the thread that runs the operation. Locks: the
// cache lock is always taken before the request lock.
class ORVFRAMEWORK_EXPORT OrvMassStorageManagerImpl : public QObject, public OrvMassStorageManagerBase
{
    Q_OBJECT
    Q_DISABLE_COPY(OrvMassStorageManagerImpl)
public:
    // Builds a manager on the given environment: scans, mounts what it finds
    // and starts the hot-plug watcher. Tests pass temporary roots.
    explicit OrvMassStorageManagerImpl(const OrvMassStorageEnvironment &environment, QObject *parent = nullptr);
    ~OrvMassStorageManagerImpl() override;

    // The singleton, built on the first call with the environment set
    // before it (the device defaults otherwise).
    static OrvMassStorageManagerImpl *instance();
    // False once the singleton exists.
    static bool setInstanceEnvironment(const OrvMassStorageEnvironment &environment);

    const OrvMassStorageEnvironment &environment() const;

    void setFlag(Flag flag, bool on);
    bool getFlag(Flag flag) const;

    // Discovery
    void update();

    // Queries
    QStringList avalableDevices() const;
    LabelType diskLabel(const QString &device) const;
    ConnectionType deviceConnectionType(const QString &device) const;
    BusType deviceConnectionBus(const QString &device) const;
    QList<int> partitionsIdList(const QString &device) const;
    int partitionsCount(const QString &device) const;
    QStringList deviceMountPoints(const QString &device) const;
    FileSystemType partitionFS(const QString &device, int partition) const;
    QString partitionFSName(const QString &device, int partition) const;
    QString partitionUUID(const QString &device, int partition) const;
    MountOption partitionMountOptions(const QString &device, int partition) const;
    bool partitionFSDirtyFlag(const QString &device, int partition) const;
    PartitionSystemType partitionType(const QString &device, int partition) const;
    struct statvfs getStatvfs(const QString &device, int partition) const;
    qint64 partitionFSCapacity(const QString &device, int partition) const;
    qint64 partitionFSAvailable(const QString &device, int partition) const;
    qint64 partitionFSUsed(const QString &device, int partition) const;

    // Mounting
    int mountPartition(const QString &device, int partition, const QString &mountPoint);
    int umountPartition(const QString &device, int partition, bool lazy);
    int mountAllPartitions(const QString &device);
    int umountAllPartitions(const QString &device, bool lazy, bool eject);
    void ejectDevice(const QString &device);
    QString defaultMountPoint(const QString &device, int partition) const;
    QString partitionMountPoint(const QString &device, int partition) const;
    MountOption getMountOption(const QString &devicePath) const;
    QString getPartName(const QString &device, int partition) const;
    QString getDevPath(const QString &device, int partition) const;

    // Tool requests
    int startRequest(const QString &program, const QStringList &args, bool tracked, RequestType type, const QString &device,
                     int partition, const QString &extra, bool remount, QList<int> okCodes);
    Error waitForFinished(int id, QVariant *payload, int msecs);
    Error requestFinished(int id, int exitCode, QProcess::ExitStatus status);

    // Partition tables, formatting, power
    int createDiskLabel(const QString &device, LabelType label);
    int createPartiton(const QString &device, PartitionType type, const QString &name, FileSystemType fs, qint64 start,
                       qint64 end, Unit unit);
    int removePartition(const QString &device, int partition);
    int formatPartition(const QString &device, int partition, FileSystemType fs);
    int scanPartitionFsck(const QString &device, int partition, bool repair);
    int setApmLevel(const QString &device, int level);
    int forceStandBy(const QString &device);
    void forceStandByAll();

    // parted and sysfs
    QMap<qint64, qint64> freeDiskSpace(const QString &device, Unit unit);
    qint64 partitionRawSize(const QString &device, int partition, Unit unit);
    qint64 partitionStart(const QString &device, int partition, Unit unit);
    qint64 partitionEnd(const QString &device, int partition, Unit unit);
    QString deviceDescription(const QString &device);
    QString deviceDescription_parted(const QString &device);
    QString deviceDescription_sysfs(const QString &device);

    static bool eraseSuperBlock(const QString &path);
    // False when the first 4096 bytes are all zero or cannot all be read.
    static bool isSuperBlockValid(const QString &path);

Q_SIGNALS:
    void requestCompleted(int index, QVariant payload);
    void requestProgress(int index, float progress);
    void requestFailed(int index, int errorCode);
    void deviceConnected(QString partition);
    void deviceConnectFinished(QString device);
    void deviceDisconnected(QString partition);
    void deviceEjected(QString device);

protected Q_SLOTS:
    void onRequestFinished(int exitCode, QProcess::ExitStatus status);
    void onRequestError(QProcess::ProcessError error);
    void onRequestStdOutReady();
    void onRequestStdErrReady();

private:
    friend class OrvMassStorageManagerImplPrivate;
    std::unique_ptr<OrvMassStorageManagerImplPrivate> d;
};

#endif // ORVMASSSTORAGEMANAGERIMPL_H
