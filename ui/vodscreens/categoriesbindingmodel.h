#ifndef ZU_CATEGORIESBINDINGMODEL_H
#define ZU_CATEGORIESBINDINGMODEL_H

#include <QtCore/QAbstractListModel>

#include <memory>

namespace Zu {
namespace Vod {
namespace Presentation {

class CategorizedMoviesModel;
class CategoriesBindingModelPrivate;

// The category column over a CategorizedMoviesModel: one row per category.
// A rebuild of the source is a layout change here that keeps each view's
// current row on the category of the same id, wherever it now stands (an
// invalid index when it is gone).
class CategoriesBindingModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int IdRole = 32;
    static constexpr int CountRole = 33;
    static constexpr int ExternalIdRole = 35;

    // The source is not owned and must outlive the model.
    explicit CategoriesBindingModel(Zu::Vod::Presentation::CategorizedMoviesModel *source);
    ~CategoriesBindingModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Roles 0 name, 32 id, 33 movie count, 35 external id; anything else,
    // and rows the source no longer has, answer an invalid value.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void onSourceLayoutAboutToBeChanged();
    void onSourceLayoutChanged();
    void updateCounter(int row);

private:
    std::unique_ptr<CategoriesBindingModelPrivate> d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_CATEGORIESBINDINGMODEL_H
