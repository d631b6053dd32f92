#include "models/orvdataitemlistmodel.h"

#include "models/orvmodeldataitem.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "infrastructure/storage/orvvariantcompare.h"

#include <map>

namespace {
const QString SeparatorName = QStringLiteral("separator");
}

class OrvDataItemListModelPrivate
{
public:
    bool active = false;
    bool needsRequery = false;
    QList<OrvDataStorageItem> items;
    QList<OrvDataStorageItem> fixedRecords;
    std::map<int, std::unique_ptr<OrvModelDataItem>> fixedItems;
    bool fixedItemsChanged = false;
    int idRole = -1;
    int separatorRole = -1;
    QString iconPath;
    bool connectedToDataSource = false;
};

OrvDataItemListModel::OrvDataItemListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<OrvDataItemListModelPrivate>())
{ }

OrvDataItemListModel::~OrvDataItemListModel() = default;

int OrvDataItemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->items.size());
}

QVariant OrvDataItemListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.row() >= d->items.size())
        return QVariant();
    return value(d->items.at(index.row()), role);
}

Qt::ItemFlags OrvDataItemListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= d->items.size() || isSeparator(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant OrvDataItemListModel::value(const OrvDataStorageItem &item, int role) const
{
    const QByteArray field = fieldName(role);
    if (field.isEmpty())
        return QVariant();
    return item.value(field);
}

int OrvDataItemListModel::valueAsInt(const OrvDataStorageItem &item, int role) const
{
    return value(item, role).toInt();
}

QString OrvDataItemListModel::valueAsString(const OrvDataStorageItem &item, int role) const
{
    return value(item, role).toString();
}

OrvDataStorageItem OrvDataItemListModel::itemFromIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= d->items.size())
        return OrvDataStorageItem();
    return d->items.at(index.row());
}

bool OrvDataItemListModel::isSeparator(const QModelIndex &index) const
{
    const int row = index.row();
    return row >= 0 && row < d->items.size() && d->items.at(row).name() == SeparatorName;
}

void OrvDataItemListModel::insertRow(int row, const OrvDataStorageItem &item)
{
    insertRows(row, QList<OrvDataStorageItem>{item});
}

bool OrvDataItemListModel::insertRows(int row, const QList<OrvDataStorageItem> &items)
{
    if (items.isEmpty() || row < 0 || row > d->items.size())
        return false;
    beginInsertRows(QModelIndex(), row, row + int(items.size()) - 1);
    for (int i = 0; i < items.size(); ++i)
        d->items.insert(row + i, items.at(i));
    endInsertRows();
    return true;
}

bool OrvDataItemListModel::insertRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(parent)
    if (count <= 0)
        return false;
    QList<OrvDataStorageItem> empty;
    for (int i = 0; i < count; ++i)
        empty.append(OrvDataStorageItem());
    return insertRows(row, empty);
}

bool OrvDataItemListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(parent)
    if (count <= 0 || row < 0 || row + count > d->items.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = row + count - 1; i >= row; --i)
        d->items.removeAt(i);
    endRemoveRows();
    return true;
}

void OrvDataItemListModel::emitAllDataChanged()
{
    if (d->items.isEmpty())
        return;
    Q_EMIT dataChanged(index(0, 0), index(int(d->items.size()) - 1, 0));
}

void OrvDataItemListModel::setFixedItems(const QList<OrvDataStorageItem> &items)
{
    d->fixedRecords = items;
}

QList<OrvDataStorageItem> OrvDataItemListModel::fixedRecords() const
{
    return d->fixedRecords;
}

void OrvDataItemListModel::insertFixedItem(int row, OrvModelDataItem *item)
{
    d->fixedItems[row].reset(item);
    d->fixedItemsChanged = true;
}

void OrvDataItemListModel::deleteFixedItem(int row)
{
    d->fixedItems.erase(row);
    d->fixedItemsChanged = true;
}

bool OrvDataItemListModel::isFixedItem(const QModelIndex &index) const
{
    return d->fixedItems.count(index.row()) > 0;
}

QVariant OrvDataItemListModel::dataForFixedItem(const QModelIndex &index, int role) const
{
    const auto it = d->fixedItems.find(index.row());
    return it == d->fixedItems.end() ? QVariant() : it->second->value(role);
}

int OrvDataItemListModel::fixedItemCount() const
{
    return int(d->fixedItems.size());
}

bool OrvDataItemListModel::fixedItemsChanged() const
{
    return d->fixedItemsChanged;
}

void OrvDataItemListModel::insertFixedItemsIntoList()
{
    // Ascending keys: each fixed record lands at its own row of the final
    // list. A key past the end appends rather than leaving a hole.
    for (const auto &entry : d->fixedItems) {
        const int row = qBound(0, entry.first, int(d->items.size()));
        d->items.insert(row, entry.second->dataItem());
    }
    d->fixedItemsChanged = false;
}

QList<int> OrvDataItemListModel::separatorPositions(int first, int last) const
{
    QList<int> positions;
    for (int i = first; i < last; ++i) {
        if (i == 0)
            positions.append(0);
        const QVariant current = data(index(i, 0), d->separatorRole);
        const QVariant next = data(index(i + 1, 0), d->separatorRole);
        if (!Orv::variantEquals(current, next))
            positions.append(i + 1);
    }
    return positions;
}

void OrvDataItemListModel::updateSeparators(int first, int last)
{
    if (d->separatorRole == -1)
        return;
    insertSeparators(separatorPositions(first, last));
}

void OrvDataItemListModel::insertSeparators(const QList<int> &positions)
{
    const QByteArray idField = fieldName(d->idRole);
    for (int i = int(positions.size()) - 1; i >= 0; --i) {
        const int row = positions.at(i);
        if (row < 0 || row >= d->items.size())
            continue;
        // Records share their data: without the detach the group's own
        // record (and the module's copy of it) would be renamed too.
        OrvDataStorageItem separator = d->items.at(row);
        separator.detach();
        separator.setName(SeparatorName);
        if (!idField.isEmpty())
            separator.insert(idField.constData(), -1);
        d->items.insert(row, separator);
    }
}

void OrvDataItemListModel::setItemsAndReset(const QList<OrvDataStorageItem> &items)
{
    beginResetModel();
    d->items = items;
    insertFixedItemsIntoList();
    updateSeparators(0, int(d->items.size()) - 1);
    d->needsRequery = false;
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << "DataItemListModel:"
        << "RESET model." << int(items.size()) << "items +" << int(d->fixedItems.size()) << "fixed";
    endResetModel();
}

void OrvDataItemListModel::setItemsAndCorrectPersistentIndexes(const QList<OrvDataStorageItem> &items, int role,
                                                               const QByteArray &keyField)
{
    // Views (selection models among them) take persistent indexes while the
    // change is announced, so the list is read after the announcement.
    Q_EMIT layoutAboutToBeChanged();
    const QModelIndexList oldIndexes = persistentIndexList();
    QList<QVariant> keys;
    keys.reserve(oldIndexes.size());
    for (const QModelIndex &index : oldIndexes)
        keys.append(data(index, role));

    d->items = items;
    insertFixedItemsIntoList();
    updateSeparators(0, int(d->items.size()) - 1);

    QModelIndexList newIndexes;
    newIndexes.reserve(keys.size());
    for (const QVariant &key : keys) {
        const int row = indexOf(d->items, keyField.constData(), key);
        newIndexes.append(row < 0 ? QModelIndex() : index(row, 0));
    }
    if (!oldIndexes.isEmpty()) {
        changePersistentIndexList(oldIndexes, newIndexes);
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << "DataItemListModel:"
            << "setItems corrected" << int(oldIndexes.size()) << "persistent indexes"
            << "from rows" << rowsFromIndexes(oldIndexes) << "to" << rowsFromIndexes(newIndexes);
    }
    Q_EMIT layoutChanged();
}

void OrvDataItemListModel::requeryItemsAndReset()
{
    const QList<OrvDataStorageItem> items = requeryItems();
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "DataItemListModel:"
                                              << "Requeried" << int(items.size()) << "items";
    setItemsAndReset(items);
}

void OrvDataItemListModel::activate()
{
    if (d->active)
        return;
    d->active = true;
    if (d->needsRequery)
        requeryItemsAndReset();
    onActivate();
}

void OrvDataItemListModel::deactivate()
{
    if (!d->active)
        return;
    d->active = false;
    onDeactivate();
}

void OrvDataItemListModel::setActive(bool active)
{
    if (active)
        activate();
    else
        deactivate();
}

bool OrvDataItemListModel::isActive() const
{
    return d->active;
}

void OrvDataItemListModel::invalidate()
{
    if (d->active)
        requeryItemsAndReset();
    else
        d->needsRequery = true;
}

void OrvDataItemListModel::setConnectedToDataSource(bool connected)
{
    if (connected == d->connectedToDataSource)
        return;
    if (d->connectedToDataSource)
        disconnectFromDataSource();
    else
        connectToDataSource();
    d->connectedToDataSource = connected;
}

bool OrvDataItemListModel::isConnectedToDataSource() const
{
    return d->connectedToDataSource;
}

int OrvDataItemListModel::idRole() const
{
    return d->idRole;
}

void OrvDataItemListModel::setIdRole(int role)
{
    d->idRole = role;
}

int OrvDataItemListModel::separatorRole() const
{
    return d->separatorRole;
}

void OrvDataItemListModel::setSeparatorRole(int role)
{
    d->separatorRole = role;
}

QString OrvDataItemListModel::iconPath() const
{
    return d->iconPath;
}

void OrvDataItemListModel::setIconPath(const QString &path)
{
    d->iconPath = path;
}

QByteArray OrvDataItemListModel::fieldName(int role) const
{
    Q_UNUSED(role)
    return QByteArray();
}

void OrvDataItemListModel::connectToDataSource()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "virtual void OrvDataItemListModel::connectToDataSource()"
                                                   << "Data source not implemented";
}

void OrvDataItemListModel::disconnectFromDataSource()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "virtual void OrvDataItemListModel::disconnectFromDataSource()"
                                                   << "Data source not implemented";
}

QList<OrvDataStorageItem> OrvDataItemListModel::requeryItems()
{
    return QList<OrvDataStorageItem>();
}

QList<OrvDataStorageItem> &OrvDataItemListModel::items()
{
    return d->items;
}

const QList<OrvDataStorageItem> &OrvDataItemListModel::items() const
{
    return d->items;
}

bool OrvDataItemListModel::needsRequery() const
{
    return d->needsRequery;
}

void OrvDataItemListModel::setNeedsRequery(bool needs)
{
    d->needsRequery = needs;
}

QList<int> rowsFromIndexes(const QModelIndexList &indexes)
{
    QList<int> rows;
    rows.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    return rows;
}

#include "moc_orvdataitemlistmodel.cpp"
