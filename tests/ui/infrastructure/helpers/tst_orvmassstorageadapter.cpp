#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvdiskhelpers_p.h"
#include "infrastructure/helpers/orvmassstorageadapter.h"
#include "storage/orvmassstoragemanagerimpl.h"
#include "storage/orvmassstoragemanagerimpl_p.h"

#include "massstoragerig.h"
#include "storage/orvmassstoragemanager.h"

#include <QtTest/QSignalSpy>

#include <QTest>

// The disk helpers over the real manager, built on a temporary host.
class tst_OrvMassStorageAdapter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helpersSeeTheManager()
    {
        MassStorageRig rig;
        rig.emulateMounts();
        rig.addDisk("sda", rig.fsImage("sda", "ext3", "internal"));
        rig.addDisk("sdb", rig.fsImage("sdb", "vfat"));
        if (!rig.isValid() || !rig.isSafe())
            qFatal("mass-storage test environment escapes its temporary directory");
        OrvMassStorageManagerImpl manager(rig.env);
        // Files have no SCSI host: play the SATA and USB buses.
        OrvMassStorageManagerImplPrivate::get(&manager)->devices["sda"].connectionType =
            OrvMassStorageManagerBase::ConnectionInternal;
        OrvMassStorageManagerImplPrivate::get(&manager)->devices["sdb"].connectionType =
            OrvMassStorageManagerBase::ConnectionExternal;

        OrvMassStorageAdapter adapter(&manager);
        Helpers::setMassStorage(&adapter);
        Helpers::DiskState::reset();
        QCOMPARE(adapter.avalableDevices(), (QStringList{"sda", "sdb"}));
        QCOMPARE(adapter.deviceConnectionType("sda"), int(OrvMassStorage::Internal));
        QCOMPARE(adapter.deviceConnectionType("sdb"), int(OrvMassStorage::External));
        QCOMPARE(adapter.deviceConnectionType("sdx"), int(OrvMassStorage::OtherConnection));
        QCOMPARE(adapter.partitionsIdList("sda"), QList<int>{0});
        const QString internal = rig.env.mediaRoot + "/" + manager.partitionUUID("sda", 0);
        QCOMPARE(adapter.deviceMountPoints("sda"), QStringList{internal});
        QVERIFY(adapter.partitionFSCapacity("sda", 0) > 0);
        QVERIFY(adapter.partitionFSUsed("sda", 0) <= adapter.partitionFSCapacity("sda", 0));

        int partition = -1;
        QCOMPARE(Helpers::internalDisk(&partition), QStringLiteral("sda"));
        QCOMPARE(partition, 0);
        QCOMPARE(Helpers::internalDiskPath(), internal);
        Helpers::setMassStorage(nullptr);
    }

    // What the storage controller asks: partition details, and requests that
    // finish through the manager's signal object.
    void controllerCallsReachTheManager()
    {
        MassStorageRig rig;
        rig.emulateMounts();
        rig.addDisk("sda", rig.fsImage("sda", "ext3", "internal"));
        if (!rig.isValid() || !rig.isSafe())
            qFatal("mass-storage test environment escapes its temporary directory");
        OrvMassStorageManagerImpl manager(rig.env);
        OrvMassStorageManager relay(&manager, nullptr);
        OrvMassStorageAdapter adapter(&manager);
        const QString mounted = rig.env.mediaRoot + "/" + manager.partitionUUID("sda", 0);
        QCOMPARE(adapter.partitionMountPoint("sda", 0), mounted);
        QCOMPARE(adapter.partitionMountOptions("sda", 0), int(manager.partitionMountOptions("sda", 0)));
        QVERIFY(adapter.partitionMountOptions("sda", 0) != OrvMassStorage::MountNone);
        QCOMPARE(adapter.partitionFSName("sda", 0), QStringLiteral("internal"));
        QCOMPARE(adapter.partitionType("sda", 0), int(manager.partitionType("sda", 0)));
        QCOMPARE(adapter.partitionType("sdx", 0), -1);
        // The emulated partition is a folder of the host's disk, whose free
        // space moves while other programs write: equal up to that drift.
        const qint64 available = qint64(adapter.partitionFSAvailable("sda", 0));
        QVERIFY(available > 0);
        QVERIFY(qAbs(available - qint64(manager.partitionFSAvailable("sda", 0))) < 64 * 1024 * 1024);
        QVERIFY(adapter.partitionMountPoint("sda", 7).isNull());

        QSignalSpy completed(&relay, &OrvMassStorageManager::requestCompleted);
        QSignalSpy failed(&relay, &OrvMassStorageManager::requestFailed);
        const int id = adapter.setApmLevel("sda", 128);
        QVERIFY(id >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(completed.size() + failed.size() > 0, 20000);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.first().at(0).toInt(), id);
        const QList<QStringList> hdparm = rig.calls("hdparm");
        QCOMPARE(hdparm.size(), 1);
        QCOMPARE(hdparm.first(), (QStringList{QStringLiteral("-B128"), rig.env.devPath(QStringLiteral("sda"))}));
        QVERIFY(adapter.scanPartitionFsck("sdx", 0, true) < 0);

        QSignalSpy ejected(&relay, &OrvMassStorageManager::deviceEjected);
        adapter.ejectDevice("sda");
        QTRY_VERIFY_WITH_TIMEOUT(!ejected.isEmpty(), 20000);
        QCOMPARE(ejected.first().at(0).toString(), QStringLiteral("sda"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvMassStorageAdapter)
#include "tst_orvmassstorageadapter.moc"
