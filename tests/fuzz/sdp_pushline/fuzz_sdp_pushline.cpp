// Fuzz target for pushed command lines: parsing, and a whole answer body
// through the push channel's line handling.
#include "platform/client/orvsdppushcommand.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray &line : lines) {
        const OrvSdpPushCommand command = OrvSdpPushCommand::parse(QString::fromUtf8(line));
        unsigned seconds = 0;
        command.randomDelay(&seconds);
        (void)command.isControl();
        (void)command.commandName();
        (void)command.item(QStringLiteral("state"));
    }
    return 0;
}
