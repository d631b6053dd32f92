#ifndef LPVRRIG_H
#define LPVRRIG_H

// Local recording on a temporary folder standing for the internal disk: a
// board that records, a mounted disk with a chosen free space, the recorder
// double and a frozen clock.

#include "core/orvstb.h"
#include "core/orvtime.h"
#include "fakemassstorage.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvdiskhelpers_p.h"
#include "teststbbase.h"
#include "testhddstoragecontroller.h"
#include "testrecorder.h"

#include <QtCore/QTemporaryDir>

class LpvrRig
{
public:
    static constexpr qint64 GiB = qint64(1) << 30;
    static constexpr qint64 QuotaReserve = 15 * GiB;
    static const QDateTime &now()
    {
        static const QDateTime time(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC);
        return time;
    }
    static quint32 secondsFromNow(qint64 offset) { return quint32(now().toSecsSinceEpoch() + offset); }

    QTemporaryDir dir;
    TestStbBase stb;
    TestHddStorageController hdd;
    FakeMassStorage storage;
    TestRecorder recorder;

    explicit LpvrRig(const QString &board = QStringLiteral("orv-b200"))
    {
        orv_setFastTimeMultiplyer(0);
        orv_freezeTime(now());
        stb.board = board;
        OrvStb::resetBoardTypeCache();
        hdd.enabled = true;
        hdd.mounted = true;
        hdd.mountPath = dir.path();
        FakeMassStorage::Device disk;
        disk.type = OrvMassStorage::Internal;
        disk.mountPoints = {dir.path()};
        disk.partitions = {1};
        storage.devices.insert(QStringLiteral("sda"), disk);
        Helpers::setMassStorage(&storage);
        setFreeSpace(100 * GiB);
    }
    ~LpvrRig()
    {
        Helpers::setMassStorage(nullptr);
        Helpers::DiskState::reset();
        orv_unfreezeTime();
    }
    void setFreeSpace(qint64 bytes)
    {
        storage.capacity = QuotaReserve + bytes;
        storage.used = 0;
        Helpers::DiskState::reset();
    }
    QString lpvrPath(const QString &name = QString()) const { return dir.path() + QStringLiteral("/.lpvr/") + name; }
};

#endif // LPVRRIG_H
