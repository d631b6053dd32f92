#ifndef ORVMASSSTORAGEPARSERS_H
#define ORVMASSSTORAGEPARSERS_H

#include "orvframework_export.h"
#include "storage/orvmassstoragemanagerbase.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

// Readers of what the kernel and the disk tools print. All input here comes
// from outside (a hostile disk, a tool's output): the readers never fail,
// they fall back to the defaults named per function.
class ORVFRAMEWORK_EXPORT OrvMassStorageParsers
{
public:
    struct MountEntry
    {
        QString source;
        QString directory;
        QString type;
        QString options;
    };

    // One entry per well-formed line of a mount table, octal escapes such as
    // \040 decoded.
    static QList<MountEntry> parseMounts(const QByteArray &table);
    // The first entry of the source decides; "rw" and "ro" must be whole
    // options. MountNone without an entry.
    static OrvMassStorageManagerBase::MountOption mountOption(const QList<MountEntry> &entries, const QString &source);
    // The directory of the first entry of the source; empty without one.
    static QString mountPoint(const QList<MountEntry> &entries, const QString &source);

    // True when a /proc/scsi/usb-storage file names the SCSI host.
    static bool usbStorageNamesHost(const QByteArray &text, int host);
    // True when /proc/scsi/scsi lists a device on the SCSI host.
    static bool scsiListsHost(const QByteArray &text, int host);

    static OrvMassStorageManagerBase::LabelType labelType(const QByteArray &blkidTable);
    static OrvMassStorageManagerBase::FileSystemType fileSystemType(const QByteArray &blkidType);
    static OrvMassStorageManagerBase::PartitionSystemType dosPartitionType(int typeByte);
    static OrvMassStorageManagerBase::PartitionSystemType gptPartitionType(const QByteArray &guid);

    // parted's "unit" word and the suffix cut from its numbers; empty for an
    // unknown unit.
    static QString partedUnitWord(int unit);
    static QString partedUnitSuffix(int unit);
    // First position to length of every "Free Space" line of "print free".
    static QMap<qint64, qint64> partedFreeSpace(const QString &output, int unit);
    // The value in the column headed columnWord ("Start", "End", "Size") of
    // the partition's line of "print"; -1 when it is not listed.
    static qint64 partedPartitionColumn(const QString &output, int partition, int unit, const QString &columnWord);
    // The text after "Model: "; the last such line wins.
    static QString partedModel(const QString &output);

    // Advances an mke2fs progress over one chunk of its output; true when
    // the progress grew.
    static bool mke2fsProgress(const QByteArray &chunk, int *stage, float *progress);
    // Reads the last e2fsck "-C" line of a chunk; true when one was found.
    static bool fsckProgress(const QByteArray &chunk, float *progress);
};

#endif // ORVMASSSTORAGEPARSERS_H
