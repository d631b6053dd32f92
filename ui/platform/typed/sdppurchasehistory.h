#ifndef SDPPURCHASEHISTORY_H
#define SDPPURCHASEHISTORY_H

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvDataStorageItem;

namespace Sdp {

class PlatformClient;
class PurchaseHistoryPrivate;

// The account's past payments, loaded page by page (20 rows a page) and
// reloaded only when something marked it dirty.
class PurchaseHistory : public QObject
{
    Q_OBJECT
public:
    explicit PurchaseHistory(PlatformClient *client, QObject *parent = nullptr);
    ~PurchaseHistory() override;

    void fetchMore();
    void reload();
    void reloadIfDirty();
    void markDirty();
    bool isDirty() const;
    // Newest first.
    QList<OrvDataStorageItem> all() const;

Q_SIGNALS:
    void reloaded();
    void moreFetched();

public Q_SLOTS:
    void onLoaded();

private:
    std::unique_ptr<PurchaseHistoryPrivate> d;
};

} // namespace Sdp

#endif // SDPPURCHASEHISTORY_H
