#include "infrastructure/helpers/orvmodelhelpers.h"

#include <QtCore/QAbstractItemModel>

QModelIndex lastLeafIndex(const QAbstractItemModel *model, const QModelIndex &index)
{
    if (!model)
        return index;
    QModelIndex current = index;
    for (;;) {
        const int rows = model->rowCount(current);
        if (rows <= 0)
            return current;
        const QModelIndex child = model->index(rows - 1, 0, current);
        if (!child.isValid())
            return current;
        current = child;
    }
}

int enabledRowCount(const QAbstractItemModel *model)
{
    if (!model)
        return 0;
    int count = 0;
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (model->flags(model->index(row, 0)) & Qt::ItemIsEnabled)
            ++count;
    }
    return count;
}

QModelIndex firstMatch(const QAbstractItemModel *model, int role, const QVariant &value, Qt::MatchFlags flags)
{
    if (!model)
        return QModelIndex();
    const QModelIndexList hits = model->match(model->index(0, 0), role, value, 1, flags);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

QModelIndex findFirst(const QAbstractItemModel *model, const QModelIndex &parent, int role, const QVariant &value)
{
    if (!model)
        return QModelIndex();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(role) == value)
            return index;
    }
    return QModelIndex();
}

QModelIndex firstEnabledIndex(QAbstractItemModel *model, int role, const QVariant &value)
{
    if (!model)
        return QModelIndex();
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!index.model() || !(index.flags() & Qt::ItemIsEnabled))
            continue;
        if (index.data(role) == value)
            return index;
    }
    return QModelIndex();
}

void swapIndexesInList(QList<QModelIndex> *list, int a, int b, QAbstractItemModel *model)
{
    if (!list || !model || a == b)
        return;
    for (QModelIndex &index : *list) {
        if (index.row() != a && index.row() != b)
            continue;
        const QModelIndex parent = index.model() ? index.parent() : QModelIndex();
        index = model->index(index.row() == a ? b : a, index.column(), parent);
    }
}

QModelIndex cyclicNextPrevIndex(const QModelIndex &index, bool next)
{
    const QAbstractItemModel *model = index.model();
    if (!model || index.row() < 0 || index.column() < 0)
        return QModelIndex();
    const int count = model->rowCount(index.parent());
    int target;
    if (next)
        target = index.row() + 1 < count ? index.row() + 1 : 0;
    else
        target = index.row() < 1 ? count - 1 : index.row() - 1;
    if (target == index.row())
        return index;
    return model->index(target, index.column(), index.parent());
}
