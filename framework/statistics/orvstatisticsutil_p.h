#ifndef ORVSTATISTICSUTIL_P_H
#define ORVSTATISTICSUTIL_P_H

#include <QtCore/QString>
#include <QtCore/QUrl>

// A media address as it may appear in the log: scheme, host, port and path.
// The query, fragment and user information may carry tokens and stay out.
inline QString orvLoggableUrl(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty())
        return QStringLiteral("<unparsed address of %1 characters>").arg(address.size());
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

#endif // ORVSTATISTICSUTIL_P_H
