#ifndef ORVMODELHELPERS_H
#define ORVMODELHELPERS_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

class QAbstractItemModel;

// Searches over item models, column 0 only; a value matches when it is
// equal as a QVariant.

// The deepest index reached by descending to the last child while there is one.
QModelIndex lastLeafIndex(const QAbstractItemModel *model, const QModelIndex &index);
int enabledRowCount(const QAbstractItemModel *model);
QModelIndex firstMatch(const QAbstractItemModel *model, int role, const QVariant &value, Qt::MatchFlags flags);
QModelIndex findFirst(const QAbstractItemModel *model, const QModelIndex &parent, int role, const QVariant &value);
QModelIndex firstEnabledIndex(QAbstractItemModel *model, int role, const QVariant &value);
// Rewrites the indexes of row a into row b and those of row b into row a,
// keeping column and parent.
void swapIndexesInList(QList<QModelIndex> *list, int a, int b, QAbstractItemModel *model);

// The next (or previous) row under the same parent and in the same column,
// wrapping around at either end. An invalid index gives an invalid index; on
// a one-row list the index itself comes back.
QModelIndex cyclicNextPrevIndex(const QModelIndex &index, bool next);

#endif // ORVMODELHELPERS_H
