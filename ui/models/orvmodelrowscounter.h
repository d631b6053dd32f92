#ifndef ORV_MODELROWSCOUNTER_H
#define ORV_MODELROWSCOUNTER_H

#include "models/orvstandarditem.h"

#include <QtCore/QPointer>

class QAbstractItemModel;

namespace Orv {

// A standard item that answers the counted role with the current number of
// rows of a model (its rows under an invalid parent), so a category shows
// how much it holds; every other role is the item's own. The model is not
// owned; once it is gone the counted role is answered as a standard item
// would.
class ModelRowsCounter : public OrvStandardItem
{
public:
    ModelRowsCounter(const QString &text, const QVariant &id, const QAbstractItemModel *model, int countedRole = 33);

    QVariant value(int role) const override;
    OrvModelData *clone() const override;
    int countedRole() const { return m_role; }

private:
    QPointer<const QAbstractItemModel> m_model;
    int m_role;
};

} // namespace Orv

#endif // ORV_MODELROWSCOUNTER_H
