#include "models/orvbasecategorymodel.h"

#include "infrastructure/storage/orvmutabledataschema.h"

class OrvBaseCategoryModelPrivate
{
public:
    QList<int> counters;
    QList<OrvFixedCategory> fixedCategories;
};

OrvBaseCategoryModel::OrvBaseCategoryModel(QObject *parent)
    : OrvDataItemListModel(parent)
    , d(std::make_unique<OrvBaseCategoryModelPrivate>())
{ }

OrvBaseCategoryModel::~OrvBaseCategoryModel() = default;

QVariant OrvBaseCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == CounterRole)
        return d->counters.value(index.row());
    return fieldValue(itemFromIndex(index), role);
}

void OrvBaseCategoryModel::setFixedCategories(const QList<OrvFixedCategory> &categories)
{
    d->fixedCategories = categories;
    buildDataItemsForFixedCategories();
    updateData();
}

void OrvBaseCategoryModel::setFixedCategories(const QList<OrvDataStorageItem> &categories)
{
    d->fixedCategories.clear();
    for (const OrvDataStorageItem &item : categories)
        d->fixedCategories.append(OrvFixedCategory(item));
    updateData();
}

void OrvBaseCategoryModel::addFixedCategory(const OrvDataStorageItem &category)
{
    d->fixedCategories.append(OrvFixedCategory(category));
    updateData();
}

void OrvBaseCategoryModel::clearFixedCategory()
{
    d->fixedCategories.clear();
    updateData();
}

OrvDataStorageItem OrvBaseCategoryModel::fixedCategory(const QString &id) const
{
    for (const OrvFixedCategory &category : std::as_const(d->fixedCategories)) {
        if (categoryId(category) == id)
            return category.dataItem();
    }
    return OrvDataStorageItem();
}

bool OrvBaseCategoryModel::containsFixedCategory(const QString &id) const
{
    for (const OrvFixedCategory &category : std::as_const(d->fixedCategories)) {
        if (categoryId(category) == id)
            return true;
    }
    return false;
}

QString OrvBaseCategoryModel::categoryId(const OrvDataStorageItem &item) const
{
    return fieldValue(item, IdRole).toString();
}

QString OrvBaseCategoryModel::categoryId(const OrvFixedCategory &category) const
{
    return categoryId(category.dataItem());
}

int OrvBaseCategoryModel::rowCountByCategory(const OrvDataStorageItem &item) const
{
    return rowCountByCategoryId(categoryId(item));
}

int OrvBaseCategoryModel::rowCountByCategory(const OrvFixedCategory &category) const
{
    return rowCountByCategory(category.dataItem());
}

QVariant OrvBaseCategoryModel::fieldValue(const OrvDataStorageItem &item, int role) const
{
    const QByteArray field = fieldName(role);
    return field.isEmpty() ? QVariant() : item.value(field);
}

void OrvBaseCategoryModel::updateData()
{
    QList<OrvDataStorageItem> newItems;
    QList<int> newCounters;
    selectNonEmptyCategoriesAndCounters(&newItems, &newCounters);
    if (rowCount() == 0 || newItems.isEmpty()) {
        beginResetModel();
        d->counters = newCounters;
        items() = newItems;
        endResetModel();
        return;
    }
    // Persistent indexes follow the id (role 32), never the counters.
    d->counters = newCounters;
    setItemsAndCorrectPersistentIndexes(newItems, IdRole, fieldName(IdRole));
}

void OrvBaseCategoryModel::selectNonEmptyCategoriesAndCounters(QList<OrvDataStorageItem> *items, QList<int> *counters)
{
    items->clear();
    counters->clear();
    for (const OrvFixedCategory &category : std::as_const(d->fixedCategories)) {
        const int counter = rowCountByCategory(category);
        if (category.hideIfEmpty() && counter == 0)
            continue;
        items->append(category.dataItem());
        counters->append(counter);
    }
    appendNonEmptyGenres(items, counters);
}

void OrvBaseCategoryModel::appendNonEmptyGenres(QList<OrvDataStorageItem> *items, QList<int> *counters)
{
    const QList<OrvDataStorageItem> genres = categories();
    for (const OrvDataStorageItem &genre : genres) {
        const int counter = rowCountByCategory(genre);
        if (counter == 0)
            continue;
        items->append(genre);
        counters->append(counter);
    }
}

OrvDataStorageItem OrvBaseCategoryModel::buildDataItemFor(const OrvFixedCategory &category) const
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    const auto put = [this, &item](int role, const QString &text) {
        const QByteArray field = fieldName(role);
        if (!text.isEmpty() && !field.isEmpty())
            item.insert(field.constData(), text);
    };
    put(NameRole, category.name());
    put(IdRole, category.id());
    put(ExternalIdRole, category.externalId());
    return item;
}

void OrvBaseCategoryModel::buildDataItemsForFixedCategories()
{
    for (OrvFixedCategory &category : d->fixedCategories) {
        if (category.dataItem().isEmpty())
            category.setDataItem(buildDataItemFor(category));
    }
}

QList<OrvFixedCategory> OrvBaseCategoryModel::fixedCategories() const
{
    return d->fixedCategories;
}

QList<int> &OrvBaseCategoryModel::counters()
{
    return d->counters;
}

#include "moc_orvbasecategorymodel.cpp"
