// Fuzz target for the platform answer reader (envelope and rows).
#include "orvdatastorageitem.h"
#include "orvsdpanswer.h"
#include "orvsdpanswerreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    OrvSdpAnswer answer;
    OrvSdpAnswerReader::Result result;
    const bool ok = OrvSdpAnswerReader::read(bytes, &answer, &result);
    if (ok && answer.code != 0)
        __builtin_trap(); // success only with code 0
    for (const OrvDataStorageItem &row : std::as_const(result.rows))
        (void)row.keys();
    OrvSdpAnswerReader::read(bytes, &answer, &result, QStringLiteral("row"), false);
    return 0;
}
