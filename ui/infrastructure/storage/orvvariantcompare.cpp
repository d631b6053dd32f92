#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

const double kInt64Limit = 9.2e18; // safely inside the qint64 range

size_t hashInteger(qint64 value, size_t seed)
{
    return qHash(value, seed);
}

// Numbers that hold an integral value hash as that integer; others hash by
// their float rounding, so that a float field and a double condition value
// that compare equal as floats also hash alike.
size_t hashNumber(double value, size_t seed)
{
    if (std::isfinite(value)) {
        if (value == std::trunc(value) && std::fabs(value) < kInt64Limit)
            return hashInteger(qint64(value), seed);
        const float f = float(value);
        if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < float(kInt64Limit))
            return hashInteger(qint64(f), seed);
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        return qHash(bits, seed ^ 0x9e3779b9u);
    }
    return qHash(quint32(0x7fc00000u), seed ^ 0x9e3779b9u);
}

size_t hashText(const QString &text, size_t seed)
{
    bool ok = false;
    const qint64 asInteger = text.toLongLong(&ok);
    if (ok)
        return hashInteger(asInteger, seed);
    const qulonglong asUnsigned = text.toULongLong(&ok);
    if (ok)
        return hashNumber(double(asUnsigned), seed);
    const double asDouble = text.toDouble(&ok);
    if (ok)
        return hashNumber(asDouble, seed);
    if (text == QLatin1String("true"))
        return hashInteger(1, seed);
    if (text == QLatin1String("false"))
        return hashInteger(0, seed);
    return qHash(text, seed);
}

bool isFloating(int type)
{
    return type == QMetaType::Double || type == QMetaType::Float;
}

int roundToInt(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= kInt64Limit)
        return 0;
    return int(qRound64(value));
}

bool sameTypeEquals(const QVariant &a, const QVariant &b)
{
    switch (a.userType()) {
    case QMetaType::QString: return *static_cast<const QString *>(a.constData()) == *static_cast<const QString *>(b.constData());
    case QMetaType::Bool: return *static_cast<const bool *>(a.constData()) == *static_cast<const bool *>(b.constData());
    case QMetaType::Int: return *static_cast<const int *>(a.constData()) == *static_cast<const int *>(b.constData());
    case QMetaType::UInt: return *static_cast<const uint *>(a.constData()) == *static_cast<const uint *>(b.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong *>(a.constData()) == *static_cast<const qlonglong *>(b.constData());
    case QMetaType::ULongLong:
        return *static_cast<const qulonglong *>(a.constData()) == *static_cast<const qulonglong *>(b.constData());
    case QMetaType::Float: return *static_cast<const float *>(a.constData()) == *static_cast<const float *>(b.constData());
    case QMetaType::Double: return *static_cast<const double *>(a.constData()) == *static_cast<const double *>(b.constData());
    case QMetaType::QVariantList: {
        const QVariantList &la = *static_cast<const QVariantList *>(a.constData());
        const QVariantList &lb = *static_cast<const QVariantList *>(b.constData());
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i) {
            if (!Orv::variantEquals(la.at(i), lb.at(i)))
                return false;
        }
        return true;
    }
    default: return a == b;
    }
}

} // namespace

namespace Orv {

bool isNumericType(int t)
{
    switch (t) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

bool textToBool(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

static QString variantText(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString: return *static_cast<const QString *>(value.constData());
    case QMetaType::QByteArray: return QString::fromUtf8(*static_cast<const QByteArray *>(value.constData()));
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: return value.toString();
    }
}

bool convertVariant(const QVariant &value, int target, QVariant *result)
{
    const int source = value.userType();
    if (source == target) {
        *result = value;
        return true;
    }
    if (!value.isValid())
        return false;
    const bool fromText = source == QMetaType::QString || source == QMetaType::QByteArray;
    const bool fromNumber = isNumericType(source);
    bool ok = true;
    switch (target) {
    case QMetaType::Bool:
        if (fromText) {
            *result = QVariant(textToBool(variantText(value)));
            return true;
        }
        if (fromNumber) {
            *result = QVariant(isFloating(source) ? value.toDouble() != 0.0 : value.toLongLong() != 0);
            return true;
        }
        break;
    case QMetaType::Int:
        if (fromText) {
            const int i = variantText(value).toInt(&ok);
            *result = QVariant(i);
            return ok;
        }
        if (fromNumber) {
            *result = QVariant(variantToInt(value));
            return true;
        }
        break;
    case QMetaType::UInt:
        if (fromText) {
            const uint u = variantText(value).toUInt(&ok);
            *result = QVariant(u);
            return ok;
        }
        if (fromNumber) {
            *result = QVariant(isFloating(source) ? uint(roundToInt(value.toDouble())) : uint(value.toLongLong()));
            return true;
        }
        break;
    case QMetaType::LongLong:
        if (fromText) {
            const qlonglong l = variantText(value).toLongLong(&ok);
            *result = QVariant(l);
            return ok;
        }
        if (fromNumber) {
            *result = QVariant(value.toLongLong());
            return true;
        }
        break;
    case QMetaType::ULongLong:
        if (fromText) {
            const qulonglong l = variantText(value).toULongLong(&ok);
            *result = QVariant(l);
            return ok;
        }
        if (fromNumber) {
            *result = QVariant(value.toULongLong());
            return true;
        }
        break;
    case QMetaType::Double:
        if (fromText) {
            const double d = variantText(value).toDouble(&ok);
            *result = QVariant(d);
            return ok;
        }
        if (fromNumber) {
            *result = QVariant(value.toDouble());
            return true;
        }
        break;
    case QMetaType::Float:
        if (fromText) {
            const float f = variantText(value).toFloat(&ok);
            *result = QVariant(f);
            return ok;
        }
        if (fromNumber) {
            *result = QVariant(float(value.toDouble()));
            return true;
        }
        break;
    case QMetaType::QString:
        if (fromText || fromNumber) {
            *result = QVariant(variantText(value));
            return true;
        }
        break;
    default: break;
    }
    QVariant converted = value;
    if (!converted.convert(QMetaType(target)))
        return false;
    *result = converted;
    return true;
}

bool variantEquals(const QVariant &v, const QVariant &c)
{
    const bool vValid = v.isValid();
    const bool cValid = c.isValid();
    if (!vValid || !cValid)
        return vValid == cValid;
    const int tv = v.userType();
    const int tc = c.userType();
    if (tv == tc)
        return sameTypeEquals(v, c);
    if (isNumericType(tv) && isNumericType(tc)) {
        if (tv == QMetaType::Float || tc == QMetaType::Float)
            return float(v.toDouble()) == float(c.toDouble());
        if (isFloating(tv) || isFloating(tc))
            return v.toDouble() == c.toDouble();
        return v.toLongLong() == c.toLongLong();
    }
    QVariant converted;
    if (!convertVariant(c, tv, &converted))
        return false;
    return sameTypeEquals(v, converted);
}

size_t variantHash(const QVariant &v, size_t seed)
{
    switch (v.userType()) {
    case QMetaType::UnknownType: return qHash(quint32(0x51ed270bu), seed);
    case QMetaType::Bool: return hashInteger(v.toBool() ? 1 : 0, seed);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return hashInteger(v.toLongLong(), seed);
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            return hashNumber(double(u), seed);
        return hashInteger(qint64(u), seed);
    }
    case QMetaType::Double:
    case QMetaType::Float: return hashNumber(v.toDouble(), seed);
    case QMetaType::QString: return hashText(*static_cast<const QString *>(v.constData()), seed);
    case QMetaType::QByteArray: return hashText(QString::fromUtf8(*static_cast<const QByteArray *>(v.constData())), seed);
    default:
        // Lists, records and other kinds share one bucket; they never fill
        // value sets in practice.
        return qHash(quint32(v.userType()), seed);
    }
}

int variantToInt(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::UnknownType: return 0;
    case QMetaType::Bool: return *static_cast<const bool *>(v.constData()) ? 1 : 0;
    case QMetaType::Int: return *static_cast<const int *>(v.constData());
    case QMetaType::UInt: return int(*static_cast<const uint *>(v.constData()));
    case QMetaType::LongLong: return int(*static_cast<const qlonglong *>(v.constData()));
    case QMetaType::ULongLong: return int(*static_cast<const qulonglong *>(v.constData()));
    case QMetaType::Double: return roundToInt(*static_cast<const double *>(v.constData()));
    case QMetaType::Float: return roundToInt(double(*static_cast<const float *>(v.constData())));
    case QMetaType::QString: {
        bool ok = false;
        const qlonglong l = static_cast<const QString *>(v.constData())->toLongLong(&ok);
        return ok ? int(l) : 0;
    }
    case QMetaType::QByteArray: {
        bool ok = false;
        const qlonglong l = static_cast<const QByteArray *>(v.constData())->trimmed().toLongLong(&ok);
        return ok ? int(l) : 0;
    }
    default:
        if (isNumericType(v.userType()))
            return int(v.toLongLong());
        return 0;
    }
}

} // namespace Orv

bool operator<(const QVariant &a, const QVariant &b)
{
    if (!a.isValid())
        return true;
    if (!b.isValid())
        return false;
    const int ta = a.userType();
    if (ta == b.userType()) {
        switch (ta) {
        case QMetaType::QString:
            return *static_cast<const QString *>(a.constData()) < *static_cast<const QString *>(b.constData());
        case QMetaType::UInt: return *static_cast<const uint *>(a.constData()) < *static_cast<const uint *>(b.constData());
        case QMetaType::Bool: return !*static_cast<const bool *>(a.constData()) && *static_cast<const bool *>(b.constData());
        default: break;
        }
    }
    return Orv::variantToInt(a) < Orv::variantToInt(b);
}

bool operator>(const QVariant &a, const QVariant &b)
{
    return operator<(b, a);
}

bool qVariantLessThan(const QVariant &a, const QVariant &b)
{
    const bool aValid = a.isValid();
    const bool bValid = b.isValid();
    if (!aValid)
        return bValid;
    if (!bValid)
        return false;
    const int ta = a.userType();
    if (ta == b.userType()) {
        switch (ta) {
        case QMetaType::QString:
            return *static_cast<const QString *>(a.constData()) < *static_cast<const QString *>(b.constData());
        case QMetaType::UInt: return *static_cast<const uint *>(a.constData()) < *static_cast<const uint *>(b.constData());
        case QMetaType::Bool: return !*static_cast<const bool *>(a.constData()) && *static_cast<const bool *>(b.constData());
        case QMetaType::Float: return *static_cast<const float *>(a.constData()) < *static_cast<const float *>(b.constData());
        default: break;
        }
    }
    return Orv::variantToInt(a) < Orv::variantToInt(b);
}
