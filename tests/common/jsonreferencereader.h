// The JSON reader as it was before its fast paths: a plain recursive descent
// that the tests compare QtJson::Json::parse with, value for value (same()).
#ifndef JSONREFERENCEREADER_H
#define JSONREFERENCEREADER_H

#include "core/json.h"

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtCore/QtNumeric>
#include <QtCore/QVariant>

#include <cstring>

namespace JsonReference {

inline thread_local int t_depth = 0;

struct DepthGuard
{
    DepthGuard() { ++t_depth; }
    ~DepthGuard() { --t_depth; }
    bool tooDeep() const { return t_depth > QtJson::Json::MaxDepth; }
};

inline bool isWhitespace(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline bool isNumberChar(ushort c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

inline bool matchesWord(const QChar *data, int size, int index, const char *word, int length)
{
    if (size - index < length)
        return false;
    for (int i = 0; i < length; ++i) {
        if (data[index + i].unicode() != ushort(word[i]))
            return false;
    }
    return true;
}

inline int hexValue(const QChar *digits)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const ushort c = digits[i].unicode();
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return 0; // a group that is not hexadecimal reads as U+0000
        value = value * 16 + v;
    }
    return value;
}

inline QVariant parseValue(const QString &json, int &index, bool &success);
inline QVariant parseObject(const QString &json, int &index, bool &success);
inline QVariant parseArray(const QString &json, int &index, bool &success);
inline QVariant parseString(const QString &json, int &index, bool &success);
inline QVariant parseNumber(const QString &json, int &index, bool *whole = nullptr);
inline int lastIndexOfNumber(const QString &json, int index);
inline void eatWhitespace(const QString &json, int &index);
inline int lookAhead(const QString &json, int index);
inline int nextToken(const QString &json, int &index);

inline QVariant parse(const QString &json, bool &success)
{
    success = true;
    if (json.isNull())
        return QVariant();
    int index = 0;
    return parseValue(json, index, success);
}

inline QVariant parseValue(const QString &json, int &index, bool &success)
{
    switch (lookAhead(json, index)) {
    case QtJson::Json::JsonTokenString: return parseString(json, index, success);
    case QtJson::Json::JsonTokenNumber: {
        // A sign without a digit ("-inf") is no number at all.
        int probe = index;
        eatWhitespace(json, probe);
        const int last = lastIndexOfNumber(json, probe);
        bool digit = false;
        for (int i = probe; i <= last && !digit; ++i)
            digit = json.at(i).isDigit();
        if (!digit) {
            success = false;
            return QVariant();
        }
        // A run that does not convert whole, or that overflows, fails.
        int end = index;
        bool whole = false;
        const QVariant number = parseNumber(json, end, &whole);
        if (!whole) {
            success = false;
            return QVariant();
        }
        index = end;
        return number;
    }
    case QtJson::Json::JsonTokenCurlyOpen: return parseObject(json, index, success);
    case QtJson::Json::JsonTokenSquaredOpen: return parseArray(json, index, success);
    case QtJson::Json::JsonTokenTrue: nextToken(json, index); return QVariant(true);
    case QtJson::Json::JsonTokenFalse: nextToken(json, index); return QVariant(false);
    case QtJson::Json::JsonTokenNull: nextToken(json, index); return QVariant();
    default: success = false; return QVariant();
    }
}

inline QVariant parseObject(const QString &json, int &index, bool &success)
{
    DepthGuard depth;
    QVariantMap map;
    nextToken(json, index);
    if (depth.tooDeep()) {
        success = false;
        return QVariantMap();
    }
    for (;;) {
        const int token = lookAhead(json, index);
        if (token == QtJson::Json::JsonTokenNone) {
            success = false;
            return QVariantMap();
        }
        if (token == QtJson::Json::JsonTokenComma) {
            nextToken(json, index);
            continue;
        }
        if (token == QtJson::Json::JsonTokenCurlyClose) {
            nextToken(json, index);
            return map;
        }
        const QString name = parseString(json, index, success).toString();
        if (!success)
            return QVariantMap();
        if (nextToken(json, index) != QtJson::Json::JsonTokenColon) {
            success = false;
            return QVariantMap();
        }
        QVariant value = parseValue(json, index, success);
        if (!success)
            return QVariantMap();
        map.insert(name, std::move(value));
    }
}

inline QVariant parseArray(const QString &json, int &index, bool &success)
{
    DepthGuard depth;
    QVariantList list;
    nextToken(json, index);
    if (depth.tooDeep()) {
        success = false;
        return QVariantList();
    }
    for (;;) {
        const int token = lookAhead(json, index);
        if (token == QtJson::Json::JsonTokenNone) {
            success = false;
            return QVariantList();
        }
        if (token == QtJson::Json::JsonTokenComma) {
            nextToken(json, index);
            continue;
        }
        if (token == QtJson::Json::JsonTokenSquaredClose) {
            nextToken(json, index);
            return list;
        }
        QVariant value = parseValue(json, index, success);
        if (!success)
            return QVariantList();
        list.append(std::move(value));
    }
}

inline QVariant parseString(const QString &json, int &index, bool &success)
{
    eatWhitespace(json, index);
    const QChar *data = json.constData();
    const int size = int(json.size());
    ++index; // the opening quote, taken unchecked

    // Fast path: no escapes before the closing quote.
    int i = index;
    while (i < size) {
        const ushort c = data[i].unicode();
        if (c == '"') {
            QString s(data + index, i - index);
            index = i + 1;
            return s;
        }
        if (c == '\\')
            break;
        ++i;
    }

    QString s;
    s.reserve(i - index + 16);
    s.append(data + index, i - index);
    index = i;
    while (index < size) {
        const ushort c = data[index++].unicode();
        if (c == '"')
            return s;
        if (c != '\\') {
            s.append(QChar(c));
            continue;
        }
        if (index >= size)
            break;
        const ushort e = data[index++].unicode();
        switch (e) {
        case '"': s.append(QLatin1Char('"')); break;
        case '\\': s.append(QLatin1Char('\\')); break;
        case '/': s.append(QLatin1Char('/')); break;
        case 'b': s.append(QChar(0x08)); break;
        case 'f': s.append(QChar(0x0c)); break;
        case 'n': s.append(QChar(0x0a)); break;
        case 'r': s.append(QChar(0x0d)); break;
        case 't': s.append(QChar(0x09)); break;
        case 'u':
            if (size - index < 4) {
                index = size;
                success = false;
                return QVariant();
            }
            s.append(QChar(ushort(hexValue(data + index))));
            index += 4;
            break;
        default: break; // an unknown escape is dropped with its backslash
        }
    }
    success = false;
    return QVariant();
}

// -?D+(.D+)?([eE][+-]?D+)?
inline bool isDecimal(QStringView run)
{
    qsizetype i = 0;
    auto digits = [&] {
        const qsizetype from = i;
        while (i < run.size() && run[i].isDigit())
            ++i;
        return i > from;
    };
    if (i < run.size() && run[i] == QLatin1Char('-'))
        ++i;
    if (!digits())
        return false;
    if (i < run.size() && run[i] == QLatin1Char('.')) {
        ++i;
        if (!digits())
            return false;
    }
    if (i < run.size() && (run[i] == QLatin1Char('e') || run[i] == QLatin1Char('E'))) {
        ++i;
        if (i < run.size() && (run[i] == QLatin1Char('+') || run[i] == QLatin1Char('-')))
            ++i;
        if (!digits())
            return false;
    }
    return i == run.size();
}

// whole: false when the run does not convert whole or overflows a double;
// underflow reads as 0 and counts as whole.
inline QVariant parseNumber(const QString &json, int &index, bool *whole)
{
    eatWhitespace(json, index);
    const int last = lastIndexOfNumber(json, index);
    const QStringView run = QStringView(json).mid(index, last - index + 1);
    index = last + 1;

    bool ok = false;
    bool wholeRun = true;
    if (!whole)
        whole = &wholeRun;
    bool isReal = false;
    for (QChar c : run) {
        const ushort u = c.unicode();
        if (u == '.' || u == 'e' || u == 'E') {
            isReal = true;
            break;
        }
    }
    if (isReal) {
        const double value = run.toDouble(&ok);
        if (!qIsFinite(value))
            ok = false;
        else if (!ok)
            ok = isDecimal(run);
        *whole = ok;
        return QVariant(ok ? value : 0.0);
    }
    if (run.startsWith(QLatin1Char('-'))) {
        const qlonglong value = run.toLongLong(&ok, 10);
        if (!ok) {
            // Too large for 64 bits: keep the magnitude as a double.
            const double real = run.toDouble(&ok);
            *whole = ok && qIsFinite(real);
            return *whole ? QVariant(real) : QVariant(qlonglong(0));
        }
        *whole = true;
        return QVariant(value);
    }
    const qulonglong value = run.toULongLong(&ok, 10);
    if (!ok) {
        const double real = run.toDouble(&ok);
        *whole = ok && qIsFinite(real);
        return *whole ? QVariant(real) : QVariant(qulonglong(0));
    }
    *whole = true;
    return QVariant(value);
}

inline int lastIndexOfNumber(const QString &json, int index)
{
    const QChar *data = json.constData();
    const int size = int(json.size());
    int last = index;
    while (last < size && isNumberChar(data[last].unicode()))
        ++last;
    return last - 1;
}

inline void eatWhitespace(const QString &json, int &index)
{
    const QChar *data = json.constData();
    const int size = int(json.size());
    while (index < size && isWhitespace(data[index].unicode()))
        ++index;
}

inline int lookAhead(const QString &json, int index)
{
    return nextToken(json, index);
}

inline int nextToken(const QString &json, int &index)
{
    eatWhitespace(json, index);
    const int size = int(json.size());
    if (index >= size)
        return QtJson::Json::JsonTokenNone;
    const QChar *data = json.constData();
    const ushort c = data[index].unicode();
    ++index;
    switch (c) {
    case '{': return QtJson::Json::JsonTokenCurlyOpen;
    case '}': return QtJson::Json::JsonTokenCurlyClose;
    case '[': return QtJson::Json::JsonTokenSquaredOpen;
    case ']': return QtJson::Json::JsonTokenSquaredClose;
    case ':': return QtJson::Json::JsonTokenColon;
    case ',': return QtJson::Json::JsonTokenComma;
    case '"': return QtJson::Json::JsonTokenString;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return QtJson::Json::JsonTokenNumber;
    default: break;
    }
    --index;
    if (matchesWord(data, size, index, "true", 4)) {
        index += 4;
        return QtJson::Json::JsonTokenTrue;
    }
    if (matchesWord(data, size, index, "false", 5)) {
        index += 5;
        return QtJson::Json::JsonTokenFalse;
    }
    if (matchesWord(data, size, index, "null", 4)) {
        index += 4;
        return QtJson::Json::JsonTokenNull;
    }
    return QtJson::Json::JsonTokenNone;
}

// Same type and same value all the way down; doubles bit for bit.
inline bool same(const QVariant &a, const QVariant &b)
{
    if (a.metaType() != b.metaType())
        return false;
    switch (a.metaType().id()) {
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap();
        const QVariantMap y = b.toMap();
        if (x.size() != y.size())
            return false;
        for (auto i = x.constBegin(), j = y.constBegin(); i != x.constEnd(); ++i, ++j) {
            if (i.key() != j.key() || !same(i.value(), j.value()))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!same(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    case QMetaType::Double: {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: return a == b;
    }
}

} // namespace JsonReference

#endif // JSONREFERENCEREADER_H
