#ifndef ORVMASSSTORAGEENVIRONMENT_H
#define ORVMASSSTORAGEENVIRONMENT_H

#include "orvframework_export.h"

#include <QtCore/QString>

#include <functional>

// Everything of the host that the mass-storage manager touches: the roots it
// reads and writes, the tools it runs and how long it waits. The device uses
// deviceDefaults(); tests build a manager on temporary roots and stub tools,
// because as root the defaults mount, format and erase the host's disks.
struct ORVFRAMEWORK_EXPORT OrvMassStorageEnvironment
{
    QString devRoot;
    QString sysBlockRoot;
    QString mountsFile;
    QString scsiRoot;
    QString mediaRoot;

    QString parted;
    QString mount;
    QString umount;
    QString ntfs3g;
    QString mke2fs;
    QString mkfsVfat;
    QString fsck;
    QString hdparm;

    int toolWaitMs = 30000;   // mounts, unmounts and remounts
    int partedWaitMs = 30000; // the synchronous parted queries
    int probeRetryMs = 30000; // how long a partition node may refuse to open
    int probeRetryStepMs = 100;
    int rawMountRetryMs = 10000; // pause before mounting a table-less device again
    int umountRetries = 2;       // busy unmounts of a pulled disk tried again before a lazy one
    int umountRetryMs = 1000;
    int progressTickMs = 1000;
    bool watchHotPlug = true;

    // Empty: ask OrvStb::instance() (0 without a device).
    std::function<unsigned()> boardType;

    static OrvMassStorageEnvironment deviceDefaults();

    unsigned board() const;
    QString devPath(const QString &name) const { return devRoot + QLatin1Char('/') + name; }
    QString mediaPath(const QString &name) const { return mediaRoot + QLatin1Char('/') + name; }
};

#endif // ORVMASSSTORAGEENVIRONMENT_H
