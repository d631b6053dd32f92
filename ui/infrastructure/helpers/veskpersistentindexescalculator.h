#ifndef VESKPERSISTENTINDEXESCALCULATOR_H
#define VESKPERSISTENTINDEXESCALCULATOR_H

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

class QAbstractItemModel;

namespace vesk {

// Keeps a proxy's persistent indexes on the same records across a layout
// change by remembering a key value (the data of one role) of each index.
class PersistentIndexesCalculator
{
public:
    PersistentIndexesCalculator(QAbstractItemModel *model, int role);

    void savePersistentIndexes(const QList<QModelIndex> &indexes);
    QList<QModelIndex> savedPersistentIndexes() const;
    // For each saved key, in order, the first top-level row holding it now;
    // an invalid index for a key no row holds.
    QList<QModelIndex> correctedPersistentIndexes() const;

private:
    QAbstractItemModel *m_model;
    int m_role;
    QList<QModelIndex> m_indexes;
    QList<QVariant> m_keys;
};

} // namespace vesk

#endif // VESKPERSISTENTINDEXESCALCULATOR_H
