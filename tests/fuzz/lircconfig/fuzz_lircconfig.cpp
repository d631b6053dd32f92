// Fuzz target for the lircd.conf reader of the keyboard plug-in.
#include "orvlircconfig.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(installed);
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    buffer.open(QIODevice::ReadOnly);
    const RCUMap remotes = OrvLircConfig::parse(&buffer);
    for (const RCUEntry &remote : remotes) {
        if (remote.name.isEmpty())
            __builtin_trap(); // an entry is only made under a name
    }
    return 0;
}
