#include "tvscreens/widgets/movielistcontroller.h"

#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvlistcontroller_p.h"

#include <QtCore/QAbstractItemModel>

namespace Zu {

class MovieListControllerPrivate : public OrvListControllerPrivate
{
};

MovieListController::MovieListController(QObject *parent) : OrvListController(*new MovieListControllerPrivate, parent) { }

MovieListController::~MovieListController() = default;

QModelIndex MovieListController::defaultCurrentIndex() const
{
    const OrvAbstractItemView *view = this->view();
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return QModelIndex();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if ((model->flags(index) & Qt::ItemIsEnabled) && !index.data(BannerRole).toBool())
            return index;
    }
    return QModelIndex();
}

} // namespace Zu

#include "moc_movielistcontroller.cpp"
