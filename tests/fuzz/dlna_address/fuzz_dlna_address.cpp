// Fuzz target for a media server's resource address: the model's
// normalisation, the file type by suffix and the scheme allow-list. Only an
// http(s) address with a host may be offered for playing or as a picture.
#include "services/media/zudlnamodel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_dlna_address";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const QString address = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString normalized = DlnaModel::normalizedAddress(address);
    const int type = ZuDlnaModel::fileTypeForAddress(normalized);
    if (type < 1 || type > 4)
        __builtin_trap();
    if (ZuDlnaModel::isAllowedAddress(normalized)) {
        const QString scheme = QUrl(normalized).scheme().toLower();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            __builtin_trap();
    } else if (type != 4) {
        __builtin_trap();
    }
    return 0;
}
