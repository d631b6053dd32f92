#include "operations/notificationfeed.h"

namespace Zu {

NotificationFeed::NotificationFeed(QObject *parent) : NotificationFeedSource(parent) { }

void NotificationFeed::add(const NotificationFeedItem &item)
{
    m_items.prepend(item);
    Q_EMIT changed();
}

} // namespace Zu

#include "moc_notificationfeed.cpp"
