#include "tvscreens/widgets/listinfowidget.h"
#include "tvscreens/widgets/listinfowidget_p.h"

#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzuclockwidget.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

namespace {

// The models that announce single field changes do it with this signal.
const char kListInfoFieldChangedSignal[] = "dataFieldChanged(QModelIndex,int)";

bool listInfoModelHasFieldSignal(const QAbstractItemModel *model)
{
    return model && model->metaObject()->indexOfSignal(kListInfoFieldChangedSignal) >= 0;
}

// One item's extent: the strip's grid cell, else the item render's own
// size, else its size hint.
QSize listInfoItemSize(const OrvListView *list)
{
    if (list->gridSize().isValid())
        return list->gridSize();
    const OrvRender *render = list->itemRender();
    if (!render)
        return QSize();
    if (const auto *itemRender = dynamic_cast<const OrvItemRender *>(render)) {
        if (itemRender->size().isValid())
            return itemRender->size();
    }
    OrvRenderOption option;
    option.initFrom(list);
    return render->sizeHint(option, QModelIndex());
}

} // namespace

namespace Zu {

ListInfoWidgetPrivate::~ListInfoWidgetPrivate() = default;

void ListInfoWidgetPrivate::onSetModel(QAbstractItemModel *model)
{
    Q_UNUSED(model)
}

void ListInfoWidgetPrivate::onSetupButtons(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void ListInfoWidgetPrivate::init(ListInfoWidget *widget)
{
    q_ptr = widget;
    listView = new OrvListView(widget);
    listView->setObjectName(QStringLiteral("ListInfoWidget_ListView"));
    listView->setScrollAnimationDuration(500);
    listView->setOptimizationFlag(OrvAbstractItemView::OpaqueScroll, false);
    listView->setViewMode(OrvListView::IconMode);
    listView->setWrapping(false);
    listView->setAnimationEnabled(true);
    listView->setMargin(0);
    QObject::connect(listView, &OrvAbstractItemView::currentChanged, widget, &ListInfoWidget::currentChanged);
    QObject::connect(listView, &OrvAbstractItemView::selectionChanged, widget, &ListInfoWidget::onSelectionChanged);

    buttonBox = new OrvButtonBox(widget);
    buttonBox->setObjectName(QStringLiteral("ListInfoWidget_ButtonBox"));
    buttonBox->setMode(OrvButtonBox::Mode_TextForSelected);
    QObject::connect(buttonBox, qOverload<int>(&OrvButtonBox::buttonPressed), widget,
                     qOverload<int>(&ListInfoWidget::buttonPressed));
    QObject::connect(buttonBox, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed), widget,
                     qOverload<int, const QVariant &>(&ListInfoWidget::buttonPressed));

    clock = createClockWithIcon(widget);
    infoWidget = new OrvRenderWidget(widget);

    focusChain.add(listView);
    focusChain.add(buttonBox);
    focusChain.setOrientation(Qt::Vertical);
    widget->setFocusProxy(buttonBox);
}

ListInfoWidget::ListInfoWidget(QWidget *parent) : ListInfoWidget(*new ListInfoWidgetPrivate, parent)
{ }

ListInfoWidget::ListInfoWidget(ListInfoWidgetPrivate &dd, QWidget *parent) : QWidget(parent), d_ptr(&dd)
{
    d_ptr->init(this);
}

ListInfoWidget::~ListInfoWidget() = default;

QAbstractItemModel *ListInfoWidget::model() const
{
    return d_func()->listView->model();
}

void ListInfoWidget::setModel(QAbstractItemModel *model)
{
    Q_D(ListInfoWidget);
    if (d->connectedModel) {
        disconnect(d->connectedModel, SIGNAL(dataFieldChanged(QModelIndex, int)), this,
                   SLOT(onDataFieldChanged(QModelIndex, int)));
        d->connectedModel = nullptr;
    }
    d->onSetModel(model);
    d->listView->setModel(model);
    if (listInfoModelHasFieldSignal(model)) {
        connect(model, SIGNAL(dataFieldChanged(QModelIndex, int)), this, SLOT(onDataFieldChanged(QModelIndex, int)));
        d->connectedModel = model;
    }
    update();
}

QModelIndex ListInfoWidget::currentIndex() const
{
    return d_func()->listView->currentIndex();
}

void ListInfoWidget::setCurrentIndex(const QModelIndex &index)
{
    d_func()->listView->setCurrentIndex(index);
    update();
}

int ListInfoWidget::arrowIndent() const
{
    return d_func()->arrowIndent;
}

void ListInfoWidget::setArrowIndent(int indent)
{
    d_func()->arrowIndent = indent;
}

void ListInfoWidget::setArrowIcons(const QPixmap &normal, const QPixmap &focused)
{
    Q_D(ListInfoWidget);
    const QRect rect(QPoint(0, 0), normal.size());
    d->leftArrow = std::make_unique<OrvIconDecorator>();
    d->rightArrow = std::make_unique<OrvIconDecorator>();
    d->leftArrow->setRect(rect);
    d->rightArrow->setRect(rect);
    d->leftArrow->addPixmap(normal, QIcon::Normal, QIcon::Off);
    d->leftArrow->addPixmap(focused, QIcon::Selected, QIcon::Off);
    const QTransform turn = QTransform().rotate(180);
    d->rightArrow->addPixmap(normal.transformed(turn), QIcon::Normal, QIcon::Off);
    d->rightArrow->addPixmap(focused.transformed(turn), QIcon::Selected, QIcon::Off);
    relayout();
    update();
}

QRect ListInfoWidget::arrowRect(Qt::Edge edge) const
{
    Q_D(const ListInfoWidget);
    const QAbstractItemModel *model = d->listView->model();
    const int rows = model ? model->rowCount(d->listView->rootIndex()) : 0;
    const int current = d->listView->currentIndex().row();
    if (edge == Qt::LeftEdge)
        return current > 0 ? d->leftArrow->rect() : QRect();
    if (edge == Qt::RightEdge)
        return current < rows - 1 ? d->rightArrow->rect() : QRect();
    return QRect();
}

bool ListInfoWidget::arrowsFocused() const
{
    return d_func()->listView->hasFocus();
}

OrvListView *ListInfoWidget::listView() const
{
    return d_func()->listView;
}

OrvButtonBox *ListInfoWidget::buttonBox() const
{
    return d_func()->buttonBox;
}

OrvRenderWidget *ListInfoWidget::infoWidget() const
{
    return d_func()->infoWidget;
}

QWidget *ListInfoWidget::clock() const
{
    return d_func()->clock;
}

QSize ListInfoWidget::sizeHint() const
{
    if (const QWidget *parent = parentWidget())
        return QSize(parent->width(), parent->height() / 2);
    return QWidget::sizeHint();
}

void ListInfoWidget::onSelectionChanged(const QModelIndex &index)
{
    Q_D(ListInfoWidget);
    d->infoWidget->setContentIndex(index);
    setupButtons(index);
    update();
}

void ListInfoWidget::onDataFieldChanged(const QModelIndex &index, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(role)
}

void ListInfoWidget::setupButtons(const QModelIndex &index)
{
    Q_D(ListInfoWidget);
    d->buttonBox->clearButtons();
    d->onSetupButtons(index);
    d->buttonBox->resize(d->buttonBox->sizeHint());
    relayout();
}

void ListInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        relayout();
    QWidget::customEvent(event);
}

void ListInfoWidget::keyPressEvent(QKeyEvent *event)
{
    Q_D(ListInfoWidget);
    if (d->focusChain.processKey(event->key())) {
        // The arrows' look follows the strip's focus.
        update();
        return;
    }
    event->ignore();
}

void ListInfoWidget::paintEvent(QPaintEvent *)
{
    Q_D(ListInfoWidget);
    QPainter painter(this);
    OrvRenderOption option;
    option.initFrom(this);
    option.rect = QRect(QPoint(0, 0), size());
    if (arrowsFocused())
        option.state |= QStyle::State_Selected;
    if (arrowRect(Qt::LeftEdge).isValid())
        d->leftArrow->paint(&painter, option);
    if (arrowRect(Qt::RightEdge).isValid())
        d->rightArrow->paint(&painter, option);
}

void ListInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void ListInfoWidget::relayout()
{
    Q_D(ListInfoWidget);
    // The strip may span the screen; what it shows keeps the safe area,
    // the left arrow before the strip included.
    QRect r = safeContentsRect(this);
    const int safeLeft = mapFrom(window(), safeAreaRect(window()->size()).topLeft()).x();
    r.setLeft(qMax(r.left(), safeLeft + d->leftArrow->rect().width() + d->arrowIndent));
    auto *itemRender = d->listView->gridSize().isValid() ? nullptr : dynamic_cast<OrvItemRender *>(d->listView->itemRender());
    QSize item = listInfoItemSize(d->listView);
    if (itemRender && d->stretchedItemSize.isValid() && itemRender->size() == d->stretchedItemSize)
        item = d->styledItemSize;
    else
        d->styledItemSize = item;

    // One row of whole items, never lower than an item: the strip ends
    // after the last item that fits rather than cutting one at the edge,
    // as long as the current item keeps a neighbour in view. The items
    // that fit share the strip's width: none is cut while room is left.
    int width = r.width();
    const int spacing = d->listView->spacing();
    const int pitch = item.width() + spacing;
    const int fringe = 2 * d->listView->margin();
    if (item.width() > 0 && pitch > 0) {
        const int whole = (width - fringe + spacing) / pitch;
        if (whole >= 2) {
            if (itemRender && itemRender->size().isValid())
                item.setWidth((width - fringe - (whole - 1) * spacing) / whole);
            width = whole * item.width() + (whole - 1) * spacing + fringe;
        }
    }
    if (itemRender && itemRender->size().isValid() && itemRender->size() != item) {
        itemRender->setSize(item);
        d->stretchedItemSize = item;
        d->listView->doItemsLayout();
    }
    d->listView->resize(width, qMax(d->listView->height(), item.height()));
    alignWidget(d->listView, Qt::AlignLeft | Qt::AlignTop, r);

    QRect arrows = d->leftArrow->rect();
    arrows.moveTop(d->listView->geometry().center().y() - arrows.height() / 2);
    d->leftArrow->setRect(QRect(r.left() - arrows.width() - d->arrowIndent, arrows.top(), arrows.width(), arrows.height()));
    d->rightArrow->setRect(
        QRect(r.left() + qMax(0, item.width()) + d->arrowIndent, arrows.top(), arrows.width(), arrows.height()));

    d->clock->fitToContents();
    alignWidget(d->clock, Qt::AlignRight | Qt::AlignBottom, r);

    // The current item's text, the text of the panel under it and the
    // buttons' edges share one left edge: each part's own inset is taken off.
    const int textLeft = r.left() + propertyAsMargins(d->listView->itemRender(), "textMargins").left;
    QRect buttonsRoom = r;
    buttonsRoom.setLeft(textLeft - d->buttonBox->contentsMargins().left());
    const QSize buttons = d->buttonBox->sizeHint();
    d->buttonBox->resize(qMin(buttons.width(), buttonsRoom.width()), buttons.height());
    alignWidget(d->buttonBox, Qt::AlignLeft | Qt::AlignBottom, buttonsRoom);
    // Buttons that reach the clock push it up above their row.
    int bottom = d->buttonBox->geometry().top();
    // The clock's time stands at its right edge.
    const int clockText = qMin(d->clock->width(), d->clock->sizeHint().width());
    const QRect time(d->clock->geometry().right() + 1 - clockText, d->clock->y(), clockText, d->clock->height());
    QRect drawn;
    for (int i = 0; i < d->buttonBox->buttonCount(); ++i)
        drawn |= d->buttonBox->buttonRect(i).translated(d->buttonBox->pos());
    if (!d->clock->isHidden() && drawn.intersects(time)) {
        d->clock->move(d->clock->x(), d->buttonBox->geometry().top() - d->clock->height());
        bottom = d->clock->geometry().top();
    }

    const int top = d->listView->geometry().bottom() + 1 + fontMetrics().lineSpacing();
    const int infoLeft = textLeft - propertyAsMargins(d->infoWidget->render(), "textMargins").left;
    d->infoWidget->setGeometry(infoLeft, top, r.right() + 1 - infoLeft, qMax(0, bottom - top));
    update();
}

} // namespace Zu

#include "moc_listinfowidget.cpp"
