#include "infrastructure/helpers/orvhtmlhelpers.h"

#include <QtCore/QRegularExpression>

QString decodeHtmlTags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString result = text;
    result.replace(QLatin1String("<br>"), QLatin1String("\n"));
    result.remove(tag);
    return result;
}

QString decodeSpecialHtmlEntities(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Last, so that "&amp;lt;" decodes to "&lt;" and not to "<".
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return result;
}
