// The manager against the kernel: loop devices for disks and partitions,
// real mount, umount, ntfs-3g, mke2fs and fsck. Runs only as root, in a
// private mount namespace entered before the first test, so nothing it mounts
// is seen outside this process and everything is gone when it exits.
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"

#include "massstorageroot.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QSignalSpy>
#include <QTest>

#include <sys/statvfs.h>

#include <memory>

using Base = OrvMassStorageManagerBase;
using Manager = OrvMassStorageManagerImpl;

namespace {

QString g_skipReason;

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
    g_skipReason = enterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    tst_OrvMassStorageRoot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvmassstorageroot.moc"
