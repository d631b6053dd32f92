#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvdiskhelpers_p.h"
#include "infrastructure/helpers/orvmassstorageadapter.h"
#include "storage/orvmassstoragemanagerimpl.h"
#include "storage/orvmassstoragemanagerimpl_p.h"

#include "massstoragerig.h"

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
};

QTEST_GUILESS_MAIN(tst_OrvMassStorageAdapter)
#include "tst_orvmassstorageadapter.moc"
