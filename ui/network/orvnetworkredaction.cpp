#include "network/orvnetworkredaction.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>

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
        const qsizetype at = segments.indexOf(QLatin1String(keyPath.word));
        if (at < 0)
            continue;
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
    return lower.endsWith(QLatin1String("password")) || lower.endsWith(QLatin1String("pin"));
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
                QStringLiteral("/%1(?:/%2*){%3}((?:/%2+)+)").arg(QLatin1String(keyPath.word), segment).arg(keyPath.shown)));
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
    return endsWith("password") || endsWith("pin");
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
        const bool secretElement = isSecretXmlName(name, p - name);
        // Attributes up to the end of the tag.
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
            if (close > value && isSecretXmlName(attribute, attributeLength))
                mask(value, close);
            p = close + 1;
        }
        if (p >= end)
            break;
        const bool empty = p[-1] == '/';
        ++p;
        if (!secretElement || empty)
            continue;
        // The element's text, and a CDATA section that follows it.
        const char *stop = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!stop)
            stop = end;
        if (stop > p)
            mask(p, stop);
        p = stop;
        if (end - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            const char *text = p + 9;
            const char *close = text;
            while (close + 3 <= end && std::memcmp(close, "]]>", 3) != 0)
                ++close;
            if (close + 3 > end)
                break;
            if (close > text)
                mask(text, close);
            p = close + 3;
        }
    }
    if (copied == begin)
        return body;
    result.append(copied, end - copied);
    return result;
}

QString redactedErrorString(const QNetworkReply *reply)
{
    return reply ? redactText(reply->errorString()) : QString();
}

} // namespace OrvNetworkRedaction
