// Fuzz target for what the disk tools and the kernel print: parted tables,
// mke2fs output in chunks, e2fsck "-C" lines, mount tables and SCSI lists.
#include "storage/orvmassstorageparsers.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int step = int(data[0]) + 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const QString text = QString::fromLocal8Bit(bytes);
    using P = OrvMassStorageParsers;

    for (int unit = 0; unit < 4; ++unit) {
        const QMap<qint64, qint64> regions = P::partedFreeSpace(text, unit);
        for (auto it = regions.cbegin(); it != regions.cend(); ++it) {
            if (it.key() < 0 || it.value() < 0)
                __builtin_trap();
        }
        for (const char *column : {"Start", "End", "Size"}) {
            if (P::partedPartitionColumn(text, 1, unit, QLatin1String(column)) < -1)
                __builtin_trap();
        }
    }
    P::partedModel(text);

    int stage = 0;
    float progress = 0;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        const float before = progress;
        P::mke2fsProgress(bytes.mid(at, step), &stage, &progress);
        if (progress < before || progress > 1.0f || stage < 0 || stage > 4)
            __builtin_trap();
    }
    float fsck = 0;
    if (P::fsckProgress(bytes, &fsck) && (fsck < 0.0f || fsck > 1.0f))
        __builtin_trap();

    const QList<P::MountEntry> entries = P::parseMounts(bytes);
    for (const P::MountEntry &entry : entries) {
        P::mountOption(entries, entry.source);
        P::mountPoint(entries, entry.source);
    }
    P::scsiListsHost(bytes, step - 1);
    P::usbStorageNamesHost(bytes, step - 1);
    P::labelType(bytes);
    P::fileSystemType(bytes);
    P::gptPartitionType(bytes);
    return 0;
}
