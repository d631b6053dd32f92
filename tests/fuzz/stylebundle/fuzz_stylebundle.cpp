// Fuzz target for the style bundle check: any bytes as a downloaded bundle.
// A bundle the check passes is registered and every file in it read, as
// the style manager would, so a check that lets a bad tree through shows
// as a crash here.
#include "toolkit/orvrccbundlecheck.h"

#include <QtCore/QByteArray>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QResource>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!OrvRccBundleCheck::isValid(bytes))
        return 0;
    const auto *raw = reinterpret_cast<const uchar *>(bytes.constData());
    if (!QResource::registerResource(raw, QStringLiteral("/fuzz")))
        return 0;
    QDirIterator it(QStringLiteral(":/fuzz"), QDir::AllEntries | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext() && files < 10000) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
        ++files;
    }
    QResource::unregisterResource(raw, QStringLiteral("/fuzz"));
    return 0;
}
