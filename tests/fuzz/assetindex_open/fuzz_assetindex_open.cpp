// Fuzz target for asset index files: any bytes as the index of a media
// file, opened read-only, then looked up at a few positions and speeds.
#include "extras/orvassetindex.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString media = QDir::temp().filePath(QStringLiteral("fuzz_assetindex_%1/rec.ts").arg(::getpid()));
    // Made once, removed when the program ends.
    static const struct Folder
    {
        Folder() { QDir().mkpath(QFileInfo(media).absolutePath() + QStringLiteral("/indexes/idx_for_rec")); }
        ~Folder() { QDir(QFileInfo(media).absolutePath()).removeRecursively(); }
    } folder;
    {
        QFile file(QFileInfo(media).absolutePath() + QStringLiteral("/indexes/idx_for_rec/rec.ts.idx"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    OrvAssetIndex index;
    index.open(media, QIODevice::ReadOnly);
    index.getDuration();
    for (unsigned position : {0u, 1u, 7u, 0xFFFFFFFFu}) {
        for (float speed : {1.0f, 8.0f, -8.0f}) {
            QStringList names;
            index.getByteOffset(position, speed, &names);
        }
    }
    return 0;
}
