// Mounting, unmounting and the queries answered from the device cache.
#include "storage/orvmassstoragemanagerimpl.h"
#include "storage/orvmassstoragemanagerimpl_p.h"
#include "storage/orvmassstorageparsers.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QThread>

#include <cstring>
#include <sys/statvfs.h>

using Base = OrvMassStorageManagerBase;
using Parsers = OrvMassStorageParsers;

using OrvMassStorageLog::debug;
using OrvMassStorageLog::warning;

namespace {


// A UUID read from a disk names a directory only when it cannot climb out.
bool isSafeName(const QString &uuid)
{
    static const QRegularExpression safe(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]+")));
    return safe.match(uuid).hasMatch();
}

bool isInside(const QString &path, const QString &root)
{
    const QString cleanRoot = QDir::cleanPath(root);
    return QDir::cleanPath(path).startsWith(cleanRoot + QLatin1Char('/'));
}

// Removes a file or link (never a directory) at a path under the root.
void removeNonDirectory(const QString &path, const QString &root)
{
    const QFileInfo info(path);
    if (!isInside(path, root))
        return;
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        QFile::remove(path);
}

// Clones of one disk share a UUID; each mounts on "<uuid>_<n>" from the second on.
constexpr int MaxMountPointSuffix = 99;

// Mount types the kernel is asked for by name; anything else is refused.
const char *const OtherTypes[] = {"hfsplus", "iso9660", "udf", "exfat"};

} // namespace

QByteArray OrvMassStorageManagerImplPrivate::readMounts(bool *ok) const
{
    QFile file(env.mountsFile);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok) {
        warning("OrvMassStorageManagerImpl") << "Failed to open mounted file system description file" << env.mountsFile;
        return QByteArray();
    }
    return file.readAll();
}

QString OrvMassStorageManagerImplPrivate::lookupMountPoint(const QString &devicePath) const
{
    bool ok = false;
    const QByteArray table = readMounts(&ok);
    if (!ok)
        return QString();
    return Parsers::mountPoint(Parsers::parseMounts(table), devicePath);
}

Base::MountOption OrvMassStorageManagerImpl::getMountOption(const QString &devicePath) const
{
    bool ok = false;
    const QByteArray table = d->readMounts(&ok);
    return ok ? Parsers::mountOption(Parsers::parseMounts(table), devicePath) : MountNone;
}

QString OrvMassStorageManagerImpl::getPartName(const QString &device, int partition) const
{
    if (partition == 0)
        return device;
    if (d->env.board() == 4 && device.startsWith(QLatin1String("mmcblk")))
        return device + QLatin1Char('p') + QString::number(partition);
    return device + QString::number(partition);
}

QString OrvMassStorageManagerImpl::getDevPath(const QString &device, int partition) const
{
    return d->env.devPath(getPartName(device, partition));
}

QString OrvMassStorageManagerImpl::defaultMountPoint(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const QString uuid = partitionUUID(device, partition);
    const QString base = !uuid.isEmpty() && isSafeName(uuid) ? d->env.mediaPath(uuid)
                                                             : d->env.mediaPath(getPartName(device, partition));
    return d->freeMountPoint(device, partition, base);
}

bool OrvMassStorageManagerImplPrivate::isMountTarget(const QString &directory) const
{
    bool ok = false;
    const QList<Parsers::MountEntry> entries = Parsers::parseMounts(readMounts(&ok));
    for (const Parsers::MountEntry &entry : entries) {
        if (QDir::cleanPath(entry.directory) == QDir::cleanPath(directory))
            return true;
    }
    return false;
}

QString OrvMassStorageManagerImplPrivate::freeMountPoint(const QString &device, int partition, const QString &base) const
{
    const QPair<QString, int> self(device, partition);
    QSet<QString> taken;
    for (auto dev = devices.cbegin(); dev != devices.cend(); ++dev) {
        for (auto part = dev->partitions.cbegin(); part != dev->partitions.cend(); ++part) {
            if (QPair<QString, int>(dev.key(), part.key()) != self && part->mountOption != Base::MountNone
                && !part->mountPoint.isEmpty())
                taken.insert(QDir::cleanPath(part->mountPoint));
        }
    }
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        if (claim.key() == self)
            continue;
        // A claim lapses when its disk left or now carries another file system.
        auto dev = devices.constFind(claim.key().first);
        if (dev == devices.cend())
            continue;
        auto part = dev->partitions.constFind(claim.key().second);
        if (part != dev->partitions.cend() && (part->uuid.isNull() || part->uuid == claim->uuid))
            taken.insert(claim->point);
    }
    // Whatever is mounted elsewhere, a stale mount of a pulled disk included.
    bool ok = false;
    const QString source = q->getDevPath(device, partition);
    const QList<Parsers::MountEntry> entries = Parsers::parseMounts(readMounts(&ok));
    for (const Parsers::MountEntry &entry : entries) {
        if (entry.source != source)
            taken.insert(QDir::cleanPath(entry.directory));
    }

    const QString cleanBase = QDir::cleanPath(base);
    auto own = claims.constFind(self);
    if (own != claims.cend() && !taken.contains(own->point)
        && (own->point == cleanBase || own->point.startsWith(cleanBase + QLatin1Char('_'))))
        return own->point;
    for (int n = 1; n <= MaxMountPointSuffix; ++n) {
        const QString candidate = n == 1 ? cleanBase : cleanBase + QLatin1Char('_') + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
    return QString();
}

QString OrvMassStorageManagerImpl::partitionMountPoint(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.constFind(device);
    if (dev == d->devices.cend()) {
        debug("OrvMassStorageManagerImpl::partitionMountPoint()") << "Device" << device << "was not cached";
        return QString();
    }
    auto part = dev->partitions.constFind(partition);
    if (part == dev->partitions.cend()) {
        debug("OrvMassStorageManagerImpl::partitionMountPoint()")
            << "Partition" << partition << "on device" << device << "was not cached";
        return QString();
    }
    return part->mountOption != MountNone ? part->mountPoint : QString();
}

int OrvMassStorageManagerImpl::mountPartition(const QString &device, int partition, const QString &mountPoint)
{
    const char *where = "OrvMassStorageManagerImpl::mountPartition()";
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.find(device);
    if (dev == d->devices.end())
        return ErrorNoDevice;
    auto part = dev->partitions.find(partition);
    if (part == dev->partitions.end())
        return ErrorNoPartition;
    const QString path = getDevPath(device, partition);
    if (!isSuperBlockValid(path))
        return ErrorNoPartition;
    if (part->busy)
        return ErrorBusy;
    const QString current = partitionMountPoint(device, partition);
    if (!current.isEmpty()) {
        debug(where) << "partition" << partition << "of device" << device << "is already mounted on" << current;
        return ErrorAlreadyMounted;
    }
    if (part->systemType > 0)
        return ErrorPartitionHidden;

    const OrvMassStorageEnvironment &env = d->env;
    const bool sync = getFlag(FlagSyncMount);
    QString program = env.mount;
    QStringList args;
    switch (part->fileSystem) {
    case FileSystemExt2:
    case FileSystemExt3: {
        if (part->dirty)
            warning(where) << (part->fileSystem == FileSystemExt2 ? "Mounting dirty EXT2 filesystem"
                                                                  : "Mounting dirty EXT3 filesystem")
                           << device << path;
        if (part->fileSystem == FileSystemExt2) {
            args << QStringLiteral("-t") << QStringLiteral("ext2") << QStringLiteral("-o")
                 << (sync ? QStringLiteral("nodev,noexec,nosuid,noatime,sync")
                          : QStringLiteral("nodev,noexec,nosuid,noatime,async"));
        } else {
            // ext4 is cached as ext3, but the kernel refuses it under that name.
            const QString type = part->typeName.startsWith(QLatin1String("ext")) && part->typeName != QLatin1String("ext2")
                                     ? part->typeName
                                     : QStringLiteral("ext3");
            args << QStringLiteral("-t") << type << QStringLiteral("-o")
                 << (sync ? QStringLiteral("nodev,noexec,nosuid,noatime,sync,data=ordered,barrier=1")
                          : QStringLiteral("nodev,noexec,nosuid,noatime,async,data=journal,barrier=1"));
        }
        break;
    }
    case FileSystemNtfs:
        if (QFileInfo::exists(env.ntfs3g)) {
            program = env.ntfs3g;
            args << QStringLiteral("-o") << QStringLiteral("noatime,nodev,nosuid,noexec");
        } else {
            args << QStringLiteral("-t") << QStringLiteral("ntfs") << QStringLiteral("-o")
                 << QStringLiteral("nls=utf8,nodev,noexec,nosuid,noatime");
        }
        break;
    case FileSystemFat32:
        args << QStringLiteral("-t") << QStringLiteral("vfat") << QStringLiteral("-o")
             << QStringLiteral("utf8,nodev,noexec,nosuid,noatime");
        break;
    default: {
        bool allowed = false;
        for (const char *type : OtherTypes)
            allowed = allowed || part->typeName == QLatin1String(type);
        if (!allowed) {
            debug(where) << "No mountable file system on" << path << part->typeName;
            return ErrorUnsupportedFs;
        }
        args << QStringLiteral("-t") << part->typeName << QStringLiteral("-o") << QStringLiteral("nodev,noexec,nosuid,noatime");
        break;
    }
    }
    args << path;

    const QString target = mountPoint.isEmpty() ? defaultMountPoint(device, partition) : QDir::cleanPath(mountPoint);
    // Mounting on top of another mount would hide it and take its writes.
    if (target.isEmpty() || d->isMountTarget(target)) {
        warning(where) << "No free mount point for partition" << device << partition << mountPoint;
        return ErrorBusy;
    }
    if (mountPoint.isEmpty())
        d->claims.insert({device, partition}, {part->uuid, target});
    removeNonDirectory(target, env.mediaRoot);
    if (!QFileInfo(target).isDir())
        QDir().mkpath(target);
    const QString legacy = d->env.mediaPath(getPartName(device, partition));
    if (QDir::cleanPath(legacy) != QDir::cleanPath(target)) {
        removeNonDirectory(legacy, env.mediaRoot);
        if (!QFile::link(target, legacy))
            warning(where) << "Failed to create legacy symlink for mountpount " << target;
    } else {
        warning(where) << "Failed to create legacy symlink for mountpount " << target;
    }
    if (!QFileInfo(target).isDir()) {
        warning(where) << "Invalid mount point" << target << "for partition" << device << partition;
        return ErrorNotMounted;
    }
    args << target;
    // Only the GUI thread has an event loop to finish a request by itself.
    const bool tracked = QThread::currentThread() == thread();
    return startRequest(program, args, tracked, RequestPlain, device, partition, target, false, {});
}

int OrvMassStorageManagerImpl::umountPartition(const QString &device, int partition, bool lazy)
{
    return d->startUmount(device, partition, lazy, true);
}

int OrvMassStorageManagerImplPrivate::startUmount(const QString &device, int partition, bool lazy, bool announce,
                                                  bool refresh)
{
    QMutexLocker cache(&cacheMutex);
    const QString mountPoint = q->partitionMountPoint(device, partition);
    if (mountPoint.isEmpty())
        return Base::ErrorNotMounted;
    QStringList args;
    if (lazy)
        args << QStringLiteral("-l");
    args << mountPoint;
    if (announce)
        Q_EMIT q->deviceDisconnected(q->getPartName(device, partition));
    const bool tracked = QThread::currentThread() == q->thread();
    return q->startRequest(env.umount, args, tracked, Base::RequestPlain, refresh ? device : QString(), partition,
                           QLatin1String(""), false, {});
}

void OrvMassStorageManagerImplPrivate::releasePartition(const QString &device, int partition)
{
    const char *where = "OrvMassStorageManagerImpl::releasePartition()";
    // The partition leaves the cache afterwards: no probe of its gone node.
    int result = q->waitForFinished(startUmount(device, partition, false, true, false), nullptr, env.toolWaitMs);
    for (int retry = 0; retry < env.umountRetries && result != Base::ErrorNone && result != Base::ErrorNotMounted; ++retry) {
        if (!waitInterruptibly(env.umountRetryMs))
            return;
        result = q->waitForFinished(startUmount(device, partition, false, false, false), nullptr, env.toolWaitMs);
    }
    if (result == Base::ErrorNone || result == Base::ErrorNotMounted)
        return;
    // Something still holds files open: take the mount out of the tree now;
    // the kernel lets it go once they are closed.
    warning(where) << "Partition" << q->getPartName(device, partition) << "is busy, detaching it lazily";
    result = q->waitForFinished(startUmount(device, partition, true, false, false), nullptr, env.toolWaitMs);
    if (result != Base::ErrorNone && result != Base::ErrorNotMounted)
        warning(where) << "Partition" << q->getPartName(device, partition) << "stays mounted, cause:" << result;
}

int OrvMassStorageManagerImpl::mountAllPartitions(const QString &device)
{
    const QList<int> partitions = partitionsIdList(device);
    for (int partition : partitions) {
        const int id = mountPartition(device, partition, QString());
        if (waitForFinished(id, nullptr, d->env.toolWaitMs) == ErrorNone)
            Q_EMIT deviceConnected(getPartName(device, partition));
    }
    Q_EMIT deviceConnectFinished(device);
    return 0;
}

int OrvMassStorageManagerImpl::umountAllPartitions(const QString &device, bool lazy, bool eject)
{
    const QList<int> partitions = partitionsIdList(device);
    for (int partition : partitions)
        waitForFinished(umountPartition(device, partition, lazy), nullptr, d->env.toolWaitMs);
    if (!eject)
        return 0;
    QStringList stillMounted;
    {
        QMutexLocker cache(&d->cacheMutex);
        for (int partition : partitions) {
            if (partitionMountOptions(device, partition) != MountNone)
                stillMounted << getPartName(device, partition);
        }
    }
    if (stillMounted.isEmpty()) {
        Q_EMIT deviceEjected(device);
        return 0;
    }
    // The device is not safe to pull: say so and show what is still there.
    warning("OrvMassStorageManagerImpl::umountAllPartitions()")
        << "Eject of" << device << "failed, still mounted:" << stillMounted.join(QLatin1Char(' '));
    for (const QString &name : std::as_const(stillMounted))
        Q_EMIT deviceConnected(name);
    return 0;
}

void OrvMassStorageManagerImpl::ejectDevice(const QString &device)
{
    d->ejectPool.start([this, device] { umountAllPartitions(device, false, true); });
}

// ---- queries ---------------------------------------------------------------

QStringList OrvMassStorageManagerImpl::avalableDevices() const
{
    QMutexLocker cache(&d->cacheMutex);
    return d->devices.keys();
}

Base::LabelType OrvMassStorageManagerImpl::diskLabel(const QString &device) const
{
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.constFind(device);
    return dev == d->devices.cend() ? LabelInvalid : dev->labelType;
}

Base::ConnectionType OrvMassStorageManagerImpl::deviceConnectionType(const QString &device) const
{
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.constFind(device);
    return dev == d->devices.cend() ? ConnectionUnknown : dev->connectionType;
}

namespace {
template<typename Map>
bool cachedDevice(const Map &devices, const QString &device, typename Map::const_iterator *out, const char *where)
{
    *out = devices.constFind(device);
    if (*out == devices.cend()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << where << "Device" << device << "was not cached";
        return false;
    }
    return true;
}
} // namespace

Base::BusType OrvMassStorageManagerImpl::deviceConnectionBus(const QString &device) const
{
    QMutexLocker cache(&d->cacheMutex);
    DevicesMap::const_iterator dev;
    return cachedDevice(d->devices, device, &dev, "OrvMassStorageManagerImpl::deviceConnectionBus()") ? dev->busType : BusUnknown;
}

QList<int> OrvMassStorageManagerImpl::partitionsIdList(const QString &device) const
{
    QMutexLocker cache(&d->cacheMutex);
    DevicesMap::const_iterator dev;
    return cachedDevice(d->devices, device, &dev, "OrvMassStorageManagerImpl::partitionsIdList()") ? dev->partitions.keys()
                                                                                                   : QList<int>();
}

int OrvMassStorageManagerImpl::partitionsCount(const QString &device) const
{
    return int(partitionsIdList(device).size());
}

QStringList OrvMassStorageManagerImpl::deviceMountPoints(const QString &device) const
{
    QMutexLocker cache(&d->cacheMutex);
    DevicesMap::const_iterator dev;
    QStringList points;
    if (!cachedDevice(d->devices, device, &dev, "OrvMassStorageManagerImpl::deviceMountPoints()"))
        return points;
    for (const PartitionAttrs &part : dev->partitions) {
        if (part.mountOption != MountNone)
            points << part.mountPoint;
    }
    return points;
}

namespace {
// The cached partition, or null after logging why not.
const PartitionAttrs *cachedPartition(const DevicesMap &devices, const QString &device, int partition)
{
    auto dev = devices.constFind(device);
    if (dev == devices.cend()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Device" << device << "was not cached";
        return nullptr;
    }
    auto part = dev->partitions.constFind(partition);
    if (part == dev->partitions.cend()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Partition" << partition << "on device" << device << "was not cached";
        return nullptr;
    }
    return &part.value();
}
} // namespace

Base::FileSystemType OrvMassStorageManagerImpl::partitionFS(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const PartitionAttrs *part = cachedPartition(d->devices, device, partition);
    return part ? part->fileSystem : FileSystemNone;
}

QString OrvMassStorageManagerImpl::partitionFSName(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const PartitionAttrs *part = cachedPartition(d->devices, device, partition);
    return part ? part->label : QString();
}

QString OrvMassStorageManagerImpl::partitionUUID(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const PartitionAttrs *part = cachedPartition(d->devices, device, partition);
    return part ? part->uuid : QString();
}

Base::MountOption OrvMassStorageManagerImpl::partitionMountOptions(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const PartitionAttrs *part = cachedPartition(d->devices, device, partition);
    return part ? part->mountOption : MountNone;
}

bool OrvMassStorageManagerImpl::partitionFSDirtyFlag(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const PartitionAttrs *part = cachedPartition(d->devices, device, partition);
    return part ? part->dirty : false;
}

Base::PartitionSystemType OrvMassStorageManagerImpl::partitionType(const QString &device, int partition) const
{
    QMutexLocker cache(&d->cacheMutex);
    const PartitionAttrs *part = cachedPartition(d->devices, device, partition);
    return part ? part->systemType : PartitionSystemUnknown;
}

struct statvfs OrvMassStorageManagerImpl::getStatvfs(const QString &device, int partition) const
{
    struct statvfs info;
    std::memset(&info, 0, sizeof info);
    const QString mountPoint = partitionMountPoint(device, partition);
    if (mountPoint.isEmpty()) {
        debug("OrvMassStorageManagerImpl::getStatvfs()") << "Partition" << device << partition << "is not mounted";
        return info;
    }
    if (::statvfs(mountPoint.toUtf8().constData(), &info) != 0) {
        warning("OrvMassStorageManagerImpl::getStatvfs()")
            << "Can't stat" << mountPoint << "for partition" << partition << "of device" << device;
        std::memset(&info, 0, sizeof info);
    }
    return info;
}

qint64 OrvMassStorageManagerImpl::partitionFSCapacity(const QString &device, int partition) const
{
    const struct statvfs info = getStatvfs(device, partition);
    return qint64(info.f_blocks) * qint64(info.f_frsize);
}

qint64 OrvMassStorageManagerImpl::partitionFSAvailable(const QString &device, int partition) const
{
    const struct statvfs info = getStatvfs(device, partition);
    return qint64(info.f_bfree) * qint64(info.f_frsize);
}

qint64 OrvMassStorageManagerImpl::partitionFSUsed(const QString &device, int partition) const
{
    const struct statvfs info = getStatvfs(device, partition);
    return (qint64(info.f_blocks) - qint64(info.f_bfree)) * qint64(info.f_frsize);
}
