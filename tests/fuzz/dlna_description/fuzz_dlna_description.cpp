// Fuzz target for device descriptions: a valid result never sends actions to
// another scheme, host or port than the description's own.
#include "storage/orvdevicedescriptionparser.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QUrl base(QString::fromLatin1(newline < 0 ? QByteArray() : bytes.left(newline)));
    QBuffer document;
    document.setData(newline < 0 ? bytes : bytes.mid(newline + 1));
    document.open(QIODevice::ReadOnly);

    OrvDlna::DeviceDescriptionParser parser;
    const OrvDlna::DeviceDescription description = parser.parse(base, &document);
    if (description.isValid()) {
        const QUrl control = description.controlUrl;
        if (control.scheme() != base.scheme() || control.host().compare(base.host(), Qt::CaseInsensitive) != 0
            || control.port(80) != base.port(80) || description.udn.isEmpty())
            __builtin_trap();
    }
    return 0;
}
