#ifndef ORVBASECATEGORYMODEL_H
#define ORVBASECATEGORYMODEL_H

#include "models/orvdataitemlistmodel.h"
#include "models/orvfixedcategory.h"

#include <memory>

class OrvBaseCategoryModelPrivate;

// A column of categories: the screen's fixed categories, then the genres
// that hold at least one item, each row with its item counter (role 33).
// Rebuilds keep the views' current row on the same category id (role 32).
class OrvBaseCategoryModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    enum {
        NameRole = 0,
        IdRole = 32,
        CounterRole = 33,
        ExternalIdRole = 35
    };

    explicit OrvBaseCategoryModel(QObject *parent = nullptr);
    ~OrvBaseCategoryModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setFixedCategories(const QList<OrvFixedCategory> &categories);
    void setFixedCategories(const QList<OrvDataStorageItem> &categories);
    void addFixedCategory(const OrvDataStorageItem &category);
    void clearFixedCategory();
    OrvDataStorageItem fixedCategory(const QString &id) const;
    bool containsFixedCategory(const QString &id) const;

    QString categoryId(const OrvDataStorageItem &item) const;
    QString categoryId(const OrvFixedCategory &category) const;
    int rowCountByCategory(const OrvDataStorageItem &item) const;
    int rowCountByCategory(const OrvFixedCategory &category) const;
    QVariant fieldValue(const OrvDataStorageItem &item, int role) const;

    virtual QList<OrvDataStorageItem> categories() const = 0;
    virtual int rowCountByCategoryId(const QString &id) const = 0;

public Q_SLOTS:
    virtual void updateData();

protected:
    virtual void appendNonEmptyGenres(QList<OrvDataStorageItem> *items, QList<int> *counters);
    void selectNonEmptyCategoriesAndCounters(QList<OrvDataStorageItem> *items, QList<int> *counters);
    OrvDataStorageItem buildDataItemFor(const OrvFixedCategory &category) const;
    void buildDataItemsForFixedCategories();
    QList<OrvFixedCategory> fixedCategories() const;
    QList<int> &counters();

private:
    std::unique_ptr<OrvBaseCategoryModelPrivate> d;
};

#endif // ORVBASECATEGORYMODEL_H
