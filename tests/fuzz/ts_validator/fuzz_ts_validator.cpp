// Fuzz target for the TS packet validator: the input is cut into 188-byte
// packets (the last one padded into a buffer of exactly 188 bytes, so a
// read past the packet is seen by the sanitizers) and each is examined with
// every log line built.
#include "player/tspacketvalidator.h"

#include "core/orvlog.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    Q_UNUSED(quiet);
    TSPacketValidator validator;
    for (size_t at = 0; at < size && at < 188 * 64; at += 188) {
        std::unique_ptr<char[]> packet(new char[188]);
        std::memset(packet.get(), 0xFF, 188);
        std::memcpy(packet.get(), data + at, std::min<size_t>(188, size - at));
        validator.validatePacket(packet.get());
    }
    return 0;
}
