#include "network/orvremoteendpoint.h"

#include <QtCore/QRegularExpression>

namespace OrvRemoteEndpoint {

bool isValidHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253 || host.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : host) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                        || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

bool isValidPort(const QString &port)
{
    if (port.isEmpty() || port.size() > 5)
        return false;
    for (const QChar c : port) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int value = port.toInt();
    return value >= 1 && value <= 65535;
}

bool isValidHttpUrl(const QString &url)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("https?://([^/:?#@]+)(?::([^/]*))?/?")));
    const QRegularExpressionMatch match = form.match(url);
    if (!match.hasMatch() || !isValidHost(match.captured(1)))
        return false;
    return !match.hasCaptured(2) || isValidPort(match.captured(2));
}

} // namespace OrvRemoteEndpoint
