#include "models/zuolympicscategorymodel.h"

#include "models/orvstandarditem.h"

namespace Zu {

OlympicsCategoryModel::OlympicsCategoryModel(QObject *parent) : OrvStandardItemModel(parent) { }

OlympicsCategoryModel::~OlympicsCategoryModel() = default;

void OlympicsCategoryModel::setCategoryModel(int categoryId, QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = m_models.value(categoryId))
        old->disconnect(this);
    if (!model) {
        m_models.remove(categoryId);
        contentChanged(categoryId);
        return;
    }
    m_models.insert(categoryId, model);
    const auto changed = [this, categoryId] { contentChanged(categoryId); };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QObject::destroyed, this, changed);
    contentChanged(categoryId);
}

QAbstractItemModel *OlympicsCategoryModel::categoryModel(int categoryId) const
{
    return m_models.value(categoryId);
}

QModelIndex OlympicsCategoryModel::indexForCategory(int categoryId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex candidate = index(row, 0);
        if (candidate.data(OrvStandardItem::IdRole) == QVariant(categoryId))
            return candidate;
    }
    return QModelIndex();
}

QVariant OlympicsCategoryModel::data(const QModelIndex &index, int role) const
{
    if (role == CountRole && index.isValid()) {
        const QVariant id = OrvStandardItemModel::data(index, OrvStandardItem::IdRole);
        if (id.isValid()) {
            if (const QAbstractItemModel *model = m_models.value(id.toInt()))
                return model->rowCount(QModelIndex());
        }
    }
    return OrvStandardItemModel::data(index, role);
}

void OlympicsCategoryModel::contentChanged(int categoryId)
{
    const QModelIndex row = indexForCategory(categoryId);
    if (row.isValid())
        Q_EMIT dataChanged(row, row, {CountRole});
}

} // namespace Zu

#include "moc_zuolympicscategorymodel.cpp"
