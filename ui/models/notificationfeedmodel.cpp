#include "models/notificationfeedmodel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

namespace Zu {

NotificationFeedModel::NotificationFeedModel(NotificationFeedSource *feed, QObject *parent)
    : QAbstractListModel(parent), m_feed(feed)
{
    if (m_feed) {
        m_items = m_feed->items();
        connect(m_feed.data(), &NotificationFeedSource::changed, this, &NotificationFeedModel::reload);
    }
}

int NotificationFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant NotificationFeedModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const NotificationFeedItem &item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole: return item.header;
    case TextRole: return item.text;
    case NumberRole: return item.id;
    // The word between date and time is the interface language's, like the
    // month's name.
    case TimeRole: return QLocale().toString(item.time, QCoreApplication::translate("QObject", "d MMMM 'at' hh:mm"));
    default: return QVariant();
    }
}

QHash<int, QByteArray> NotificationFeedModel::roleNames() const
{
    return {{Qt::DisplayRole, "header"}, {TextRole, "text"}, {NumberRole, "number"}, {TimeRole, "time"}};
}

void NotificationFeedModel::reload()
{
    beginResetModel();
    m_items = m_feed ? m_feed->items() : QList<NotificationFeedItem>();
    endResetModel();
}

} // namespace Zu

#include "moc_notificationfeedmodel.cpp"
