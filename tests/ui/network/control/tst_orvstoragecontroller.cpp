#include "network/control/orvstoragecontroller.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"

#include "fakemassstorage.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

// 3 s of the controller last 30 ms, 5 s 50 ms, 10 s 100 ms.
const int FastTime = 100;
const int Ro = OrvMassStorage::MountReadOnly;
const int Rw = OrvMassStorage::MountReadWrite;

using P = FakeMassStorage;

QStringList describe(const QList<OrvStorageController::PartitionInfo> &list)
{
    QStringList out;
    for (const OrvStorageController::PartitionInfo &info : list)
        out << QStringLiteral("%1|%2|%3|%4").arg(info.device, info.label, info.mountPath, info.readOnly ? "ro" : "rw");
    return out;
}

} // namespace

class tst_OrvStorageController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeDeviceManager> manager;
    std::unique_ptr<FakeMassStorage> storage;
    std::unique_ptr<OrvStorageController> controller;

    void make() { controller.reset(new OrvStorageController); }
    void internalDisk()
    {
        storage->addDevice(QStringLiteral("sda"), OrvMassStorage::Internal, QStringLiteral("ACME Disk"));
        storage->addPartition(QStringLiteral("sda"), 1, P::mounted(QStringLiteral("/media/hdd"), Rw, 5000));
    }
    // Scenarios of the free-space search.
    void setUpSpace(int scenario)
    {
        const QString sda = QStringLiteral("sda");
        const QString sdb = QStringLiteral("sdb");
        switch (scenario) {
        case 0: break;
        case 1:
            storage->addDevice(sda, OrvMassStorage::Internal);
            storage->addPartition(sda, 1, P::mounted(QStringLiteral("/media/hdd"), Rw, 100));
            break;
        case 2:
            storage->addDevice(sda, OrvMassStorage::Internal);
            storage->addPartition(sda, 1, P::mounted(QStringLiteral("/media/hdd"), Ro, 1000));
            storage->addDevice(sdb, OrvMassStorage::External);
            storage->addPartition(sdb, 1, P::mounted(QStringLiteral("/media/usb"), Rw, 1000));
            break;
        case 3:
            storage->addDevice(sda, OrvMassStorage::Internal);
            storage->addPartition(sda, 1, P::mounted(QStringLiteral("/media/hdd"), Ro, 1000));
            storage->addDevice(sdb, OrvMassStorage::External);
            storage->addPartition(sdb, 1, P::mounted(QStringLiteral("/media/usb"), Rw, 10));
            break;
        case 4:
            storage->addDevice(sda, OrvMassStorage::Internal);
            storage->addPartition(sda, 1, P::mounted(QStringLiteral("/media/hdd1"), Rw, 10));
            storage->addPartition(sda, 2, P::mounted(QStringLiteral("/media/hdd2"), Rw, 500));
            break;
        case 5:
            storage->addDevice(sdb, OrvMassStorage::External);
            storage->addPartition(sdb, 1, P::mounted(QStringLiteral("/media/usb"), Rw, 10));
            storage->addDevice(QStringLiteral("sdc"), OrvMassStorage::External);
            storage->addPartition(QStringLiteral("sdc"), 1, P::mounted(QStringLiteral("/media/usb2"), Ro, 9999));
            break;
        }
    }
    // One internal disk and USB sticks with labelled, unlabelled, system,
    // unmounted and badly mounted partitions.
    void setUpLabels()
    {
        storage->addDevice(QStringLiteral("sda"), OrvMassStorage::Internal);
        storage->addPartition(QStringLiteral("sda"), 1, P::mounted(QStringLiteral("/media/hdd"), Rw, 1));
        storage->addDevice(QStringLiteral("sdb"), OrvMassStorage::External);
        P::Partition system = P::mounted(QStringLiteral("/media/sdb1"), Rw, 1);
        system.systemType = OrvMassStorage::PartitionSystemService;
        storage->addPartition(QStringLiteral("sdb"), 1, system);
        storage->addPartition(QStringLiteral("sdb"), 2, P::mounted(QStringLiteral("/media/sdb2"), Ro, 1));
        storage->addPartition(QStringLiteral("sdb"), 3, P::mounted(QString(), 0, 0));
        storage->addPartition(QStringLiteral("sdb"), 5,
                              P::mounted(QStringLiteral("/media/sdb5"), Rw, 1, QStringLiteral("FILMS")));
        storage->addDevice(QStringLiteral("sdc"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdc"), 1, P::mounted(QStringLiteral("/media/sdc1"), Rw, 1));
        storage->addDevice(QStringLiteral("sdd"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdd"), 1, P::mounted(QStringLiteral("/opt/sdd1"), Rw, 1));
        storage->addDevice(QStringLiteral("sde"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sde"), 1, P::mounted(QStringLiteral("/mntx/sde1"), Rw, 1));
        storage->addDevice(QStringLiteral("sdf"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdf"), 1, P::mounted(QStringLiteral("/media/../etc"), Rw, 1));
        storage->addDevice(QStringLiteral("sdg"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdg"), 1, P::mounted(QStringLiteral("/mnt/sdg1"), Rw, 1));
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(FastTime);
        qunsetenv("ORV_DEBUG_INTERNAL_DISK_PATH");
        qunsetenv("ORV_DEBUG_EXTERNAL_DISK_PATH");
        manager.reset(new FakeDeviceManager);
        storage.reset(new FakeMassStorage);
        storage->signalObject = manager->relay();
        Helpers::setMassStorage(storage.get());
        Helpers::setDeviceManager(manager->relay());
    }
    void cleanup()
    {
        controller.reset();
        Helpers::setMassStorage(nullptr);
        storage.reset();
        Helpers::setDeviceManager(nullptr);
        manager.reset();
        qunsetenv("ORV_DEBUG_INTERNAL_DISK_PATH");
        qunsetenv("ORV_DEBUG_EXTERNAL_DISK_PATH");
        orv_setFastTimeMultiplyer(0);
    }

    void freeSpace_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("mountPath");
        QTest::newRow("no storage") << 0 << qint64(1) << 1 << QString() << QString();
        QTest::newRow("free equals size") << 1 << qint64(100) << 3 << QStringLiteral("sda") << QString();
        QTest::newRow("free just above size") << 1 << qint64(99) << 0 << QStringLiteral("sda") << QStringLiteral("/media/hdd");
        QTest::newRow("read-only disk, USB with room")
            << 2 << qint64(500) << 0 << QStringLiteral("sdb") << QStringLiteral("/media/usb");
        QTest::newRow("nothing fits: the disk decides") << 3 << qint64(500) << 2 << QStringLiteral("sda") << QString();
        QTest::newRow("second partition has room")
            << 4 << qint64(100) << 0 << QStringLiteral("sda") << QStringLiteral("/media/hdd2");
        QTest::newRow("USB only, too small") << 5 << qint64(100) << 3 << QStringLiteral("sdb") << QString();
        QTest::newRow("beyond 32 bits") << 1 << (qint64(1) << 40) << 3 << QStringLiteral("sda") << QString();
    }
    void freeSpace()
    {
        QFETCH(int, scenario);
        QFETCH(qint64, size);
        setUpSpace(scenario);
        make();
        OrvStorageController::Status status = OrvStorageController::Status(-1);
        const OrvStorageController::PartitionInfo found = controller->findPartitionWithFreeSpace(size, &status);
        QTEST(int(status), "status");
        QTEST(found.device, "device");
        QTEST(found.mountPath, "mountPath");
        QCOMPARE(found.readOnly, status != OrvStorageController::StatusOk);
        if (status == OrvStorageController::StatusOk)
            QVERIFY(controller->freeDiskSpace(found) > size);
        // A null status is allowed.
        QCOMPARE(controller->findPartitionWithFreeSpace(size).device, found.device);
        if (scenario == 0) {
            QVERIFY(controller->firstAvailableForWriteMountPath().isEmpty());
            QVERIFY(controller->externalMountPath().isEmpty());
            QVERIFY(!controller->isHddEnabled());
            QCOMPARE(controller->hddState(), 0);
        }
    }

    void labels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        const QString hdd = QStringLiteral("sda|Hard disk|/media/hdd|rw");
        const QStringList usb{QStringLiteral("sdb|USB device 1 Partition 1|/media/sdb2|ro"),
                              QStringLiteral("sdb|FILMS|/media/sdb5|rw"), QStringLiteral("sdc|USB device 2|/media/sdc1|rw"),
                              QStringLiteral("sdg|USB device 6|/mnt/sdg1|rw")};
        QTest::newRow("internal") << int(OrvStorageController::Internal) << QStringList{hdd};
        QTest::newRow("external") << int(OrvStorageController::External) << usb;
        QTest::newRow("all") << int(OrvStorageController::All) << QStringList{hdd} + usb;
    }
    void labels()
    {
        QFETCH(int, type);
        setUpLabels();
        make();
        QTEST(describe(controller->availablePartitions(OrvStorageController::DeviceType(type))), "expected");
    }

    void twoPartitionDiskLabels()
    {
        storage->addDevice(QStringLiteral("sda"), OrvMassStorage::Internal);
        storage->addPartition(QStringLiteral("sda"), 1, P::mounted(QStringLiteral("/media/hdd1"), Rw, 1));
        storage->addPartition(QStringLiteral("sda"), 2, P::mounted(QStringLiteral("/media/hdd2"), Ro, 1));
        make();
        QCOMPARE(describe(controller->availablePartitions(OrvStorageController::Internal)),
                 (QStringList{QStringLiteral("sda|Hard disk Partition 0|/media/hdd1|rw"),
                              QStringLiteral("sda|Hard disk Partition 1|/media/hdd2|ro")}));
    }

    void allowedPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("/mnt") << QStringLiteral("/mnt") << true;
        QTest::newRow("under /mnt") << QStringLiteral("/mnt/usb/film.ts") << true;
        QTest::newRow("under /media") << QStringLiteral("/media/usb1") << true;
        QTest::newRow("dot inside") << QStringLiteral("/media/./usb1/") << true;
        QTest::newRow("/mntx") << QStringLiteral("/mntx") << false;
        QTest::newRow("/mediafoo/x") << QStringLiteral("/mediafoo/x") << false;
        QTest::newRow("climbs out") << QStringLiteral("/media/../etc") << false;
        QTest::newRow("climbs out deeper") << QStringLiteral("/media/usb/../../etc/passwd") << false;
        QTest::newRow("relative") << QStringLiteral("media/usb") << false;
        QTest::newRow("root") << QStringLiteral("/") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("debug path") << QStringLiteral("@debug/rec/a.ts") << true;
        QTest::newRow("debug path's sibling") << QStringLiteral("@debugx/a.ts") << false;
    }
    void allowedPaths()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        const QString debug = dir.filePath(QStringLiteral("hdd"));
        qputenv("ORV_DEBUG_INTERNAL_DISK_PATH", QFile::encodeName(debug));
        make();
        path.replace(QLatin1String("@debug"), debug);
        QTEST(controller->isAllowedPath(path), "allowed");
    }

    void debugInternalPath()
    {
        QTemporaryDir dir;
        const QString debug = dir.filePath(QStringLiteral("hdd"));
        qputenv("ORV_DEBUG_INTERNAL_DISK_PATH", QFile::encodeName(debug));
        make();
        QVERIFY(controller->isHddEnabled());
        QCOMPARE(controller->hddState(), 1);
        QCOMPARE(controller->hddMountPath(), debug);
        QVERIFY(controller->isHddMountedWithWriteIn());
        QCOMPARE(controller->firstAvailableForWriteMountPath(), debug);
        QCOMPARE(describe(controller->availablePartitions(OrvStorageController::Internal)),
                 QStringList{QStringLiteral("fakehdd|Fake Hdd Device|%1|rw").arg(debug)});
        QVERIFY(controller->availablePartitions(OrvStorageController::External).isEmpty());
    }

    void internalDiskCache()
    {
        storage->addDevice(QStringLiteral("sda"), OrvMassStorage::Internal);
        storage->addPartition(QStringLiteral("sda"), 1, P::mounted(QStringLiteral("/media/a"), Rw, 1, QString(), 100));
        storage->addPartition(QStringLiteral("sda"), 2, P::mounted(QStringLiteral("/media/b"), Ro, 1, QString(), 500));
        storage->addPartition(QStringLiteral("sda"), 3, P::mounted(QStringLiteral("/media/c"), Rw, 1, QString(), 500));
        storage->addDevice(QStringLiteral("sdb"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdb"), 1, P::mounted(QStringLiteral("/media/usb"), Rw, 1));
        make();
        QCOMPARE(controller->hddDeviceName(), QStringLiteral("sda"));
        // The largest wins, the first of equals.
        QCOMPARE(controller->hddMountPartition(), 2);
        QCOMPARE(controller->hddMountPath(), QStringLiteral("/media/b"));
        QVERIFY(controller->isHddMounted());
        QVERIFY(!controller->isHddMountedWithWriteIn());
        QCOMPARE(controller->hddMountPaths(),
                 (QStringList{QStringLiteral("/media/a"), QStringLiteral("/media/b"), QStringLiteral("/media/c")}));
        QCOMPARE(controller->allMountPaths(), (QStringList{QStringLiteral("/media/a"), QStringLiteral("/media/b"),
                                                           QStringLiteral("/media/c"), QStringLiteral("/media/usb")}));
        QCOMPARE(controller->firstAvailableForWriteMountPath(), QStringLiteral("/media/a"));
        QCOMPARE(controller->externalDevices(), QStringList{QStringLiteral("sdb")});
        QCOMPARE(controller->labelForDevice(QStringLiteral("sdb")), QStringLiteral("sdb"));
        // Cached: the manager is read again only after a clear.
        storage->devices.remove(QStringLiteral("sda"));
        QCOMPARE(controller->hddDeviceName(), QStringLiteral("sda"));
        QVERIFY(controller->isHddEnabled());
    }

    void madeOnFirstUse()
    {
        internalDisk();
        QVERIFY(!Helpers::storageController());
        Helpers::setStorageControllerFactory([]() -> OrvStorageControllerInfo * { return new OrvStorageController; });
        OrvStorageControllerInfo *info = Helpers::storageController();
        Helpers::setStorageControllerFactory(nullptr);
        QVERIFY(dynamic_cast<OrvStorageController *>(info));
        QCOMPARE(Helpers::storageController(), info);
        QCOMPARE(info->hddDeviceName(), QStringLiteral("sda"));
        QCOMPARE(info->hddMountPartition(), 1);
        delete info;
        QVERIFY(!Helpers::storageController());
    }

    void partitionByPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("partition");
        QTest::newRow("second partition, first unmounted")
            << QStringLiteral("/media/hdd2/rec/a.ts") << QStringLiteral("sda") << 2;
        QTest::newRow("usb10 beside usb1") << QStringLiteral("/media/usb10/film.ts") << QStringLiteral("sdc") << 1;
        QTest::newRow("usb1 itself") << QStringLiteral("/media/usb1") << QStringLiteral("sdb") << 1;
        QTest::newRow("under usb1") << QStringLiteral("/media/usb1/film.ts") << QStringLiteral("sdb") << 1;
        QTest::newRow("no partition") << QStringLiteral("/media/none/x") << QString() << -1;
    }
    void partitionByPath()
    {
        storage->addDevice(QStringLiteral("sda"), OrvMassStorage::Internal);
        storage->addPartition(QStringLiteral("sda"), 1, P::mounted(QString(), 0, 0));
        storage->addPartition(QStringLiteral("sda"), 2, P::mounted(QStringLiteral("/media/hdd2"), Rw, 1));
        storage->addDevice(QStringLiteral("sdb"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdb"), 1, P::mounted(QStringLiteral("/media/usb1"), Rw, 1));
        storage->addDevice(QStringLiteral("sdc"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdc"), 1, P::mounted(QStringLiteral("/media/usb10"), Rw, 1));
        make();
        QFETCH(QString, path);
        const OrvStorageController::PartitionInfo info = controller->partitionByPath(path);
        QTEST(info.device, "device");
        QTEST(info.partition, "partition");
        QVERIFY(info.readOnly);
        QVERIFY(info.label.isEmpty());
    }

    void deviceChanges()
    {
        make();
        QTimer *timer = controller->findChild<QTimer *>();
        QVERIFY(timer);
        QSignalSpy changed(controller.get(), &OrvStorageController::devicesChanged);
        QSignalSpy added(controller.get(), &OrvStorageController::deviceAdded);
        QSignalSpy removed(controller.get(), &OrvStorageController::deviceRemoved);

        // A burst: one update; two partitions on one path count once.
        storage->addDevice(QStringLiteral("sdb"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdb"), 1, P::mounted(QStringLiteral("/media/usb"), Rw, 1, QStringLiteral("STICK")));
        storage->addPartition(QStringLiteral("sdb"), 2, P::mounted(QStringLiteral("/media/usb"), Rw, 1, QStringLiteral("STICK")));
        manager->deviceConnected(QStringLiteral("sdb"));
        manager->deviceConnected(QStringLiteral("sdb1"));
        manager->deviceConnected(QStringLiteral("sdb2"));
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(!timer->isActive());
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().at(0).toString(), QStringLiteral("STICK"));

        // In and out again within the delay: an update, nothing added or removed.
        storage->addDevice(QStringLiteral("sdc"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdc"), 1, P::mounted(QStringLiteral("/media/sdc1"), Rw, 1));
        manager->deviceConnected(QStringLiteral("sdc1"));
        storage->devices.remove(QStringLiteral("sdc"));
        manager->deviceDisconnected(QStringLiteral("sdc1"));
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(added.size(), 1);
        QCOMPARE(removed.size(), 0);

        // Pulled out: removed once.
        storage->devices.remove(QStringLiteral("sdb"));
        manager->deviceDisconnected(QStringLiteral("sdb1"));
        QTRY_COMPARE(changed.size(), 3);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(0).toString(), QStringLiteral("STICK"));

        QSignalSpy ejected(controller.get(), &OrvStorageController::deviceEjected);
        manager->deviceEjected(QStringLiteral("sdb"));
        QTRY_COMPARE(ejected.size(), 1);
        QCOMPARE(ejected.first().at(0).toString(), QStringLiteral("sdb"));
    }

    void check_data()
    {
        QTest::addColumn<bool>("writableAfter");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("mounted read-write after") << true << 0;
        QTest::newRow("read-only after") << false << 1;
    }
    void check()
    {
        QFETCH(bool, writableAfter);
        storage->addDevice(QStringLiteral("sda"), OrvMassStorage::Internal);
        for (int p = 1; p <= 3; ++p)
            storage->addPartition(QStringLiteral("sda"), p,
                                  P::mounted(QStringLiteral("/media/hdd%1").arg(p), Rw, 1, QString(), 10 * p));
        storage->refusals.insert(QStringLiteral("scanPartitionFsck sda 2 1"), -2);
        make();
        QSignalSpy about(controller.get(), &OrvStorageController::operationAboutToBeStarted);
        QSignalSpy partition(controller.get(), &OrvStorageController::checkPartitionCompleted);
        QSignalSpy completed(controller.get(), &OrvStorageController::operationCompleted);
        QElapsedTimer clock;
        clock.start();
        controller->checkHDD();
        QCOMPARE(about.size(), 1);
        QCOMPARE(about.first(), (QVariantList{QStringLiteral("sda"), 3}));
        QCOMPARE(controller->hddState(), 3);
        // Users let go of the disk first: it reads as absent meanwhile.
        QVERIFY(!controller->isHddEnabled());
        QVERIFY(storage->calls.filter(QStringLiteral("scanPartitionFsck")).isEmpty());

        QTRY_VERIFY(storage->running(QStringLiteral("fsck")) > 0);
        QVERIFY(clock.elapsed() >= 45);
        QCOMPARE(storage->calls.filter(QStringLiteral("scanPartitionFsck")),
                 QStringList{QStringLiteral("scanPartitionFsck sda 1 1")});
        storage->complete(storage->running(QStringLiteral("fsck")));
        // Partition 2 is refused at once; partition 3 is asked for next.
        QTRY_COMPARE(partition.size(), 2);
        QCOMPARE(partition.at(0), (QVariantList{QStringLiteral("sda"), 1, 0}));
        QCOMPARE(partition.at(1), (QVariantList{QStringLiteral("sda"), 2, 1}));
        QCOMPARE(controller->lastErrorString(), QStringLiteral("Unsupported file system"));
        QCOMPARE(storage->calls.filter(QStringLiteral("scanPartitionFsck")).last(), QStringLiteral("scanPartitionFsck sda 3 1"));
        if (!writableAfter)
            storage->devices[QStringLiteral("sda")].details[3].mountOption = Ro;
        clock.restart();
        storage->fail(storage->running(QStringLiteral("fsck")));
        QTRY_COMPARE(partition.size(), 3);
        QCOMPARE(partition.at(2), (QVariantList{QStringLiteral("sda"), 3, 1}));
        QCOMPARE(controller->lastErrorString(), QStringLiteral("CHECK_HDD_ERROR. CAN'T_CHECK_DISK_PARTITION"));
        QCOMPARE(completed.size(), 0);
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(clock.elapsed() >= 90);
        QFETCH(int, errorCode);
        QCOMPARE(completed.first(), (QVariantList{QStringLiteral("sda"), 3, errorCode}));
        QCOMPARE(controller->hddState(), 1);
    }

    void checkWithoutDisk()
    {
        make();
        QSignalSpy completed(controller.get(), &OrvStorageController::operationCompleted);
        controller->checkHDD();
        QCOMPARE(controller->hddState(), 3);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.first(), (QVariantList{QString(), 3, 1}));
        QVERIFY(storage->calls.filter(QStringLiteral("scanPartitionFsck")).isEmpty());
        QCOMPARE(controller->hddState(), 0);
        // Formatting needs a disk.
        QSignalSpy about(controller.get(), &OrvStorageController::operationAboutToBeStarted);
        controller->formatHDD();
        QCOMPARE(about.size(), 0);
    }

    void format_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<QString>("error");
        QTest::newRow("success") << QStringLiteral("sda") << QString() << QString();
        QTest::newRow("label refused") << QStringLiteral("sda") << QStringLiteral("label refused")
                                       << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_LABEL");
        QTest::newRow("label failed") << QStringLiteral("sda") << QStringLiteral("label failed")
                                      << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_LABEL");
        QTest::newRow("two free regions") << QStringLiteral("sda") << QStringLiteral("two regions")
                                          << QStringLiteral("FORMAT_HDD_ERROR. NO FREE SPACE");
        QTest::newRow("no free region") << QStringLiteral("sda") << QStringLiteral("no region")
                                        << QStringLiteral("FORMAT_HDD_ERROR. NO FREE SPACE");
        QTest::newRow("partition refused") << QStringLiteral("sda") << QStringLiteral("partition refused")
                                           << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_PARTITION");
        QTest::newRow("partition failed") << QStringLiteral("sda") << QStringLiteral("partition failed")
                                          << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_PARTITION");
        QTest::newRow("no partition") << QStringLiteral("sda") << QStringLiteral("no partition")
                                      << QStringLiteral("FORMAT_HDD_ERROR. NO PARTITION FOUND");
        QTest::newRow("two partitions") << QStringLiteral("sda") << QStringLiteral("two partitions")
                                        << QStringLiteral("FORMAT_HDD_ERROR. NO PARTITION FOUND");
        QTest::newRow("format refused") << QStringLiteral("sda") << QStringLiteral("format refused")
                                        << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_FORMAT_DISK_PARTITION");
        QTest::newRow("format failed") << QStringLiteral("sda") << QStringLiteral("format failed")
                                       << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_FORMAT_DISK_PARTITION");
        QTest::newRow("USB stick, label failed") << QStringLiteral("sdb") << QStringLiteral("label failed")
                                                 << QStringLiteral("FORMAT_HDD_ERROR. CAN'T_CREATE_DISK_LABEL");
    }
    void format()
    {
        QFETCH(QString, device);
        QFETCH(QString, failAt);
        QFETCH(QString, error);
        internalDisk();
        storage->addDevice(QStringLiteral("sdb"), OrvMassStorage::External);
        storage->addPartition(QStringLiteral("sdb"), 1, P::mounted(QStringLiteral("/media/usb"), Rw, 1));
        storage->devices[device].freeRegions = {{2048, 999999}};
        if (failAt == QLatin1String("two regions"))
            storage->devices[device].freeRegions.insert(1000000, 2000000);
        if (failAt == QLatin1String("no region"))
            storage->devices[device].freeRegions.clear();
        for (const char *kind : {"label", "partition", "format"}) {
            if (failAt == QLatin1String(kind) + QLatin1String(" refused"))
                storage->refusals.insert(QLatin1String(kind), -1);
        }
        make();
        QSignalSpy about(controller.get(), &OrvStorageController::operationAboutToBeStarted);
        QSignalSpy failed(controller.get(), &OrvStorageController::formatFailed);
        QSignalSpy success(controller.get(), &OrvStorageController::formatSuccess);
        QSignalSpy completed(controller.get(), &OrvStorageController::operationCompleted);
        if (device == QLatin1String("sda"))
            controller->formatHDD();
        else
            controller->formatDevice(device);
        QCOMPARE(about.first(), (QVariantList{device, 2}));
        QCOMPARE(controller->hddState(), 2);

        // Each step: wait for its request, then finish it as the row says.
        const auto step = [&](const QString &kind) {
            if (failAt == kind + QLatin1String(" refused"))
                return false;
            // The chain may have ended before this step.
            if (!QTest::qWaitFor([&] { return storage->running(kind) > 0 || !completed.isEmpty(); }, 20000)
                || !completed.isEmpty())
                return false;
            const int id = storage->running(kind);
            if (failAt == kind + QLatin1String(" failed")) {
                storage->fail(id, 1);
                return false;
            }
            if (kind == QLatin1String("partition")) {
                // What the new table holds once the partition exists.
                FakeMassStorage::Device &entry = storage->devices[device];
                entry.partitions.clear();
                if (failAt != QLatin1String("no partition"))
                    entry.partitions << 1;
                if (failAt == QLatin1String("two partitions"))
                    entry.partitions << 2;
            }
            storage->complete(id);
            return true;
        };
        if (step(QStringLiteral("label")) && step(QStringLiteral("partition")))
            step(QStringLiteral("format"));
        QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), 20000);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first(), (QVariantList{device, 2, error.isEmpty() ? 0 : 2}));
        QCOMPARE(controller->lastErrorString(), error);
        const bool internal = device == QLatin1String("sda");
        QCOMPARE(failed.size(), internal && !error.isEmpty() ? 1 : 0);
        if (!failed.isEmpty())
            QCOMPARE(failed.first().at(0).toString(), error);
        QCOMPARE(success.size(), internal && error.isEmpty() ? 1 : 0);
        // The disk state is read from the disk again, after a failure too.
        QCOMPARE(controller->hddState(), 1);
        QVERIFY(controller->isHddEnabled());
        if (error.isEmpty()) {
            QCOMPARE(storage->calls.filter(QRegularExpression(QStringLiteral("^(create|format|free)"))),
                     (QStringList{QStringLiteral("createDiskLabel sda 5"), QStringLiteral("freeDiskSpace sda 2"),
                                  QStringLiteral("createPartiton sda 0 '' 0 2048 999999 2"),
                                  QStringLiteral("formatPartition sda 1 2")}));
        }
    }

    void lateAndUnknownResultsIgnored()
    {
        internalDisk();
        make();
        QSignalSpy completed(controller.get(), &OrvStorageController::operationCompleted);
        QSignalSpy partition(controller.get(), &OrvStorageController::checkPartitionCompleted);
        storage->complete(4711);
        storage->fail(4712);
        QCoreApplication::processEvents();
        QCOMPARE(completed.size(), 0);
        QCOMPARE(partition.size(), 0);
        QVERIFY(controller->lastErrorString().isEmpty());
    }

    void standBy_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("standby") << int(OrvStorageController::HddStandBy)
                                 << QStringList{QStringLiteral("setApmLevel sda 1"), QStringLiteral("setApmLevel sdb 1"),
                                                QStringLiteral("forceStandByAll")};
        QTest::newRow("always on") << int(OrvStorageController::HddAlwaysOn)
                                   << QStringList{QStringLiteral("setApmLevel sda 255"), QStringLiteral("setApmLevel sdb 255")};
        QTest::newRow("power saving") << int(OrvStorageController::HddPowerSaving)
                                      << QStringList{QStringLiteral("setApmLevel sda 128"),
                                                     QStringLiteral("setApmLevel sdb 128")};
        QTest::newRow("other value") << 7
                                     << QStringList{QStringLiteral("setApmLevel sda 128"), QStringLiteral("setApmLevel sdb 128")};
    }
    void standBy()
    {
        QFETCH(int, mode);
        internalDisk();
        storage->addDevice(QStringLiteral("sdb"), OrvMassStorage::External);
        make();
        QCOMPARE(storage->calls, QStringList{QStringLiteral("setFlag 1 1")});
        storage->calls.clear();
        controller->setStandByMode(OrvStorageController::HddPowerState(mode));
        QTEST(storage->calls, "calls");
    }

    void ejectAndUpdate()
    {
        internalDisk();
        make();
        storage->calls.clear();
        QVERIFY(!controller->ejectDevice(QString()));
        QVERIFY(storage->calls.isEmpty());
        QVERIFY(controller->ejectDevice(QStringLiteral("sdb")));
        controller->updateDeviceList();
        QCOMPARE(storage->calls, (QStringList{QStringLiteral("ejectDevice sdb"), QStringLiteral("update")}));
        QCOMPARE(controller->labelForDevice(QStringLiteral("sda")), QStringLiteral("ACME Disk"));
        QCOMPARE(controller->rootMountPath(), QStringLiteral("/media"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvStorageController)
#include "tst_orvstoragecontroller.moc"
