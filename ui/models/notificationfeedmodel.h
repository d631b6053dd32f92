#ifndef ZU_NOTIFICATIONFEEDMODEL_H
#define ZU_NOTIFICATIONFEEDMODEL_H

#include "models/notificationfeedsource.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>

namespace Zu {

// The past notification texts as a list, newest first: the display role is
// the header; TextRole the text (the role the notification details window
// shows), NumberRole the item's number and TimeRole its time as
// "d MMMM 'at' hh:mm" in the current locale. Reloads whenever the feed
// changes.
class NotificationFeedModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NumberRole = 33, TextRole = 34, TimeRole = 35 };

    explicit NotificationFeedModel(NotificationFeedSource *feed, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void reload();

    QPointer<NotificationFeedSource> m_feed;
    QList<NotificationFeedItem> m_items;
};

} // namespace Zu

#endif // ZU_NOTIFICATIONFEEDMODEL_H
