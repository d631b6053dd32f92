#include "network/orvnetworkredaction.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>

#include <algorithm>
#include <cstring>

namespace {

const QByteArray Mask = QByteArrayLiteral("*****");
// Request and answer names of credentials; compared in lower case.
const char *const SecretNames[] = {"pin", "password", "passwd", "pass", "hash", "activationcode", "activationnumber", "promocode",
                                   "secret", "code_pin", "newpin", "oldpin", "proof", "protectionhash",
                                   // Tokens and signatures of the web logins.
                                   "token", "access_token", "refresh_token", "session_key", "sig", "oauth_token",
                                   "oauth_verifier", "client_secret"};
// Names secret only in a query or a log line, never as XML elements (a
// platform answer's "code" is its result): the TV-commerce service's key,
// account number, client id, phones and confirmation codes; the payment
// system's receipt e-mail and phone.
const char *const QuerySecretNames[] = {"key", "san", "phone", "phone_id", "code", "client_id", "clientemail", "clientphone"};

// Paths whose later segments are keys: after the word, this many segments
// are shown, the rest masked. A push subscription names the device, then
// its channels: knowing a channel is all it takes to listen to it, and a
// paired device's channel is that device's key.
struct KeyPath
{
    const char *word;
    int shown;
};
const KeyPath KeyPaths[] = {{"subscribe", 1}};

// The path with its key segments masked; the same path when it has none.
QString redactPath(const QString &path)
{
    QStringList segments = path.split(QLatin1Char('/'));
    for (const KeyPath &keyPath : KeyPaths) {
        const auto found = std::find_if(segments.cbegin(), segments.cend(), [&](const QString &segment) {
            return segment.compare(QLatin1String(keyPath.word), Qt::CaseInsensitive) == 0;
        });
        if (found == segments.cend())
            continue;
        const qsizetype at = found - segments.cbegin();
        bool changed = false;
        for (qsizetype k = at + 1 + keyPath.shown; k < segments.size(); ++k) {
            if (!segments.at(k).isEmpty()) {
                segments[k] = QLatin1String(Mask);
                changed = true;
            }
        }
        if (changed)
            return segments.join(QLatin1Char('/'));
    }
    return path;
}

} // namespace

namespace OrvNetworkRedaction {

bool isSecretName(const QString &name)
{
    const QString lower = QUrl::fromPercentEncoding(name.toUtf8()).toLower();
    for (const char *secret : SecretNames)
        if (lower == QLatin1String(secret))
            return true;
    for (const char *secret : QuerySecretNames)
        if (lower == QLatin1String(secret))
            return true;
    return lower.endsWith(QLatin1String("password")) || lower.endsWith(QLatin1String("pin"))
           || lower.endsWith(QLatin1String("pincode")) || lower.endsWith(QLatin1String("pin_code"));
}

QByteArray redactQuery(const QByteArray &query)
{
    QList<QByteArray> items = query.split('&');
    for (QByteArray &item : items) {
        const int eq = item.indexOf('=');
        if (eq < 0)
            continue;
        if (isSecretName(QString::fromLatin1(item.left(eq))))
            item = item.left(eq + 1) + Mask;
    }
    return items.join('&');
}

bool isSecretHeader(const QByteArray &name)
{
    const QByteArray lower = name.trimmed().toLower();
    return lower == "cookie" || lower == "set-cookie" || lower == "authorization" || lower == "proxy-authorization";
}

QByteArray headerText(const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QByteArray text;
    for (const auto &header : headers) {
        text += header.first;
        text += ": ";
        text += isSecretHeader(header.first) ? QByteArray(Mask) : header.second;
        text += '\n';
    }
    return text;
}

QUrl redactUrl(const QUrl &url)
{
    QUrl copy(url);
    const QString path = url.path(QUrl::FullyEncoded);
    const QString masked = redactPath(path);
    if (masked != path)
        copy.setPath(masked, QUrl::StrictMode);
    if (url.hasQuery())
        copy.setQuery(QString::fromLatin1(redactQuery(url.query(QUrl::FullyEncoded).toLatin1())), QUrl::StrictMode);
    // A login's answer carries its tokens in the fragment.
    if (url.hasFragment())
        copy.setFragment(QString::fromLatin1(redactQuery(url.fragment(QUrl::FullyEncoded).toLatin1())), QUrl::StrictMode);
    if (!url.password().isEmpty())
        copy.setPassword(QString::fromLatin1(Mask));
    return copy;
}

QString redactedText(const QUrl &url)
{
    return QString::fromLatin1(redactUrl(url).toEncoded());
}

namespace {

// The value of every secret "name=value" pair of a text replaced.
QString redactPairs(const QString &text)
{
    // A name starts the text or follows a separator; its value runs to the
    // next separator of a query or of a sentence.
    static const QRegularExpression pair(QStringLiteral("(^|[?#&;,\\s\"'(])([A-Za-z0-9_.%-]+)=([^&#\\s\"')]*)"));
    QString result;
    result.reserve(text.size());
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!isSecretName(match.captured(2)) || match.capturedLength(3) == 0)
            continue;
        result += QStringView(text).mid(last, match.capturedStart(3) - last);
        result += QLatin1String(Mask);
        last = match.capturedEnd(3);
    }
    result += QStringView(text).mid(last);
    return result;
}

// The key segments of every address quoted in a text masked: a key path's
// word, its shown segments, then keys up to the end of the address.
QString redactKeyPaths(const QString &text)
{
    static const QList<QRegularExpression> patterns = [] {
        const QString segment = QStringLiteral("[^/\\s\"'?#)]");
        QList<QRegularExpression> list;
        for (const KeyPath &keyPath : KeyPaths)
            list.append(QRegularExpression(
                QStringLiteral("/%1(?:/%2*){%3}((?:/%2+)+)").arg(QLatin1String(keyPath.word), segment).arg(keyPath.shown),
                QRegularExpression::CaseInsensitiveOption));
        return list;
    }();
    QString result;
    bool changed = false;
    QString current = text;
    for (const QRegularExpression &pattern : patterns) {
        result.clear();
        qsizetype from = 0;
        QRegularExpressionMatchIterator it = pattern.globalMatch(current);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            result += QStringView(current).mid(from, match.capturedStart(1) - from);
            const qsizetype keys = match.captured(1).count(QLatin1Char('/'));
            for (qsizetype i = 0; i < keys; ++i)
                result += QLatin1Char('/') + QLatin1String(Mask);
            from = match.capturedEnd(1);
        }
        if (from == 0)
            continue;
        result += QStringView(current).mid(from);
        current = result;
        changed = true;
    }
    return changed ? current : text;
}

} // namespace

QString redactText(const QString &text)
{
    // The password of an address's user information ("//user:password@").
    static const QRegularExpression userInfo(QStringLiteral("(//[^/\\s:@\"']*:)[^/\\s@\"']+@"));
    QString masked = redactPairs(redactKeyPaths(text));
    masked.replace(userInfo, QStringLiteral("\\1") + QLatin1String(Mask) + QLatin1Char('@'));
    return masked;
}

namespace {

inline bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// isSecretName() for an element or attribute name, without making a string
// of every name of a large answer.
bool isSecretXmlName(const char *name, qsizetype length)
{
    char lower[64];
    if (length <= 0 || length > qsizetype(sizeof(lower)))
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        const char c = name[i];
        lower[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    const auto is = [&](const char *word) {
        const qsizetype size = qsizetype(std::strlen(word));
        return size == length && std::memcmp(lower, word, size_t(size)) == 0;
    };
    const auto endsWith = [&](const char *word) {
        const qsizetype size = qsizetype(std::strlen(word));
        return size <= length && std::memcmp(lower + length - size, word, size_t(size)) == 0;
    };
    for (const char *secret : SecretNames)
        if (is(secret))
            return true;
    return endsWith("password") || endsWith("pin") || endsWith("pincode") || endsWith("pin_code");
}

} // namespace

QByteArray redactXmlBody(const QByteArray &body)
{
    QByteArray result;
    const char *const begin = body.constData();
    const char *const end = begin + body.size();
    const char *copied = begin;
    const auto mask = [&](const char *from, const char *to) {
        result.append(copied, from - copied);
        result.append(Mask);
        copied = to;
    };
    const auto startsWith = [&](const char *at, const char *word) {
        const qsizetype size = qsizetype(std::strlen(word));
        return end - at >= size && std::memcmp(at, word, size_t(size)) == 0;
    };
    const auto find = [&](const char *from, const char *word) {
        const qsizetype size = qsizetype(std::strlen(word));
        for (const char *at = from; end - at >= size; ++at) {
            if (std::memcmp(at, word, size_t(size)) == 0)
                return at;
        }
        return end;
    };
    const char *p = begin;
    while (p < end) {
        const char *open = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!open)
            break;
        p = open + 1;
        if (p >= end || *p == '/' || *p == '!' || *p == '?')
            continue;
        const char *name = p;
        while (p < end && !isXmlSpace(*p) && *p != '/' && *p != '>')
            ++p;
        bool secretElement = isSecretXmlName(name, p - name);
        // Attributes up to the end of the tag. A name/value pair
        // (name="pin" value="4711") is as secret as an attribute "pin".
        QList<QPair<const char *, const char *>> masked;
        const char *pairValue = nullptr;
        const char *pairValueEnd = nullptr;
        bool secretPair = false;
        while (p < end && *p != '>') {
            if (isXmlSpace(*p) || *p == '/') {
                ++p;
                continue;
            }
            const char *attribute = p;
            while (p < end && *p != '=' && *p != '>' && !isXmlSpace(*p))
                ++p;
            const qsizetype attributeLength = p - attribute;
            while (p < end && (isXmlSpace(*p) || *p == '='))
                ++p;
            if (p >= end || (*p != '"' && *p != '\''))
                continue;
            const char quote = *p++;
            const char *value = p;
            const char *close = static_cast<const char *>(std::memchr(p, quote, size_t(end - p)));
            if (!close)
                break;
            const auto attributeIs = [&](const char *word) {
                return attributeLength == qsizetype(std::strlen(word))
                       && std::memcmp(attribute, word, size_t(attributeLength)) == 0;
            };
            if (close > value && isSecretXmlName(attribute, attributeLength)) {
                masked.append(qMakePair(value, close));
            } else if (attributeIs("name") || attributeIs("key")) {
                secretPair = secretPair || isSecretXmlName(value, close - value);
            } else if (attributeIs("value")) {
                pairValue = value;
                pairValueEnd = close;
            }
            p = close + 1;
        }
        if (secretPair && pairValue && pairValueEnd > pairValue)
            masked.append(qMakePair(pairValue, pairValueEnd));
        std::sort(masked.begin(), masked.end());
        for (const auto &range : std::as_const(masked))
            mask(range.first, range.second);
        secretElement = secretElement || secretPair;
        if (p >= end)
            break;
        const bool empty = p[-1] == '/';
        ++p;
        if (!secretElement || empty)
            continue;
        // The element's text up to its next tag, comments and CDATA
        // sections included: a comment must not end the masking.
        while (p < end) {
            const char *stop = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            if (!stop)
                stop = end;
            if (stop > p)
                mask(p, stop);
            p = stop;
            const char *close = nullptr;
            const char *content = nullptr;
            if (startsWith(p, "<![CDATA[")) {
                content = p + 9;
                close = find(content, "]]>");
            } else if (startsWith(p, "<!--")) {
                content = p + 4;
                close = find(content, "-->");
            } else {
                break;
            }
            if (close > content)
                mask(content, close);
            p = close == end ? end : close + 3;
        }
    }
    if (copied == begin)
        return body;
    result.append(copied, end - copied);
    return result;
}

QByteArray redactJsonBody(const QByteArray &body)
{
    QByteArray result;
    const char *const begin = body.constData();
    const char *const end = begin + body.size();
    const char *copied = begin;
    // The end of the string whose opening quote is at the given place.
    const auto stringEnd = [&](const char *quote) {
        for (const char *at = quote + 1; at < end; ++at) {
            if (*at == '\\')
                ++at;
            else if (*at == '"')
                return at;
        }
        return end;
    };
    const char *p = begin;
    while (p < end) {
        const char *quote = static_cast<const char *>(std::memchr(p, '"', size_t(end - p)));
        if (!quote)
            break;
        const char *close = stringEnd(quote);
        if (close == end)
            break;
        p = close + 1;
        // A member name is a string followed by a colon.
        const char *colon = p;
        while (colon < end && isXmlSpace(*colon))
            ++colon;
        if (colon >= end || *colon != ':' || !isSecretXmlName(quote + 1, close - quote - 1))
            continue;
        const char *value = colon + 1;
        while (value < end && isXmlSpace(*value))
            ++value;
        const char *from = value;
        const char *to = value;
        if (value < end && *value == '"') {
            from = value + 1;
            to = stringEnd(value);
        } else {
            while (to < end && *to != ',' && *to != '}' && *to != ']' && !isXmlSpace(*to))
                ++to;
        }
        // Objects and arrays under a secret name are left to their members.
        if (value < end && (*value == '{' || *value == '['))
            continue;
        if (to > from) {
            result.append(copied, from - copied);
            result.append(Mask);
            copied = to;
        }
        p = to < end && *to == '"' ? to + 1 : to;
    }
    if (copied == begin)
        return body;
    result.append(copied, end - copied);
    return result;
}

QByteArray redactBody(const QByteArray &body)
{
    return redactQuery(redactJsonBody(redactXmlBody(body)));
}

QString redactedErrorString(const QNetworkReply *reply)
{
    return reply ? redactText(reply->errorString()) : QString();
}

} // namespace OrvNetworkRedaction
