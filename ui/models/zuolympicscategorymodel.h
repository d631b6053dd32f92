#ifndef ZU_OLYMPICSCATEGORYMODEL_H
#define ZU_OLYMPICSCATEGORYMODEL_H

#include "models/orvstandarditemmodel.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

class QAbstractItemModel;

namespace Zu {

// The categories of a sports screen, each id (role 32) linked to the model
// of its content: role 33 of a linked category is that model's row count,
// and the category row is signalled changed whenever the content's rows
// change. Every other role, and role 33 of a category without a model, is
// the standard item's.
class OlympicsCategoryModel : public OrvStandardItemModel
{
    Q_OBJECT

public:
    enum {
        CountRole = 33
    };

    explicit OlympicsCategoryModel(QObject *parent = nullptr);
    ~OlympicsCategoryModel() override;

    // The model is not owned; null unlinks the category.
    void setCategoryModel(int categoryId, QAbstractItemModel *model);
    QAbstractItemModel *categoryModel(int categoryId) const;
    // The first row with the id; invalid when there is none.
    QModelIndex indexForCategory(int categoryId) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void contentChanged(int categoryId);

    QHash<int, QPointer<QAbstractItemModel>> m_models;
};

} // namespace Zu

#endif // ZU_OLYMPICSCATEGORYMODEL_H
