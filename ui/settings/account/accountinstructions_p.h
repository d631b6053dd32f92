#ifndef ZU_ACCOUNTINSTRUCTIONS_P_H
#define ZU_ACCOUNTINSTRUCTIONS_P_H

// Reading the instruction strings the account screens are opened with:
// a URL whose query items are taken fully decoded, so any text survives
// the trip when its sender encodes it (QUrlQuery).

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Zu {
namespace AccountInstructions {

inline QUrlQuery query(const QString &instructions)
{
    return QUrlQuery(QUrl(instructions, QUrl::TolerantMode));
}

// Empty when the item is missing.
inline QString item(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

// Adds the item with its value percent-encoded whole, so that '&', '#',
// '%', '+' and any other text come back as they went.
inline void addItem(QUrlQuery *query, const char *name, const QString &value)
{
    query->addQueryItem(QString::fromLatin1(name), QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

inline QString instruction(const QUrlQuery &query)
{
    return QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}

// The card screen's payment: the amount in kopecks and the order to pay.
inline QString paymentInstruction(int amount, const QString &orderId)
{
    QUrlQuery query;
    addItem(&query, "cmd", QStringLiteral("DoPayment"));
    addItem(&query, "amount", QString::number(amount));
    addItem(&query, "orderId", orderId);
    return instruction(query);
}

// ASCII digits only (no sign, no blank) that fit a 32-bit int; anything
// else gives the fallback.
inline int decimal(const QString &text, int fallback = 0)
{
    if (text.isEmpty() || text.size() > 10)
        return fallback;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fallback;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace AccountInstructions
} // namespace Zu

#endif // ZU_ACCOUNTINSTRUCTIONS_P_H
