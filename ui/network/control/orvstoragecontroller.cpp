#include "network/control/orvstoragecontroller.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "storage/orvmassstoragemanager.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QTimer>

#include <unistd.h>

namespace {

const int DeviceChangeDelayMs = 3000;
const int OperationDelayMs = 5000;
const int FinishDelayMs = 10000;
const int OperationFormat = 2;
const int OperationCheck = 3;
const int FeatureInternalHdd = 1;
const int ApmStandBy = 1;
const int ApmAlwaysOn = 255;
const int ApmPowerSaving = 128;

enum HddOperationType {
    OpCreateDiskLabel = 0,
    OpCreatePartition = 1,
    OpFormatPartition = 2,
    OpCheckPartition = 3
};

OrvLogMessage storageLog(int level = OrvLog::Debug)
{
    OrvLogMessage message(level, OrvLog::Common);
    message << "STORAGE_CONTROLLER:";
    return message;
}

// path equals root or lies under it; both already cleaned.
bool isUnder(const QString &path, const QString &root)
{
    if (root.isEmpty())
        return false;
    if (path == root)
        return true;
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

class OrvStorageControllerPrivate
{
public:
    explicit OrvStorageControllerPrivate(OrvStorageController *owner) : q(owner) { }

    OrvMassStorage *storage() const { return Helpers::massStorage(); }
    QStringList devices() const
    {
        OrvMassStorage *s = storage();
        return s ? s->avalableDevices() : QStringList();
    }
    int connectionType(const QString &device) const
    {
        OrvMassStorage *s = storage();
        return s ? s->deviceConnectionType(device) : OrvMassStorage::OtherConnection;
    }
    QList<int> partitions(const QString &device) const
    {
        OrvMassStorage *s = storage();
        return s ? s->partitionsIdList(device) : QList<int>();
    }
    QString mountPoint(const QString &device, int partition) const
    {
        OrvMassStorage *s = storage();
        return s ? s->partitionMountPoint(device, partition) : QString();
    }
    int mountOption(const QString &device, int partition) const
    {
        OrvMassStorage *s = storage();
        return s ? s->partitionMountOptions(device, partition) : OrvMassStorage::MountNone;
    }
    qint64 available(const QString &device, int partition) const
    {
        OrvMassStorage *s = storage();
        return s ? s->partitionFSAvailable(device, partition) : 0;
    }

    void refreshCache() const;
    void clearCache() const;
    void setStateFromDisk();
    QString readWriteMountPath(const QString &device) const;
    QString tr(const char *text) const { return OrvStorageController::tr(text); }

    void checkNextPartition();
    void onLabelCreated();
    void onPartitionCreated();
    void onPartitionFormatted();
    void failFormat();
    bool isCurrentInternal() const { return !currentDevice.isEmpty() && currentDevice == cacheDevice; }

    OrvStorageController *q;
    QString lastError;
    int state = 0;
    QString currentDevice;
    QHash<int, HddOperationType> pending;
    QList<int> partitionsToCheck;
    int partitionUnderCheck = -1;
    OrvMassStorageManager *signalObject = nullptr;

    // The internal-disk cache, refreshed by const queries.
    mutable bool cacheValid = false;
    mutable bool cachePresent = false;
    mutable QString cacheDevice;
    mutable QString cacheMountPath;
    mutable QStringList cacheMountPaths;
    mutable int cacheMountOption = OrvMassStorage::MountNone;
    mutable int cachePartition = -1;

    QList<OrvStorageController::PartitionInfo> currentPartitions;
    QTimer *changeTimer = nullptr; // child of the public object
    QString debugInternalPath;
    QString debugExternalPath;
};

void OrvStorageControllerPrivate::refreshCache() const
{
    // While a format or check runs the disk is not to be looked at.
    if (cacheValid || state == 2 || state == 3)
        return;
    cacheValid = true;
    for (const QString &device : devices()) {
        if (connectionType(device) != OrvMassStorage::Internal)
            continue;
        cachePresent = true;
        cacheDevice = device;
        cacheMountPaths.clear();
        const QList<int> numbers = partitions(device);
        qint64 best = -1;
        int chosen = -1;
        for (int number : numbers) {
            OrvMassStorage *s = storage();
            const qint64 capacity = s->partitionFSCapacity(device, number);
            const QString path = mountPoint(device, number);
            if (!path.isEmpty())
                cacheMountPaths.append(path);
            if (capacity > best) {
                best = capacity;
                chosen = number;
            }
        }
        if (numbers.isEmpty() || chosen < 0) {
            cacheMountPath.clear();
            cacheMountOption = OrvMassStorage::MountNone;
            cachePartition = -1;
        } else {
            cacheMountPath = mountPoint(device, chosen);
            cacheMountOption = mountOption(device, chosen);
            cachePartition = chosen;
        }
    }
    if (!debugInternalPath.isEmpty()) {
        cachePresent = true;
        cacheMountPath = debugInternalPath;
        cacheMountOption = OrvMassStorage::MountReadWrite;
        cacheMountPaths.append(debugInternalPath);
    }
    storageLog() << "Internal device: " << cachePresent << cacheDevice << cachePartition << cacheMountPath;
}

void OrvStorageControllerPrivate::clearCache() const
{
    cacheValid = false;
    cachePresent = false;
    cachePartition = -1;
    cacheMountPath.clear();
    cacheMountPaths.clear();
}

void OrvStorageControllerPrivate::setStateFromDisk()
{
    clearCache();
    state = 0;
    refreshCache();
    state = cachePresent ? 1 : 0;
}

QString OrvStorageControllerPrivate::readWriteMountPath(const QString &device) const
{
    for (int number : partitions(device)) {
        const QString path = mountPoint(device, number);
        if (!path.isEmpty() && mountOption(device, number) == OrvMassStorage::MountReadWrite)
            return path;
    }
    return QString();
}

void OrvStorageControllerPrivate::checkNextPartition()
{
    while (!partitionsToCheck.isEmpty()) {
        partitionUnderCheck = partitionsToCheck.takeFirst();
        OrvMassStorage *s = storage();
        const int id = s ? s->scanPartitionFsck(cacheDevice, partitionUnderCheck, true) : -1;
        if (id > 0) {
            pending.insert(id, OpCheckPartition);
            return;
        }
        lastError = tr("Unsupported file system");
        Q_EMIT q->checkPartitionCompleted(cacheDevice, partitionUnderCheck, 1);
    }
    QTimer::singleShot(orv_applyFastTimeMultiplyer(FinishDelayMs), q, &OrvStorageController::finishCheckHdd);
}

void OrvStorageControllerPrivate::onLabelCreated()
{
    OrvMassStorage *s = storage();
    const QMap<qint64, qint64> regions =
        s ? s->freeDiskSpace(currentDevice, OrvMassStorage::UnitSectors) : QMap<qint64, qint64>();
    if (regions.size() != 1) {
        storageLog(OrvLog::Error) << "freeSpace size" << int(regions.size());
        lastError = tr("FORMAT_HDD_ERROR. NO FREE SPACE");
        failFormat();
        return;
    }
    const int id = s->createPartiton(currentDevice, OrvMassStorage::PartitionPrimary, QString(), OrvMassStorage::FileSystemNone,
                                     regions.firstKey(), regions.first(), OrvMassStorage::UnitSectors);
    if (id < 0) {
        lastError = tr("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_PARTITION");
        failFormat();
        return;
    }
    pending.insert(id, OpCreatePartition);
}

void OrvStorageControllerPrivate::onPartitionCreated()
{
    const QList<int> numbers = partitions(currentDevice);
    if (numbers.size() != 1) {
        storageLog(OrvLog::Error) << "partition not found" << currentDevice;
        lastError = tr("FORMAT_HDD_ERROR. NO PARTITION FOUND");
        failFormat();
        return;
    }
    const int id = storage()->formatPartition(currentDevice, numbers.first(), OrvMassStorage::FileSystemExt3);
    if (id < 0) {
        lastError = tr("FORMAT_HDD_ERROR. CAN'T_FORMAT_DISK_PARTITION");
        failFormat();
        return;
    }
    pending.insert(id, OpFormatPartition);
}

void OrvStorageControllerPrivate::onPartitionFormatted()
{
    QTimer::singleShot(orv_applyFastTimeMultiplyer(FinishDelayMs), q, &OrvStorageController::finishFormatHdd);
}

void OrvStorageControllerPrivate::failFormat()
{
    if (isCurrentInternal())
        Q_EMIT q->formatFailed(lastError);
    Q_EMIT q->operationCompleted(currentDevice, OperationFormat, 2);
    // Left at "formatting" the disk would read as absent until a restart.
    setStateFromDisk();
}

OrvStorageController::OrvStorageController(QObject *parent) : OrvStorageControllerInfo(parent), d(new OrvStorageControllerPrivate(this))
{
    qRegisterMetaType<DeviceType>();
    d->clearCache();
    d->cacheMountOption = OrvMassStorage::MountNone;
    d->debugInternalPath = qEnvironmentVariable("ORV_DEBUG_INTERNAL_DISK_PATH");
    d->debugExternalPath = qEnvironmentVariable("ORV_DEBUG_EXTERNAL_DISK_PATH");
    d->changeTimer = new QTimer(this);
    d->changeTimer->setSingleShot(true);
    d->changeTimer->setInterval(DeviceChangeDelayMs);
    d->signalObject = Helpers::deviceManager();
    if (OrvMassStorage *s = d->storage())
        s->setFlag(OrvMassStorage::FlagFormatDirectIo, true);
    if (OrvMassStorageManager *m = d->signalObject) {
        connect(m, &OrvMassStorageManager::requestCompleted, this, &OrvStorageController::deviceStorageRequestCompleted);
        connect(m, &OrvMassStorageManager::requestFailed, this, &OrvStorageController::deviceStorageRequestFailed);
        connect(m, &OrvMassStorageManager::deviceEjected, this, &OrvStorageController::deviceEjected);
        // A burst of changes gives one update.
        const auto restart = [this] { d->changeTimer->start(orv_applyFastTimeMultiplyer(DeviceChangeDelayMs)); };
        connect(m, &OrvMassStorageManager::deviceConnected, this, restart);
        connect(m, &OrvMassStorageManager::deviceDisconnected, this, restart);
    }
    connect(d->changeTimer, &QTimer::timeout, this, &OrvStorageController::onDevicesChanged);
    d->setStateFromDisk();
    onDevicesChanged();
}

OrvStorageController::~OrvStorageController() = default;

bool OrvStorageController::isDeviceSupportInternalHdd() const
{
    OrvStb *stb = OrvStb::instance();
    return stb && (int(stb->stbFeatures()) & FeatureInternalHdd);
}

int OrvStorageController::hddState() const
{
    return d->state;
}

bool OrvStorageController::isHddEnabled() const
{
    d->refreshCache();
    return d->cachePresent;
}

bool OrvStorageController::isHddMounted() const
{
    d->refreshCache();
    return !d->cacheMountPath.isEmpty() && d->cacheMountOption != OrvMassStorage::MountNone;
}

bool OrvStorageController::isHddMountedWithWriteIn() const
{
    return isHddMounted() && d->cacheMountOption == OrvMassStorage::MountReadWrite;
}

QString OrvStorageController::hddDeviceName() const
{
    d->refreshCache();
    return d->cacheDevice;
}

QString OrvStorageController::hddMountPath() const
{
    d->refreshCache();
    return d->cacheMountPath;
}

QStringList OrvStorageController::hddMountPaths() const
{
    d->refreshCache();
    return d->cacheMountPaths;
}

int OrvStorageController::hddMountPartition() const
{
    d->refreshCache();
    return d->cachePartition;
}

QString OrvStorageController::lastErrorString() const
{
    return d->lastError;
}

QString OrvStorageController::labelForDevice(const QString &device) const
{
    OrvMassStorage *s = d->storage();
    const QString description = s ? s->deviceDescription(device) : QString();
    return description.isEmpty() ? device : description;
}

QString OrvStorageController::rootMountPath() const
{
    return QStringLiteral("/media");
}

QStringList OrvStorageController::externalDevices() const
{
    QStringList out;
    for (const QString &device : d->devices()) {
        if (d->connectionType(device) == OrvMassStorage::External)
            out.append(device);
    }
    return out;
}

bool OrvStorageController::isExternalDevicesEnabled() const
{
    return !externalDevices().isEmpty();
}

QStringList OrvStorageController::externalMountPaths() const
{
    QStringList out;
    OrvMassStorage *s = d->storage();
    for (const QString &device : externalDevices()) {
        for (const QString &path : s->deviceMountPoints(device)) {
            if (!path.isEmpty())
                out.append(path);
        }
    }
    return out;
}

QString OrvStorageController::externalMountPath() const
{
    const QStringList paths = externalMountPaths();
    return paths.isEmpty() ? QString() : paths.first();
}

QString OrvStorageController::firstAvailableMountPath() const
{
    return isHddMounted() ? hddMountPath() : externalMountPath();
}

QString OrvStorageController::firstAvailableForWriteMountPath() const
{
    if (!d->debugInternalPath.isEmpty())
        return d->debugInternalPath;
    const QString internal = hddDeviceName();
    if (!internal.isEmpty()) {
        const QString path = d->readWriteMountPath(internal);
        if (!path.isEmpty())
            return path;
    }
    for (const QString &device : d->devices()) {
        const QString path = d->readWriteMountPath(device);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

QStringList OrvStorageController::allAvailableMountPaths() const
{
    QStringList out;
    for (const QString &device : d->devices()) {
        for (int number : d->partitions(device)) {
            const QString path = d->mountPoint(device, number);
            if (!path.isEmpty())
                out.append(path);
        }
    }
    return out;
}

QStringList OrvStorageController::allMountPaths() const
{
    return hddMountPaths() + externalMountPaths();
}

bool OrvStorageController::isAllowedPath(const QString &path) const
{
    if (path.isEmpty())
        return false;
    // Cleaned first, so that ".." cannot climb out of an allowed folder.
    const QString cleaned = QDir::cleanPath(path);
    if (!d->debugInternalPath.isEmpty() && isUnder(cleaned, QDir::cleanPath(hddMountPath())))
        return true;
    if (!d->debugExternalPath.isEmpty()) {
        const QString external = externalMountPath();
        if (!external.isEmpty() && isUnder(cleaned, QDir::cleanPath(external)))
            return true;
    }
    return isUnder(cleaned, QStringLiteral("/mnt")) || isUnder(cleaned, QStringLiteral("/media"));
}

QList<OrvStorageController::PartitionInfo> OrvStorageController::availablePartitions(DeviceType type) const
{
    QList<PartitionInfo> out;
    OrvMassStorage *s = d->storage();
    int usbCounter = 1;
    for (const QString &device : d->devices()) {
        const int connection = d->connectionType(device);
        if ((type == Internal && connection != OrvMassStorage::Internal)
            || (type == External && connection != OrvMassStorage::External))
            continue;
        const QList<int> numbers = d->partitions(device);
        storageLog() << "Partitions: " << device << numbers;
        QString deviceText;
        if (connection == OrvMassStorage::Internal)
            deviceText = tr("Hard disk");
        else if (connection == OrvMassStorage::External)
            deviceText = tr("USB device %1").arg(usbCounter);
        else
            deviceText = tr("Unknown device");
        for (int position = 0; position < numbers.size(); ++position) {
            const int number = numbers.at(position);
            if (s->partitionType(device, number) == OrvMassStorage::PartitionSystemService)
                continue;
            const QString path = d->mountPoint(device, number);
            if (path.isEmpty() || !isAllowedPath(path))
                continue;
            PartitionInfo info(device);
            info.mountPath = path;
            info.partition = number;
            info.readOnly = d->mountOption(device, number) == OrvMassStorage::MountReadOnly;
            info.label = s->partitionFSName(device, number);
            if (info.label.isEmpty())
                info.label = numbers.size() >= 2 ? tr("%1 Partition %2").arg(deviceText).arg(position) : deviceText;
            out.append(info);
        }
        if (connection == OrvMassStorage::External)
            ++usbCounter;
    }
    if (!d->debugInternalPath.isEmpty() && (type == Internal || type == All)) {
        PartitionInfo info(QStringLiteral("fakehdd"));
        info.label = QStringLiteral("Fake Hdd Device");
        info.mountPath = hddMountPath();
        info.readOnly = false;
        out.append(info);
    }
    if (!d->debugExternalPath.isEmpty() && (type == External || type == All)) {
        PartitionInfo info(QStringLiteral("fakeusb"));
        info.label = QStringLiteral("Fake Usb Device");
        info.mountPath = externalMountPath();
        info.readOnly = false;
        out.append(info);
    }
    return out;
}

QList<OrvStorageController::PartitionInfo> OrvStorageController::devicePartitions(const QString &device) const
{
    QList<PartitionInfo> out;
    for (int number : d->partitions(device)) {
        PartitionInfo info(device);
        info.mountPath = d->mountPoint(device, number);
        info.partition = number;
        const int option = d->mountOption(device, number);
        info.readOnly = option != OrvMassStorage::MountReadWrite;
        storageLog() << info.mountPath << "Type: " << option << info.readOnly;
        out.append(info);
    }
    return out;
}

OrvStorageController::PartitionInfo OrvStorageController::partitionByPath(const QString &path) const
{
    const QString cleaned = QDir::cleanPath(path);
    for (const QString &device : d->devices()) {
        for (int number : d->partitions(device)) {
            const QString mount = d->mountPoint(device, number);
            // A whole folder name must match: "/media/usb1" does not hold "/media/usb10".
            if (mount.isEmpty() || !isUnder(cleaned, QDir::cleanPath(mount)))
                continue;
            PartitionInfo info(device);
            info.mountPath = mount;
            info.partition = number;
            return info;
        }
    }
    return PartitionInfo();
}

OrvStorageController::PartitionInfo OrvStorageController::findPartitionWithFreeSpace(qint64 size, Status *status) const
{
    const auto setStatus = [status](Status value) {
        if (status)
            *status = value;
    };
    const bool internal = isHddEnabled();
    const QStringList externals = externalDevices();
    if (!internal && externals.isEmpty()) {
        setStatus(StatusNoDevice);
        return PartitionInfo();
    }
    // True when a read-write partition of the device has room; short is set
    // when one is too small.
    const auto search = [this, size](const QString &device, bool *shortage, PartitionInfo *found) {
        for (int number : d->partitions(device)) {
            if (d->mountOption(device, number) != OrvMassStorage::MountReadWrite)
                continue;
            if (d->available(device, number) > size) {
                *found = PartitionInfo(device);
                found->mountPath = d->mountPoint(device, number);
                found->partition = number;
                found->readOnly = false;
                return true;
            }
            *shortage = true;
        }
        return false;
    };
    PartitionInfo found;
    bool internalShort = false;
    bool externalShort = false;
    if (internal && search(hddDeviceName(), &internalShort, &found)) {
        setStatus(StatusOk);
        return found;
    }
    for (const QString &device : externals) {
        if (search(device, &externalShort, &found)) {
            setStatus(StatusOk);
            return found;
        }
    }
    if (internal) {
        setStatus(internalShort ? StatusNotEnoughSpace : StatusNoWritablePartition);
        return PartitionInfo(hddDeviceName());
    }
    setStatus(externalShort ? StatusNotEnoughSpace : StatusNoWritablePartition);
    return PartitionInfo(externals.first());
}

qint64 OrvStorageController::freeDiskSpace(const PartitionInfo &partition) const
{
    return d->available(partition.device, partition.partition);
}

void OrvStorageController::updateDeviceList()
{
    if (OrvMassStorage *s = d->storage())
        s->update();
}

void OrvStorageController::flush()
{
    ::sync();
}

void OrvStorageController::setStandByMode(HddPowerState state)
{
    OrvMassStorage *s = d->storage();
    if (!s)
        return;
    int level = ApmPowerSaving;
    if (state == HddStandBy)
        level = ApmStandBy;
    else if (state == HddAlwaysOn)
        level = ApmAlwaysOn;
    for (const QString &device : s->avalableDevices())
        s->setApmLevel(device, level);
    if (state == HddStandBy)
        s->forceStandByAll();
}

bool OrvStorageController::ejectDevice(const QString &device)
{
    OrvMassStorage *s = d->storage();
    if (device.isEmpty() || !s) {
        storageLog(OrvLog::Warning) << "Can't eject empty device!";
        return false;
    }
    s->ejectDevice(device);
    storageLog() << "Eject device finished: " << device;
    return true;
}

void OrvStorageController::checkDevice(const QString &device)
{
    Q_EMIT operationAboutToBeStarted(device, OperationCheck);
    d->clearCache();
    d->currentDevice = device;
    d->state = 3;
    QTimer::singleShot(orv_applyFastTimeMultiplyer(OperationDelayMs), this, &OrvStorageController::startCheckHdd);
}

void OrvStorageController::checkHDD()
{
    checkDevice(hddDeviceName());
}

void OrvStorageController::formatDevice(const QString &device)
{
    Q_EMIT operationAboutToBeStarted(device, OperationFormat);
    d->clearCache();
    d->currentDevice = device;
    d->state = 2;
    QTimer::singleShot(orv_applyFastTimeMultiplyer(OperationDelayMs), this, &OrvStorageController::startFormatHdd);
}

void OrvStorageController::formatHDD()
{
    if (!isHddEnabled())
        return;
    formatDevice(hddDeviceName());
}

void OrvStorageController::startCheckHdd()
{
    // The check runs over the internal disk whatever device was named.
    d->partitionsToCheck = d->partitions(d->cacheDevice);
    d->checkNextPartition();
}

void OrvStorageController::startFormatHdd()
{
    OrvMassStorage *s = d->storage();
    const int id = s ? s->createDiskLabel(d->currentDevice, OrvMassStorage::LabelMsdos) : -1;
    if (id < 0) {
        storageLog(OrvLog::Error) << "createDiskLabel error" << d->currentDevice;
        d->lastError = tr("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_LABEL");
        d->failFormat();
        return;
    }
    d->pending.insert(id, OpCreateDiskLabel);
}

void OrvStorageController::finishCheckHdd()
{
    d->setStateFromDisk();
    Q_EMIT operationCompleted(d->currentDevice, OperationCheck, isHddMountedWithWriteIn() ? 0 : 1);
}

void OrvStorageController::finishFormatHdd()
{
    d->setStateFromDisk();
    if (d->isCurrentInternal())
        Q_EMIT formatSuccess();
    Q_EMIT operationCompleted(d->currentDevice, OperationFormat, 0);
}

void OrvStorageController::deviceStorageRequestCompleted(int index, const QVariant &)
{
    if (!d->pending.contains(index))
        return;
    switch (d->pending.take(index)) {
    case OpCreateDiskLabel: d->onLabelCreated(); break;
    case OpCreatePartition: d->onPartitionCreated(); break;
    case OpFormatPartition: d->onPartitionFormatted(); break;
    case OpCheckPartition:
        Q_EMIT checkPartitionCompleted(d->cacheDevice, d->partitionUnderCheck, 0);
        d->checkNextPartition();
        break;
    }
}

void OrvStorageController::deviceStorageRequestFailed(int index, int)
{
    if (!d->pending.contains(index))
        return;
    const HddOperationType operation = d->pending.take(index);
    switch (operation) {
    case OpCreateDiskLabel: d->lastError = tr("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_LABEL"); break;
    case OpCreatePartition: d->lastError = tr("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_PARTITION"); break;
    case OpFormatPartition: d->lastError = tr("FORMAT_HDD_ERROR. CAN'T_FORMAT_DISK_PARTITION"); break;
    case OpCheckPartition: d->lastError = tr("CHECK_HDD_ERROR. CAN'T_CHECK_DISK_PARTITION"); break;
    }
    if (operation == OpCheckPartition) {
        Q_EMIT checkPartitionCompleted(d->cacheDevice, d->partitionUnderCheck, 1);
        d->checkNextPartition();
        return;
    }
    d->failFormat();
}

void OrvStorageController::onDevicesChanged()
{
    const QList<PartitionInfo> fresh = availablePartitions(All);
    const QList<PartitionInfo> old = d->currentPartitions;
    d->currentPartitions = fresh;
    // Keyed by mount path: two partitions on one path count once.
    QMap<QString, QString> freshByPath;
    for (const PartitionInfo &info : fresh)
        freshByPath.insert(info.mountPath, info.label);
    QMap<QString, QString> oldByPath;
    for (const PartitionInfo &info : old)
        oldByPath.insert(info.mountPath, info.label);
    storageLog() << "End" << int(freshByPath.size());
    Q_EMIT devicesChanged();
    for (auto it = freshByPath.cbegin(); it != freshByPath.cend(); ++it) {
        storageLog() << "Current device list: " << it.value();
        if (!oldByPath.contains(it.key())) {
            storageLog() << "Added";
            Q_EMIT deviceAdded(it.value());
        }
    }
    for (auto it = oldByPath.cbegin(); it != oldByPath.cend(); ++it) {
        storageLog() << "Old device list: " << it.value();
        if (!freshByPath.contains(it.key())) {
            storageLog() << "Removed";
            Q_EMIT deviceRemoved(it.value());
        }
    }
}

#include "moc_orvstoragecontroller.cpp"
