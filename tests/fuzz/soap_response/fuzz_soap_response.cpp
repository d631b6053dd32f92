// Fuzz target for SOAP answers: every input gives either a method element or
// a fault, and reading it back never fails.
#include <qtsoap.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QtSoapMessage message;
    const bool read = message.setContent(bytes);
    if (!read && !message.isFault())
        __builtin_trap();
    if (message.isFault()) {
        (void)message.faultString().toString();
        (void)message.faultDetail().toString();
    } else {
        const QtSoapType &method = message.method();
        (void)method[QStringLiteral("Result")].value().toString();
        for (int i = 0; i < method.count(); ++i)
            (void)method[i].toString();
    }
    return 0;
}
