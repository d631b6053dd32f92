#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"

#include "massstoragerig.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

// The singleton of a process, built once on the environment given before it.
class tst_OrvMassStorageSingleton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void builtOnceOnTheGivenEnvironment()
    {
        MassStorageRig rig;
        rig.emulateMounts();
        rig.addDisk("sdb", rig.fsImage("sdb", "vfat"));
        if (!rig.isValid() || !rig.isSafe())
            qFatal("mass-storage test environment escapes its temporary directory");
        QVERIFY(OrvMassStorageManagerImpl::setInstanceEnvironment(rig.env));

        std::atomic<bool> go{false};
        OrvMassStorageManagerImpl *seen[2] = {nullptr, nullptr};
        std::thread first([&] {
            while (!go) {
            }
            seen[0] = OrvMassStorageManagerImpl::instance();
        });
        std::thread second([&] {
            while (!go) {
            }
            seen[1] = OrvMassStorageManagerImpl::instance();
        });
        go = true;
        first.join();
        second.join();
        QVERIFY(seen[0]);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(OrvMassStorageManagerImpl::instance(), seen[0]);
        QCOMPARE(seen[0]->environment().devRoot, rig.env.devRoot);
        QCOMPARE(seen[0]->avalableDevices(), QStringList{"sdb"});
        // Scanned and mounted once.
        QCOMPARE(rig.calls("mount").size(), 1);
        QVERIFY(!OrvMassStorageManagerImpl::setInstanceEnvironment(MassStorageRig().env));

        // The relay forwards the singleton's signals.
        OrvMassStorageManager relay;
        QSignalSpy ejected(&relay, &OrvMassStorageManager::deviceEjected);
        seen[0]->ejectDevice("sdb");
        QTRY_COMPARE(ejected.size(), 1);
        QCOMPARE(ejected.first().at(0).toString(), QStringLiteral("sdb"));
    }
};

QTEST_GUILESS_MAIN(tst_OrvMassStorageSingleton)
#include "tst_orvmassstoragesingleton.moc"
