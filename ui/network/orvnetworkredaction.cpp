#include "network/orvnetworkredaction.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

namespace {

const QByteArray Mask = QByteArrayLiteral("*****");
const char *const SecretNames[] = {"pin", "password", "passwd", "pass", "hash", "activationcode", "secret",
                                   "code_pin", "newpin", "oldpin"};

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

} // namespace OrvNetworkRedaction
