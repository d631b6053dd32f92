#include "infrastructure/helpers/veskpersistentindexescalculator.h"

#include "infrastructure/helpers/orvmodelhelpers.h"

#include <QtCore/QAbstractItemModel>

namespace vesk {

PersistentIndexesCalculator::PersistentIndexesCalculator(QAbstractItemModel *model, int role) : m_model(model), m_role(role)
{ }

void PersistentIndexesCalculator::savePersistentIndexes(const QList<QModelIndex> &indexes)
{
    m_indexes = indexes;
    m_keys.clear();
    m_keys.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        m_keys.append(index.model() ? index.data(m_role) : QVariant());
}

QList<QModelIndex> PersistentIndexesCalculator::savedPersistentIndexes() const
{
    return m_indexes;
}

QList<QModelIndex> PersistentIndexesCalculator::correctedPersistentIndexes() const
{
    QList<QModelIndex> result;
    result.reserve(m_keys.size());
    for (const QVariant &key : m_keys)
        result.append(findFirst(m_model, QModelIndex(), m_role, key));
    return result;
}

} // namespace vesk
