#ifndef PURCHASEDCONTENTDOUBLE_H
#define PURCHASEDCONTENTDOUBLE_H

#include "app/core/purchasedcontentaccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtGui/QStandardItemModel>

// The purchased content as the VOD screens would give it: categories, the
// movies of the selected one (display role the name, 32 the id), the movies
// to be deleted with their days, and the calls made.
class PurchasedContentDouble : public Zu::PurchasedContentAccess
{
public:
    QList<Category> rows;
    QHash<int, QStringList> moviesByCategory;
    QHash<int, QList<int>> serialsByCategory;
    QList<OrvDataStorageItem> deleted;
    QHash<int, QDate> deletionDays;
    QStringList calls;
    int selected = 0;
    QStandardItemModel movies;

    QList<Category> categories() const override { return rows; }
    int selectedCategory() const override { return selected; }
    void setSelectedCategory(int id) override
    {
        calls << QStringLiteral("select %1").arg(id);
        selected = id;
        movies.clear();
        int number = 0;
        for (const QString &name : moviesByCategory.value(id)) {
            auto *item = new QStandardItem(name);
            item->setData(id * 100 - ++number, 32);
            movies.appendRow(item);
        }
    }
    QAbstractItemModel *contentModel() const override { return const_cast<QStandardItemModel *>(&movies); }
    QList<int> serialIds() const override { return serialsByCategory.value(selected); }
    void setActive(bool active) override { calls << (active ? QStringLiteral("active") : QStringLiteral("inactive")); }
    void updateTranslatedText() override { calls << QStringLiteral("retranslate"); }
    QList<OrvDataStorageItem> moviesToBeDeleted() const override { return deleted; }
    QDate deletionDate(const OrvDataStorageItem &movie) const override
    {
        return deletionDays.value(movie.value("id").toInt());
    }

    static Category category(int id, const QString &name, int count, bool subcategory = false)
    {
        Category row;
        row.id = id;
        row.name = name;
        row.emptyText = QStringLiteral("EMPTY ") + name;
        row.contentCount = count;
        row.subcategory = subcategory;
        return row;
    }
    static OrvDataStorageItem movie(int id, const QString &name)
    {
        OrvDataStorageItem item;
        item.insert("id", id);
        item.insert("name", name);
        return item;
    }
    void announceLayout() { Q_EMIT layoutChanged(); }
};

#endif // PURCHASEDCONTENTDOUBLE_H
