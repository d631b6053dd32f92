#ifndef ORVZUSEARCHCATEGORYMODEL_H
#define ORVZUSEARCHCATEGORYMODEL_H

#include "models/orvstandarditemmodel.h"

#include <QtCore/QPointer>

class OrvZuSearchModel;

// The categories of the search results: items whose role 32 is a mask of
// result kinds answer, for role 33, the search model's count of those
// kinds. Every new result set repaints the counts.
class OrvZuSearchCategoryModel : public OrvStandardItemModel
{
    Q_OBJECT
public:
    static constexpr int CountRole = 33;

    explicit OrvZuSearchCategoryModel(QObject *parent = nullptr);
    ~OrvZuSearchCategoryModel() override;

    // Not owned; null answers no counts.
    void setSearchModel(OrvZuSearchModel *model);
    OrvZuSearchModel *searchModel() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void countsChanged();

    QPointer<OrvZuSearchModel> m_search;
    QMetaObject::Connection m_resetConnection;
};

#endif // ORVZUSEARCHCATEGORYMODEL_H
