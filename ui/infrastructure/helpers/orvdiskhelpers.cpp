#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvdiskhelpers_p.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "storage/orvmassstoragemanager.h"

#include <QtCore/QElapsedTimer>

OrvMassStorage::~OrvMassStorage()
{
    if (Helpers::massStorage() == this)
        Helpers::setMassStorage(nullptr);
}

namespace {

const qint64 RefreshIntervalMs = 30000;
const qint64 QuotaReserveBytes = qint64(15) * 1073741824;
const char DebugPathVariable[] = "ORV_DEBUG_INTERNAL_DISK_PATH";

qint64 monotonicMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

struct State
{
    OrvMassStorage *massStorage = nullptr;
    OrvStorageControllerInfo *controller = nullptr;
    OrvMassStorageManager *deviceManager = nullptr;
    OrvStorageControllerInfo *(*controllerFactory)() = nullptr;
    std::function<qint64()> clock = monotonicMs;
    bool scanned = false;
    QString diskName;
    int diskPartition = 0;
    qint64 usedSize = 0;
    bool usedRefreshed = false;
    qint64 usedRefreshedAt = 0;
    qint64 totalSize = 0;
    bool totalRefreshed = false;
    qint64 totalRefreshedAt = 0;
};

State &state()
{
    static State s;
    return s;
}

// True when the value is asked for the first time or 30 s have passed; the
// stamp is set before the value is read.
bool dueForRefresh(bool *refreshed, qint64 *stamp)
{
    const qint64 now = state().clock();
    if (*refreshed && now - *stamp < RefreshIntervalMs)
        return false;
    *refreshed = true;
    *stamp = now;
    return true;
}

} // namespace

OrvStorageControllerInfo::~OrvStorageControllerInfo()
{
    // Asked without the factory: a controller going away must not make one.
    if (state().controller == this)
        state().controller = nullptr;
}

OrvMassStorage *Helpers::massStorage()
{
    return state().massStorage;
}

void Helpers::setMassStorage(OrvMassStorage *storage)
{
    state().massStorage = storage;
}

OrvStorageControllerInfo *Helpers::storageController()
{
    State &s = state();
    if (!s.controller && s.controllerFactory)
        s.controller = s.controllerFactory();
    return s.controller;
}

void Helpers::setStorageControllerFactory(OrvStorageControllerInfo *(*factory)())
{
    state().controllerFactory = factory;
}

void Helpers::setStorageController(OrvStorageControllerInfo *controller)
{
    state().controller = controller;
}

OrvMassStorageManager *Helpers::deviceManager()
{
    State &s = state();
    if (!s.deviceManager)
        s.deviceManager = new OrvMassStorageManager;
    return s.deviceManager;
}

void Helpers::setDeviceManager(OrvMassStorageManager *manager)
{
    state().deviceManager = manager;
}

void Helpers::DiskState::reset()
{
    State &s = state();
    State fresh;
    fresh.massStorage = s.massStorage;
    fresh.controller = s.controller;
    fresh.deviceManager = s.deviceManager;
    fresh.controllerFactory = s.controllerFactory;
    s = fresh;
}

void Helpers::DiskState::setElapsedClock(std::function<qint64()> clock)
{
    state().clock = clock ? std::move(clock) : std::function<qint64()>(monotonicMs);
}

QString Helpers::internalDisk(int *partition)
{
    State &s = state();
    // Without a manager there is nothing to scan yet; the scan waits for it.
    if (!s.scanned && s.massStorage) {
        s.scanned = true;
        const QStringList devices = s.massStorage->avalableDevices();
        for (const QString &device : devices) {
            const int type = s.massStorage->deviceConnectionType(device);
            OrvLogMessage(OrvLog::Debug) << "QString Helpers::internalDisk(int*)" << device;
            if (type == OrvMassStorage::Internal) {
                s.diskName = device;
                const QList<int> partitions = s.massStorage->partitionsIdList(device);
                s.diskPartition = partitions.isEmpty() ? -1 : partitions.first();
                break;
            }
        }
    }
    if (partition)
        *partition = s.diskPartition;
    return s.diskName;
}

bool Helpers::isInternalDiskEnable()
{
    return !internalDisk(nullptr).isEmpty();
}

QString Helpers::internalDiskPath()
{
    const QString debugPath = qEnvironmentVariable(DebugPathVariable);
    if (!debugPath.isEmpty())
        return debugPath;
    const QString disk = internalDisk(nullptr);
    OrvMassStorage *storage = state().massStorage;
    if (disk.isEmpty() || !storage)
        return QString();
    const int type = storage->deviceConnectionType(disk);
    const QStringList mountPoints = storage->deviceMountPoints(disk);
    OrvLogMessage(OrvLog::Debug) << "QString Helpers::internalDiskPath()"
                                 << "Part: " << mountPoints;
    if (type == OrvMassStorage::Internal && !mountPoints.isEmpty())
        return mountPoints.first();
    return QString();
}

QString Helpers::firstAvailableDiskPath()
{
    const QString internal = internalDiskPath();
    if (!internal.isEmpty())
        return internal;
    OrvMassStorage *storage = state().massStorage;
    if (!storage)
        return QString();
    QStringList chosen;
    const QStringList devices = storage->avalableDevices();
    for (const QString &device : devices) {
        OrvLogMessage(OrvLog::Debug) << "QString Helpers::firstAvailableDiskPath()" << device;
        const int type = storage->deviceConnectionType(device);
        const QStringList mountPoints = storage->deviceMountPoints(device);
        OrvLogMessage(OrvLog::Debug) << "QString Helpers::firstAvailableDiskPath()"
                                     << "Part: " << mountPoints;
        if (type == OrvMassStorage::External)
            chosen = mountPoints;
    }
    return chosen.isEmpty() ? QString() : chosen.first();
}

qint64 Helpers::internalDiskUsedSize()
{
    State &s = state();
    if (dueForRefresh(&s.usedRefreshed, &s.usedRefreshedAt) && s.controller && s.massStorage)
        s.usedSize = s.massStorage->partitionFSUsed(s.controller->hddDeviceName(), s.controller->hddMountPartition());
    return s.usedSize;
}

qint64 Helpers::internalDiskTotalSize()
{
    State &s = state();
    if (dueForRefresh(&s.totalRefreshed, &s.totalRefreshedAt) && s.controller && s.massStorage) {
        const qint64 capacity =
            s.massStorage->partitionFSCapacity(s.controller->hddDeviceName(), s.controller->hddMountPartition());
        const qint64 total = capacity - QuotaReserveBytes;
        const qint64 used = internalDiskUsedSize();
        s.totalSize = total < used ? used : total;
    }
    return s.totalSize;
}

#include "moc_orvmassstorage.cpp"
