#ifndef ZU_NOTIFICATIONFEED_H
#define ZU_NOTIFICATIONFEED_H

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Zu {

// One past notification text. Every item made (not copied) takes the next
// number of the process, starting at 1.
class NotificationFeedItem
{
public:
    NotificationFeedItem();
    NotificationFeedItem(const QString &header, const QString &text);
    NotificationFeedItem(const NotificationFeedItem &other) = default;
    NotificationFeedItem &operator=(const NotificationFeedItem &other) = default;

    int id;
    QString header;
    QString text;
    // Application time of creation.
    QDateTime time;

private:
    static int s_counter;
};

// The past notification texts in memory, newest first; it only grows.
// GUI thread only.
class NotificationFeed : public QObject
{
    Q_OBJECT
public:
    explicit NotificationFeed(QObject *parent = nullptr);

    void add(const NotificationFeedItem &item);
    QList<NotificationFeedItem> items() const { return m_items; }

Q_SIGNALS:
    void changed();

private:
    QList<NotificationFeedItem> m_items;
};

} // namespace Zu

#endif // ZU_NOTIFICATIONFEED_H
