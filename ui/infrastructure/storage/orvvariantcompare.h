#ifndef ORVVARIANTCOMPARE_H
#define ORVVARIANTCOMPARE_H

#include <QtCore/QVariant>

// The value comparisons of the record layer. Qt 6's own QVariant comparison
// no longer converts between types, so the storages, indexes and queries use
// these functions and nothing else.
//
// Two orders exist and must not be mixed:
//  - the record-value order, operator< below, used by query conditions and
//    by sorts of records;
//  - the index node order, qVariantLessThan, used by storage indexes; it
//    differs in comparing two floats as floating-point numbers.

namespace Orv {

// Equality of a record value v with a condition value c: two invalid values
// are equal, an invalid value equals nothing else; two numbers compare as
// numbers; otherwise c is converted to v's type first (the text "5" equals
// the integer 5, the text "true" the boolean true) and a failed conversion
// is inequality.
bool variantEquals(const QVariant &v, const QVariant &c);

// A hash consistent with variantEquals for the values records hold: equal
// values hash alike (a text holding a number hashes as that number), while
// distinct texts spread over the whole range.
size_t variantHash(const QVariant &v, size_t seed = 0);

// The signed 32-bit conversion the orders use: 64-bit integers are cut,
// floating-point values rounded, texts read as base-10 integers (0 when they
// are not one).
int variantToInt(const QVariant &v);

// Whether the meta type is one of the numeric types (bool included).
bool isNumericType(int metaType);

// Text to boolean as the record layer reads it: empty, "0" and "false"
// (any case) are false.
bool textToBool(const QString &text);

// Converts value to the meta type targetType; false when it does not convert.
bool convertVariant(const QVariant &value, int targetType, QVariant *result);

} // namespace Orv

// The record-value order: an invalid left value comes first (even before an
// invalid right value); a valid value is never before an invalid one; texts
// compare as QString, unsigned integers as unsigned, booleans false first,
// and every other pair by the signed 32-bit conversions.
bool operator<(const QVariant &a, const QVariant &b);
// True when b is before a in the record-value order.
bool operator>(const QVariant &a, const QVariant &b);

// The index node order: as operator< except that an invalid value is before
// only a valid one, and two floats compare as floating-point numbers.
bool qVariantLessThan(const QVariant &a, const QVariant &b);

#endif // ORVVARIANTCOMPARE_H
