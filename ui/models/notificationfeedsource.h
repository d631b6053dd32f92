#ifndef ZU_NOTIFICATIONFEEDSOURCE_H
#define ZU_NOTIFICATIONFEEDSOURCE_H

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

// Where the notification feed model reads the past notification texts:
// items() newest first, changed() whenever they change. GUI thread only.
class NotificationFeedSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QList<NotificationFeedItem> items() const = 0;

Q_SIGNALS:
    void changed();
};

} // namespace Zu

#endif // ZU_NOTIFICATIONFEEDSOURCE_H
