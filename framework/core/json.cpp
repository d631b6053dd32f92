#include "core/json.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QtNumeric>

#include <array>
#include <charconv>
#include <memory>

namespace QtJson {

namespace {

inline bool isWhitespace(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline bool isNumberChar(ushort c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

int hexValue(const char16_t *digits)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = digits[i];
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

// The reader over one text. Every public step is a Reader at the caller's
// index; parse() runs one Reader over the whole text, so member names are
// shared through its cache and whitespace is skipped once per token.
class Reader
{
public:
    Reader(const QString &json, int index, bool &success)
        : m_data(reinterpret_cast<const char16_t *>(json.constData()))
        , m_size(int(json.size()))
        , m_index(index)
        , m_success(success)
    { }

    int index() const { return m_index; }

    void skipWhitespace()
    {
        while (m_index < m_size && isWhitespace(m_data[m_index]))
            ++m_index;
    }

    int nextToken()
    {
        skipWhitespace();
        if (m_index >= m_size)
            return Json::JsonTokenNone;
        const int token = tokenAt(m_index);
        if (token == Json::JsonTokenNone)
            return token;
        m_index += tokenLength(token);
        return token;
    }

    int lookAhead()
    {
        const int saved = m_index;
        const int token = nextToken();
        m_index = saved;
        return token;
    }

    int lastIndexOfNumber(int index) const
    {
        int last = index;
        while (last < m_size && isNumberChar(m_data[last]))
            ++last;
        return last - 1;
    }

    QVariant value()
    {
        const int start = m_index;
        skipWhitespace();
        const int token = m_index < m_size ? tokenAt(m_index) : int(Json::JsonTokenNone);
        switch (token) {
        case Json::JsonTokenString: return string();
        case Json::JsonTokenNumber: {
            // A sign without a digit ("-inf") is no number at all.
            const int last = lastIndexOfNumber(m_index);
            bool digit = false;
            for (int i = m_index; i <= last && !digit; ++i)
                digit = m_data[i] >= '0' && m_data[i] <= '9';
            if (!digit)
                break;
            // A run that does not convert whole, or that overflows, fails.
            bool ok = false;
            QVariant result = numberValue(QStringView(m_data + m_index, last + 1 - m_index), ok);
            if (!ok)
                break;
            m_index = last + 1;
            return result;
        }
        case Json::JsonTokenCurlyOpen: return object();
        case Json::JsonTokenSquaredOpen: return array();
        case Json::JsonTokenTrue: m_index += 4; return QVariant(true);
        case Json::JsonTokenFalse: m_index += 5; return QVariant(false);
        case Json::JsonTokenNull: m_index += 4; return QVariant();
        default: break;
        }
        m_index = start;
        m_success = false;
        return QVariant();
    }

    QVariant object()
    {
        const Depth depth(m_depth);
        QVariantMap map;
        nextToken();
        if (m_depth > Json::MaxDepth)
            return fail(QVariantMap());
        for (;;) {
            const int token = nextToken();
            if (token == Json::JsonTokenNone)
                return fail(QVariantMap());
            if (token == Json::JsonTokenComma)
                continue;
            if (token == Json::JsonTokenCurlyClose)
                return map;
            // The member name's opening quote is taken unchecked, as one
            // character: step back to just after the token's first one.
            m_index -= tokenLength(token) - 1;
            QString name;
            if (!readString(name, true))
                return fail(QVariantMap());
            if (nextToken() != Json::JsonTokenColon)
                return fail(QVariantMap());
            QVariant item = value();
            if (!m_success)
                return QVariantMap();
            map.insert(name, item);
        }
    }

    QVariant array()
    {
        const Depth depth(m_depth);
        QVariantList list;
        nextToken();
        if (m_depth > Json::MaxDepth)
            return fail(QVariantList());
        for (;;) {
            skipWhitespace();
            if (m_index >= m_size)
                return fail(QVariantList());
            const int token = tokenAt(m_index);
            if (token == Json::JsonTokenComma) {
                ++m_index;
                continue;
            }
            if (token == Json::JsonTokenSquaredClose) {
                ++m_index;
                return list;
            }
            if (token == Json::JsonTokenNone)
                return fail(QVariantList());
            QVariant item = value();
            if (!m_success)
                return QVariantList();
            list.append(std::move(item));
        }
    }

    QVariant string()
    {
        skipWhitespace();
        ++m_index; // the opening quote, taken unchecked
        QString s;
        if (!readString(s, false)) {
            m_success = false;
            return QVariant();
        }
        return s;
    }

    QVariant number()
    {
        skipWhitespace();
        const int start = m_index;
        const int end = lastIndexOfNumber(start) + 1;
        m_index = end;
        bool unused = false;
        return numberValue(QStringView(m_data + start, end - start), unused);
    }

private:
    struct Depth
    {
        explicit Depth(int &depth) : m_depth(depth) { ++m_depth; }
        ~Depth() { --m_depth; }
        int &m_depth;
    };

    template<typename Empty> QVariant fail(Empty empty)
    {
        m_success = false;
        return QVariant(std::move(empty));
    }

    int tokenAt(int index) const
    {
        switch (m_data[index]) {
        case '{': return Json::JsonTokenCurlyOpen;
        case '}': return Json::JsonTokenCurlyClose;
        case '[': return Json::JsonTokenSquaredOpen;
        case ']': return Json::JsonTokenSquaredClose;
        case ':': return Json::JsonTokenColon;
        case ',': return Json::JsonTokenComma;
        case '"': return Json::JsonTokenString;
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
        case '9': return Json::JsonTokenNumber;
        default: break;
        }
        if (matchesWord(index, u"true", 4))
            return Json::JsonTokenTrue;
        if (matchesWord(index, u"false", 5))
            return Json::JsonTokenFalse;
        if (matchesWord(index, u"null", 4))
            return Json::JsonTokenNull;
        return Json::JsonTokenNone;
    }

    static int tokenLength(int token)
    {
        switch (token) {
        case Json::JsonTokenTrue:
        case Json::JsonTokenNull: return 4;
        case Json::JsonTokenFalse: return 5;
        default: return 1;
        }
    }

    bool matchesWord(int index, const char16_t *word, int length) const
    {
        if (m_size - index < length)
            return false;
        for (int i = 0; i < length; ++i) {
            if (m_data[index + i] != word[i])
                return false;
        }
        return true;
    }

    // Reads the rest of a string whose opening quote is already taken.
    bool readString(QString &out, bool memberName)
    {
        int i = m_index;
        while (i < m_size && m_data[i] != '"' && m_data[i] != '\\')
            ++i;
        if (i < m_size && m_data[i] == '"') {
            const QStringView text(m_data + m_index, i - m_index);
            out = memberName ? sharedName(text) : text.toString();
            m_index = i + 1;
            return true;
        }
        out.reserve(i - m_index + 16);
        out.append(QStringView(m_data + m_index, i - m_index));
        m_index = i;
        while (m_index < m_size) {
            const char16_t c = m_data[m_index++];
            if (c == '"')
                return true;
            if (c != '\\') {
                int run = m_index;
                while (run < m_size && m_data[run] != '"' && m_data[run] != '\\')
                    ++run;
                out.append(QStringView(m_data + m_index - 1, run - m_index + 1));
                m_index = run;
                continue;
            }
            if (m_index >= m_size)
                break;
            const char16_t e = m_data[m_index++];
            switch (e) {
            case '"': out.append(QLatin1Char('"')); break;
            case '\\': out.append(QLatin1Char('\\')); break;
            case '/': out.append(QLatin1Char('/')); break;
            case 'b': out.append(QChar(0x08)); break;
            case 'f': out.append(QChar(0x0c)); break;
            case 'n': out.append(QChar(0x0a)); break;
            case 'r': out.append(QChar(0x0d)); break;
            case 't': out.append(QChar(0x09)); break;
            case 'u':
                if (m_size - m_index < 4) {
                    m_index = m_size;
                    return false;
                }
                out.append(QChar(char16_t(hexValue(m_data + m_index))));
                m_index += 4;
                break;
            default: break; // an unknown escape is dropped with its backslash
            }
        }
        return false;
    }

    // Member names repeat from object to object: one QString each, shared.
    QString sharedName(QStringView text)
    {
        if (text.size() > 64)
            return text.toString();
        size_t hash = size_t(text.size());
        for (const QChar c : text)
            hash = hash * 31 + c.unicode();
        if (!m_names)
            m_names = std::make_unique<std::array<QString, 256>>();
        QString &slot = (*m_names)[(hash ^ (hash >> 8)) & 0xff];
        if (slot.isNull() || QStringView(slot) != text)
            slot = text.toString();
        return slot;
    }

    // The value of a number run; ok false when the run does not convert
    // whole or lies beyond a double (the value is then 0 of its type).
    // Underflow is no failure: it reads as the nearest double, 0.
    static QVariant numberValue(QStringView run, bool &ok)
    {
        ok = true;
        bool isReal = false;
        for (const QChar c : run) {
            const char16_t u = c.unicode();
            if (u == '.' || u == 'e' || u == 'E') {
                isReal = true;
                break;
            }
        }
        if (isReal) {
            double value = 0;
            if (plainReal(run, value))
                return QVariant(value);
            value = run.toDouble(&ok);
            if (!qIsFinite(value))
                ok = false;
            else if (!ok)
                ok = isDecimal(run); // underflow: Qt refuses it, 0 is the nearest double
            return QVariant(ok ? value : 0.0);
        }
        const bool negative = run.startsWith(QLatin1Char('-'));
        const QStringView digits = negative ? run.mid(1) : run;
        if (digits.size() > 0 && digits.size() <= 18) {
            qint64 value = 0;
            bool plain = true;
            for (const QChar c : digits) {
                const char16_t u = c.unicode();
                if (u < '0' || u > '9') {
                    plain = false;
                    break;
                }
                value = value * 10 + (u - '0');
            }
            if (plain)
                return negative ? QVariant(qlonglong(-value)) : QVariant(qulonglong(value));
        }
        if (negative) {
            const qlonglong value = run.toLongLong(&ok, 10);
            if (!ok) {
                // Too large for 64 bits: keep the magnitude as a double.
                const double real = run.toDouble(&ok);
                ok = ok && qIsFinite(real);
                return ok ? QVariant(real) : QVariant(qlonglong(0));
            }
            return QVariant(value);
        }
        const qulonglong value = run.toULongLong(&ok, 10);
        if (!ok) {
            const double real = run.toDouble(&ok);
            ok = ok && qIsFinite(real);
            return ok ? QVariant(real) : QVariant(qulonglong(0));
        }
        return QVariant(value);
    }

    // A well-formed decimal -?D+(.D+)?([eE][+-]?D+)? converts without Qt's
    // locale machinery; both conversions round correctly, so they agree.
    // Anything else, and results Qt would refuse (zero from underflow,
    // overflow), goes the general way.
    static bool plainReal(QStringView run, double &value)
    {
        char buffer[64];
        const qsizetype size = run.size();
        if (size >= qsizetype(sizeof buffer) || !isDecimal(run))
            return false;
        for (qsizetype k = 0; k < size; ++k)
            buffer[k] = char(run[k].unicode());
        const auto result = std::from_chars(buffer, buffer + size, value);
        return result.ec == std::errc() && result.ptr == buffer + size && value != 0 && qIsFinite(value);
    }

    // -?D+(.D+)?([eE][+-]?D+)?
    static bool isDecimal(QStringView run)
    {
        const qsizetype size = run.size();
        qsizetype i = 0;
        auto digits = [&] {
            const qsizetype from = i;
            while (i < size && run[i].unicode() >= '0' && run[i].unicode() <= '9')
                ++i;
            return i > from;
        };
        if (i < size && run[i] == QLatin1Char('-'))
            ++i;
        if (!digits())
            return false;
        if (i < size && run[i] == QLatin1Char('.')) {
            ++i;
            if (!digits())
                return false;
        }
        if (i < size && (run[i] == QLatin1Char('e') || run[i] == QLatin1Char('E'))) {
            ++i;
            if (i < size && (run[i] == QLatin1Char('+') || run[i] == QLatin1Char('-')))
                ++i;
            if (!digits())
                return false;
        }
        return i == size;
    }

    const char16_t *m_data;
    int m_size;
    int m_index;
    bool &m_success;
    int m_depth = 0;
    std::unique_ptr<std::array<QString, 256>> m_names;
};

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
    Reader reader(json, 0, success);
    return reader.value();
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
    Reader reader(json, index, success);
    QVariant result = reader.value();
    index = reader.index();
    return result;
}

QVariant Json::parseObject(const QString &json, int &index, bool &success)
{
    Reader reader(json, index, success);
    QVariant result = reader.object();
    index = reader.index();
    return result;
}

QVariant Json::parseArray(const QString &json, int &index, bool &success)
{
    Reader reader(json, index, success);
    QVariant result = reader.array();
    index = reader.index();
    return result;
}

QVariant Json::parseString(const QString &json, int &index, bool &success)
{
    Reader reader(json, index, success);
    QVariant result = reader.string();
    index = reader.index();
    return result;
}

QVariant Json::parseNumber(const QString &json, int &index)
{
    bool unused = true;
    Reader reader(json, index, unused);
    QVariant result = reader.number();
    index = reader.index();
    return result;
}

int Json::lastIndexOfNumber(const QString &json, int index)
{
    bool unused = true;
    return Reader(json, index, unused).lastIndexOfNumber(index);
}

void Json::eatWhitespace(const QString &json, int &index)
{
    bool unused = true;
    Reader reader(json, index, unused);
    reader.skipWhitespace();
    index = reader.index();
}

int Json::lookAhead(const QString &json, int index)
{
    return nextToken(json, index);
}

int Json::nextToken(const QString &json, int &index)
{
    bool unused = true;
    Reader reader(json, index, unused);
    const int token = reader.nextToken();
    index = reader.index();
    return token;
}

} // namespace QtJson
