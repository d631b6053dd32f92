#include "models/orvzusearchcategorymodel.h"

#include "models/orvstandarditem.h"
#include "models/orvzusearchmodel.h"

OrvZuSearchCategoryModel::OrvZuSearchCategoryModel(QObject *parent) : OrvStandardItemModel(parent) { }

OrvZuSearchCategoryModel::~OrvZuSearchCategoryModel() = default;

void OrvZuSearchCategoryModel::setSearchModel(OrvZuSearchModel *model)
{
    if (m_search == model)
        return;
    disconnect(m_resetConnection);
    m_search = model;
    if (model)
        m_resetConnection = connect(model, &QAbstractItemModel::modelReset, this, &OrvZuSearchCategoryModel::countsChanged);
    countsChanged();
}

OrvZuSearchModel *OrvZuSearchCategoryModel::searchModel() const
{
    return m_search;
}

QVariant OrvZuSearchCategoryModel::data(const QModelIndex &index, int role) const
{
    if (role != CountRole || !m_search)
        return OrvStandardItemModel::data(index, role);
    const QVariant mask = OrvStandardItemModel::data(index, OrvStandardItem::IdRole);
    if (!mask.isValid())
        return QVariant();
    return m_search->searchResultCount(mask.toInt());
}

void OrvZuSearchCategoryModel::countsChanged()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {CountRole});
}

#include "moc_orvzusearchcategorymodel.cpp"
