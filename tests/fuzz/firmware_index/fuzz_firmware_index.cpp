// Fuzz target for the firmware index answers and the branding file: any
// bytes as an extended and a plain answer, and each line as a branding line.
#include "network/firmware/httpindexdownloader_p.h"
#include "network/firmware/stbconfiguration_p.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Orv::Firmware;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QUrl url;
    IndexAnswer::parseExtended(input, &url);
    IndexAnswer::parsePlain(input, &url);
    for (const QByteArray &line : input.split('\n'))
        Sources::brandingLineUrls(line);
    return 0;
}
