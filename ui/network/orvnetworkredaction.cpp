#include "network/orvnetworkredaction.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>

namespace {

const QByteArray Mask = QByteArrayLiteral("*****");
// Request and answer names of credentials; compared in lower case.
const char *const SecretNames[] = {"pin",       "password", "passwd",   "pass",   "hash",   "activationcode", "activationnumber",
                                   "promocode", "secret",   "code_pin", "newpin", "oldpin", "proof",          "protectionhash"};

} // namespace

namespace OrvNetworkRedaction {

bool isSecretName(const QString &name)
{
    const QString lower = QUrl::fromPercentEncoding(name.toUtf8()).toLower();
    for (const char *secret : SecretNames)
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
    if (!url.hasQuery())
        return url;
    QUrl copy(url);
    copy.setQuery(QString::fromLatin1(redactQuery(url.query(QUrl::FullyEncoded).toLatin1())), QUrl::StrictMode);
    return copy;
}

QString redactedText(const QUrl &url)
{
    return QString::fromLatin1(redactUrl(url).toEncoded());
}

QString redactText(const QString &text)
{
    // A name starts the text or follows a separator; its value runs to the
    // next separator of a query or of a sentence.
    static const QRegularExpression pair(QStringLiteral("(^|[?&;,\\s\"'(])([A-Za-z0-9_.%-]+)=([^&#\\s\"')]*)"));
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

QString redactedErrorString(const QNetworkReply *reply)
{
    return reply ? redactText(reply->errorString()) : QString();
}

} // namespace OrvNetworkRedaction
