#include "infrastructure/helpers/orvversionhelpers.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace {

QList<int> versionNumbers(const QString &version)
{
    QList<int> numbers;
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    numbers.reserve(parts.size());
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        numbers.append(ok ? number : 0);
    }
    return numbers;
}

} // namespace

int Helpers::compareVersions(const QString &first, const QString &second)
{
    const QList<int> a = versionNumbers(first);
    const QList<int> b = versionNumbers(second);
    const qsizetype length = qMax(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const int x = i < a.size() ? a.at(i) : 0;
        const int y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

bool versionLessThan(const QString &first, const QString &second)
{
    return Helpers::compareVersions(first, second) == -1;
}
