#include "core/json.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QtNumeric>

namespace QtJson {

namespace {

thread_local int t_depth = 0;

struct DepthGuard
{
    DepthGuard() { ++t_depth; }
    ~DepthGuard() { --t_depth; }
    bool tooDeep() const { return t_depth > Json::MaxDepth; }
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

int hexValue(const QChar *digits)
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

// Escapes one run of UTF-8 for a JSON string.
void appendEscaped(QByteArray &out, const QByteArray &utf8)
{
    static const char hex[] = "0123456789abcdef";
    const char *p = utf8.constData();
    const char *end = p + utf8.size();
    const char *run = p;
    for (; p != end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, p - run);
        run = p + 1;
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\f': out.append("\\f", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        default: {
            // Other control characters are not allowed raw in JSON strings.
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xf]};
            out.append(escape, 6);
            break;
        }
        }
    }
    out.append(run, end - run);
}

void appendQuoted(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    // UTF-8 cannot hold an unpaired surrogate (it would become U+FFFD), but
    // the reader takes one back from its \u escape.
    const QChar *data = text.constData();
    const qsizetype size = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (!QChar::isSurrogate(c))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1].unicode())) {
            ++i;
            continue;
        }
        appendEscaped(out, QStringView(data + run, i - run).toUtf8());
        const char escape[] = {'\\', 'u', hex[c >> 12], hex[(c >> 8) & 0xf], hex[(c >> 4) & 0xf], hex[c & 0xf]};
        out.append(escape, 6);
        run = i + 1;
    }
    if (run == 0)
        appendEscaped(out, text.toUtf8());
    else
        appendEscaped(out, QStringView(data + run, size - run).toUtf8());
    out.append('"');
}

bool serializeInto(QByteArray &out, const QVariant &data)
{
    if (!data.isValid()) {
        out.append("null", 4);
        return true;
    }
    switch (data.metaType().id()) {
    case QMetaType::QVariantList: {
        const QVariantList list = data.toList();
        out.append("[ ", 2);
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i)
                out.append(", ", 2);
            if (!serializeInto(out, list.at(i)))
                return false;
        }
        out.append(" ]", 2);
        return true;
    }
    case QMetaType::QStringList: {
        const QStringList list = data.toStringList();
        out.append("[ ", 2);
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i)
                out.append(", ", 2);
            appendQuoted(out, list.at(i));
        }
        out.append(" ]", 2);
        return true;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = data.toMap();
        out.append("{ ", 2);
        bool first = true;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (!first)
                out.append(", ", 2);
            first = false;
            appendQuoted(out, it.key());
            out.append(" : ", 3);
            if (!serializeInto(out, it.value()))
                return false;
        }
        out.append(" }", 2);
        return true;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: appendQuoted(out, data.toString()); return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = data.toDouble();
        // JSON has no NaN or infinity; null is what a reader can take back.
        if (!qIsFinite(value)) {
            out.append("null", 4);
            return true;
        }
        QByteArray number = QByteArray::number(value, 'g', 20);
        if (!number.contains('.') && !number.contains('e'))
            number.append(".0", 2);
        out.append(number);
        return true;
    }
    case QMetaType::Bool:
        if (data.toBool())
            out.append("true", 4);
        else
            out.append("false", 5);
        return true;
    case QMetaType::ULongLong:
    case QMetaType::ULong: out.append(QByteArray::number(data.toULongLong())); return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar: out.append(QByteArray::number(data.toLongLong())); return true;
    default: break;
    }
    if (data.canConvert<QString>()) {
        appendQuoted(out, data.toString());
        return true;
    }
    return false;
}

} // namespace

QVariant Json::parse(const QString &json)
{
    bool success = true;
    return parse(json, success);
}

QVariant Json::parse(const QString &json, bool &success)
{
    success = true;
    if (json.isNull())
        return QVariant();
    int index = 0;
    return parseValue(json, index, success);
}

QByteArray Json::serialize(const QVariant &data)
{
    bool success = true;
    return serialize(data, success);
}

QByteArray Json::serialize(const QVariant &data, bool &success)
{
    QByteArray out;
    success = serializeInto(out, data);
    if (!success)
        return QByteArray();
    return out;
}

QVariant Json::parseValue(const QString &json, int &index, bool &success)
{
    switch (lookAhead(json, index)) {
    case JsonTokenString: return parseString(json, index, success);
    case JsonTokenNumber: {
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
        return parseNumber(json, index);
    }
    case JsonTokenCurlyOpen: return parseObject(json, index, success);
    case JsonTokenSquaredOpen: return parseArray(json, index, success);
    case JsonTokenTrue: nextToken(json, index); return QVariant(true);
    case JsonTokenFalse: nextToken(json, index); return QVariant(false);
    case JsonTokenNull: nextToken(json, index); return QVariant();
    default: success = false; return QVariant();
    }
}

QVariant Json::parseObject(const QString &json, int &index, bool &success)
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
        if (token == JsonTokenNone) {
            success = false;
            return QVariantMap();
        }
        if (token == JsonTokenComma) {
            nextToken(json, index);
            continue;
        }
        if (token == JsonTokenCurlyClose) {
            nextToken(json, index);
            return map;
        }
        const QString name = parseString(json, index, success).toString();
        if (!success)
            return QVariantMap();
        if (nextToken(json, index) != JsonTokenColon) {
            success = false;
            return QVariantMap();
        }
        QVariant value = parseValue(json, index, success);
        if (!success)
            return QVariantMap();
        map.insert(name, std::move(value));
    }
}

QVariant Json::parseArray(const QString &json, int &index, bool &success)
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
        if (token == JsonTokenNone) {
            success = false;
            return QVariantList();
        }
        if (token == JsonTokenComma) {
            nextToken(json, index);
            continue;
        }
        if (token == JsonTokenSquaredClose) {
            nextToken(json, index);
            return list;
        }
        QVariant value = parseValue(json, index, success);
        if (!success)
            return QVariantList();
        list.append(std::move(value));
    }
}

QVariant Json::parseString(const QString &json, int &index, bool &success)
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

QVariant Json::parseNumber(const QString &json, int &index)
{
    eatWhitespace(json, index);
    const int last = lastIndexOfNumber(json, index);
    const QStringView run = QStringView(json).mid(index, last - index + 1);
    index = last + 1;

    bool ok = false;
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
        return QVariant(ok ? value : 0.0);
    }
    if (run.startsWith(QLatin1Char('-'))) {
        const qlonglong value = run.toLongLong(&ok, 10);
        if (!ok) {
            // Too large for 64 bits: keep the magnitude as a double.
            const double real = run.toDouble(&ok);
            return ok ? QVariant(real) : QVariant(qlonglong(0));
        }
        return QVariant(value);
    }
    const qulonglong value = run.toULongLong(&ok, 10);
    if (!ok) {
        const double real = run.toDouble(&ok);
        return ok ? QVariant(real) : QVariant(qulonglong(0));
    }
    return QVariant(value);
}

int Json::lastIndexOfNumber(const QString &json, int index)
{
    const QChar *data = json.constData();
    const int size = int(json.size());
    int last = index;
    while (last < size && isNumberChar(data[last].unicode()))
        ++last;
    return last - 1;
}

void Json::eatWhitespace(const QString &json, int &index)
{
    const QChar *data = json.constData();
    const int size = int(json.size());
    while (index < size && isWhitespace(data[index].unicode()))
        ++index;
}

int Json::lookAhead(const QString &json, int index)
{
    return nextToken(json, index);
}

int Json::nextToken(const QString &json, int &index)
{
    eatWhitespace(json, index);
    const int size = int(json.size());
    if (index >= size)
        return JsonTokenNone;
    const QChar *data = json.constData();
    const ushort c = data[index].unicode();
    ++index;
    switch (c) {
    case '{': return JsonTokenCurlyOpen;
    case '}': return JsonTokenCurlyClose;
    case '[': return JsonTokenSquaredOpen;
    case ']': return JsonTokenSquaredClose;
    case ':': return JsonTokenColon;
    case ',': return JsonTokenComma;
    case '"': return JsonTokenString;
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
    case '9': return JsonTokenNumber;
    default: break;
    }
    --index;
    if (matchesWord(data, size, index, "true", 4)) {
        index += 4;
        return JsonTokenTrue;
    }
    if (matchesWord(data, size, index, "false", 5)) {
        index += 5;
        return JsonTokenFalse;
    }
    if (matchesWord(data, size, index, "null", 4)) {
        index += 4;
        return JsonTokenNull;
    }
    return JsonTokenNone;
}

} // namespace QtJson
