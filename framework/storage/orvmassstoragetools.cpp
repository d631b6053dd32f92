// Partition tables, formatting and checks, disk power, and the parted and
// sysfs queries.
#include "storage/orvmassstoragemanagerimpl.h"
#include "storage/orvmassstoragemanagerimpl_p.h"
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstorageparsers.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fcntl.h>
#include <unistd.h>

using Base = OrvMassStorageManagerBase;
using Parsers = OrvMassStorageParsers;

using OrvMassStorageLog::debug;
using OrvMassStorageLog::warning;

namespace {

const int SuperBlockSize = 4096;


QString partedTableWord(int label)
{
    static const char *const words[] = {nullptr, "bsd", "loop", "gpt", "mac", "msdos", "pc98", "sun"};
    return label >= 1 && label <= 7 ? QString::fromLatin1(words[label]) : QString();
}

bool toSectors(qint64 value, int unit, qint64 *sectors)
{
    switch (unit) {
    case Base::UnitSectors: *sectors = value; return true;
    case Base::UnitBytes: *sectors = value / 512; return true;
    // parted's MB are 10^6 bytes, as its size queries report them.
    case Base::UnitMegabytes: *sectors = value * 1000000 / 512; return true;
    default: *sectors = 0; return false;
    }
}

} // namespace

bool OrvMassStorageManagerImpl::eraseSuperBlock(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        warning("eraseSuperBlock()") << "Failed to open device:" << path;
        return false;
    }
    const QByteArray zeros(SuperBlockSize, '\0');
    const bool written = ::pwrite(fd, zeros.constData(), size_t(zeros.size()), 0) == zeros.size();
    ::close(fd);
    return written;
}

bool OrvMassStorageManagerImpl::isSuperBlockValid(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        warning("isSuperBlockValid()") << "Failed to open device:" << path;
        return false;
    }
    const QByteArray head = file.read(SuperBlockSize);
    if (head.size() < SuperBlockSize)
        return false;
    for (char byte : head) {
        if (byte != 0)
            return true;
    }
    return false;
}

int OrvMassStorageManagerImpl::createDiskLabel(const QString &device, LabelType label)
{
    const QString word = partedTableWord(label);
    if (word.isEmpty())
        return ErrorUnsupportedLabel;
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.find(device);
    if (dev == d->devices.end())
        return ErrorNoDevice;
    if (dev->busy)
        return ErrorBusy;
    // Without parted the disk must stay as it is.
    if (!QFileInfo::exists(d->env.parted)) {
        warning("OrvMassStorageManagerImpl::createDiskLabel()") << d->env.parted << "is missing";
        return ErrorRequestFailed;
    }
    dev->busy = true;
    umountAllPartitions(device, false, false);
    const QList<int> partitions = partitionsIdList(device);
    for (int partition : partitions) {
        const QString path = getDevPath(device, partition);
        if (!eraseSuperBlock(path))
            warning("OrvMassStorageManagerImpl::createDiskLabel()") << "Failed to erase superblock of device:" << path;
    }
    dev = d->devices.find(device);
    if (dev != d->devices.end())
        dev->partitions.clear();
    const int id = startRequest(d->env.parted, {QStringLiteral("-s"), d->env.devPath(device), QStringLiteral("mklabel"), word},
                                true, RequestPlain, device, -1, QString(), false, {});
    if (id < 0 && dev != d->devices.end())
        dev->busy = false;
    return id;
}

int OrvMassStorageManagerImpl::createPartiton(const QString &device, PartitionType type, const QString &name, FileSystemType fs,
                                              qint64 start, qint64 end, Unit unit)
{
    QMutexLocker cache(&d->cacheMutex);
    const LabelType label = diskLabel(device);
    debug("OrvMassStorageManagerImpl::createPartiton()")
        << device << OrvMassStorageManager::labelTypeToString(label) << int(type) << name << int(fs);
    QStringList args{QStringLiteral("-s"), d->env.devPath(device), QStringLiteral("unit"), QStringLiteral("s"),
                     fs != FileSystemNone ? QStringLiteral("mkpartfs") : QStringLiteral("mkpart")};
    if (label == LabelMsdos) {
        switch (type) {
        case PartitionPrimary: args << QStringLiteral("primary"); break;
        case PartitionLogical: args << QStringLiteral("logical"); break;
        case PartitionExtended: args << QStringLiteral("extended"); break;
        default: return ErrorInvalidPartitionType;
        }
    } else if (label == LabelGpt || label == LabelMac || label == LabelPc98) {
        args << name;
    }
    switch (fs) {
    case FileSystemNone: break;
    case FileSystemExt2: args << QStringLiteral("ext2"); break;
    case FileSystemNtfs: args << QStringLiteral("NTFS"); break;
    case FileSystemFat32: args << QStringLiteral("fat32"); break;
    default: return ErrorUnsupportedFs;
    }
    qint64 first = 0;
    qint64 last = 0;
    if (!toSectors(start, unit, &first) || !toSectors(end, unit, &last))
        first = last = 0;
    const QMap<qint64, qint64> regions = freeDiskSpace(device, UnitSectors);
    if (regions.isEmpty())
        return ErrorNoFreeSpace;
    bool found = false;
    for (auto it = regions.cbegin(); it != regions.cend() && !found; ++it)
        found = it.key() <= first && it.key() + it.value() >= first && it.key() + it.value() >= last;
    if (!found || (first == 0 && last == 0))
        return ErrorNoFreeSpace;
    const qint64 aligned = (first / 8 + 1) * 8;
    const qint64 boundary = aligned + ((last - aligned) / 8 - 1) * 8;
    if (aligned >= boundary)
        return ErrorNoFreeSpace;
    args << QString::number(aligned) << QString::number(boundary - 1);
    return startRequest(d->env.parted, args, true, RequestPlain, device, -1, QString(), false, {});
}

int OrvMassStorageManagerImpl::removePartition(const QString &device, int partition)
{
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.find(device);
    if (dev == d->devices.end())
        return ErrorNoDevice;
    auto part = dev->partitions.find(partition);
    if (part == dev->partitions.end())
        return ErrorNoPartition;
    if (part->busy)
        return ErrorBusy;
    if (!QFileInfo::exists(d->env.parted)) {
        warning("OrvMassStorageManagerImpl::removePartition()") << d->env.parted << "is missing";
        return ErrorRequestFailed;
    }
    if (!partitionMountPoint(device, partition).isEmpty()) {
        const int result = waitForFinished(umountPartition(device, partition, false), nullptr, d->env.toolWaitMs);
        if (result != ErrorNone) {
            warning("OrvMassStorageManagerImpl::removePartition()") << "Failed to umount partition" << device << partition;
            return result;
        }
    }
    dev = d->devices.find(device);
    if (dev != d->devices.end())
        dev->partitions.remove(partition);
    return startRequest(d->env.parted,
                        {QStringLiteral("-s"), d->env.devPath(device), QStringLiteral("rm"), QString::number(partition)}, true,
                        RequestPlain, device, -1, QString(), false, {});
}

namespace {
// Unmounts a partition before a tool works on it; ErrorNone when it was not
// mounted.
int unmountForTool(OrvMassStorageManagerImpl *manager, const QString &device, int partition, int waitMs, const char *where)
{
    if (manager->partitionMountPoint(device, partition).isEmpty())
        return Base::ErrorNone;
    const int result = manager->waitForFinished(manager->umountPartition(device, partition, false), nullptr, waitMs);
    if (result != Base::ErrorNone)
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << where << "Failed to umount partition" << device << partition;
    return result;
}
} // namespace

int OrvMassStorageManagerImpl::formatPartition(const QString &device, int partition, FileSystemType fs)
{
    const char *where = "OrvMassStorageManagerImpl::formatPartition()";
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.find(device);
    if (dev == d->devices.end())
        return ErrorNoDevice;
    auto part = dev->partitions.find(partition);
    if (part == dev->partitions.end())
        return ErrorNoPartition;
    if (part->busy)
        return ErrorBusy;
    const QString path = getDevPath(device, partition);
    QString program;
    QStringList args;
    if (fs == FileSystemExt2 || fs == FileSystemExt3) {
        program = d->env.mke2fs;
        // mke2fs reads the text after the option letter as its value.
        args << QStringLiteral("-t") << OrvMassStorageManager::filesystemToString(fs) << QStringLiteral("-m 0")
             << QStringLiteral("-i 4194304");
        if (getFlag(FlagFormatDirectIo))
            args << QStringLiteral("-D");
    } else if (fs == FileSystemFat32) {
        program = d->env.mkfsVfat;
    } else {
        return ErrorUnsupportedFs;
    }
    args << path;
    // Refuse before the partition is touched.
    if (!QFileInfo::exists(program)) {
        warning(where).nospace() << "Command \"" << program << "\""
                                 << "not found";
        return ErrorRequestFailed;
    }
    // Unmount first: the refresh after the unmount would clear the mark.
    const int unmounted = unmountForTool(this, device, partition, d->env.toolWaitMs, where);
    if (unmounted != ErrorNone)
        return unmounted;
    dev = d->devices.find(device);
    if (dev == d->devices.end() || !dev->partitions.contains(partition))
        return ErrorNoPartition;
    dev->partitions[partition].busy = true;
    const int id = startRequest(program, args, true, RequestFormat, device, partition, QString(), true, {});
    if (id < 0)
        dev->partitions[partition].busy = false;
    return id;
}

int OrvMassStorageManagerImpl::scanPartitionFsck(const QString &device, int partition, bool repair)
{
    const char *where = "OrvMassStorageManagerImpl::scanPartitionFsck()";
    QMutexLocker cache(&d->cacheMutex);
    auto dev = d->devices.find(device);
    if (dev == d->devices.end())
        return ErrorNoDevice;
    auto part = dev->partitions.find(partition);
    if (part == dev->partitions.end())
        return ErrorNoPartition;
    if (part->busy)
        return ErrorBusy;
    QString type;
    switch (part->fileSystem) {
    case FileSystemExt2: type = QStringLiteral("ext2"); break;
    case FileSystemExt3: type = QStringLiteral("ext3"); break;
    // fsck knows the checker by its type name, not by "FAT32".
    case FileSystemFat32: type = QStringLiteral("vfat"); break;
    default: return ErrorUnsupportedFs;
    }
    if (!QFileInfo::exists(d->env.fsck)) {
        warning(where).nospace() << "Command \"" << d->env.fsck << "\""
                                 << "not found";
        return ErrorRequestFailed;
    }
    const int unmounted = unmountForTool(this, device, partition, d->env.toolWaitMs, where);
    if (unmounted != ErrorNone)
        return unmounted;
    dev = d->devices.find(device);
    if (dev == d->devices.end() || !dev->partitions.contains(partition))
        return ErrorNoPartition;
    dev->partitions[partition].busy = true;
    const QStringList args{QStringLiteral("-t"), type, repair ? QStringLiteral("-p") : QStringLiteral("-n"),
                           QStringLiteral("-C2"), getDevPath(device, partition)};
    const int id = startRequest(d->env.fsck, args, true, RequestFsck, device, partition, QString(), true, {1, 2, 4});
    if (id < 0)
        dev->partitions[partition].busy = false;
    return id;
}

int OrvMassStorageManagerImpl::setApmLevel(const QString &device, int level)
{
    if (level < 1 || level > 255)
        return ErrorInvalidArgument;
    return startRequest(d->env.hdparm, {QStringLiteral("-B") + QString::number(level), d->env.devPath(device)}, true,
                        RequestPlain, QString(), 0, QString(), false, {});
}

int OrvMassStorageManagerImpl::forceStandBy(const QString &device)
{
    return startRequest(d->env.hdparm, {QStringLiteral("-y"), d->env.devPath(device)}, true, RequestPlain, QString(), 0,
                        QString(), false, {});
}

void OrvMassStorageManagerImpl::forceStandByAll()
{
    const QStringList names = avalableDevices();
    for (const QString &name : names) {
        if (forceStandBy(name) < 0)
            warning("OrvMassStorageManagerImpl::forceStandByAll()") << "Failed to put device" << name << "into stand-by mode";
    }
}

// ---- parted and sysfs ------------------------------------------------------

QString OrvMassStorageManagerImplPrivate::partedQuery(const QStringList &args)
{
    const int id = q->startRequest(env.parted, args, false, Base::RequestPlain, QString(), 0, QString(), false, {});
    if (id < 0)
        return QString();
    QProcess *process = nullptr;
    {
        QMutexLocker lock(&requestsMutex);
        process = requests.value(id).process;
    }
    if (!process)
        return QString();
    process->waitForFinished(waitTimeout);
    const QString output = QString::fromLocal8Bit(process->readAllStandardOutput());
    const bool startFailed = process->error() == QProcess::FailedToStart;
    finish(id, process->exitCode(), process->exitStatus(), startFailed);
    return output;
}

QMap<qint64, qint64> OrvMassStorageManagerImpl::freeDiskSpace(const QString &device, Unit unit)
{
    QStringList args{QStringLiteral("-s"), d->env.devPath(device), QStringLiteral("unit")};
    const QString word = Parsers::partedUnitWord(unit);
    if (!word.isEmpty())
        args << word;
    args << QStringLiteral("print") << QStringLiteral("free");
    return Parsers::partedFreeSpace(d->partedQuery(args), unit);
}

namespace {
QStringList geometryArgs(const QString &devPath, int unit)
{
    QStringList args{QStringLiteral("-s"), devPath, QStringLiteral("unit")};
    const QString word = OrvMassStorageParsers::partedUnitWord(unit);
    if (!word.isEmpty())
        args << word;
    args << QStringLiteral("print");
    return args;
}
} // namespace

qint64 OrvMassStorageManagerImpl::partitionRawSize(const QString &device, int partition, Unit unit)
{
    return Parsers::partedPartitionColumn(d->partedQuery(geometryArgs(d->env.devPath(device), unit)), partition, unit,
                                          QStringLiteral("Size"));
}

qint64 OrvMassStorageManagerImpl::partitionStart(const QString &device, int partition, Unit unit)
{
    return Parsers::partedPartitionColumn(d->partedQuery(geometryArgs(d->env.devPath(device), unit)), partition, unit,
                                          QStringLiteral("Start"));
}

qint64 OrvMassStorageManagerImpl::partitionEnd(const QString &device, int partition, Unit unit)
{
    return Parsers::partedPartitionColumn(d->partedQuery(geometryArgs(d->env.devPath(device), unit)), partition, unit,
                                          QStringLiteral("End"));
}

QString OrvMassStorageManagerImpl::deviceDescription(const QString &device)
{
    return d->partedExists ? deviceDescription_parted(device) : deviceDescription_sysfs(device);
}

QString OrvMassStorageManagerImpl::deviceDescription_parted(const QString &device)
{
    return Parsers::partedModel(d->partedQuery({QStringLiteral("-s"), d->env.devPath(device), QStringLiteral("print")}));
}

QString OrvMassStorageManagerImpl::deviceDescription_sysfs(const QString &device)
{
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.read(4096)).trimmed() : QString();
    };
    const QString base = d->env.sysBlockRoot + QLatin1Char('/') + device + QStringLiteral("/device/");
    return read(base + QStringLiteral("vendor")) + QLatin1Char(' ') + read(base + QStringLiteral("model"));
}
