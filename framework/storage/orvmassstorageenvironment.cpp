#include "storage/orvmassstorageenvironment.h"

#include "core/orvstb.h"

OrvMassStorageEnvironment OrvMassStorageEnvironment::deviceDefaults()
{
    OrvMassStorageEnvironment env;
    env.devRoot = QStringLiteral("/dev");
    env.sysBlockRoot = QStringLiteral("/sys/block");
    env.mountsFile = QStringLiteral("/proc/mounts");
    env.scsiRoot = QStringLiteral("/proc/scsi");
    env.mediaRoot = QStringLiteral("/media");
    env.parted = QStringLiteral("/usr/sbin/parted");
    env.mount = QStringLiteral("/bin/mount");
    env.umount = QStringLiteral("/bin/umount");
    env.ntfs3g = QStringLiteral("/bin/ntfs-3g");
    env.mke2fs = QStringLiteral("/usr/sbin/mke2fs");
    env.mkfsVfat = QStringLiteral("/sbin/mkfs.vfat");
    env.fsck = QStringLiteral("/sbin/fsck");
    env.hdparm = QStringLiteral("/sbin/hdparm");
    return env;
}

unsigned OrvMassStorageEnvironment::board() const
{
    if (boardType)
        return boardType();
    const OrvStb *stb = OrvStb::instance();
    return stb ? stb->boardType() : 0;
}
