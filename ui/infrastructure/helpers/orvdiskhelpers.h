#ifndef ORVDISKHELPERS_H
#define ORVDISKHELPERS_H

#include <QtCore/QString>

class OrvMassStorage;
class OrvMassStorageManager;
class OrvStorageControllerInfo;

// The box's internal disk and a path to store files on, with the used and
// total size of the internal disk for storage quotas. An empty name or path
// stands for no usable disk.
namespace Helpers {

// The mass-storage manager and storage controller the helpers use; null
// until registered.
OrvMassStorage *massStorage();
void setMassStorage(OrvMassStorage *storage);
// The registered controller, else the one the factory makes on the first
// call (kept until exit), else null.
OrvStorageControllerInfo *storageController();
void setStorageController(OrvStorageControllerInfo *controller);
void setStorageControllerFactory(OrvStorageControllerInfo *(*factory)());
// The relay of the manager's signals (requests finished, devices connected,
// disconnected and ejected), delivered queued on the GUI thread. Made over
// the manager on the first call unless one was set; never freed.
OrvMassStorageManager *deviceManager();
void setDeviceManager(OrvMassStorageManager *manager);

// The first internal device, found once per process; its first partition
// (-1 when it has none, 0 when there is no internal disk) goes to partition.
QString internalDisk(int *partition);
bool isInternalDiskEnable();
// "ORV_DEBUG_INTERNAL_DISK_PATH" when set, else the internal disk's first
// mount point.
QString internalDiskPath();
// The internal disk's path, else the first mount point of the external
// device that comes last in device order.
QString firstAvailableDiskPath();
// Refreshed at most every 30 seconds.
qint64 internalDiskUsedSize();
// Capacity less 15 GiB held back from the quotas, never below the used size.
qint64 internalDiskTotalSize();

} // namespace Helpers

#endif // ORVDISKHELPERS_H
