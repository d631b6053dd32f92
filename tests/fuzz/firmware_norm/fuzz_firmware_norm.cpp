// Fuzz target for the NORM announcement reader: any bytes as one datagram,
// read twice into the same announcement as a group's packets are.
#include "network/firmware/normdownloader_p.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Orv::Firmware;
    NormAnnouncement announcement;
    const char *bytes = reinterpret_cast<const char *>(data);
    NormDownloaderPrivate::dissect_norm(&announcement, bytes, qint64(size));
    NormDownloaderPrivate::dissect_norm(&announcement, bytes, qint64(size));
    announcement.version.toString();
    return 0;
}
