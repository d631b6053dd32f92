#include "models/orvabstractlistmodel.h"

#include "infrastructure/storage/orvvariantcompare.h"

#include <QtCore/QHash>

namespace {

// A key of the record layer: hashed and compared as the storages do, so a
// key read from a record matches its own value whatever its field type.
struct RowKey
{
    QVariant value;
    bool operator==(const RowKey &other) const { return Orv::variantEquals(value, other.value); }
};

size_t qHash(const RowKey &key, size_t seed = 0)
{
    return Orv::variantHash(key.value, seed);
}

} // namespace

class OrvAbstractListModelPrivate
{
public:
    QList<QVariant> oldKeys;
    QList<QVariant> newKeys;
};

OrvAbstractListModel::OrvAbstractListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<OrvAbstractListModelPrivate>())
{ }

OrvAbstractListModel::~OrvAbstractListModel() = default;

void OrvAbstractListModel::beginUpdateData(const QList<QVariant> &oldKeys, const QList<QVariant> &newKeys)
{
    d->oldKeys = oldKeys;
    d->newKeys = newKeys;
}

void OrvAbstractListModel::endUpdateData()
{
    if (d->oldKeys.isEmpty()) {
        beginResetModel();
        endResetModel();
    } else {
        Q_EMIT layoutAboutToBeChanged();
        updatePersistentIndexes();
        Q_EMIT layoutChanged();
    }
    d->oldKeys.clear();
    d->newKeys.clear();
}

QList<QVariant> &OrvAbstractListModel::oldKeys()
{
    return d->oldKeys;
}

QList<QVariant> &OrvAbstractListModel::newKeys()
{
    return d->newKeys;
}

void OrvAbstractListModel::updatePersistentIndexes()
{
    const QList<QVariant> &oldList = d->oldKeys;
    const QList<QVariant> &newList = d->newKeys;

    // A key found more than once keeps its last row.
    QHash<RowKey, int> newRows;
    for (int row = 0; row < newList.size(); ++row) {
        if (newList.at(row).isValid())
            newRows.insert(RowKey{newList.at(row)}, row);
    }

    const QModelIndexList from = persistentIndexList();
    // Rows still held by persistent indexes not handled yet.
    QHash<int, int> pendingRows;
    for (const QModelIndex &index : from)
        ++pendingRows[index.row()];

    QModelIndexList to = from;
    for (int i = 0; i < from.size(); ++i) {
        const QModelIndex &index = from.at(i);
        const int row = index.row();
        if (row < 0 || index.column() < 0 || !index.model())
            continue;
        if (row >= oldList.size()) {
            to[i] = QModelIndex();
            continue;
        }
        auto pending = pendingRows.find(row);
        if (pending != pendingRows.end() && --pending.value() <= 0)
            pendingRows.erase(pending);

        const QVariant &key = oldList.at(row);
        int newRow = -1;
        auto found = newRows.find(RowKey{key});
        if (found != newRows.end()) {
            newRow = found.value();
            newRows.erase(found);
        }
        if (row < newList.size() && Orv::variantEquals(newList.at(row), key))
            continue;
        if (newRow < 0) {
            to[i] = QModelIndex();
            continue;
        }
        if (pendingRows.contains(newRow) && newRow < oldList.size() && newRow < newList.size()
            && Orv::variantEquals(oldList.at(newRow), newList.at(newRow))) {
            // Another index still sits on that row with its own key.
            to[i] = QModelIndex();
            continue;
        }
        if (newRow != row)
            to[i] = createIndex(newRow, index.column());
    }
    if (!from.isEmpty())
        changePersistentIndexList(from, to);
}

#include "moc_orvabstractlistmodel.cpp"
