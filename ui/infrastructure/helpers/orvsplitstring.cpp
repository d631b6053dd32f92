#include "infrastructure/helpers/orvsplitstring.h"

#include <QtCore/QByteArray>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace Utils {

QVector<int> splitString(char *text, const char *delimiters)
{
    QVector<int> values;
    if (!text || !delimiters)
        return values;
    // strtok_r instead of strtok: the same cuts, without shared state.
    char *state = nullptr;
    for (char *piece = strtok_r(text, delimiters, &state); piece; piece = strtok_r(nullptr, delimiters, &state)) {
        errno = 0;
        const long value = std::strtol(piece, nullptr, 10);
        if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
            continue;
        values.append(int(value));
    }
    return values;
}

QVector<int> splitString(const QString &text, const char *delimiters)
{
    QByteArray copy = text.toUtf8();
    return splitString(copy.data(), delimiters);
}

} // namespace Utils
