#ifndef ORVSTORAGECONTROLLER_H
#define ORVSTORAGECONTROLLER_H

#include "infrastructure/helpers/orvmassstorage.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

class OrvStorageControllerPrivate;

// The program's one view of mass storage, over the manager behind
// Helpers::massStorage() and its signal object Helpers::deviceManager():
// the internal disk (cached, refreshed after every clear), USB partitions,
// free space, and the check and format of the internal disk as chains of
// manager requests. Users stop using the disk on operationAboutToBeStarted
// (5 s before the work starts) and take it up again on operationCompleted.
// Device changes are coalesced over 3 s. All delays run through the
// application's fast-time multiplier; everything runs on the GUI thread.
class OrvStorageController : public OrvStorageControllerInfo
{
    Q_OBJECT
public:
    struct PartitionInfo
    {
        PartitionInfo() = default;
        explicit PartitionInfo(const QString &deviceName) : device(deviceName) { }

        QString device; // empty: no partition found
        QString label;
        QString mountPath;
        int partition = -1;
        bool readOnly = true;
    };

    enum DeviceType {
        Internal = 0,
        External = 1,
        All = 2
    };
    Q_ENUM(DeviceType)
    enum Status {
        StatusOk = 0,
        StatusNoDevice = 1,
        StatusNoWritablePartition = 2,
        StatusNotEnoughSpace = 3
    };
    enum HddPowerState {
        HddStandBy = 0,
        HddAlwaysOn = 1,
        HddPowerSaving = 2
    };

    explicit OrvStorageController(QObject *parent = nullptr);
    ~OrvStorageController() override;

    bool isDeviceSupportInternalHdd() const;
    // 0 no internal disk, 1 present, 2 formatting, 3 checking.
    int hddState() const;
    bool isHddEnabled() const override;
    bool isHddMounted() const override;
    bool isHddMountedWithWriteIn() const;
    QString hddDeviceName() const override;
    QString hddMountPath() const override;
    QStringList hddMountPaths() const;
    int hddMountPartition() const override;
    QString lastErrorString() const;
    QString labelForDevice(const QString &device) const;
    QString rootMountPath() const;
    QStringList externalDevices() const;
    bool isExternalDevicesEnabled() const;
    QStringList externalMountPaths() const;
    QString externalMountPath() const;
    QString firstAvailableMountPath() const;
    QString firstAvailableForWriteMountPath() const;
    QStringList allAvailableMountPaths() const;
    QStringList allMountPaths() const;
    // Only paths that, cleaned, are or lie under "/mnt", "/media" or a debug path.
    bool isAllowedPath(const QString &path) const;
    QList<PartitionInfo> availablePartitions(DeviceType type) const;
    QList<PartitionInfo> devicePartitions(const QString &device) const;
    // The partition whose mount point is the path or a folder above it.
    PartitionInfo partitionByPath(const QString &path) const;
    // A read-write partition with strictly more free bytes than size.
    PartitionInfo findPartitionWithFreeSpace(qint64 size, Status *status = nullptr) const;
    using OrvStorageControllerInfo::freeDiskSpace;
    qint64 freeDiskSpace(const PartitionInfo &partition) const;

    void updateDeviceList();
    void flush();
    void setStandByMode(HddPowerState state);
    bool ejectDevice(const QString &device);
    void checkDevice(const QString &device);
    void checkHDD();
    void formatDevice(const QString &device);
    void formatHDD() override;

Q_SIGNALS:
    void checkPartitionCompleted(const QString &device, int partition, int errorCode);
    void deviceAdded(const QString &deviceName);
    void deviceRemoved(const QString &deviceName);
    void deviceEjected(const QString &deviceName);
    void devicesChanged();

private Q_SLOTS:
    void startCheckHdd();
    void startFormatHdd();
    void finishCheckHdd();
    void finishFormatHdd();
    void deviceStorageRequestCompleted(int index, const QVariant &payload);
    void deviceStorageRequestFailed(int index, int errorCode);
    void onDevicesChanged();

private:
    Q_DISABLE_COPY(OrvStorageController)
    friend class OrvStorageControllerPrivate;
    std::unique_ptr<OrvStorageControllerPrivate> d;
};

Q_DECLARE_METATYPE(OrvStorageController::PartitionInfo)

#endif // ORVSTORAGECONTROLLER_H
