#include "infrastructure/helpers/orvunithelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

#include <limits>

namespace {

const long long KiB = 1024;
const long long MiB = 1048576;
const long long GiB = 1073741824;

QString tr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

QString dataSizeUnits(long long bytes)
{
    if (bytes < KiB)
        return tr("Bytes");
    if (bytes < MiB)
        return tr("KB");
    if (bytes < GiB)
        return tr("MB");
    return tr("GB");
}

QString convertIntSizeToText(long long bytes, bool withUnits)
{
    QString text;
    if (bytes < KiB) {
        text = QString::number(bytes);
    } else {
        float scale = 1.0f / float(GiB);
        if (bytes < MiB)
            scale = 1.0f / float(KiB);
        else if (bytes < GiB)
            scale = 1.0f / float(MiB);
        const float value = float(bytes) * scale;
        // The interface language's decimal mark: "1,5" on Russian screens.
        text = QLocale().toString(double(value), 'f', 1);
    }
    // A no-break space: a narrow column never puts the unit on a line of
    // its own.
    if (withUnits)
        text += QChar(QChar::Nbsp) + dataSizeUnits(bytes);
    return text;
}

int rublesFromCopeck(int copecks)
{
    return copecks / 100;
}

int copeckFromRubles(int rubles)
{
    const long long copecks = (long long)rubles * 100;
    return int(
        qBound<long long>((long long)std::numeric_limits<int>::min(), copecks, (long long)std::numeric_limits<int>::max()));
}

QString formatDuration(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 3600 % 60;
    if (hours == 0 && minutes == 0 && secs == 0)
        return QStringLiteral("0.");
    QString text;
    if (hours != 0)
        text += tr("%1_HOURS").arg(hours) + QLatin1Char(' ');
    if (minutes != 0)
        text += tr("%1_MINUTES").arg(minutes) + QLatin1Char(' ');
    if (secs != 0)
        text += tr("%1_SEC").arg(secs);
    return text;
}
