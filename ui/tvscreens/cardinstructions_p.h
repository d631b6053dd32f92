#ifndef ZU_CARDINSTRUCTIONS_P_H
#define ZU_CARDINSTRUCTIONS_P_H

// The instruction and action strings of the channel cards and the
// favourites: URLs whose query items are written percent-encoded whole and
// read back fully decoded, so any text (with '&', '?', '#', '%' or '+')
// comes back as it went and cannot add or override another item.

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {
namespace CardInstructions {

inline QUrl url(const QString &instructions)
{
    return QUrl(instructions, QUrl::TolerantMode);
}

inline QUrlQuery query(const QString &instructions)
{
    return QUrlQuery(url(instructions));
}

// The path without a leading '/'.
inline QString path(const QString &instructions)
{
    QString text = url(instructions).path();
    if (text.startsWith(QLatin1Char('/')))
        text.remove(0, 1);
    return text;
}

// Empty when the item is missing; the first of repeated items.
inline QString item(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

inline void addItem(QUrlQuery *query, const char *name, const QString &value)
{
    query->addQueryItem(QString::fromLatin1(name), QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

inline QString build(const QString &path, const QUrlQuery &query)
{
    return path + QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}

// A decimal int (toInt with its check); anything else gives the fallback.
inline int decimal(const QString &text, int fallback = 0)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace CardInstructions
} // namespace Zu

#endif // ZU_CARDINSTRUCTIONS_P_H
