#include "models/notificationfeedsource.h"

#include "core/orvtime.h"

namespace Zu {

int NotificationFeedItem::s_counter = 0;

NotificationFeedItem::NotificationFeedItem() : NotificationFeedItem(QString(), QString()) { }

NotificationFeedItem::NotificationFeedItem(const QString &header, const QString &text)
    : id(++s_counter), header(header), text(text), time(orv_currentDateTime())
{
}

} // namespace Zu

#include "moc_notificationfeedsource.cpp"
