#include "vodscreens/purchasedcategoriesbindingmodel.h"

#include "infrastructure/helpers/veskpersistentindexescalculator.h"
#include "vodscreens/purchasedcategorizedmoviesmodel.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchasedCategoriesBindingModelPrivate
{
public:
    PurchasedCategoriesBindingModelPrivate(PurchasedCategorizedMoviesModel *source, QAbstractItemModel *model)
        : source(source), calculator(model, PurchasedCategoriesBindingModel::IdRole)
    {
    }

    QPointer<PurchasedCategorizedMoviesModel> source;
    vesk::PersistentIndexesCalculator calculator;
};

PurchasedCategoriesBindingModel::PurchasedCategoriesBindingModel(PurchasedCategorizedMoviesModel *source, QObject *parent)
    : QAbstractListModel(parent), d(std::make_unique<PurchasedCategoriesBindingModelPrivate>(source, this))
{
    if (!source)
        return;
    connect(source, &PurchasedCategorizedMoviesModel::layoutAboutToBeChanged, this,
            &PurchasedCategoriesBindingModel::onSourceLayoutAboutToBeChanged);
    connect(source, &PurchasedCategorizedMoviesModel::layoutChanged, this,
            &PurchasedCategoriesBindingModel::onSourceLayoutChanged);
    connect(source, &PurchasedCategorizedMoviesModel::contentCountInCategoryChanged, this,
            &PurchasedCategoriesBindingModel::updateCounter);
}

PurchasedCategoriesBindingModel::~PurchasedCategoriesBindingModel() = default;

int PurchasedCategoriesBindingModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !d->source)
        return 0;
    return d->source->categoryCount();
}

QVariant PurchasedCategoriesBindingModel::data(const QModelIndex &index, int role) const
{
    // Views may still ask rows of the layout before a rebuild.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const Category category = d->source->categoryAt(index.row());
    switch (role) {
    case Qt::DisplayRole: return category.name;
    case IdRole: return category.id;
    case CountRole: return int(category.content.size());
    case SubcategoryRole: return category.subcategory;
    default: return QVariant();
    }
}

void PurchasedCategoriesBindingModel::onSourceLayoutAboutToBeChanged()
{
    Q_EMIT layoutAboutToBeChanged();
    d->calculator.savePersistentIndexes(persistentIndexList());
}

void PurchasedCategoriesBindingModel::onSourceLayoutChanged()
{
    changePersistentIndexList(d->calculator.savedPersistentIndexes(), d->calculator.correctedPersistentIndexes());
    Q_EMIT layoutChanged();
}

void PurchasedCategoriesBindingModel::updateCounter(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, {CountRole});
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchasedcategoriesbindingmodel.cpp"
