#include "operations/notificationfeed.h"

#include "core/orvtime.h"

namespace Zu {

int NotificationFeedItem::s_counter = 0;

NotificationFeedItem::NotificationFeedItem() : NotificationFeedItem(QString(), QString()) { }

NotificationFeedItem::NotificationFeedItem(const QString &header, const QString &text)
    : id(++s_counter), header(header), text(text), time(orv_currentDateTime())
{
}

NotificationFeed::NotificationFeed(QObject *parent) : QObject(parent) { }

void NotificationFeed::add(const NotificationFeedItem &item)
{
    m_items.prepend(item);
    Q_EMIT changed();
}

} // namespace Zu

#include "moc_notificationfeed.cpp"
