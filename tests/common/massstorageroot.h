#ifndef MASSSTORAGEROOT_H
#define MASSSTORAGEROOT_H

// The mass-storage manager against the kernel, for tests that run as root:
// loop devices for disks and partitions, the real mount, umount, ntfs-3g,
// mke2fs and fsck. A test enters a private mount namespace first
// (enterPrivateMountNamespace), so nothing it mounts is seen outside it.

#include "storage/orvmassstoragemanagerimpl.h"

#include "massstoragerig.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>
#include <vector>

// A loop device over part of an image file. The kernel detaches it when the
// last holder closes it (autoclear), so a crashed test leaks nothing.
class LoopDevice
{
public:
    LoopDevice(const QString &image, qint64 offset, qint64 size)
    {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        const int backing = ::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
        for (int attempt = 0; control >= 0 && backing >= 0 && attempt < 20 && m_fd < 0; ++attempt) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0)
                break;
            QFile devFile(QStringLiteral("/sys/block/loop%1/dev").arg(number));
            if (!devFile.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> parts = devFile.readAll().trimmed().split(':');
            if (parts.size() != 2)
                continue;
            m_dev = makedev(parts[0].toUInt(), parts[1].toUInt());
            // Open through a private node: the host's /dev may lack it.
            const QByteArray node = QFile::encodeName(s_nodeDir.path() + QStringLiteral("/loop%1").arg(number));
            ::unlink(node.constData());
            if (::mknod(node.constData(), S_IFBLK | 0600, m_dev) != 0)
                break;
            const int fd = ::open(node.constData(), O_RDWR | O_CLOEXEC);
            ::unlink(node.constData());
            if (fd < 0)
                continue;
            loop_config config = {};
            config.fd = backing;
            config.info.lo_offset = quint64(offset);
            config.info.lo_sizelimit = quint64(size);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (::ioctl(fd, LOOP_CONFIGURE, &config) == 0)
                m_fd = fd;
            else
                ::close(fd); // taken by another process meanwhile: ask again
        }
        if (backing >= 0)
            ::close(backing);
        if (control >= 0)
            ::close(control);
    }
    ~LoopDevice()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LoopDevice(const LoopDevice &) = delete;
    LoopDevice &operator=(const LoopDevice &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // A block node of this device at path (a real node, not a link, so the
    // mount table names the path the manager was given).
    bool makeNode(const QString &path) const
    {
        QFile::remove(path);
        return ::mknod(QFile::encodeName(path).constData(), S_IFBLK | 0600, m_dev) == 0;
    }

    static inline QTemporaryDir s_nodeDir;

private:
    int m_fd = -1;
    dev_t m_dev = 0;
};

struct NewPartition
{
    NewPartition(const QString &fsType, const QString &fsLabel, const QString &fsContents = QString())
        : type(fsType)
        , label(fsLabel)
        , contents(fsContents)
    {
    }

    QString type; // "ext2", "ext3", "ext4", "vfat", "ntfs"
    QString label;
    // ext only: a folder whose tree mke2fs copies into the new file system.
    QString contents;
};

// A rig whose tools are the real programs, whose mount table is the kernel's
// and whose device nodes are loop devices.
class RootRig
{
public:
    static constexpr qint64 Sector = 512;

    MassStorageRig rig;
    std::vector<std::unique_ptr<LoopDevice>> loops;

    RootRig()
    {
        QFile::remove(rig.env.mountsFile);
        QFile::link(QStringLiteral("/proc/self/mounts"), rig.env.mountsFile);
        rig.realTool(QStringLiteral("mount"), QStringLiteral("/usr/bin/mount"));
        rig.realTool(QStringLiteral("umount"), QStringLiteral("/usr/bin/umount"));
        rig.realTool(QStringLiteral("ntfs-3g"), QStringLiteral("/usr/bin/ntfs-3g"));
        rig.realTool(QStringLiteral("mke2fs"), QStringLiteral("/usr/sbin/mke2fs"));
        rig.realTool(QStringLiteral("mkfs.vfat"), QStringLiteral("/usr/sbin/mkfs.vfat"));
        rig.realTool(QStringLiteral("fsck"), QStringLiteral("/usr/sbin/fsck"));
        rig.realTool(QStringLiteral("parted"), QStringLiteral("/usr/sbin/parted"));
        // hdparm stays the recording stub: no real disk to spin down.
    }
    ~RootRig()
    {
        // Whatever a test left mounted goes before its loop devices close.
        QFile file(QStringLiteral("/proc/self/mounts"));
        file.open(QIODevice::ReadOnly);
        const QByteArray inside = QFile::encodeName(rig.root()) + '/';
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 1 && fields.at(1).startsWith(inside))
                ::umount2(fields.at(1).constData(), MNT_DETACH);
        }
    }

    bool attach(const QString &node, const QString &image, qint64 offset = 0, qint64 size = 0)
    {
        auto loop = std::make_unique<LoopDevice>(image, offset, size);
        if (!loop->isValid() || !loop->makeNode(rig.dev(node)))
            return false;
        loops.push_back(std::move(loop));
        return true;
    }

    // An MBR disk with one primary partition for each entry, each 16 MiB, formatted
    // in the image; one loop device for the disk and one per partition.
    bool addDisk(const QString &name, const QList<NewPartition> &partitions)
    {
        QByteArray script = "label: dos\n";
        const qint64 partSectors = 16 * 2048;
        for (int i = 0; i < partitions.size(); ++i) {
            const QByteArray id = partitions[i].type == QLatin1String("ntfs")   ? "7"
                                  : partitions[i].type == QLatin1String("vfat") ? "b"
                                                                                : "83";
            script += "start=" + QByteArray::number(2048 + i * partSectors) + ", size=" + QByteArray::number(partSectors)
                      + ", type=" + id + "\n";
        }
        const int diskKiB = int((2048 + partitions.size() * partSectors) * Sector / 1024);
        const QString disk = rig.diskImage(name, script, diskKiB);
        QDir().mkpath(rig.path(QStringLiteral("sys/block/") + name + QStringLiteral("/device")));
        rig.writeFile(QStringLiteral("sys/block/") + name + QStringLiteral("/device/vendor"), "Generic\n");
        rig.writeFile(QStringLiteral("sys/block/") + name + QStringLiteral("/device/model"), "Loop Disk\n");
        for (int i = 0; i < partitions.size(); ++i) {
            const QString partName = name + QString::number(i + 1);
            const QString part = rig.fsImage(partName, partitions[i].type, partitions[i].label, int(partSectors * Sector / 1024),
                                             partitions[i].contents);
            if (!MassStorageRig::run(QStringLiteral("dd"),
                                     {QStringLiteral("if=") + part, QStringLiteral("of=") + disk, QStringLiteral("bs=512"),
                                      QStringLiteral("seek=%1").arg(2048 + i * partSectors), QStringLiteral("conv=notrunc"),
                                      QStringLiteral("status=none")}))
                return false;
        }
        if (!attach(name, disk))
            return false;
        for (int i = 0; i < partitions.size(); ++i) {
            if (!attach(name + QString::number(i + 1), disk, (2048 + i * partSectors) * Sector, partSectors * Sector))
                return false;
        }
        return true;
    }

    // A second disk holding a byte-for-byte copy of a one-partition disk made
    // by addDisk: the same file system UUID, as on a cloned stick.
    bool cloneDisk(const QString &from, const QString &to)
    {
        const QString copy = rig.path(QStringLiteral("images/") + to);
        if (!QFile::copy(rig.path(QStringLiteral("images/") + from), copy))
            return false;
        QDir().mkpath(rig.path(QStringLiteral("sys/block/") + to + QStringLiteral("/device")));
        rig.writeFile(QStringLiteral("sys/block/") + to + QStringLiteral("/device/vendor"), "Generic\n");
        rig.writeFile(QStringLiteral("sys/block/") + to + QStringLiteral("/device/model"), "Loop Disk\n");
        const qint64 partSectors = 16 * 2048;
        return attach(to, copy) && attach(to + QLatin1Char('1'), copy, 2048 * Sector, partSectors * Sector);
    }

    std::unique_ptr<OrvMassStorageManagerImpl> manager() const
    {
        if (!rig.isValid() || !rig.isSafe())
            qFatal("mass-storage test environment escapes its temporary directory");
        return std::make_unique<OrvMassStorageManagerImpl>(rig.env);
    }

    // The kernel's mount table lines for a node of the rig.
    QStringList mountLines(const QString &node) const
    {
        QFile file(QStringLiteral("/proc/self/mounts"));
        file.open(QIODevice::ReadOnly);
        QStringList lines;
        const QByteArray prefix = rig.dev(node).toUtf8() + ' ';
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith(prefix))
                lines.append(QString::fromUtf8(line));
        }
        return lines;
    }
};

// Whether this kernel mounts a file system type (vfat may be missing).
inline bool kernelMounts(const QString &type)
{
    if (type == QLatin1String("ntfs"))
        return QFile::exists(QStringLiteral("/dev/fuse")) && QFileInfo(QStringLiteral("/usr/bin/ntfs-3g")).isExecutable();
    QFile file(QStringLiteral("/proc/filesystems"));
    file.open(QIODevice::ReadOnly);
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.trimmed() == type.toUtf8())
            return true;
    }
    return false;
}

// Before any thread exists: a private mount namespace with no propagation
// back to the host. Empty when entered, else why a test must skip.
inline QString enterPrivateMountNamespace()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root for loop devices and mounts");
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no private mount namespace here");
    if (::access("/dev/loop-control", R_OK | W_OK) != 0)
        return QStringLiteral("no loop devices here");
    return QString();
}

#endif // MASSSTORAGEROOT_H
