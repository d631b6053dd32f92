#ifndef ZU_NOTIFICATIONFEED_H
#define ZU_NOTIFICATIONFEED_H

#include "models/notificationfeedsource.h"

namespace Zu {

// The past notification texts in memory, newest first; it only grows.
// GUI thread only.
class NotificationFeed : public NotificationFeedSource
{
    Q_OBJECT
public:
    explicit NotificationFeed(QObject *parent = nullptr);

    void add(const NotificationFeedItem &item);
    QList<NotificationFeedItem> items() const override { return m_items; }

private:
    QList<NotificationFeedItem> m_items;
};

} // namespace Zu

#endif // ZU_NOTIFICATIONFEED_H
