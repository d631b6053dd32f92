#ifndef ZU_OPERATIONINSTRUCTIONS_P_H
#define ZU_OPERATIONINSTRUCTIONS_P_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace Zu {

// Module instructions: the prefix, then "key=value" items joined by "&",
// each value percent-encoded once, so that an "&", "=", "#" or "%2" in a
// text never changes the items. Modules read them back decoded
// (QUrlQuery, QUrl::FullyDecoded).
inline QString operationInstructions(const QString &prefix, const QList<QPair<QString, QString>> &items)
{
    QString text = prefix;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('&');
        text += items.at(i).first + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(items.at(i).second));
    }
    return text;
}

} // namespace Zu

#endif // ZU_OPERATIONINSTRUCTIONS_P_H
