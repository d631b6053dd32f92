#ifndef ZU_NEWSMODEL_H
#define ZU_NEWSMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QUrl>

#include <memory>

class OrvSdpTransport;

namespace Zu {

class NewsModelPrivate;

// An RSS 2.0 news list loaded from an address on the internet. Each
// "item" of the channel is a row: its "title" (display), "description"
// (32), "category" (33), "pubDate" (34, a date-time; invalid when missing
// or unreadable) and its full text (35: the "full-text" or "encoded"
// element, else the description, with paragraph tags removed). At most
// the item count limit of items is kept; a broken answer keeps the items
// read before the fault.
//
// A reload empties the list and loads it again; it is made only with an
// address and while no load runs. reloadIfNeeded() reloads when the
// interval has passed since the last load (application time), or when the
// list was cleared since. Periodic reloading runs only with an interval of
// a minute or more: a shorter one would load on every turn of the loop.
class NewsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        DescriptionRole = 32,
        CategoryRole = 33,
        PubDateRole = 34,
        FullTextRole = 35
    };

    // The transport is not owned; null means OrvSdpTransport::instance()
    // at the time of each load.
    explicit NewsModel(OrvSdpTransport *transport = nullptr, QObject *parent = nullptr);
    ~NewsModel() override;

    QUrl url() const;
    void setUrl(const QUrl &url);
    int itemCountLimit() const;
    // 0 or less: no limit.
    void setItemCountLimit(int limit);
    int reloadInterval() const;
    // Milliseconds.
    void setReloadInterval(int milliseconds);
    bool isAutoReloadEnabled() const;
    void setAutoReloadEnabled(bool enabled);
    // Whether the periodic reload is armed now.
    bool isAutoReloadActive() const;
    bool isLoading() const;

    // Reads an answer into the list, as a load does.
    void setRssData(const QByteArray &data);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void reloadIfNeeded();
    void reload();
    void clear();

Q_SIGNALS:
    void loadingFinished(bool ok);

private:
    std::unique_ptr<NewsModelPrivate> d;
};

} // namespace Zu

#endif // ZU_NEWSMODEL_H
