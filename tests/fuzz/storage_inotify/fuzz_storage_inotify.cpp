// Fuzz target for raw inotify buffers of the device watcher: every event is
// taken as the watcher takes it, named and classified.
#include "storage/orvwatchdevhelper.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    const QByteArray buffer(reinterpret_cast<const char *>(data), qsizetype(size));
    quint32 pending = quint32(size);
    int offset = 0;
    for (int guard = 0; guard <= int(size); ++guard) {
        const WatchDevHelper::Event event = WatchDevHelper::takeEvent(buffer.constData(), &pending, &offset);
        if (offset < 0 || quint64(offset) + pending > size)
            __builtin_trap();
        if (event.type == WatchDevHelper::EventNone)
            break;
        const int partition = event.PartitionIndex();
        if (partition < 0 || partition > 99)
            __builtin_trap();
        event.DeviceName();
    }
    return 0;
}
