#include "extras/httputil.h"

#include <QtCore/QRegularExpression>

namespace HttpUtil {

const QString CRLF = QStringLiteral("\r\n");

static int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString decodeQueryText(const QString &text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == '%' && i + 2 < in.size()) {
            const int hi = hexDigit(in.at(i + 1));
            const int lo = hexDigit(in.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                out.append(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

QString maskSecrets(const QString &text)
{
    static const QRegularExpression authorization(QStringLiteral("(Authorization\\s*:)[^\\r\\n]*"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression password(QStringLiteral("(pass=)[^&\\s]*"));
    QString masked = text;
    masked.replace(authorization, QStringLiteral("\\1 ***"));
    masked.replace(password, QStringLiteral("\\1***"));
    return masked;
}

Request::Request() = default;

Request::Request(const QString &text)
{
    parse(text);
}

Request::~Request() = default;

void Request::assign(const QString &text)
{
    params.clear();
    m_method.clear();
    m_path.clear();
    m_contentLength = 0;
    m_body.clear();
    m_authorization.clear();
    m_valid = true;
    parse(text);
}

void Request::parse(const QString &text)
{
    m_valid = false;
    const qsizetype firstSpace = text.indexOf(QLatin1Char(' '));
    if (firstSpace < 0)
        return;
    const qsizetype secondSpace = text.indexOf(QLatin1Char(' '), firstSpace + 1);
    if (secondSpace < 0)
        return;
    qsizetype lineEnd = text.indexOf(CRLF, secondSpace + 1);
    if (lineEnd < 0)
        return;
    m_method = text.left(firstSpace);
    const QString target = text.mid(firstSpace + 1, secondSpace - firstSpace - 1);
    const qsizetype question = target.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        m_path = target.left(question);
        parseQuery(target.mid(question + 1));
    } else {
        m_path = target;
    }

    // Header lines up to the one whose CRLF ends the text; that last line
    // (the empty line of a well-formed block) is not parsed.
    qsizetype start = lineEnd + 2;
    for (;;) {
        if (start >= text.size())
            return; // ran out before the closing line
        const qsizetype end = text.indexOf(CRLF, start);
        if (end < 0)
            return;
        if (end + 2 == text.size())
            break;
        const QString line = text.mid(start, end - start);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            onParam(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
        start = end + 2;
    }
    // A negative length would have the reader ask for a negative size.
    m_valid = m_contentLength >= 0;
}

void Request::parseQuery(const QString &query)
{
    const QStringList pieces = query.split(QLatin1Char('&'));
    for (const QString &piece : pieces) {
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        const QString name = decodeQueryText(eq < 0 ? piece : piece.left(eq));
        if (name.isEmpty())
            continue;
        params.insert(name, eq < 0 ? QString() : decodeQueryText(piece.mid(eq + 1)));
    }
}

void Request::onParam(const QString &name, const QString &value)
{
    if (name == QLatin1String("Content-Length")) {
        bool ok = false;
        const int length = value.toInt(&ok, 10);
        m_contentLength = ok ? length : 0;
    } else if (name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0) {
        m_authorization = value;
    }
}

Reply::Reply() = default;

Reply::Reply(int code)
{
    statusCode(code);
}

QString Reply::reasonPhrase(int code)
{
    switch (code) {
    case HTTP_STATUS_SWITCHING_PROTOCOLS: return QStringLiteral("Switching Protocols");
    case HTTP_STATUS_OK: return QStringLiteral("OK");
    case HTTP_STATUS_BAD_REQUEST: return QStringLiteral("Bad Request");
    case HTTP_STATUS_UNAUTHORIZED: return QStringLiteral("Unauthorized");
    case HTTP_STATUS_NOT_FOUND: return QStringLiteral("Not Found");
    case HTTP_STATUS_NOT_IMPLEMENTED: return QStringLiteral("Not Implemented");
    case HTTP_STATUS_SERVICE_UNAVAILABLE: return QStringLiteral("Service Unavailable");
    default: return QStringLiteral("Internal server error");
    }
}

void Reply::statusCode(int code)
{
    status = code;
    statusText = reasonPhrase(code);
}

void Reply::param(const QString &name, const QString &value)
{
    headers.insert(name, value);
}

void Reply::contentType(const QString &type)
{
    headers.insert(QLatin1String(ContentType), type);
}

void Reply::contentLength(int length)
{
    headers.insert(QStringLiteral("Content-Length"), QString::number(length));
}

QString Reply::toString() const
{
    QString text = QStringLiteral("HTTP/1.0 ") + QString::number(status) + QLatin1Char(' ') + statusText + CRLF;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        text += it.key() + QStringLiteral(": ") + it.value() + CRLF;
    return text + CRLF;
}

} // namespace HttpUtil
