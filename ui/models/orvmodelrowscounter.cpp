#include "models/orvmodelrowscounter.h"

#include <QtCore/QAbstractItemModel>

namespace Orv {

ModelRowsCounter::ModelRowsCounter(const QString &text, const QVariant &id, const QAbstractItemModel *model, int countedRole)
    : OrvStandardItem(text, id), m_model(model), m_role(countedRole)
{ }

QVariant ModelRowsCounter::value(int role) const
{
    if (role == m_role && m_model)
        return m_model->rowCount(QModelIndex());
    return OrvStandardItem::value(role);
}

OrvModelData *ModelRowsCounter::clone() const
{
    return new ModelRowsCounter(*this);
}

} // namespace Orv
