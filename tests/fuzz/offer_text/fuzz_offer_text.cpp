// Fuzz target for offer files: any bytes are size-checked, decoded and split
// into the two texts; the texts must come from the input.
#include "app/offertext.h"

#include <QtCore/QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_offer_text";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    QString text;
    if (!Zu::decodeOfferText(body, &text)) {
        if (body.size() <= Zu::MaxOfferTextBytes)
            __builtin_trap();
        return 0;
    }
    const QPair<QString, QString> parts = Zu::extractOfferText(text);
    if (!text.contains(parts.first) || !text.contains(parts.second))
        __builtin_trap();
    if (parts.second.isEmpty() && parts.first != text && parts.first != parts.first.trimmed())
        __builtin_trap();
    if (parts.first.size() + parts.second.size() > text.size())
        __builtin_trap();
    return 0;
}
