#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"
#include "storage/orvmassstoragemanagerimpl_p.h"

#include "massstoragerig.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <memory>

using Base = OrvMassStorageManagerBase;
using Manager = OrvMassStorageManagerImpl;

namespace {

// Every manager of this test is built here, on the rig's roots only.
std::unique_ptr<Manager> makeManager(const MassStorageRig &rig)
{
    if (!rig.isValid() || !rig.isSafe())
        qFatal("mass-storage test environment escapes its temporary directory");
    return std::make_unique<Manager>(rig.env);
}

OrvMassStorageManagerImplPrivate *priv(Manager *manager)
{
    return OrvMassStorageManagerImplPrivate::get(manager);
}

const QByteArray MbrTwoData = "label: dos\nstart=2048, size=16384, type=83\nstart=18432, size=16384, type=b\n";

// A disk sdb with an ext3 partition "data" and a FAT partition "STICK".
void addMbrDisk(const MassStorageRig &rig, const QString &name = QStringLiteral("sdb"))
{
    rig.addDisk(name, rig.diskImage(name, MbrTwoData, 20480));
    rig.addNode(name + QLatin1Char('1'), rig.fsImage(name + QStringLiteral("1"), QStringLiteral("ext3"), QStringLiteral("data")));
    rig.addNode(name + QLatin1Char('2'),
                rig.fsImage(name + QStringLiteral("2"), QStringLiteral("vfat"), QStringLiteral("STICK")));
}

// parted "unit s print free" with the given free regions.
QByteArray freeSpaceText(const QList<QPair<qint64, qint64>> &regions)
{
    QByteArray text = "Model:  (file)\nDisk /dev/sdb: 131072s\nPartition Table: msdos\n\n"
                      "Number  Start   End      Size    Type     File system  Flags\n";
    for (const auto &region : regions) {
        text += "        " + (QByteArray::number(region.first) + "s").leftJustified(8, ' ')
                + (QByteArray::number(region.first + region.second - 1) + "s").leftJustified(9, ' ')
                + (QByteArray::number(region.second) + "s").leftJustified(8, ' ') + "         Free Space\n";
    }
    return text;
}

// Writes the 0x55AA boot signature into a file system image's first sector,
// as tools leave it on sticks formatted without a partition table: libblkid
// then also reads an empty DOS table there.
bool addBootSignature(const QString &image)
{
    QFile file(image);
    return file.open(QIODevice::ReadWrite) && file.seek(510) && file.write("\x55\xAA", 2) == 2;
}

QStringList lastCall(const MassStorageRig &rig, const QString &tool)
{
    const QList<QStringList> calls = rig.calls(tool);
    return calls.isEmpty() ? QStringList() : calls.last();
}

} // namespace

class tst_OrvMassStorageManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flags();
    void probeMbr();
    void probeHiddenAndExtended();
    void probeGpt();
    void probeRaw_data();
    void probeRaw();
    void dirtyState_data();
    void dirtyState();
    void boardFilters_data();
    void boardFilters();
    void boardFourNames();

    void mountArguments_data();
    void mountArguments();
    void mountPointFromUnsafeUuid();
    void mountRefusals();
    void clonesMountApart();
    void busyMountPointSkipped();
    void umountNotMounted();
    void eject_data();
    void eject();
    void mountAllHiddenOnly();

    void requestIds();
    void okCodes_data();
    void okCodes();
    void trackedOutcomes_data();
    void trackedOutcomes();
    void waitTimeoutThenFinish();
    void refreshScopes();

    void createDiskLabel();
    void createDiskLabelWithoutParted();
    void createPartition_data();
    void createPartition();
    void removePartition();
    void formatArguments_data();
    void formatArguments();
    void formatBusyThenRemount();
    void fsck_data();
    void fsck();
    void power();
    void partedQueriesOnImages();
    void realFormatAndCheck();

    void hotPlugPartitions();
    void hotPlugRawDevice_data();
    void hotPlugRawDevice();
};

void tst_OrvMassStorageManager::flags()
{
    MassStorageRig rig;
    auto manager = makeManager(rig);
    QVERIFY(manager->getFlag(Base::Flag(0)));
    manager->setFlag(Base::Flag(Base::FlagFormatDirectIo | Base::FlagSyncMount), true);
    manager->setFlag(Base::FlagFormatDirectIo, false);
    QVERIFY(manager->getFlag(Base::FlagSyncMount));
    QVERIFY(!manager->getFlag(Base::Flag(Base::FlagFormatDirectIo | Base::FlagSyncMount)));
    QVERIFY(!manager->getFlag(Base::Flag(0)));
}

void tst_OrvMassStorageManager::probeMbr()
{
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    QCOMPARE(manager->avalableDevices(), QStringList{"sdb"});
    QCOMPARE(manager->diskLabel("sdb"), Base::LabelMsdos);
    QCOMPARE(manager->partitionsIdList("sdb"), (QList<int>{1, 2}));
    QCOMPARE(manager->partitionType("sdb", 1), Base::PartitionSystemData);
    QCOMPARE(manager->partitionType("sdb", 2), Base::PartitionSystemData);
    QCOMPARE(manager->partitionFS("sdb", 1), Base::FileSystemExt3);
    QCOMPARE(manager->partitionFS("sdb", 2), Base::FileSystemFat32);
    QCOMPARE(manager->partitionFSName("sdb", 1), QStringLiteral("data"));
    QCOMPARE(manager->partitionFSName("sdb", 2), QStringLiteral("STICK"));
    QVERIFY(!manager->partitionUUID("sdb", 1).isEmpty());
    QCOMPARE(manager->deviceConnectionType("sdb"), Base::ConnectionUnknown);
    // The constructor mounted both.
    const QString uuid1 = manager->partitionUUID("sdb", 1);
    QCOMPARE(manager->deviceMountPoints("sdb"),
             (QStringList{rig.env.mediaRoot + "/" + uuid1, rig.env.mediaRoot + "/" + manager->partitionUUID("sdb", 2)}));
    QCOMPARE(manager->partitionMountOptions("sdb", 1), Base::MountReadWrite);
    // Unknown names give the defaults.
    QCOMPARE(manager->diskLabel("sdx"), Base::LabelInvalid);
    QCOMPARE(manager->partitionFS("sdx", 1), Base::FileSystemNone);
    QVERIFY(manager->partitionFSName("sdb", 7).isNull());
    QCOMPARE(manager->partitionsCount("sdx"), 0);
    QCOMPARE(manager->partitionType("sdx", 1), Base::PartitionSystemUnknown);
    QCOMPARE(manager->partitionFSCapacity("sdx", 1), qint64(0));
}

void tst_OrvMassStorageManager::probeHiddenAndExtended()
{
    MassStorageRig rig;
    rig.emulateMounts();
    rig.addDisk("sdb", rig.diskImage("sdb",
                                     "label: dos\nstart=2048, size=8192, type=b\nstart=10240, size=8192, type=1b\n"
                                     "start=18432, size=16384, type=5\nstart=20480, size=8192, type=83\n",
                                     20480));
    rig.addNode("sdb1", rig.fsImage("sdb1", "vfat"));
    rig.addNode("sdb2", rig.fsImage("sdb2", "vfat"));
    rig.addNode("sdb5", rig.fsImage("sdb5", "ext2"));
    auto manager = makeManager(rig);
    QCOMPARE(manager->partitionsIdList("sdb"), (QList<int>{1, 2, 3, 5}));
    QCOMPARE(manager->partitionType("sdb", 2), Base::PartitionSystemHidden);
    QCOMPARE(manager->partitionType("sdb", 3), Base::PartitionSystemExtended);
    QCOMPARE(manager->partitionType("sdb", 5), Base::PartitionSystemData);
    // Hidden partitions are never probed nor mounted.
    QCOMPARE(manager->partitionFS("sdb", 2), Base::FileSystemNone);
    QCOMPARE(manager->partitionFS("sdb", 5), Base::FileSystemExt2);
    const QList<QStringList> mounts = rig.calls("mount");
    QCOMPARE(mounts.size(), 2);
    QVERIFY(mounts.at(0).contains(rig.dev("sdb1")));
    QVERIFY(mounts.at(1).contains(rig.dev("sdb5")));
    QCOMPARE(manager->mountPartition("sdb", 2, QString()), int(Base::ErrorPartitionHidden));
}

void tst_OrvMassStorageManager::probeGpt()
{
    MassStorageRig rig;
    const QString disk = rig.image("sdb", 20480);
    QVERIFY(MassStorageRig::run("/usr/sbin/sgdisk",
                                {"-n", "1:2048:18431", "-t", "1:8300", "-n", "2:18432:34815", "-t", "2:EF00", disk}));
    rig.addDisk("sdb", disk);
    rig.addNode("sdb1", rig.fsImage("sdb1", "ext4", "linux"));
    rig.addNode("sdb2", rig.fsImage("sdb2", "vfat"));
    auto manager = makeManager(rig);
    QCOMPARE(manager->diskLabel("sdb"), Base::LabelGpt);
    QCOMPARE(manager->partitionType("sdb", 1), Base::PartitionSystemData);
    QCOMPARE(manager->partitionType("sdb", 2), Base::PartitionSystemService);
    QCOMPARE(manager->partitionFS("sdb", 1), Base::FileSystemExt3);
    QCOMPARE(rig.calls("mount").size(), 1);
    // ext4 is mounted under its own name: the kernel refuses it as ext3.
    QCOMPARE(rig.calls("mount").first().mid(0, 2), (QStringList{"-t", "ext4"}));
}

void tst_OrvMassStorageManager::probeRaw_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("fileSystem");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("bootSignature");
    QTest::newRow("ext2") << "ext2" << int(Base::FileSystemExt2) << "e2" << false;
    QTest::newRow("ext4") << "ext4" << int(Base::FileSystemExt3) << "e4" << false;
    QTest::newRow("vfat") << "vfat" << int(Base::FileSystemFat32) << "FAT" << false;
    QTest::newRow("ntfs") << "ntfs" << int(Base::FileSystemNtfs) << "win" << false;
    QTest::newRow("ext2 beside an empty DOS table") << "ext2" << int(Base::FileSystemExt2) << "e2" << true;
}

void tst_OrvMassStorageManager::probeRaw()
{
    QFETCH(QString, type);
    QFETCH(int, fileSystem);
    QFETCH(QString, label);
    QFETCH(bool, bootSignature);
    MassStorageRig rig;
    rig.emulateMounts();
    const QString image = rig.fsImage("sdc", type, label);
    QVERIFY(!bootSignature || addBootSignature(image));
    rig.addDisk("sdc", image);
    auto manager = makeManager(rig);
    QCOMPARE(manager->diskLabel("sdc"), Base::LabelNone);
    QCOMPARE(manager->partitionsIdList("sdc"), QList<int>{0});
    QCOMPARE(int(manager->partitionFS("sdc", 0)), fileSystem);
    QCOMPARE(manager->partitionFSName("sdc", 0), label);
    QCOMPARE(manager->getDevPath("sdc", 0), rig.dev("sdc"));
    QCOMPARE(manager->deviceMountPoints("sdc").size(), 1);
}

void tst_OrvMassStorageManager::dirtyState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dirty");
    QTest::newRow("clean") << 1 << false;
    QTest::newRow("errors") << 2 << true;
    QTest::newRow("clean with errors") << 3 << true;
}

void tst_OrvMassStorageManager::dirtyState()
{
    QFETCH(int, state);
    QFETCH(bool, dirty);
    MassStorageRig rig;
    const QString image = rig.fsImage("sdc", "ext3");
    QVERIFY(MassStorageRig::run("/usr/sbin/debugfs", {"-w", "-R", QStringLiteral("ssv state %1").arg(state), image}));
    rig.addDisk("sdc", image);
    auto manager = makeManager(rig);
    QCOMPARE(manager->partitionFSDirtyFlag("sdc", 0), dirty);
}

void tst_OrvMassStorageManager::boardFilters_data()
{
    QTest::addColumn<unsigned>("board");
    QTest::addColumn<QByteArray>("vendor");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<bool>("listed");
    QTest::newRow("board 10 USB NAND") << 10u << QByteArray("USB NAND") << QByteArray("x") << false;
    QTest::newRow("board 11 USB NAND") << 11u << QByteArray("USB NAND") << QByteArray("x") << true;
    QTest::newRow("board 12 Kavex") << 12u << QByteArray("Kavex") << QByteArray("x") << false;
    QTest::newRow("board 11 internal flash") << 11u << QByteArray("") << QByteArray("USB DISK 2.0") << false;
    QTest::newRow("board 1 same disk") << 1u << QByteArray("") << QByteArray("USB DISK 2.0") << true;
    QTest::newRow("board 13 Kavex") << 13u << QByteArray("Kavex") << QByteArray("x") << true;
}

void tst_OrvMassStorageManager::boardFilters()
{
    QFETCH(unsigned, board);
    QFETCH(QByteArray, vendor);
    QFETCH(QByteArray, model);
    QFETCH(bool, listed);
    MassStorageRig rig;
    rig.board = board;
    rig.addDisk("sdb", rig.fsImage("sdb", "vfat"), vendor, model);
    // A disk without a readable node (an empty drive) is never listed.
    QDir().mkpath(rig.path("sys/block/sdz/device"));
    auto manager = makeManager(rig);
    QCOMPARE(manager->avalableDevices(), listed ? QStringList{"sdb"} : QStringList());
}

void tst_OrvMassStorageManager::boardFourNames()
{
    MassStorageRig rig;
    rig.board = 4;
    QDir().mkpath(rig.path("sys/block/mmcblk0/mmcblk0p1"));
    rig.addNode("mmcblk0p1", rig.fsImage("mmcblk0p1", "vfat"));
    auto manager = makeManager(rig);
    QCOMPARE(manager->avalableDevices(), QStringList{"mmcblk0p1"});
    QCOMPARE(manager->getPartName("mmcblk0", 1), QStringLiteral("mmcblk0p1"));
    QCOMPARE(manager->getPartName("sda", 1), QStringLiteral("sda1"));
    rig.board = 1;
    QCOMPARE(manager->getPartName("mmcblk0", 1), QStringLiteral("mmcblk01"));
    QCOMPARE(manager->getPartName("mmcblk0", 0), QStringLiteral("mmcblk0"));
    manager->update();
    QVERIFY(manager->avalableDevices().isEmpty());
}

void tst_OrvMassStorageManager::mountArguments_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("withNtfs3g");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("ext2 async") << "ext2" << false << true << "mount"
                                << QStringList{"-t", "ext2", "-o", "nodev,noexec,nosuid,noatime,async"};
    QTest::newRow("ext2 sync") << "ext2" << true << true << "mount"
                               << QStringList{"-t", "ext2", "-o", "nodev,noexec,nosuid,noatime,sync"};
    QTest::newRow("ext3 async") << "ext3" << false << true << "mount"
                                << QStringList{"-t", "ext3", "-o", "nodev,noexec,nosuid,noatime,async,data=journal,barrier=1"};
    QTest::newRow("ext4 sync") << "ext4" << true << true << "mount"
                               << QStringList{"-t", "ext4", "-o", "nodev,noexec,nosuid,noatime,sync,data=ordered,barrier=1"};
    QTest::newRow("vfat") << "vfat" << false << true << "mount"
                          << QStringList{"-t", "vfat", "-o", "utf8,nodev,noexec,nosuid,noatime"};
    QTest::newRow("ntfs-3g") << "ntfs" << false << true << "ntfs-3g" << QStringList{"-o", "noatime,nodev,nosuid,noexec"};
    QTest::newRow("ntfs without ntfs-3g") << "ntfs" << false << false << "mount"
                                          << QStringList{"-t", "ntfs", "-o", "nls=utf8,nodev,noexec,nosuid,noatime"};
}

void tst_OrvMassStorageManager::mountArguments()
{
    QFETCH(QString, type);
    QFETCH(bool, sync);
    QFETCH(bool, withNtfs3g);
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    MassStorageRig rig;
    rig.setExit("mount", 32); // the constructor's mounts fail
    rig.setExit("ntfs-3g", 32);
    rig.addDisk("sdc", rig.fsImage("sdc", type));
    auto manager = makeManager(rig);
    QVERIFY(manager->deviceMountPoints("sdc").isEmpty());
    QFile::remove(rig.tool("mount.exit"));
    QFile::remove(rig.tool("ntfs-3g.exit"));
    rig.emulateMounts();
    if (!withNtfs3g)
        QFile::remove(rig.env.ntfs3g);
    manager->setFlag(Base::FlagSyncMount, sync);
    rig.clearCalls();

    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    const int id = manager->mountPartition("sdc", 0, QString());
    QVERIFY(id > 0);
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(completed.first().at(0).toInt(), id);
    const QString target = rig.env.mediaRoot + "/" + manager->partitionUUID("sdc", 0);
    QCOMPARE(rig.calls(program), (QList<QStringList>{args + QStringList{rig.dev("sdc"), target}}));
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(QFileInfo(rig.env.mediaRoot + "/sdc").symLinkTarget(), target);
    QCOMPARE(manager->deviceMountPoints("sdc"), QStringList{target});
    QCOMPARE(manager->partitionMountPoint("sdc", 0), target);
    QCOMPARE(manager->partitionMountOptions("sdc", 0), Base::MountReadWrite);
}

void tst_OrvMassStorageManager::mountPointFromUnsafeUuid()
{
    MassStorageRig rig;
    rig.emulateMounts();
    rig.addDisk("sdc", rig.fsImage("sdc", "vfat"));
    // A file the link would replace, outside the media root, must survive.
    rig.writeFile("outside", "keep");
    auto manager = makeManager(rig);
    QVERIFY(manager->waitForFinished(manager->umountPartition("sdc", 0, false), nullptr, 20000) == Base::ErrorNone);
    for (const QString &uuid : {QStringLiteral("../../outside"), QStringLiteral("a/b"), QStringLiteral("..")}) {
        priv(manager.get())->devices["sdc"].partitions[0].uuid = uuid;
        QCOMPARE(manager->defaultMountPoint("sdc", 0), rig.env.mediaRoot + "/sdc");
    }
    QCOMPARE(manager->waitForFinished(manager->mountPartition("sdc", 0, QString()), nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->partitionMountPoint("sdc", 0), rig.env.mediaRoot + "/sdc");
    QVERIFY(QFileInfo(rig.env.mediaRoot + "/sdc").isDir());
    QVERIFY(QFile::exists(rig.path("outside")));
}

void tst_OrvMassStorageManager::mountRefusals()
{
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    rig.addDisk("sdd", rig.image("sdd", 1024)); // zeros: nothing on it
    rig.addDisk("sde", rig.image("sde", 1024));
    {
        QFile junk(rig.path("images/sde"));
        junk.open(QIODevice::ReadWrite);
        junk.write(QByteArray(4096, 'x'));
    }
    auto manager = makeManager(rig);
    rig.clearCalls();
    QCOMPARE(manager->mountPartition("sdb", 1, QString()), int(Base::ErrorAlreadyMounted));
    QCOMPARE(manager->mountPartition("sdx", 1, QString()), int(Base::ErrorNoDevice));
    QCOMPARE(manager->mountPartition("sdb", 4, QString()), int(Base::ErrorNoPartition));
    QCOMPARE(manager->mountPartition("sdd", 0, QString()), int(Base::ErrorNoPartition));
    // Neither ext, FAT, NTFS nor an allowed type: refused, not "-t auto".
    QCOMPARE(manager->mountPartition("sde", 0, QString()), int(Base::ErrorUnsupportedFs));
    QVERIFY(manager->waitForFinished(manager->umountPartition("sdb", 2, false), nullptr, 20000) == Base::ErrorNone);
    priv(manager.get())->devices["sdb"].partitions[2].busy = true;
    QCOMPARE(manager->mountPartition("sdb", 2, QString()), int(Base::ErrorBusy));
    priv(manager.get())->devices["sdb"].partitions[2].busy = false;
    priv(manager.get())->devices["sdb"].partitions[2].systemType = Base::PartitionSystemService;
    QCOMPARE(manager->mountPartition("sdb", 2, QString()), int(Base::ErrorPartitionHidden));
    priv(manager.get())->devices["sdb"].partitions[2].systemType = Base::PartitionSystemData;
    QFile::remove(rig.env.mount);
    QCOMPARE(manager->mountPartition("sdb", 2, QString()), int(Base::ErrorRequestFailed));
    QCOMPARE(rig.calls("mount").size(), 0);
}

// Two sticks cloned from one image share the UUID: each gets its own point,
// and each keeps it when both are unmounted and mounted again in turn.
void tst_OrvMassStorageManager::clonesMountApart()
{
    MassStorageRig rig;
    rig.emulateMounts();
    const QString image = rig.fsImage("sdb", "ext2", "clone");
    const QString copy = rig.path("images/sdc");
    QVERIFY(QFile::copy(image, copy));
    rig.addDisk("sdb", image);
    rig.addDisk("sdc", copy);
    auto manager = makeManager(rig);
    const QString uuid = manager->partitionUUID("sdb", 0);
    QVERIFY(!uuid.isEmpty());
    QCOMPARE(manager->partitionUUID("sdc", 0), uuid);
    const QString first = manager->partitionMountPoint("sdb", 0);
    const QString second = manager->partitionMountPoint("sdc", 0);
    QCOMPARE(first, rig.env.mediaRoot + "/" + uuid);
    QCOMPARE(second, rig.env.mediaRoot + "/" + uuid + "_2");
    QCOMPARE(rig.calls("mount").size(), 2);
    QCOMPARE(rig.calls("mount").at(1).mid(4), (QStringList{rig.dev("sdc"), second}));
    QCOMPARE(QFileInfo(rig.env.mediaRoot + "/sdc").symLinkTarget(), second);

    for (const char *name : {"sdb", "sdc"})
        QCOMPARE(manager->waitForFinished(manager->umountPartition(name, 0, false), nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->waitForFinished(manager->mountPartition("sdc", 0, QString()), nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->waitForFinished(manager->mountPartition("sdb", 0, QString()), nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->partitionMountPoint("sdc", 0), second);
    QCOMPARE(manager->partitionMountPoint("sdb", 0), first);
}

// A point something is still mounted on (a pulled disk's stale mount) is
// never mounted over.
void tst_OrvMassStorageManager::busyMountPointSkipped()
{
    MassStorageRig rig;
    rig.emulateMounts();
    const QString image = rig.fsImage("sdb", "ext2");
    rig.setExit("mount", 32); // nothing mounted at start
    rig.addDisk("sdb", image);
    auto manager = makeManager(rig);
    QFile::remove(rig.tool("mount.exit"));
    const QString stale = rig.env.mediaRoot + "/" + manager->partitionUUID("sdb", 0);
    QDir().mkpath(stale);
    rig.markMounted("sdz1", stale);
    rig.clearCalls();

    QCOMPARE(manager->mountPartition("sdb", 0, stale), int(Base::ErrorBusy));
    QCOMPARE(rig.calls("mount").size(), 0);
    QCOMPARE(manager->waitForFinished(manager->mountPartition("sdb", 0, QString()), nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->partitionMountPoint("sdb", 0), stale + "_2");
    QCOMPARE(lastCall(rig, "mount").last(), stale + "_2");
}

void tst_OrvMassStorageManager::umountNotMounted()
{
    MassStorageRig rig;
    rig.setExit("mount", 1);
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    QSignalSpy disconnected(manager.get(), &Manager::deviceDisconnected);
    QCOMPARE(manager->umountPartition("sdb", 1, false), int(Base::ErrorNotMounted));
    QCOMPARE(manager->umountPartition("sdx", 1, true), int(Base::ErrorNotMounted));
    QCOMPARE(disconnected.size(), 0);
    QCOMPARE(rig.calls("umount").size(), 0);
}

void tst_OrvMassStorageManager::eject_data()
{
    QTest::addColumn<int>("umountExit");
    QTest::newRow("unmounted") << 0;
    QTest::newRow("umount fails") << 1;
}

void tst_OrvMassStorageManager::eject()
{
    QFETCH(int, umountExit);
    MassStorageRig rig;
    rig.emulateMounts();
    rig.setExit("umount", umountExit);
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    OrvMassStorageManager relay(manager.get(), nullptr);
    QSignalSpy disconnected(&relay, &OrvMassStorageManager::deviceDisconnected);
    QSignalSpy ejected(&relay, &OrvMassStorageManager::deviceEjected);
    QSignalSpy connected(&relay, &OrvMassStorageManager::deviceConnected);
    manager->ejectDevice("sdb");
    QTRY_COMPARE(disconnected.size(), 2);
    QCOMPARE(disconnected.at(0).at(0).toString(), QStringLiteral("sdb1"));
    QCOMPARE(disconnected.at(1).at(0).toString(), QStringLiteral("sdb2"));
    if (umountExit == 0) {
        QTRY_COMPARE(ejected.size(), 1);
        QCOMPARE(ejected.first().at(0).toString(), QStringLiteral("sdb"));
        QCOMPARE(connected.size(), 0);
        QVERIFY(manager->deviceMountPoints("sdb").isEmpty());
    } else {
        // Still mounted: no eject, the partitions are announced again.
        QTRY_COMPARE(connected.size(), 2);
        QCOMPARE(ejected.size(), 0);
        QCOMPARE(manager->deviceMountPoints("sdb").size(), 2);
    }
}

void tst_OrvMassStorageManager::mountAllHiddenOnly()
{
    MassStorageRig rig;
    rig.emulateMounts();
    rig.addDisk("sdb", rig.diskImage("sdb", "label: dos\nstart=2048, size=8192, type=82\n", 8192));
    rig.addNode("sdb1", rig.fsImage("sdb1", "vfat"));
    auto manager = makeManager(rig);
    QSignalSpy connected(manager.get(), &Manager::deviceConnected);
    QSignalSpy finished(manager.get(), &Manager::deviceConnectFinished);
    QCOMPARE(manager->mountAllPartitions("sdb"), 0);
    QCOMPARE(connected.size(), 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rig.calls("mount").size(), 0);
}

void tst_OrvMassStorageManager::requestIds()
{
    MassStorageRig rig;
    auto manager = makeManager(rig);
    QCOMPARE(manager->startRequest(rig.env.hdparm, {}, false, Base::RequestPlain, QString(), 0, QString(), false, {}), 1);
    QCOMPARE(manager->startRequest(rig.env.hdparm, {}, false, Base::RequestPlain, QString(), 0, QString(), false, {}), 2);
    priv(manager.get())->requestCounter = INT_MAX;
    QCOMPARE(manager->startRequest(rig.env.hdparm, {}, false, Base::RequestPlain, QString(), 0, QString(), false, {}), 1);
    QCOMPARE(manager->waitForFinished(1, nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->waitForFinished(2, nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->waitForFinished(2, nullptr, 20000), Base::ErrorInvalidRequest);
    QCOMPARE(manager->waitForFinished(0, nullptr, 20000), Base::ErrorNone);
    QCOMPARE(manager->waitForFinished(-7, nullptr, 20000), Base::ErrorNoDevice);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    QCOMPARE(manager->startRequest(rig.path("bin/missing"), {}, true, Base::RequestPlain, QString(), 0, QString(), false, {}),
             int(Base::ErrorRequestFailed));
    QCOMPARE(failed.size(), 0);
}

void tst_OrvMassStorageManager::okCodes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QList<int>>("okCodes");
    QTest::addColumn<int>("result");
    QTest::newRow("0 always") << 0 << QList<int>() << int(Base::ErrorNone);
    QTest::newRow("1 not by default") << 1 << QList<int>() << int(Base::ErrorRequestFailed);
    QTest::newRow("4 accepted") << 4 << QList<int>{1, 2, 4} << int(Base::ErrorNone);
    QTest::newRow("3 not listed") << 3 << QList<int>{1, 2, 4} << int(Base::ErrorRequestFailed);
    QTest::newRow("crash") << -1 << QList<int>{1} << int(Base::ErrorAbnormalExit);
    QTest::newRow("cannot start") << -2 << QList<int>() << int(Base::ErrorRequestFailed);
}

void tst_OrvMassStorageManager::okCodes()
{
    QFETCH(int, exitCode);
    QFETCH(QList<int>, okCodes);
    QFETCH(int, result);
    MassStorageRig rig;
    auto manager = makeManager(rig);
    QString program = rig.env.hdparm;
    if (exitCode == -1)
        rig.setCrash("hdparm");
    else if (exitCode == -2)
        QFile::setPermissions(program, QFile::ReadOwner); // exists, cannot run
    else
        rig.setExit("hdparm", exitCode);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    const int id = manager->startRequest(program, {}, true, Base::RequestPlain, QString(), 0, QString(), false, okCodes);
    QVERIFY(id > 0);
    QVariant payload;
    QCOMPARE(int(manager->waitForFinished(id, &payload, 20000)), result);
    if (exitCode >= 0)
        QCOMPARE(payload.toInt(), exitCode);
    // The waiter owns the outcome: no signal, and nothing queued arrives.
    QCOMPARE(manager->waitForFinished(
                 manager->startRequest(rig.env.umount, {}, false, Base::RequestPlain, QString(), 0, QString(), false, {}),
                 nullptr, 20000),
             Base::ErrorNone);
    QCoreApplication::processEvents();
    QCOMPARE(failed.size() + completed.size(), 0);
}

void tst_OrvMassStorageManager::trackedOutcomes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<int>("reported");
    QTest::newRow("success") << 0 << true << 0;
    QTest::newRow("failure") << 3 << false << 3;
    QTest::newRow("crash") << -1 << false << 0;
    QTest::newRow("cannot start") << -2 << false << 0;
}

void tst_OrvMassStorageManager::trackedOutcomes()
{
    QFETCH(int, exitCode);
    QFETCH(bool, completes);
    QFETCH(int, reported);
    MassStorageRig rig;
    auto manager = makeManager(rig);
    if (exitCode == -1)
        rig.setCrash("hdparm");
    else if (exitCode == -2)
        QFile::setPermissions(rig.env.hdparm, QFile::ReadOwner);
    else
        rig.setExit("hdparm", exitCode);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    const int id = manager->forceStandBy("sdb");
    QVERIFY(id > 0);
    QTRY_COMPARE(failed.size() + completed.size(), 1);
    // A second request run to its end lets anything still queued arrive.
    const int barrier = manager->setApmLevel("sdb", 1);
    QTRY_VERIFY(completed.size() + failed.size() >= 2 || (exitCode != 0 && exitCode != -2 && failed.size() >= 2));
    QSignalSpy &outcome = completes ? completed : failed;
    QCOMPARE(outcome.first().at(0).toInt(), id);
    QCOMPARE(outcome.first().at(1).toInt(), reported);
    int forFirst = 0;
    for (const QList<QVariant> &args : failed)
        forFirst += args.at(0).toInt() == id;
    for (const QList<QVariant> &args : completed)
        forFirst += args.at(0).toInt() == id;
    QCOMPARE(forFirst, 1);
    QCOMPARE(manager->waitForFinished(id, nullptr, 100), Base::ErrorInvalidRequest);
    Q_UNUSED(barrier);
}

void tst_OrvMassStorageManager::waitTimeoutThenFinish()
{
    MassStorageRig rig;
    auto manager = makeManager(rig);
    const QString fifo = rig.blockOn("hdparm");
    rig.setExit("hdparm", 0);
    const int id = manager->forceStandBy("sdb");
    QVERIFY(id > 0);
    QCOMPARE(manager->waitForFinished(id, nullptr, 50), Base::ErrorTimeout);
    MassStorageRig::release(fifo);
    QVariant payload;
    QCOMPARE(manager->waitForFinished(id, &payload, 20000), Base::ErrorNone);
    QCOMPARE(payload.toInt(), 0);
    QCOMPARE(manager->waitForFinished(id, nullptr, 20000), Base::ErrorInvalidRequest);
}

void tst_OrvMassStorageManager::refreshScopes()
{
    MassStorageRig rig;
    auto manager = makeManager(rig);
    rig.addDisk("sdb", rig.fsImage("sdb", "vfat"));
    const auto run = [&](const QString &device) {
        return manager->waitForFinished(
            manager->startRequest(rig.env.hdparm, {}, false, Base::RequestPlain, device, 0, QString(), false, {}), nullptr,
            20000);
    };
    QCOMPARE(run(QString()), Base::ErrorNone);
    QVERIFY(manager->avalableDevices().isEmpty());
    QCOMPARE(run(QLatin1String("")), Base::ErrorNone);
    QCOMPARE(manager->avalableDevices(), QStringList{"sdb"});
}

void tst_OrvMassStorageManager::createDiskLabel()
{
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    rig.clearCalls();
    QCOMPARE(manager->createDiskLabel("sdb", Base::LabelType(8)), int(Base::ErrorUnsupportedLabel));
    QCOMPARE(manager->createDiskLabel("sdx", Base::LabelMsdos), int(Base::ErrorNoDevice));
    QVERIFY(rig.calls().isEmpty());
    const QString fifo = rig.blockOn("parted");
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    const int id = manager->createDiskLabel("sdb", Base::LabelGpt);
    QVERIFY(id > 0);
    QCOMPARE(manager->createDiskLabel("sdb", Base::LabelGpt), int(Base::ErrorBusy));
    QCOMPARE(rig.calls("umount").size(), 2);
    QVERIFY(!Manager::isSuperBlockValid(rig.dev("sdb1")));
    QVERIFY(!Manager::isSuperBlockValid(rig.dev("sdb2")));
    QTRY_COMPARE(rig.calls("parted").size(), 1);
    QCOMPARE(rig.calls("parted").first(), (QStringList{"-s", rig.dev("sdb"), "mklabel", "gpt"}));
    MassStorageRig::release(fifo);
    QTRY_COMPARE(completed.size(), 1);
    // The refresh after parted clears the busy mark.
    QVERIFY(manager->createDiskLabel("sdb", Base::LabelMsdos) > 0);
}

void tst_OrvMassStorageManager::createDiskLabelWithoutParted()
{
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    QFile::remove(rig.env.parted);
    auto manager = makeManager(rig);
    QCOMPARE(manager->createDiskLabel("sdb", Base::LabelMsdos), int(Base::ErrorRequestFailed));
    // Nothing was unmounted or erased.
    QCOMPARE(rig.calls("umount").size(), 0);
    QVERIFY(Manager::isSuperBlockValid(rig.dev("sdb1")));
    QCOMPARE(manager->deviceMountPoints("sdb").size(), 2);
    QCOMPARE(manager->deviceDescription("sdb"), QStringLiteral("Generic Flash Disk"));
}

void tst_OrvMassStorageManager::createPartition_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fs");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("result"); // 1: started
    QTest::addColumn<QStringList>("tail");
    const int s = Base::UnitSectors;
    QTest::newRow("msdos type 3") << "msdos" << 3 << "" << 0 << qint64(63) << qint64(1000) << s
                                  << int(Base::ErrorInvalidPartitionType) << QStringList();
    QTest::newRow("ext3 for mkpartfs") << "msdos" << 0 << "" << 2 << qint64(63) << qint64(1000) << s
                                       << int(Base::ErrorUnsupportedFs) << QStringList();
    QTest::newRow("example") << "msdos" << 0 << "" << 0 << qint64(63) << qint64(1000) << s << 1
                             << QStringList{"mkpart", "primary", "64", "991"};
    QTest::newRow("logical ext2") << "msdos" << 1 << "" << 1 << qint64(63) << qint64(1000) << s << 1
                                  << QStringList{"mkpartfs", "logical", "ext2", "64", "991"};
    QTest::newRow("2048 moves a whole 8") << "msdos" << 0 << "" << 7 << qint64(2048) << qint64(100000) << s << 1
                                          << QStringList{"mkpartfs", "primary", "fat32", "2056", "99991"};
    QTest::newRow("2047 to 2048") << "msdos" << 0 << "" << 3 << qint64(2047) << qint64(100000) << s << 1
                                  << QStringList{"mkpartfs", "primary", "NTFS", "2048", "99991"};
    QTest::newRow("gpt empty name") << "gpt" << 0 << "" << 0 << qint64(63) << qint64(1000) << s << 1
                                    << QStringList{"mkpart", "", "64", "991"};
    QTest::newRow("bytes") << "gpt" << 0 << "data" << 0 << qint64(63 * 512 + 100) << qint64(1000 * 512) << int(Base::UnitBytes)
                           << 1 << QStringList{"mkpart", "data", "64", "991"};
    QTest::newRow("megabytes") << "msdos" << 0 << "" << 0 << qint64(2) << qint64(3) << int(Base::UnitMegabytes) << 1
                               << QStringList{"mkpart", "primary", "3912", "5847"};
    QTest::newRow("too small") << "msdos" << 0 << "" << 0 << qint64(63) << qint64(78) << s << int(Base::ErrorNoFreeSpace)
                               << QStringList();
    QTest::newRow("region after start") << "msdos" << 0 << "" << 0 << qint64(199999) << qint64(210000) << s
                                        << int(Base::ErrorNoFreeSpace) << QStringList();
    QTest::newRow("unknown unit") << "msdos" << 0 << "" << 0 << qint64(63) << qint64(1000) << 7 << int(Base::ErrorNoFreeSpace)
                                  << QStringList();
}

void tst_OrvMassStorageManager::createPartition()
{
    QFETCH(QString, table);
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(int, fs);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(int, unit);
    QFETCH(int, result);
    QFETCH(QStringList, tail);
    MassStorageRig rig;
    const QString disk = rig.image("sdb", 1024);
    QVERIFY(MassStorageRig::run("/usr/sbin/parted", {"-s", disk, "mklabel", table}));
    rig.addDisk("sdb", disk);
    rig.setOutput("parted", freeSpaceText({{0, 2000}, {2000, 100000}, {200000, 50000}}));
    auto manager = makeManager(rig);
    const int id =
        manager->createPartiton("sdb", Base::PartitionType(type), name, Base::FileSystemType(fs), start, end, Base::Unit(unit));
    if (result != 1) {
        QCOMPARE(id, result);
        return;
    }
    QVERIFY(id > 0);
    QTRY_COMPARE(rig.calls("parted").size(), 2); // the free-space query, then the change
    const QStringList call = lastCall(rig, "parted");
    QCOMPARE(call.mid(0, 4), (QStringList{"-s", rig.dev("sdb"), "unit", "s"}));
    QCOMPARE(call.mid(4), tail);
}

void tst_OrvMassStorageManager::removePartition()
{
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    QCOMPARE(manager->removePartition("sdx", 1), int(Base::ErrorNoDevice));
    QCOMPARE(manager->removePartition("sdb", 9), int(Base::ErrorNoPartition));
    rig.setExit("umount", 1);
    QCOMPARE(manager->removePartition("sdb", 1), int(Base::ErrorRequestFailed));
    QCOMPARE(manager->partitionsIdList("sdb"), (QList<int>{1, 2}));
    QCOMPARE(rig.calls("parted").size(), 0);
    QFile::remove(rig.tool("umount.exit"));
    const QString mountPoint = manager->partitionMountPoint("sdb", 2);
    QVERIFY(manager->removePartition("sdb", 2) > 0);
    QCOMPARE(lastCall(rig, "umount"), QStringList{mountPoint});
    QVERIFY(!manager->partitionsIdList("sdb").contains(2));
    QTRY_COMPARE(rig.calls("parted").size(), 1);
    QCOMPARE(lastCall(rig, "parted"), (QStringList{"-s", rig.dev("sdb"), "rm", "2"}));
}

void tst_OrvMassStorageManager::formatArguments_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("partition");
    QTest::addColumn<int>("fs");
    QTest::addColumn<bool>("directIo");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("ext3 direct io") << "sdb" << 1 << int(Base::FileSystemExt3) << true << "mke2fs"
                                    << QStringList{"-t", "ext3", "-m 0", "-i 4194304", "-D", "@sdb1"};
    QTest::newRow("ext2") << "sdb" << 1 << int(Base::FileSystemExt2) << false << "mke2fs"
                          << QStringList{"-t", "ext2", "-m 0", "-i 4194304", "@sdb1"};
    QTest::newRow("fat32") << "sdb" << 2 << int(Base::FileSystemFat32) << false << "mkfs.vfat" << QStringList{"@sdb2"};
    QTest::newRow("whole device") << "sdc" << 0 << int(Base::FileSystemFat32) << false << "mkfs.vfat" << QStringList{"@sdc"};
    QTest::newRow("ntfs refused") << "sdb" << 1 << int(Base::FileSystemNtfs) << false << "" << QStringList();
}

void tst_OrvMassStorageManager::formatArguments()
{
    QFETCH(QString, device);
    QFETCH(int, partition);
    QFETCH(int, fs);
    QFETCH(bool, directIo);
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    rig.addDisk("sdc", rig.fsImage("sdc", "vfat"));
    auto manager = makeManager(rig);
    manager->setFlag(Base::FlagFormatDirectIo, directIo);
    rig.clearCalls();
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    const int id = manager->formatPartition(device, partition, Base::FileSystemType(fs));
    if (tool.isEmpty()) {
        QCOMPARE(id, int(Base::ErrorUnsupportedFs));
        // Refused before the partition was unmounted or marked.
        QVERIFY(rig.calls().isEmpty());
        QVERIFY(manager->formatPartition(device, partition, Base::FileSystemExt2) > 0);
        return;
    }
    QVERIFY(id > 0);
    for (QString &arg : args) {
        if (arg.startsWith('@'))
            arg = rig.dev(arg.mid(1));
    }
    QCOMPARE(rig.calls("umount").size(), 1);
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(rig.calls(tool), QList<QStringList>{args});
    // Mounted again afterwards.
    QCOMPARE(manager->partitionMountOptions(device, partition), Base::MountReadWrite);
}

void tst_OrvMassStorageManager::formatBusyThenRemount()
{
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    const QString fifo = rig.blockOn("mke2fs");
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    QSignalSpy connected(manager.get(), &Manager::deviceConnected);
    const int id = manager->formatPartition("sdb", 1, Base::FileSystemExt3);
    QVERIFY(id > 0);
    QCOMPARE(manager->formatPartition("sdb", 1, Base::FileSystemExt3), int(Base::ErrorBusy));
    QCOMPARE(manager->scanPartitionFsck("sdb", 1, false), int(Base::ErrorBusy));
    QCOMPARE(manager->removePartition("sdb", 1), int(Base::ErrorBusy));
    QCOMPARE(manager->mountPartition("sdb", 1, QString()), int(Base::ErrorBusy));
    QVERIFY(manager->deviceMountPoints("sdb").size() == 1);
    MassStorageRig::release(fifo);
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(completed.first().at(0).toInt(), id);
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.first().at(0).toString(), QStringLiteral("sdb1"));
    QCOMPARE(manager->deviceMountPoints("sdb").size(), 2);

    // A missing tool is refused before the partition is touched.
    QFile::remove(rig.env.mke2fs);
    QCOMPARE(manager->formatPartition("sdb", 1, Base::FileSystemExt2), int(Base::ErrorRequestFailed));
    QCOMPARE(manager->deviceMountPoints("sdb").size(), 2);
}

void tst_OrvMassStorageManager::fsck_data()
{
    QTest::addColumn<int>("partition");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("check ext3") << 1 << false << 0 << QStringList{"-t", "ext3", "-n", "-C2", "@sdb1"};
    QTest::newRow("repair vfat, errors left") << 2 << true << 4 << QStringList{"-t", "vfat", "-p", "-C2", "@sdb2"};
    QTest::newRow("operational error") << 1 << true << 8 << QStringList{"-t", "ext3", "-p", "-C2", "@sdb1"};
}

void tst_OrvMassStorageManager::fsck()
{
    QFETCH(int, partition);
    QFETCH(bool, repair);
    QFETCH(int, exitCode);
    QFETCH(QStringList, args);
    MassStorageRig rig;
    rig.emulateMounts();
    addMbrDisk(rig);
    auto manager = makeManager(rig);
    rig.setExit("fsck", exitCode);
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    const int id = manager->scanPartitionFsck("sdb", partition, repair);
    QVERIFY(id > 0);
    QTRY_COMPARE(completed.size() + failed.size(), 1);
    for (QString &arg : args) {
        if (arg.startsWith('@'))
            arg = rig.dev(arg.mid(1));
    }
    QCOMPARE(rig.calls("fsck"), QList<QStringList>{args});
    if (exitCode == 8) {
        QCOMPARE(failed.first().at(1).toInt(), 8);
    } else {
        QCOMPARE(completed.first().at(1).toInt(), exitCode);
    }
    QCOMPARE(manager->scanPartitionFsck("sdx", 1, true), int(Base::ErrorNoDevice));
}

void tst_OrvMassStorageManager::power()
{
    MassStorageRig rig;
    auto manager = makeManager(rig);
    QCOMPARE(manager->setApmLevel("sda", 0), int(Base::ErrorInvalidArgument));
    QCOMPARE(manager->setApmLevel("sda", 256), int(Base::ErrorInvalidArgument));
    manager->forceStandByAll();
    QVERIFY(rig.calls().isEmpty());
    QVERIFY(manager->waitForFinished(manager->setApmLevel("sda", 1), nullptr, 20000) == Base::ErrorNone);
    QVERIFY(manager->waitForFinished(manager->setApmLevel("sda", 255), nullptr, 20000) == Base::ErrorNone);
    QVERIFY(manager->waitForFinished(manager->forceStandBy("sdq"), nullptr, 20000) == Base::ErrorNone);
    QCOMPARE(rig.calls("hdparm"),
             (QList<QStringList>{{"-B1", rig.dev("sda")}, {"-B255", rig.dev("sda")}, {"-y", rig.dev("sdq")}}));
}

void tst_OrvMassStorageManager::partedQueriesOnImages()
{
    MassStorageRig rig;
    rig.realTool("parted", "/usr/sbin/parted");
    const QString disk = rig.image("sdb", 65536);
    QVERIFY(MassStorageRig::run("/usr/sbin/parted", {"-s", disk, "mklabel", "msdos", "mkpart", "primary", "ext2", "1MiB", "20MiB",
                                                     "mkpart", "primary", "fat32", "20MiB", "40MiB"}));
    rig.addDisk("sdb", disk);
    auto manager = makeManager(rig);
    QCOMPARE(manager->freeDiskSpace("sdb", Base::UnitSectors), (QMap<qint64, qint64>{{32, 2016}, {81920, 49152}}));
    QCOMPARE(manager->partitionStart("sdb", 1, Base::UnitSectors), qint64(2048));
    QCOMPARE(manager->partitionEnd("sdb", 2, Base::UnitSectors), qint64(81919));
    QCOMPARE(manager->partitionRawSize("sdb", 1, Base::UnitBytes), qint64(19922944));
    QCOMPARE(manager->partitionStart("sdb", 3, Base::UnitSectors), qint64(-1));
    QCOMPARE(manager->deviceDescription("sdb"), QStringLiteral(" (file)"));
    QCOMPARE(manager->deviceDescription_sysfs("sdb"), QStringLiteral("Generic Flash Disk"));
    QFile::remove(rig.path("sys/block/sdb/device/vendor"));
    QCOMPARE(manager->deviceDescription_sysfs("sdb"), QStringLiteral(" Flash Disk"));
    QVERIFY(manager->freeDiskSpace("sdx", Base::UnitSectors).isEmpty());
}

void tst_OrvMassStorageManager::realFormatAndCheck()
{
    MassStorageRig rig;
    rig.emulateMounts();
    rig.realTool("mke2fs", "/usr/sbin/mke2fs");
    rig.realTool("fsck", "/usr/sbin/fsck");
    rig.addDisk("sdc", rig.fsImage("sdc", "ext2", QString(), 65536));
    auto manager = makeManager(rig);
    QSignalSpy progress(manager.get(), &Manager::requestProgress);
    QSignalSpy completed(manager.get(), &Manager::requestCompleted);
    QSignalSpy failed(manager.get(), &Manager::requestFailed);
    // mke2fs refuses a file system it finds without -F; a check is what runs for real here.
    const int check = manager->scanPartitionFsck("sdc", 0, false);
    QVERIFY(check > 0);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size() + failed.size(), 1, 30000);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().at(1).toInt(), 0);
    QCOMPARE(manager->partitionFS("sdc", 0), Base::FileSystemExt2);
    QCOMPARE(manager->partitionMountOptions("sdc", 0), Base::MountReadWrite);
    for (const QList<QVariant> &args : std::as_const(progress)) {
        QCOMPARE(args.at(0).toInt(), check);
        QVERIFY(args.at(1).toFloat() >= 0 && args.at(1).toFloat() <= 1);
    }
}

void tst_OrvMassStorageManager::hotPlugPartitions()
{
    MassStorageRig rig;
    rig.emulateMounts();
    rig.env.watchHotPlug = true;
    auto manager = makeManager(rig);
    OrvMassStorageManager relay(manager.get(), nullptr);
    QSignalSpy connected(&relay, &OrvMassStorageManager::deviceConnected);
    QSignalSpy finished(&relay, &OrvMassStorageManager::deviceConnectFinished);
    QSignalSpy disconnected(&relay, &OrvMassStorageManager::deviceDisconnected);

    // Directories and names of neither kind are ignored.
    QDir().mkpath(rig.dev("sdy"));
    rig.addNode("loop0", rig.fsImage("loop0", "vfat"));
    const QString disk = rig.diskImage("sdc", MbrTwoData, 20480);
    const QString part1 = rig.fsImage("sdc1", "ext3", "data");
    const QString part2 = rig.fsImage("sdc2", "vfat");
    rig.addNode("sdc", disk);
    rig.addNode("sdc1", part1);
    rig.addNode("sdc2", part2);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(finished.first().at(0).toString(), QStringLiteral("sdc"));
    QCOMPARE(connected.size(), 2);
    QCOMPARE(manager->avalableDevices(), QStringList{"sdc"});
    QCOMPARE(manager->deviceConnectionType("sdc"), Base::ConnectionExternal);
    QCOMPARE(manager->deviceConnectionBus("sdc"), Base::BusUsb);
    QCOMPARE(manager->deviceMountPoints("sdc").size(), 2);

    QFile::remove(rig.dev("sdc2"));
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 30000);
    QCOMPARE(disconnected.first().at(0).toString(), QStringLiteral("sdc2"));
    QTRY_COMPARE(manager->partitionsIdList("sdc"), QList<int>{1});
    QFile::remove(rig.dev("sdc"));
    QTRY_COMPARE_WITH_TIMEOUT(manager->avalableDevices(), QStringList(), 30000);
    QTRY_COMPARE(disconnected.size(), 2);
    QCOMPARE(disconnected.last().at(0).toString(), QStringLiteral("sdc1"));
    QCOMPARE(rig.calls("umount").size(), 2);
}

void tst_OrvMassStorageManager::hotPlugRawDevice_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("bootSignature");
    QTest::newRow("vfat") << "vfat" << false;
    QTest::newRow("ext2 beside an empty DOS table") << "ext2" << true;
}

void tst_OrvMassStorageManager::hotPlugRawDevice()
{
    QFETCH(QString, type);
    QFETCH(bool, bootSignature);
    MassStorageRig rig;
    rig.emulateMounts();
    rig.env.watchHotPlug = true;
    const QString image = rig.fsImage("sdd", type);
    QVERIFY(!bootSignature || addBootSignature(image));
    auto manager = makeManager(rig);
    OrvMassStorageManager relay(manager.get(), nullptr);
    QSignalSpy connected(&relay, &OrvMassStorageManager::deviceConnected);
    QSignalSpy finished(&relay, &OrvMassStorageManager::deviceConnectFinished);
    rig.addNode("sdd", image);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.first().at(0).toString(), QStringLiteral("sdd"));
    QCOMPARE(manager->partitionsIdList("sdd"), QList<int>{0});
}

QTEST_GUILESS_MAIN(tst_OrvMassStorageManager)
#include "tst_orvmassstoragemanager.moc"
