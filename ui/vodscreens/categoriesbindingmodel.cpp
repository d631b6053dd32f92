#include "vodscreens/categoriesbindingmodel.h"

#include "infrastructure/helpers/veskpersistentindexescalculator.h"
#include "vodscreens/categorizedmoviesmodel.h"

namespace Zu {
namespace Vod {
namespace Presentation {

class CategoriesBindingModelPrivate
{
public:
    CategoriesBindingModelPrivate(CategorizedMoviesModel *source, QAbstractItemModel *model)
        : source(source), calculator(model, CategoriesBindingModel::IdRole)
    {
    }

    CategorizedMoviesModel *source;
    vesk::PersistentIndexesCalculator calculator;
};

CategoriesBindingModel::CategoriesBindingModel(CategorizedMoviesModel *source)
    : d(std::make_unique<CategoriesBindingModelPrivate>(source, this))
{
    if (!source)
        return;
    connect(source, &CategorizedMoviesModel::layoutAboutToBeChanged, this, &CategoriesBindingModel::onSourceLayoutAboutToBeChanged);
    connect(source, &CategorizedMoviesModel::layoutChanged, this, &CategoriesBindingModel::onSourceLayoutChanged);
    connect(source, &CategorizedMoviesModel::itemsCountChanged, this, &CategoriesBindingModel::updateCounter);
}

CategoriesBindingModel::~CategoriesBindingModel() = default;

int CategoriesBindingModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !d->source)
        return 0;
    return d->source->categoriesCount();
}

QVariant CategoriesBindingModel::data(const QModelIndex &index, int role) const
{
    // Views may still ask rows of the layout before a rebuild.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole: return d->source->categoryName(row);
    case IdRole: return d->source->categoryId(row);
    case CountRole: return d->source->itemsCount(row);
    case ExternalIdRole: return d->source->categoryExternalId(row);
    default: return QVariant();
    }
}

void CategoriesBindingModel::onSourceLayoutAboutToBeChanged()
{
    // Views take persistent indexes of their own on the signal: saved after
    // it, those follow their category too instead of pointing past the end.
    Q_EMIT layoutAboutToBeChanged();
    d->calculator.savePersistentIndexes(persistentIndexList());
}

void CategoriesBindingModel::onSourceLayoutChanged()
{
    changePersistentIndexList(d->calculator.savedPersistentIndexes(), d->calculator.correctedPersistentIndexes());
    Q_EMIT layoutChanged();
}

void CategoriesBindingModel::updateCounter(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row, 0);
    Q_EMIT dataChanged(changed, changed, {CountRole});
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_categoriesbindingmodel.cpp"
