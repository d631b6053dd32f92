// Fuzz target for the live TS index: the input becomes a file (".m2ts" when
// its first byte is odd), then the duration and a few offsets are asked
// for. Every answer must be a place inside the file.
#include "player/orvlivetsindex.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const bool m2ts = size > 0 && (data[0] & 1);
    const QString name = QDir::temp().filePath(
        QStringLiteral("fuzz_ts_index_%1.%2").arg(::getpid()).arg(m2ts ? QStringLiteral("m2ts") : QStringLiteral("ts")));
    {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        OrvLiveTSIndex index(name);
        const float duration = index.getDuration();
        if (!std::isfinite(duration) || duration < 0)
            std::abort();
        for (float t : {0.0f, 0.4f, 1.0f, duration / 3, duration / 2, duration - 0.2f, duration, duration + 1, -1.0f}) {
            const qint64 offset = index.getByteOffset(t);
            if (offset < 0 || offset > qint64(size))
                std::abort();
        }
    }
    QFile::remove(name);
    return 0;
}
