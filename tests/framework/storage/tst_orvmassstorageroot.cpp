// The manager against the kernel: loop devices for disks and partitions,
// real mount, umount, ntfs-3g, mke2fs and fsck. Runs only as root, in a
// private mount namespace entered before the first test, so nothing it mounts
// is seen outside this process and everything is gone when it exits.
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"

#include "massstoragerig.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>
#include <sched.h>
#include <vector>

using Base = OrvMassStorageManagerBase;
using Manager = OrvMassStorageManagerImpl;

namespace {

QString g_skipReason;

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

    static QTemporaryDir s_nodeDir;

private:
    int m_fd = -1;
    dev_t m_dev = 0;
};

QTemporaryDir LoopDevice::s_nodeDir;

constexpr qint64 Sector = 512;

struct NewPartition
{
    QString type; // "ext2", "ext3", "ext4", "vfat", "ntfs"
    QString label;
};

// A rig whose tools are the real programs, whose mount table is the kernel's
// and whose device nodes are loop devices.
class RootRig
{
public:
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
            const QString part = rig.fsImage(partName, partitions[i].type, partitions[i].label, int(partSectors * Sector / 1024));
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

    std::unique_ptr<Manager> manager() const
    {
        if (!rig.isValid() || !rig.isSafe())
            qFatal("mass-storage test environment escapes its temporary directory");
        return std::make_unique<Manager>(rig.env);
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
bool kernelMounts(const QString &type)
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

QString blkid(const QString &node, const char *tag)
{
    QProcess process;
    process.start(QStringLiteral("/usr/sbin/blkid"), {QStringLiteral("-p"), QStringLiteral("-s"), QLatin1String(tag),
                                                      QStringLiteral("-o"), QStringLiteral("value"), node});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_OrvMassStorageRoot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void mountAtStart_data();
    void mountAtStart();
    void formatWithRemount();
    void checkWithRemount();
    void eject();
    void clonesMountApart();
    void pulledBusyPartitionDetached();
};

void tst_OrvMassStorageRoot::init()
{
    if (!g_skipReason.isEmpty())
        QSKIP(qPrintable(g_skipReason));
}

void tst_OrvMassStorageRoot::mountAtStart_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("fs");
    QTest::addColumn<QString>("kernelType");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("ext2") << "ext2" << int(Base::FileSystemExt2) << "ext2" << QStringList{"rw"};
    QTest::newRow("ext3") << "ext3" << int(Base::FileSystemExt3) << "ext3" << QStringList{"rw"};
    // Reported as ext3, yet mounted as what it is: the kernel refuses ext4 as ext3.
    QTest::newRow("ext4") << "ext4" << int(Base::FileSystemExt3) << "ext4" << QStringList{"rw"};
    QTest::newRow("vfat") << "vfat" << int(Base::FileSystemFat32) << "vfat" << QStringList{"rw"};
    QTest::newRow("ntfs") << "ntfs" << int(Base::FileSystemNtfs) << "fuseblk" << QStringList{"rw", "nosuid", "nodev", "noexec"};
}

void tst_OrvMassStorageRoot::mountAtStart()
{
    QFETCH(QString, type);
    QFETCH(int, fs);
    QFETCH(QString, kernelType);
    QFETCH(QStringList, options);
    if (!kernelMounts(type))
        QSKIP("this kernel does not mount the file system type");
    RootRig root;
    QVERIFY(root.addDisk(QStringLiteral("sdb"), {{type, QStringLiteral("DATA")}}));
    auto manager = root.manager();

    QCOMPARE(manager->partitionFS(QStringLiteral("sdb"), 1), Base::FileSystemType(fs));
    const QString target = manager->partitionMountPoint(QStringLiteral("sdb"), 1);
    QVERIFY(target.startsWith(root.rig.env.mediaRoot + QLatin1Char('/')));
    const QStringList lines = root.mountLines(QStringLiteral("sdb1"));
    QCOMPARE(lines.size(), 1);
    const QStringList fields = lines.first().split(QLatin1Char(' '));
    QCOMPARE(fields.at(1), target);
    QCOMPARE(fields.at(2), kernelType);
    const QStringList mounted = fields.at(3).split(QLatin1Char(','));
    for (const QString &option : options)
        QVERIFY2(mounted.contains(option), qPrintable(lines.first()));
    QCOMPARE(manager->partitionMountOptions(QStringLiteral("sdb"), 1), Base::MountReadWrite);

    // Sizes come from the mounted file system, as statvfs tells them.
    struct statvfs info;
    QCOMPARE(::statvfs(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(manager->partitionFSCapacity(QStringLiteral("sdb"), 1), qint64(info.f_blocks) * qint64(info.f_frsize));
    QVERIFY(manager->partitionFSCapacity(QStringLiteral("sdb"), 1) > 8 * 1024 * 1024);
    QVERIFY(manager->partitionFSAvailable(QStringLiteral("sdb"), 1) > 0);
    QVERIFY(manager->partitionFSUsed(QStringLiteral("sdb"), 1) >= 0);

    // A file written through the mount point lands on the disk.
    QFile file(target + QStringLiteral("/probe.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("written"), qint64(7));
    file.close();

    QCOMPARE(manager->waitForFinished(manager->umountPartition(QStringLiteral("sdb"), 1, false), nullptr, 60000),
             Base::ErrorNone);
    QVERIFY(root.mountLines(QStringLiteral("sdb1")).isEmpty());
    QVERIFY(manager->partitionMountPoint(QStringLiteral("sdb"), 1).isEmpty());
}

void tst_OrvMassStorageRoot::formatWithRemount()
{
    if (!kernelMounts(QStringLiteral("ext3")))
        QSKIP("this kernel does not mount ext3");
    RootRig root;
    QVERIFY(root.addDisk(QStringLiteral("sdb"), {{QStringLiteral("ext2"), QStringLiteral("before")}}));
    auto manager = root.manager();
    const QString target = manager->partitionMountPoint(QStringLiteral("sdb"), 1);
    QVERIFY(!target.isEmpty());
    QFile old(target + QStringLiteral("/old.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    const QString oldUuid = blkid(root.rig.dev(QStringLiteral("sdb1")), "UUID");

    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    QSignalSpy connected(manager.get(), &Manager::deviceConnected);
    const int id = manager->formatPartition(QStringLiteral("sdb"), 1, Base::FileSystemExt3);
    QVERIFY(id > 0);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size() + failed.size(), 1, 120000);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().at(0).toInt(), id);

    // A new ext3 file system, mounted again read-write, with nothing on it.
    QCOMPARE(blkid(root.rig.dev(QStringLiteral("sdb1")), "TYPE"), QStringLiteral("ext3"));
    QVERIFY(blkid(root.rig.dev(QStringLiteral("sdb1")), "UUID") != oldUuid);
    QTRY_COMPARE(connected.size(), 1);
    const QStringList lines = root.mountLines(QStringLiteral("sdb1"));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().split(QLatin1Char(' ')).at(2), QStringLiteral("ext3"));
    const QString remounted = manager->partitionMountPoint(QStringLiteral("sdb"), 1);
    QCOMPARE(lines.first().split(QLatin1Char(' ')).at(1), remounted);
    QVERIFY(!QFile::exists(remounted + QStringLiteral("/old.txt")));
    QCOMPARE(manager->partitionMountOptions(QStringLiteral("sdb"), 1), Base::MountReadWrite);
}

void tst_OrvMassStorageRoot::checkWithRemount()
{
    if (!kernelMounts(QStringLiteral("ext4")))
        QSKIP("this kernel does not mount ext4");
    RootRig root;
    QVERIFY(root.addDisk(QStringLiteral("sdb"), {{QStringLiteral("ext4"), QStringLiteral("checked")}}));
    auto manager = root.manager();
    QVERIFY(!manager->partitionMountPoint(QStringLiteral("sdb"), 1).isEmpty());

    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    QSignalSpy progress(manager.get(), &Manager::requestProgress);
    const int id = manager->scanPartitionFsck(QStringLiteral("sdb"), 1, true);
    QVERIFY(id > 0);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size() + failed.size(), 1, 120000);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().at(1).toInt(), int(Base::FSCK_NoErrors));
    for (const QList<QVariant> &args : std::as_const(progress))
        QVERIFY(args.at(1).toFloat() >= 0 && args.at(1).toFloat() <= 1);
    // The check ran unmounted; afterwards the partition is back.
    QTRY_COMPARE(root.mountLines(QStringLiteral("sdb1")).size(), 1);
    QCOMPARE(manager->partitionMountOptions(QStringLiteral("sdb"), 1), Base::MountReadWrite);
}

void tst_OrvMassStorageRoot::eject()
{
    RootRig root;
    QVERIFY(root.addDisk(QStringLiteral("sdb"),
                         {{QStringLiteral("ext2"), QStringLiteral("one")}, {QStringLiteral("ext3"), QStringLiteral("two")}}));
    auto manager = root.manager();
    QCOMPARE(manager->deviceMountPoints(QStringLiteral("sdb")).size(), 2);
    OrvMassStorageManager relay(manager.get(), nullptr);
    QSignalSpy disconnected(&relay, &OrvMassStorageManager::deviceDisconnected);
    QSignalSpy ejected(&relay, &OrvMassStorageManager::deviceEjected);

    // A file held open keeps its partition busy: no eject yet.
    const QString busyTarget = manager->partitionMountPoint(QStringLiteral("sdb"), 2);
    auto held = std::make_unique<QFile>(busyTarget + QStringLiteral("/held"));
    QVERIFY(held->open(QIODevice::WriteOnly));
    QSignalSpy connected(&relay, &OrvMassStorageManager::deviceConnected);
    manager->ejectDevice(QStringLiteral("sdb"));
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 60000);
    QCOMPARE(connected.first().at(0).toString(), QStringLiteral("sdb2"));
    QCOMPARE(ejected.size(), 0);
    QCOMPARE(root.mountLines(QStringLiteral("sdb2")).size(), 1);
    QVERIFY(root.mountLines(QStringLiteral("sdb1")).isEmpty());

    held.reset();
    disconnected.clear();
    manager->ejectDevice(QStringLiteral("sdb"));
    QTRY_COMPARE_WITH_TIMEOUT(ejected.size(), 1, 60000);
    QCOMPARE(ejected.first().at(0).toString(), QStringLiteral("sdb"));
    QVERIFY(root.mountLines(QStringLiteral("sdb1")).isEmpty());
    QVERIFY(root.mountLines(QStringLiteral("sdb2")).isEmpty());
    QVERIFY(manager->deviceMountPoints(QStringLiteral("sdb")).isEmpty());
}

void tst_OrvMassStorageRoot::clonesMountApart()
{
    RootRig root;
    QVERIFY(root.addDisk(QStringLiteral("sdb"), {{QStringLiteral("ext2"), QStringLiteral("clone")}}));
    QVERIFY(root.cloneDisk(QStringLiteral("sdb"), QStringLiteral("sdc")));
    auto manager = root.manager();
    QCOMPARE(manager->partitionUUID(QStringLiteral("sdc"), 1), manager->partitionUUID(QStringLiteral("sdb"), 1));
    const QString first = manager->partitionMountPoint(QStringLiteral("sdb"), 1);
    const QString second = manager->partitionMountPoint(QStringLiteral("sdc"), 1);
    QVERIFY(!first.isEmpty());
    QVERIFY(!second.isEmpty());
    QVERIFY(first != second);
    QCOMPARE(root.mountLines(QStringLiteral("sdb1")).size(), 1);
    QCOMPARE(root.mountLines(QStringLiteral("sdc1")).size(), 1);
    QCOMPARE(root.mountLines(QStringLiteral("sdc1")).first().split(QLatin1Char(' ')).at(1), second);

    // A file written to one stick is on that stick only.
    QFile file(first + QStringLiteral("/one.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QFile::exists(first + QStringLiteral("/one.txt")));
    QVERIFY(!QFile::exists(second + QStringLiteral("/one.txt")));
}

// A disk pulled while a file on it is open: the unmount fails as busy, is
// tried again and then detached lazily; plugged in again, it mounts on its
// old point.
void tst_OrvMassStorageRoot::pulledBusyPartitionDetached()
{
    RootRig root;
    root.rig.env.watchHotPlug = true;
    root.rig.env.umountRetryMs = 20;
    QVERIFY(root.addDisk(QStringLiteral("sdb"), {{QStringLiteral("ext2"), QStringLiteral("pulled")}}));
    auto manager = root.manager();
    const QString target = manager->partitionMountPoint(QStringLiteral("sdb"), 1);
    QVERIFY(!target.isEmpty());
    OrvMassStorageManager relay(manager.get(), nullptr);
    QSignalSpy disconnected(&relay, &OrvMassStorageManager::deviceDisconnected);
    QSignalSpy connected(&relay, &OrvMassStorageManager::deviceConnected);
    auto held = std::make_unique<QFile>(target + QStringLiteral("/held"));
    QVERIFY(held->open(QIODevice::WriteOnly));

    QVERIFY(QFile::remove(root.rig.dev(QStringLiteral("sdb1"))));
    QTRY_VERIFY_WITH_TIMEOUT(root.mountLines(QStringLiteral("sdb1")).isEmpty(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(manager->partitionsIdList(QStringLiteral("sdb")), QList<int>(), 30000);
    QCOMPARE(disconnected.size(), 1);
    QCOMPARE(disconnected.first().at(0).toString(), QStringLiteral("sdb1"));
    held.reset();

    QVERIFY(root.loops.at(1)->makeNode(root.rig.dev(QStringLiteral("sdb1"))));
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 60000);
    const QStringList lines = root.mountLines(QStringLiteral("sdb1"));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().split(QLatin1Char(' ')).at(1), target);
}

int main(int argc, char *argv[])
{
    // Before any thread exists: a private mount namespace, with no
    // propagation back to the host.
    if (::geteuid() != 0)
        g_skipReason = QStringLiteral("needs root for loop devices and mounts");
    else if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        g_skipReason = QStringLiteral("no private mount namespace here");
    else if (::access("/dev/loop-control", R_OK | W_OK) != 0)
        g_skipReason = QStringLiteral("no loop devices here");
    QCoreApplication app(argc, argv);
    tst_OrvMassStorageRoot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvmassstorageroot.moc"
