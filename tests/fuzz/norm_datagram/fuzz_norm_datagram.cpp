// Fuzz target for NORM datagrams: the input is a run of datagrams, each
// preceded by its length (2 bytes, little-endian), fed to one handler with
// data taken; a short limit keeps bogus blocks small.
#include "extras/orvnormdatahandler.h"
#include "extras/orvnormfileinfo.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray output;
    OrvNormFileInfo info;
    OrvNormDataHandler handler(&output, &info);
    handler.setStorageLimit(4 * 1024 * 1024);
    size_t at = 0;
    while (at + 2 <= size) {
        const size_t length = size_t(data[at]) | size_t(data[at + 1]) << 8;
        at += 2;
        const size_t take = length < size - at ? length : size - at;
        handler.processRawData(QByteArray(reinterpret_cast<const char *>(data + at), int(take)), true);
        at += take;
    }
    return 0;
}
