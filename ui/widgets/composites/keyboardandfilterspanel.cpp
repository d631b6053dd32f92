#include "widgets/composites/keyboardandfilterspanel.h"

#include "catalogue/movielayouts.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvkeyboard.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/orvzukeyboardpanel_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtWidgets/QLayout>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

namespace Zu {

namespace {
constexpr int FilterCheckRole = Qt::CheckStateRole;
constexpr QSize DefaultFilterRowSize(400, 48);
} // namespace

class KeyboardAndFiltersPanelPrivate : public OrvZuKeyboardPanelPrivate
{
public:
    // Run after the base's parts exist.
    void initFilters(KeyboardAndFiltersPanel *panel);
    // The list as tall as its rows, or as the whole rows that fit under
    // the keys; hidden without any.
    void fitFilters();
    // The list's height with every row.
    int fullFiltersHeight() const;
    bool toggleCurrentFilter();
    // Up and Down between the keys, the filters and the control buttons
    // where the panel stands in no sub-window (a module's own window): the
    // sub-window manager, through which the focus chain focuses, leaves
    // the focus where it is there. False when the key moves nothing.
    bool moveFocusOutsideSubwindow(int key);

    OrvListView *filters = nullptr;
    // Drawn under the current filter while the list has the focus.
    OrvRectDecorator selectionFrame;
    QPointer<QAbstractItemModel> model;
    QList<QMetaObject::Connection> modelConnections;
};

void KeyboardAndFiltersPanelPrivate::initFilters(KeyboardAndFiltersPanel *panel)
{
    filters = new OrvListView(panel);
    filters->setObjectName(QStringLiteral("KeyboardAndFiltersPanel_FilterList"));
    OrvItemRender *render = Renders::createRender(filters, initCheckboxFilterRender, QStringLiteral("CheckboxFilterRender"));
    // Rows of their own height, not the list's, until the style sizes them:
    // the list is as tall as its rows.
    render->setSize(DefaultFilterRowSize);
    filters->setItemRender(render);
    selectionFrame.setShowSelection(true);
    selectionFrame.setFillingRole(QPalette::Highlight);
    filters->setSelectionFrame(&selectionFrame);
    filters->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    filters->hide();
    // Under the keys, above the control buttons.
    layout->insertWidget(layout->indexOf(keyboard) + 1, filters);
    focusChain.insert(1, filters);
}

void KeyboardAndFiltersPanelPrivate::fitFilters()
{
    const bool rows = model && model->rowCount() > 0;
    if (rows) {
        if (!filters->currentIndex().isValid())
            filters->setCurrentIndex(model->index(0, 0));
        filters->doItemsLayout();
        const int full = fullFiltersHeight();
        // The room the panel leaves under its other parts.
        const QMargins margins = q_ptr->contentsMargins() + layout->contentsMargins();
        int others = margins.top() + margins.bottom();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() != filters && !item->isEmpty())
                others += item->sizeHint().height() + layout->spacing();
        }
        const int room = q_ptr->height() - others;
        filters->setFixedHeight(room >= full ? full : filters->wholeRowsHeight(qMax(room, 0)));
    }
    filters->setVisible(rows);
}

int KeyboardAndFiltersPanelPrivate::fullFiltersHeight() const
{
    return filters->sizeHint().height();
}

bool KeyboardAndFiltersPanelPrivate::toggleCurrentFilter()
{
    const QModelIndex index = filters->currentIndex();
    if (!model || !index.isValid() || !(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    return model->setData(index, !index.data(FilterCheckRole).toBool(), FilterCheckRole);
}

bool KeyboardAndFiltersPanelPrivate::moveFocusOutsideSubwindow(int key)
{
    if ((key != Qt::Key_Down && key != Qt::Key_Up) || OrvSubwindowManager::subwindowOf(q_ptr))
        return false;
    // The chain's order, the filters under the keys.
    const QList<QWidget *> parts{keyboard, filters, buttonBox};
    const QWidget *focus = QApplication::focusWidget();
    int from = -1;
    for (int i = 0; i < parts.size() && from < 0; ++i) {
        if (focus && (parts.at(i) == focus || parts.at(i)->isAncestorOf(focus)))
            from = i;
    }
    if (from < 0)
        return false;
    const int step = key == Qt::Key_Down ? 1 : -1;
    for (int i = from + step; i >= 0 && i < parts.size(); i += step) {
        QWidget *part = parts.at(i);
        const QVariant focusable = part->property("isFocusable");
        if (part->isVisible() && (!focusable.isValid() || focusable.toBool())) {
            part->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

KeyboardAndFiltersPanel::KeyboardAndFiltersPanel(QWidget *parent)
    : OrvZuKeyboardPanel(*new KeyboardAndFiltersPanelPrivate, parent)
{
    setObjectName(QStringLiteral("KeyboardAndFiltersPanel"));
    d_func()->initFilters(this);
}

KeyboardAndFiltersPanel::~KeyboardAndFiltersPanel()
{
    // The list goes with the panel's children, after the frame it draws.
    d_func()->filters->setSelectionFrame(nullptr);
}

void KeyboardAndFiltersPanel::setFiltersModel(QAbstractItemModel *model)
{
    Q_D(KeyboardAndFiltersPanel);
    for (const QMetaObject::Connection &connection : std::as_const(d->modelConnections))
        disconnect(connection);
    d->modelConnections.clear();
    d->model = model;
    d->filters->setModel(model);
    if (model) {
        const auto fit = [d] { d->fitFilters(); };
        d->modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, fit)
                            << connect(model, &QAbstractItemModel::rowsRemoved, this, fit)
                            << connect(model, &QAbstractItemModel::modelReset, this, fit);
    }
    d->fitFilters();
}

QAbstractItemModel *KeyboardAndFiltersPanel::filtersModel() const
{
    return d_func()->model;
}

OrvListView *KeyboardAndFiltersPanel::filtersView() const
{
    return d_func()->filters;
}

int KeyboardAndFiltersPanel::partsHeight() const
{
    Q_D(const KeyboardAndFiltersPanel);
    const int height = OrvZuKeyboardPanel::partsHeight();
    return d->filters->isVisibleTo(this) ? height + d->fullFiltersHeight() - d->filters->minimumHeight() : height;
}

void KeyboardAndFiltersPanel::resizeEvent(QResizeEvent *event)
{
    OrvZuKeyboardPanel::resizeEvent(event);
    d_func()->fitFilters();
}

void KeyboardAndFiltersPanel::customEvent(QEvent *event)
{
    OrvZuKeyboardPanel::customEvent(event);
    // The style sizes the rows.
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d_func()->fitFilters();
}

void KeyboardAndFiltersPanel::keyPressEvent(QKeyEvent *event)
{
    Q_D(KeyboardAndFiltersPanel);
    const int key = event->key();
    // The list leaves OK to its parents; here it checks the filter.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && d->filters->hasFocus()) {
        if (d->toggleCurrentFilter())
            return;
    }
    if (d->moveFocusOutsideSubwindow(key))
        return;
    OrvZuKeyboardPanel::keyPressEvent(event);
}

} // namespace Zu

#include "moc_keyboardandfilterspanel.cpp"
