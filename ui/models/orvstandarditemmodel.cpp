#include "models/orvstandarditemmodel.h"

#include "models/orvstandarditem.h"

#include "infrastructure/helpers/orvmodelhelpers.h"

#include <QtCore/QCoreApplication>

#include <vector>

class OrvStandardItemModelPrivate
{
public:
    // Rows live on the heap so that itemFromIndex stays valid while other
    // rows come and go.
    std::vector<std::unique_ptr<OrvStandardItem>> items;

    void replace(const QList<OrvStandardItem> &rows)
    {
        items.clear();
        items.reserve(rows.size());
        for (const OrvStandardItem &row : rows)
            items.push_back(std::make_unique<OrvStandardItem>(row));
    }
};

OrvStandardItemModel::OrvStandardItemModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<OrvStandardItemModelPrivate>())
{ }

OrvStandardItemModel::~OrvStandardItemModel() = default;

int OrvStandardItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->items.size());
}

QVariant OrvStandardItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.row() >= int(d->items.size()))
        return QVariant();
    const OrvStandardItem &item = *d->items.at(index.row());
    if (role == Qt::DisplayRole) {
        const QByteArray source = item.value(Qt::DisplayRole).toString().toUtf8();
        return QCoreApplication::translate("OrvStandardItemModel", source.constData());
    }
    return item.value(role);
}

Qt::ItemFlags OrvStandardItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount() || index.row() >= int(d->items.size()))
        return Qt::NoItemFlags;
    return d->items.at(index.row())->flags();
}

OrvStandardItem *OrvStandardItemModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= int(d->items.size()))
        return nullptr;
    return d->items.at(index.row()).get();
}

bool OrvStandardItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    OrvStandardItem *item = itemFromIndex(index);
    if (!item)
        return false;
    const QVariant old = item->value(role);
    item->insert(role, value);
    if (old == value)
        return true;
    Q_EMIT dataChanged(index, index);
    Q_EMIT dataFieldChanged(index, role);
    return true;
}

bool OrvStandardItemModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const int size = int(d->items.size());
    if (row < 0 || row >= size)
        return false;
    if (count <= 0)
        return true;
    const int end = qMin(row + count, size);
    beginRemoveRows(parent, row, end - 1);
    d->items.erase(d->items.begin() + row, d->items.begin() + end);
    endRemoveRows();
    return true;
}

void OrvStandardItemModel::addItem(const OrvStandardItem &item)
{
    d->items.push_back(std::make_unique<OrvStandardItem>(item));
}

void OrvStandardItemModel::addItem(const OrvStandardItem &item, Qt::ItemFlags flags)
{
    auto copy = std::make_unique<OrvStandardItem>(item);
    copy->setFlags(flags);
    d->items.push_back(std::move(copy));
}

void OrvStandardItemModel::insertItemWithSignal(int row, const OrvStandardItem &item)
{
    row = qBound(0, row, int(d->items.size()));
    beginInsertRows(QModelIndex(), row, row);
    d->items.insert(d->items.begin() + row, std::make_unique<OrvStandardItem>(item));
    endInsertRows();
}

void OrvStandardItemModel::addItemWithSignal(const OrvStandardItem &item)
{
    insertItemWithSignal(int(d->items.size()), item);
}

void OrvStandardItemModel::updateItemWithSignal(int row, const OrvStandardItem &item)
{
    if (row < 0 || row >= int(d->items.size()))
        return;
    *d->items.at(row) = item;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed);
}

void OrvStandardItemModel::setItems(const QList<OrvStandardItem> &items)
{
    beginResetModel();
    d->replace(items);
    endResetModel();
}

void OrvStandardItemModel::clear()
{
    setItems(QList<OrvStandardItem>());
}

void OrvStandardItemModel::setItemsAndCorrectPersistentIndexes(const QList<OrvStandardItem> &items, int role)
{
    Q_EMIT layoutAboutToBeChanged();
    const QModelIndexList oldIndexes = persistentIndexList();
    QList<QVariant> keys;
    keys.reserve(oldIndexes.size());
    for (const QModelIndex &index : oldIndexes)
        keys.append(index.model() ? index.data(role) : QVariant());

    d->replace(items);

    QModelIndexList newIndexes;
    newIndexes.reserve(keys.size());
    for (const QVariant &key : keys)
        newIndexes.append(firstMatch(this, role, key, Qt::MatchExactly));
    changePersistentIndexList(oldIndexes, newIndexes);
    Q_EMIT layoutChanged();
}

#include "moc_orvstandarditemmodel.cpp"
