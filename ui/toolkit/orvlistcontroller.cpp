#include "toolkit/orvlistcontroller.h"

#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvlistcontroller_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QKeyEvent>

OrvListController::OrvListController(QObject *parent) : OrvListController(*new OrvListControllerPrivate, parent)
{ }

OrvListController::OrvListController(OrvListControllerPrivate &dd, QObject *parent) : QObject(parent), d_ptr(&dd)
{
    d_ptr->q_ptr = this;
}

OrvListController::~OrvListController() = default;

OrvAbstractItemView *OrvListController::view() const
{
    return d_func()->view.data();
}

void OrvListController::setView(OrvAbstractItemView *view)
{
    Q_D(OrvListController);
    d->view = view;
    if (view)
        view->installEventFilter(this);
}

bool OrvListController::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return keyPressEvent(static_cast<QKeyEvent *>(event));
    return false;
}

bool OrvListController::keyPressEvent(QKeyEvent *event)
{
    Q_D(OrvListController);
    if (event->key() != Qt::Key_Return || !d->view)
        return false;
    const QModelIndex current = d->view->currentIndex();
    QAbstractItemModel *model = d->view->model();
    if (current.row() < 0 || current.column() < 0 || !model || current.model() != model)
        return false;
    if (!(model->flags(current) & Qt::ItemIsUserCheckable))
        return false;
    const bool checked = current.data(Qt::CheckStateRole).toBool();
    model->setData(current, !checked, Qt::CheckStateRole);
    return true;
}

void OrvListController::resetCurrentIndex()
{
    Q_D(OrvListController);
    if (d->view)
        d->view->setCurrentIndex(defaultCurrentIndex());
}

QModelIndex OrvListController::defaultCurrentIndex() const
{
    Q_D(const OrvListController);
    if (!d->view || !d->view->model())
        return QModelIndex();
    const QAbstractItemModel *model = d->view->model();
    const QModelIndex root = d->view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (model->flags(index) & Qt::ItemIsEnabled)
            return index;
    }
    return QModelIndex();
}

#include "moc_orvlistcontroller.cpp"
