#ifndef ZU_PURCHASEDCATEGORIESBINDINGMODEL_H
#define ZU_PURCHASEDCATEGORIESBINDINGMODEL_H

#include <QtCore/QAbstractListModel>

#include <memory>

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchasedCategorizedMoviesModel;
class PurchasedCategoriesBindingModelPrivate;

// The category column over a PurchasedCategorizedMoviesModel: one row per
// category. A rebuild of the source is a layout change here that keeps each
// view's current row on the category of the same id.
class PurchasedCategoriesBindingModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int IdRole = 32;
    static constexpr int CountRole = 33;
    static constexpr int SubcategoryRole = 36;

    // The source is not owned and must outlive the model.
    explicit PurchasedCategoriesBindingModel(Zu::Vod::Presentation::PurchasedCategorizedMoviesModel *source,
                                             QObject *parent = nullptr);
    ~PurchasedCategoriesBindingModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Roles 0 name, 32 id (int), 33 content rows, 36 subcategory; anything
    // else, and rows the source no longer has, answer an invalid value.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void onSourceLayoutAboutToBeChanged();
    void onSourceLayoutChanged();
    void updateCounter(int row);

private:
    std::unique_ptr<PurchasedCategoriesBindingModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_PURCHASEDCATEGORIESBINDINGMODEL_H
