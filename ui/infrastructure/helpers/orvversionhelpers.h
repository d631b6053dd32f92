#ifndef ORVVERSIONHELPERS_H
#define ORVVERSIONHELPERS_H

#include <QtCore/QString>

namespace Helpers {

// Compares dotted versions part by part as numbers over the longer of the
// two, missing parts reading as 0 (so 1.2 is older than 1.2.5 and equal to
// 1.2.0). A part that is empty or not a number reads as 0. Returns 1 when
// the first is higher, -1 when lower, 0 when equal.
int compareVersions(const QString &first, const QString &second);

} // namespace Helpers

bool versionLessThan(const QString &first, const QString &second);

#endif // ORVVERSIONHELPERS_H
