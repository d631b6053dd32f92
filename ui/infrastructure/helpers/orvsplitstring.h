#ifndef ORVSPLITSTRING_H
#define ORVSPLITSTRING_H

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Utils {

// Decimal integers of a text cut at any of the delimiter characters, in text
// order. Empty pieces are skipped; a piece without leading digits gives 0 and
// characters after the digits are ignored; a piece outside the 32-bit signed
// range is left out. The first form cuts the text in place.
QVector<int> splitString(char *text, const char *delimiters);
// The same on a private UTF-8 copy; the text stays unchanged.
QVector<int> splitString(const QString &text, const char *delimiters);

} // namespace Utils

#endif // ORVSPLITSTRING_H
