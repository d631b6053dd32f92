#ifndef ZU_NOTIFICATIONFEEDMODEL_H
#define ZU_NOTIFICATIONFEEDMODEL_H

#include "operations/notificationfeed.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>

namespace Zu {

// The past notification texts as a list, newest first: the display role is
// the header; TextRole the text, NumberRole the item's number and TimeRole
// its time as "d MMMM 'at' hh:mm" in the current locale. Reloads whenever
// the feed changes.
class NotificationFeedModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { TextRole = 32, NumberRole = 33, TimeRole = 35 };

    explicit NotificationFeedModel(NotificationFeed *feed, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reload();

    QPointer<NotificationFeed> m_feed;
    QList<NotificationFeedItem> m_items;
};

} // namespace Zu

#endif // ZU_NOTIFICATIONFEEDMODEL_H
