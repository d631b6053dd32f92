// Fuzz target for the time-zone list the platform sends: the bytes as the
// list file, then every zone of the result and the whole input through the
// zone-name check.
#include "app/core/timezonescontroller_p.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_timezones_csv";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    Zu::TimezonesControllerPrivate parser;
    parser.parseTimezonesCsv(&buffer);
    // Every entry comes from its own line of at least three fields.
    if (parser.cities.size() > input.count('\n') + 1)
        abort();
    for (const auto &city : parser.cities) {
        if (Zu::TimezonesController::isAcceptableZone(city.first)
            && (city.first.contains(QLatin1String("..")) || city.first.startsWith(QLatin1Char('/'))))
            abort();
    }
    const QString text = QString::fromUtf8(input);
    if (Zu::TimezonesController::isAcceptableZone(text) && (text.contains(QLatin1Char('.')) || text.size() > 64))
        abort();
    return 0;
}
