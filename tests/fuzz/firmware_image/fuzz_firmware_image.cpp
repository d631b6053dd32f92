// Fuzz target for the firmware image reader: any bytes as an image (header,
// blocks, signed trailer) and as a version text.
#include "network/firmware/image.h"
#include "network/firmware/version.h"

#include <cstdint>

namespace {

// Any Ed25519 public key: the fuzzer cannot sign, it exercises the walk.
const char PublicKey[] = "-----BEGIN PUBLIC KEY-----\n"
                         "MCowBQYDK2VwAyEAPw4GUczoVJb/g8t11aAatA/yeX/eInyX8QrcqgN8Rj0=\n"
                         "-----END PUBLIC KEY-----\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Orv::Firmware;
    const Image image(data, qint64(size));
    image.isHeaderValid();
    image.isValid();
    image.vendorName();
    image.deviceName();
    image.version();
    image.maxSupportedHwRevision();
    quint32 flags = 0;
    image.verifySignature(QByteArray(PublicKey), &flags);

    bool ok = false;
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(qMin<size_t>(size, 64)));
    Version::fromString(text, &ok).toString();
    return 0;
}
