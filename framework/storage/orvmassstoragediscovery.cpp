// The device cache: scanning, probing devices and partitions, and the
// hot-plug watcher.
#include "storage/orvmassstoragemanagerimpl_p.h"
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstorageparsers.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <blkid/blkid.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <scsi/scsi.h>
#include <sys/ioctl.h>
#include <unistd.h>

using Base = OrvMassStorageManagerBase;
using Parsers = OrvMassStorageParsers;

namespace {

const char Module[] = "OrvMassStorageManagerImpl";

OrvLogMessage debug()
{
    return OrvLogMessage(OrvLog::Debug, OrvLog::Common) << Module;
}

OrvLogMessage warning()
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Common) << Module;
}

QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.read(4096)).trimmed();
}

struct Probe
{
    blkid_probe probe = nullptr;
    ~Probe()
    {
        if (probe)
            blkid_free_probe(probe);
    }
};

QString lookup(blkid_probe probe, const char *name)
{
    const char *value = nullptr;
    if (blkid_probe_lookup_value(probe, name, &value, nullptr) != 0 || !value)
        return QString();
    return QString::fromUtf8(value);
}

bool carriesFileSystem(const QString &path)
{
    Probe probe;
    probe.probe = blkid_new_probe_from_filename(QFile::encodeName(path).constData());
    if (!probe.probe)
        return false;
    blkid_probe_enable_partitions(probe.probe, 0);
    blkid_probe_enable_superblocks(probe.probe, 1);
    blkid_probe_set_superblocks_flags(probe.probe, BLKID_SUBLKS_USAGE);
    return blkid_do_safeprobe(probe.probe) == 0 && lookup(probe.probe, "USAGE") == QLatin1String("filesystem");
}

} // namespace

QStringList DevicesMap::findStorageDevices() const
{
    const OrvMassStorageEnvironment &env = m_owner->env;
    QStringList names;
    const QDir blockDir(env.sysBlockRoot);
    if (!QFileInfo(env.sysBlockRoot).isDir()) {
        warning() << "Can't read block device list: missing" << env.sysBlockRoot;
        return names;
    }
    static const QRegularExpression diskName(QStringLiteral("^(sd\\w|sr\\d)$"));
    static const QRegularExpression cardName(QStringLiteral("^(mmcblk\\d)$"));
    static const QRegularExpression cardPartition(QStringLiteral("^(mmcblk\\dp\\d)$"));
    const unsigned board = env.board();
    const QStringList entries =
        blockDir.entryList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : entries) {
        const QString entryPath = blockDir.absoluteFilePath(name);
        if (diskName.match(name).hasMatch()) {
            QFile node(env.devPath(name));
            if (!node.open(QIODevice::ReadOnly))
                continue;
            node.close();
            const QString vendor = readTrimmed(entryPath + QStringLiteral("/device/vendor"));
            const QString model = readTrimmed(entryPath + QStringLiteral("/device/model"));
            debug() << "Device" << name << "vendor:" << vendor << "model:" << model;
            if (board >= 10 && board <= 12) {
                // The internal flash of these boards shows up as USB disks.
                if (vendor == QLatin1String("Kavex"))
                    continue;
                if (board == 10 && vendor == QLatin1String("USB NAND"))
                    continue;
                if (vendor.isEmpty() && model == QLatin1String("USB DISK 2.0"))
                    continue;
            }
            names.append(name);
        } else if (board == 4 && cardName.match(name).hasMatch()) {
            const QDir cardDir(entryPath);
            if (!cardDir.exists()) {
                warning() << "Can't read mmcblk device list from" << entryPath;
                continue;
            }
            const QStringList parts = cardDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &part : parts) {
                if (cardPartition.match(part).hasMatch())
                    names.append(part);
            }
        }
    }
    return names;
}

void DevicesMap::update()
{
    const QStringList names = findStorageDevices();
    for (auto it = begin(); it != end();) {
        if (!names.contains(it.key()))
            it = erase(it);
        else
            ++it;
    }
    for (const QString &name : names) {
        iterator device = find(name);
        if (device == end())
            device = insert(name, DeviceAttrs());
        updateDevice(device, true);
        if (device->labelType == Base::LabelNone) {
            device->partitions.insert(0, PartitionAttrs());
            updatePartition(device, device->partitions.find(0), QString());
        }
    }
}

void DevicesMap::update(const QString &name)
{
    iterator device = find(name);
    if (device == end()) {
        warning() << "Device" << name << "is not cached";
        return;
    }
    updateDevice(device, true);
}

void DevicesMap::update(const QString &name, int partition, const QString &mountPoint)
{
    iterator device = find(name);
    if (device == end()) {
        warning() << "Device" << name << "is not cached";
        return;
    }
    auto part = device->partitions.find(partition);
    if (part == device->partitions.end()) {
        warning() << "Partition" << partition << "is not cached for device" << name;
        return;
    }
    updatePartition(device, part, mountPoint);
}

Base::BusType DevicesMap::findBus(const QString &name) const
{
    const OrvMassStorageEnvironment &env = m_owner->env;
    static const QRegularExpression diskName(QStringLiteral("^(sd\\w|sr\\d)$"));
    static const QRegularExpression cardPartition(QStringLiteral("^(mmcblk\\dp\\d)$"));
    const QString path = env.devPath(name);
    if (!QFileInfo::exists(path)) {
        warning() << "Device file" << path << "does not exist";
        return Base::BusUnknown;
    }
    if (cardPartition.match(name).hasMatch())
        return Base::BusSdMmc;
    if (!diskName.match(name).hasMatch())
        return Base::BusUnknown;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        warning() << "Can't open device" << path;
        return Base::BusUnknown;
    }
    int host = -1;
    const int rc = ::ioctl(fd, SCSI_IOCTL_GET_BUS_NUMBER, &host);
    ::close(fd);
    if (rc != 0) {
        warning() << "Can't get bus number for" << name;
        return Base::BusUnknown;
    }
    const QDir usbDir(env.scsiRoot + QStringLiteral("/usb-storage"));
    if (usbDir.exists()) {
        const QStringList files = usbDir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            QFile text(usbDir.absoluteFilePath(file));
            if (text.open(QIODevice::ReadOnly) && Parsers::usbStorageNamesHost(text.read(1 << 20), host))
                return Base::BusUsb;
        }
    }
    QFile scsi(env.scsiRoot + QStringLiteral("/scsi"));
    if (scsi.open(QIODevice::ReadOnly) && Parsers::scsiListsHost(scsi.read(1 << 20), host))
        return Base::BusSata;
    return Base::BusUnknown;
}

void DevicesMap::updateDevice(iterator device, bool probePartitions)
{
    const QString name = device.key();
    device->labelType = Base::LabelNone;
    device->busy = false;
    device->partitions.clear();
    if (device->busType == Base::BusUnknown) {
        device->busType = findBus(name);
        device->connectionType = device->busType == Base::BusSata ? Base::ConnectionInternal
                                 : (device->busType == Base::BusUsb || device->busType == Base::BusSdMmc)
                                     ? Base::ConnectionExternal
                                     : Base::ConnectionUnknown;
    }
    Probe probe;
    probe.probe = blkid_new_probe_from_filename(QFile::encodeName(m_owner->env.devPath(name)).constData());
    if (!probe.probe) {
        warning() << "Update failed: unable to open device" << name;
        return;
    }
    blkid_partlist list = blkid_probe_get_partitions(probe.probe);
    if (!list) {
        auto part = device->partitions.insert(0, PartitionAttrs());
        if (probePartitions)
            updatePartition(device, part, QString());
        return;
    }
    blkid_parttable table = blkid_partlist_get_table(list);
    if (!table) {
        debug() << "Update failed: device" << name << "does not contain any known partition table";
        return;
    }
    const char *tableType = blkid_parttable_get_type(table);
    device->labelType = Parsers::labelType(QByteArray(tableType ? tableType : ""));
    const int count = blkid_partlist_numof_partitions(list);
    // A boot signature beside a file system on the whole disk reads as a
    // table with no partitions (exFAT sticks formatted without a table).
    if (count == 0 && carriesFileSystem(m_owner->env.devPath(name))) {
        debug() << "Device" << name << "has an empty partition table but a file system: using the whole device";
        device->labelType = Base::LabelNone;
        auto part = device->partitions.insert(0, PartitionAttrs());
        if (probePartitions)
            updatePartition(device, part, QString());
        return;
    }
    for (int i = 0; i < count; ++i) {
        blkid_partition partition = blkid_partlist_get_partition(list, i);
        if (!partition) {
            warning() << "Failed to retrive partition" << name << i;
            continue;
        }
        const int number = blkid_partition_get_partno(partition);
        PartitionAttrs attrs;
        if (device->labelType == Base::LabelGpt) {
            const char *guid = blkid_partition_get_type_string(partition);
            attrs.systemType = Parsers::gptPartitionType(QByteArray(guid ? guid : ""));
        } else if (device->labelType == Base::LabelMsdos) {
            attrs.systemType = Parsers::dosPartitionType(blkid_partition_get_type(partition));
        }
        auto part = device->partitions.insert(number, attrs);
        if (attrs.systemType > 0) {
            debug() << "Partition" << name << number << "is hidden, PartitionSystemType=" << int(attrs.systemType);
            continue;
        }
        if (probePartitions)
            updatePartition(device, part, QString());
    }
    debug() << name << OrvMassStorageManager::busTypeToString(device->busType)
            << OrvMassStorageManager::connectionTypeToString(device->connectionType)
            << OrvMassStorageManager::labelTypeToString(device->labelType) << int(device->partitions.size());
}

void DevicesMap::updatePartition(iterator device, QMap<int, PartitionAttrs>::iterator part, const QString &mountPoint)
{
    const OrvMassStorageEnvironment &env = m_owner->env;
    PartitionAttrs &p = part.value();
    p.busy = false;
    p.fileSystem = Base::FileSystemNone;
    p.label = QLatin1String("");
    p.uuid = QLatin1String("");
    p.typeName.clear();
    p.dirty = false;
    const QString path = m_owner->q->getDevPath(device.key(), part.key());
    if (!mountPoint.isNull())
        p.mountPoint = mountPoint;
    else if (p.mountPoint.isNull())
        p.mountPoint = m_owner->lookupMountPoint(path);
    p.mountOption = m_owner->q->getMountOption(path);
    // An unmount that failed leaves the partition in the mount table: keep
    // its directory rather than the empty mount point the request carried.
    if (p.mountPoint.isEmpty() && p.mountOption != Base::MountNone)
        p.mountPoint = m_owner->lookupMountPoint(path);

    Probe probe;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        probe.probe = blkid_new_probe_from_filename(QFile::encodeName(path).constData());
        if (probe.probe || waited.elapsed() >= env.probeRetryMs || m_owner->stopping)
            break;
        QThread::msleep(ulong(qMax(1, env.probeRetryStepMs)));
    }
    if (!probe.probe) {
        warning() << "Update failed: unable to open device" << path;
        return;
    }
    blkid_probe_enable_superblocks(probe.probe, 1);
    blkid_probe_set_superblocks_flags(probe.probe,
                                      BLKID_SUBLKS_LABEL | BLKID_SUBLKS_UUID | BLKID_SUBLKS_TYPE | BLKID_SUBLKS_USAGE);
    if (blkid_do_safeprobe(probe.probe) != 0) {
        debug() << "Update failed: unable to probe device" << path;
    } else if (lookup(probe.probe, "USAGE") != QLatin1String("filesystem")) {
        debug() << "Device" << path << "does not contain regular FS";
    } else {
        p.typeName = lookup(probe.probe, "TYPE");
        p.fileSystem = Parsers::fileSystemType(p.typeName.toLatin1());
        p.label = lookup(probe.probe, "LABEL");
        if (p.label.isNull())
            p.label = QLatin1String("");
        p.uuid = lookup(probe.probe, "UUID");
        if (p.uuid.isNull())
            p.uuid = QLatin1String("");
    }
    if (p.fileSystem == Base::FileSystemExt2 || p.fileSystem == Base::FileSystemExt3)
        p.dirty = OrvMassStorageManagerImplPrivate::isExt2FSDirty(path);
    debug() << path << p.mountPoint << int(p.mountOption) << int(p.fileSystem) << p.label << p.uuid << int(p.systemType)
            << p.dirty;
}

bool OrvMassStorageManagerImplPrivate::isExt2FSDirty(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warning() << "Failed to open device:" << path;
        return false;
    }
    if (!file.seek(1082))
        return false;
    const QByteArray state = file.read(2);
    if (state.size() != 2)
        return false;
    const int value = uchar(state.at(0)) | (uchar(state.at(1)) << 8);
    // Bit 1 records errors; 3 is a cleanly unmounted file system with errors.
    return (value & 2) != 0;
}

QSet<int> OrvMassStorageManagerImplPrivate::visibleOf(const QString &name, const DeviceAttrs &device, bool unmountedOnly) const
{
    QSet<int> visible;
    for (auto it = device.partitions.cbegin(); it != device.partitions.cend(); ++it) {
        if (it->systemType > 0)
            continue;
        if (unmountedOnly && q->getMountOption(q->getDevPath(name, it.key())) != Base::MountNone)
            continue;
        visible.insert(it.key());
    }
    return visible;
}

bool OrvMassStorageManagerImplPrivate::waitInterruptibly(int msecs)
{
    QMutexLocker lock(&stopMutex);
    if (stopping)
        return false;
    stopCondition.wait(&stopMutex, QDeadlineTimer(msecs));
    return !stopping;
}

void OrvMassStorageManagerImplPrivate::watch_dev()
{
    debug() << "Starting device watcher";
    while (watcher && watcher->isValid() && !stopping) {
        const WatchDevHelper::Event event = watcher->WaitForEvent();
        switch (event.type) {
        case WatchDevHelper::EventStopped: break;
        case WatchDevHelper::EventOther: continue;
        case WatchDevHelper::EventNone: warning() << event.name; continue;
        case WatchDevHelper::EventDeviceAdded: handleDeviceAdded(event); continue;
        case WatchDevHelper::EventPartitionAdded: handlePartitionAdded(event); continue;
        case WatchDevHelper::EventPartitionRemoved: handlePartitionRemoved(event); continue;
        case WatchDevHelper::EventDeviceRemoved: handleDeviceRemoved(event); continue;
        default: warning() << "Incorrect event type " << event.type; continue;
        }
        break;
    }
    debug() << "Exiting device watcher thread";
}

void OrvMassStorageManagerImplPrivate::handleDeviceAdded(const WatchDevHelper::Event &event)
{
    const QString name = event.name;
    QMutexLocker cache(&cacheMutex);
    if (devices.contains(name))
        return;
    debug() << "Caching device" << name;
    DeviceAttrs fresh;
    fresh.connectionType = Base::ConnectionExternal;
    fresh.busType = Base::BusUsb;
    auto device = devices.insert(name, fresh);
    devices.updateDevice(device, false);
    if (device->labelType != Base::LabelNone) {
        const QSet<int> visible = visibleOf(name, *device, false);
        if (visible.isEmpty()) {
            visiblePartitions.remove(name);
            Q_EMIT q->deviceConnectFinished(name);
            debug() << "No visible partitions on device" << name;
        } else {
            visiblePartitions.insert(name, visible);
            debug() << "Visible partitions:" << name << QList<int>(visible.begin(), visible.end());
        }
        return;
    }
    device->partitions.insert(0, PartitionAttrs());
    devices.updatePartition(device, device->partitions.find(0), QString());
    int result = q->waitForFinished(q->mountPartition(name, 0, QString()), nullptr, env.toolWaitMs);
    if (result == Base::ErrorNone || result == Base::ErrorAlreadyMounted) {
        Q_EMIT q->deviceConnected(name);
    } else if (waitInterruptibly(env.rawMountRetryMs)
               && q->waitForFinished(q->mountPartition(name, 0, QString()), nullptr, env.toolWaitMs) == Base::ErrorNone) {
        Q_EMIT q->deviceConnected(name);
    } else {
        warning() << "Failed to mount device as raw FS " << name;
    }
    Q_EMIT q->deviceConnectFinished(name);
}

void OrvMassStorageManagerImplPrivate::handlePartitionAdded(const WatchDevHelper::Event &event)
{
    const QString name = event.DeviceName();
    const int number = event.PartitionIndex();
    QMutexLocker cache(&cacheMutex);
    auto device = devices.find(name);
    if (device == devices.end()) {
        debug() << "Caching device" << name;
        DeviceAttrs fresh;
        fresh.connectionType = Base::ConnectionExternal;
        fresh.busType = Base::BusUsb;
        device = devices.insert(name, fresh);
        devices.updateDevice(device, false);
        const QSet<int> visible = visibleOf(name, *device, false);
        visiblePartitions.insert(name, visible);
        debug() << "Visible partitions:" << name << QList<int>(visible.begin(), visible.end());
    }
    if (!device->partitions.contains(number)) {
        debug() << "Partition cache outdated" << name;
        if (device->busy) {
            debug() << "Device is locked:" << name;
            return;
        }
        devices.updateDevice(device, false);
        const QSet<int> visible = visibleOf(name, *device, true);
        visiblePartitions.insert(name, visible);
        debug() << "Visible partitions:" << QList<int>(visible.begin(), visible.end());
        if (!device->partitions.contains(number)) {
            debug() << "Phantom partition:" << event.name;
            return;
        }
    }
    auto part = device->partitions.find(number);
    if (part->busy) {
        debug() << "Partition is locked:" << event.name;
        return;
    }
    if (part->systemType > 0)
        return;
    devices.updatePartition(device, part, QString());
    cache.unlock();

    const int result = q->waitForFinished(q->mountPartition(name, number, QString()), nullptr, env.toolWaitMs);
    if (result == Base::ErrorNone || result == Base::ErrorAlreadyMounted)
        Q_EMIT q->deviceConnected(event.name);
    else if (result == Base::ErrorPartitionHidden)
        debug() << "Mount request refused: " << event.name;
    else
        warning() << "Failed to mount partition " << event.name << "cause:" << result;

    cache.relock();
    auto expected = visiblePartitions.find(name);
    if (expected == visiblePartitions.end()) {
        debug() << "Partition" << number << "connected after deviceConnectFinished(" << name << ") signal";
        return;
    }
    expected->remove(number);
    if (expected->isEmpty()) {
        visiblePartitions.erase(expected);
        Q_EMIT q->deviceConnectFinished(name);
        debug() << "All visible partitions of device" << name << "were connected";
    }
}

void OrvMassStorageManagerImplPrivate::handlePartitionRemoved(const WatchDevHelper::Event &event)
{
    const QString name = event.DeviceName();
    const int number = event.PartitionIndex();
    // Done first, so that the cache entry goes only once the tools are done;
    // the cache stays free for queries while a busy unmount is retried.
    releasePartition(name, number);
    QMutexLocker cache(&cacheMutex);
    claims.remove({name, number});
    auto device = devices.find(name);
    if (device == devices.end())
        debug() << "Device was not cached:" << name;
    else
        device->partitions.remove(number);
}

void OrvMassStorageManagerImplPrivate::handleDeviceRemoved(const WatchDevHelper::Event &event)
{
    if (!q->avalableDevices().contains(event.name)) {
        debug() << "Disconnected device " << event.name << " was not cached";
        return;
    }
    const QList<int> partitions = q->partitionsIdList(event.name);
    for (int partition : partitions)
        releasePartition(event.name, partition);
    QMutexLocker cache(&cacheMutex);
    debug() << "Removing device from cache: " << event.name;
    devices.remove(event.name);
    visiblePartitions.remove(event.name);
    for (int partition : partitions)
        claims.remove({event.name, partition});
}
