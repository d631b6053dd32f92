#ifndef MEDIAACTIONS_P_H
#define MEDIAACTIONS_P_H

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <initializer_list>

// "play?url=...&name=...": every value fully percent-encoded, so that "&",
// "#", "%" or "+" in a file name or a server's text cannot cut the string or
// add items; the dispatcher decodes the values again.
inline QString mediaPlayAction(std::initializer_list<QPair<QString, QString>> items)
{
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    return QStringLiteral("play?") + query.query(QUrl::FullyEncoded);
}

#endif // MEDIAACTIONS_P_H
