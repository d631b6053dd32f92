#ifndef ORVSTATISTICSUTIL_P_H
#define ORVSTATISTICSUTIL_P_H

#include "core/orvlogmessage.h"

#include <QtCore/QLocale>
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

namespace OrvStatisticsUtil {

inline OrvLogMessage debugLine()
{
    return OrvLogMessage(OrvLog::Debug, OrvLog::Common);
}

// A number in its shortest exact decimal form.
inline QString shortest(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', QLocale::FloatingPointShortest);
}

} // namespace OrvStatisticsUtil

#endif // ORVSTATISTICSUTIL_P_H
