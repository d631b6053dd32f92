#include "toolkit/orvabstractitemview.h"

#include "infrastructure/helpers/orvmodelhelpers.h"
#include "toolkit/orvabstractitemview_p.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvlistcontroller.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvviewscontext.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QMetaMethod>
#include <QtCore/QTimerEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

QPointer<OrvViewsContext> OrvAbstractItemViewPrivate::s_context;

OrvAbstractItemViewPrivate::OrvAbstractItemViewPrivate()
    : horizontalBar(new OrvAbstractItemView::ScrollBarData)
    , verticalBar(new OrvAbstractItemView::ScrollBarData)
{ }

OrvAbstractItemViewPrivate::~OrvAbstractItemViewPrivate()
{
    layoutTimer.stop();
    autoSelectionTimer.stop();
    itemAnimationTimer.stop();
    fetchForItemsTimer.stop();
    if (s_context && q_ptr)
        s_context->releaseResources(q_ptr);
}

void OrvAbstractItemViewPrivate::init()
{
    Q_Q(OrvAbstractItemView);
    q->setController(new OrvListController);
    q->setFocusPolicy(Qt::TabFocus);
    animator.setWidget(q);
}

// Hooks for the concrete views.

void OrvAbstractItemViewPrivate::fetchMoreIfBoundIndexReached()
{
    if (!model)
        return;
    const QModelIndex currentIndex = current;
    if (currentIndex.isValid() && currentIndex == lastLeafIndex(model, root))
        fetchMore(root);
    else if (currentIndex.isValid() && currentIndex == firstEnabledItem())
        fetchMoreBeforeBeginning();
}

void OrvAbstractItemViewPrivate::viewStateChanged()
{ }

void OrvAbstractItemViewPrivate::prepareToItemAnimation(const OrvRenderOption &)
{ }

bool OrvAbstractItemViewPrivate::widgetLooksFocused() const
{
    return q_func()->hasFocus();
}

OrvModelIterator OrvAbstractItemViewPrivate::modelIterator() const
{
    OrvModelIterator iterator(model, root, 0);
    iterator.setMode(OrvModelIterator::TreeMode);
    return iterator;
}

void OrvAbstractItemViewPrivate::findVisibleItems()
{ }

QRect OrvAbstractItemViewPrivate::visualRectForSelectionFrame() const
{
    return q_func()->visualRect(current);
}

// Delayed layout.

void OrvAbstractItemViewPrivate::doDelayedItemsLayout(int delay)
{
    if (layoutPending)
        return;
    layoutPending = true;
    layoutTimer.start(delay, q_ptr);
}

void OrvAbstractItemViewPrivate::interruptDelayedItemsLayout()
{
    layoutTimer.stop();
    layoutPending = false;
}

void OrvAbstractItemViewPrivate::executePostedLayout()
{
    if (!layoutPending)
        return;
    interruptDelayedItemsLayout();
    q_func()->doItemsLayout();
}

void OrvAbstractItemViewPrivate::relayoutRender(OrvRenderOption &option)
{
    if (!render)
        return;
    const QPoint topLeft = option.rect.topLeft();
    option.rect.moveTopLeft(QPoint(0, 0));
    render->relayout(option);
    option.rect.moveTopLeft(topLeft);
}

void OrvAbstractItemViewPrivate::opaqueScroll(int dx, int dy, const QRect &rect)
{
    Q_Q(OrvAbstractItemView);
    q->setAttribute(Qt::WA_OpaquePaintEvent, true);
    q->scroll(dx, dy, rect);
    q->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

OrvAbstractItemView::ScrollBarData *OrvAbstractItemViewPrivate::scrollBar(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? horizontalBar.get() : verticalBar.get();
}

void OrvAbstractItemViewPrivate::setValueToScrollBar(Qt::Orientation orientation, int value)
{
    OrvAbstractItemView::ScrollBarData *bar = scrollBar(orientation);
    if (bar->value == value)
        return;
    const int old = bar->value;
    bar->value = value;
    q_func()->scrollbarValueChanged(orientation, value, value - old);
}

// Fetching more rows.

void OrvAbstractItemViewPrivate::fetchMore(const QModelIndex &index)
{
    if (model && model->canFetchMore(index))
        model->fetchMore(index);
}

void OrvAbstractItemViewPrivate::fetchMoreBeforeBeginning()
{
    if (!model)
        return;
    // The first row as the parent asks a portioned model for rows before it.
    const QModelIndex first = model->index(0, 0, root);
    if (first.isValid())
        fetchMore(first);
}

void OrvAbstractItemViewPrivate::fetchMoreIfScrollbarBoundReached(Qt::Orientation orientation, int value)
{
    if (!model)
        return;
    const OrvAbstractItemView::ScrollBarData *bar = scrollBar(orientation);
    if (value >= bar->maximum && model->canFetchMore(root))
        model->fetchMore(root);
    else if (value <= bar->minimum)
        fetchMoreBeforeBeginning();
}

QModelIndex OrvAbstractItemViewPrivate::firstEnabledItem() const
{
    if (!model)
        return QModelIndex();
    OrvModelIterator iterator = modelIterator();
    while (iterator.hasNext()) {
        const QModelIndex index = iterator.next();
        if (model->flags(index) & Qt::ItemIsEnabled)
            return index;
    }
    return QModelIndex();
}

// Selection.

void OrvAbstractItemViewPrivate::startAutoselectionTimer()
{
    autoSelectionTimer.start(autoSelectionDelay, q_ptr);
}

void OrvAbstractItemViewPrivate::stopAutoselectionTimer()
{
    autoSelectionTimer.stop();
}

void OrvAbstractItemViewPrivate::doDelayedSelectCurrentIndex()
{
    if (autoSelectionDelay < 0)
        return;
    if (q_func()->isVisible())
        startAutoselectionTimer();
    else
        q_func()->selectCurrentIndex();
}

bool OrvAbstractItemViewPrivate::showSelection() const
{
    return current.isValid() && (widgetLooksFocused() || highlightSelectionWithoutFocus);
}

OrvRenderOption OrvAbstractItemViewPrivate::selectionRenderOption() const
{
    Q_Q(const OrvAbstractItemView);
    OrvRenderOption option = q->viewOptions();
    option.state |= QStyle::State_Selected;
    if (widgetLooksFocused())
        option.state |= QStyle::State_HasFocus;
    option.rect = visualRectForSelectionFrame();
    option.index = current;
    return option;
}

QRect OrvAbstractItemViewPrivate::selectionRect() const
{
    if (selectionFrame)
        return selectionFrame->boundingRect(selectionRenderOption());
    return q_func()->visualRect(current);
}

void OrvAbstractItemViewPrivate::drawSelectionFrame(QPainter *painter) const
{
    if (selectionFrame)
        selectionFrame->paint(painter, selectionRenderOption());
}

void OrvAbstractItemViewPrivate::updateOnFocusChanged()
{
    Q_Q(OrvAbstractItemView);
    QRegion region;
    if (optimizationFlags & OrvAbstractItemView::RepaintSelectionOnFocus)
        region += selectionRect();
    if ((optimizationFlags & OrvAbstractItemView::RepaintSelectedOnFocus) && current != selected)
        region += q->visualRect(selected);
    if (region.isEmpty())
        q->update();
    else
        q->update(region);
}

void OrvAbstractItemViewPrivate::resetCurrentAndSelectedIndexes()
{
    if (!autoCorrectionCurrentEnabled)
        return;
    q_func()->resetCurrentIndex();
    q_func()->selectCurrentIndex();
}

// Item animation and image loading.

QModelIndex OrvAbstractItemViewPrivate::animatedIndex() const
{
    return selected;
}

void OrvAbstractItemViewPrivate::startItemAnimationDelayTimer()
{
    itemAnimationTimer.start(itemAnimationDelay, q_ptr);
}

void OrvAbstractItemViewPrivate::stopItemAnimation()
{
    itemAnimationTimer.stop();
    animator.stop();
}

void OrvAbstractItemViewPrivate::restartItemAnimation()
{
    stopItemAnimation();
    startItemAnimationDelayTimer();
}

void OrvAbstractItemViewPrivate::startFetchMoreForItemsTimer()
{
    fetchForItemsTimer.start(imageLoadingDelay, q_ptr);
}

void OrvAbstractItemViewPrivate::stopFetchMoreForItemsTimer()
{
    if (fetchForItemsTimer.isActive())
        fetchForItemsTimer.stop();
}

void OrvAbstractItemViewPrivate::stopItemAnimationAndFetch()
{
    stopItemAnimation();
    stopFetchMoreForItemsTimer();
}

void OrvAbstractItemViewPrivate::doDelayedFetchForItemsIfVisible()
{
    if (q_func()->isVisible())
        startFetchMoreForItemsTimer();
}

bool OrvAbstractItemViewPrivate::indexInRange(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                              const QModelIndex &index) const
{
    return index.isValid() && index.row() >= topLeft.row() && index.row() <= bottomRight.row();
}

// Scrolling to the current index.

void OrvAbstractItemViewPrivate::doAutoscrollToCurrent()
{
    if (current.isValid() && autoScroll)
        q_func()->scrollTo(current, OrvAbstractItemView::EnsureVisible);
}

void OrvAbstractItemViewPrivate::doAutoscrollIfVisible()
{
    if (q_func()->isVisible())
        doAutoscrollToCurrent();
    else
        autoscrollPending = autoScroll;
}

void OrvAbstractItemViewPrivate::prerenderItem(const QModelIndex &index) const
{
    Q_Q(const OrvAbstractItemView);
    if (!render)
        return;
    OrvRenderOption option = q->viewOptions();
    q->initOptionForIndex(&option, index);
    option.rect = q->visualRect(index);
    render->prerender(option, index);
}

// Model connections.

void OrvAbstractItemViewPrivate::connectModel()
{
    Q_Q(OrvAbstractItemView);
    connectedModel = model;
    connectedDataField = model->metaObject()->indexOfSignal("dataFieldChanged(QModelIndex,int)") >= 0;
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), q, SLOT(dataChanged(QModelIndex, QModelIndex)));
    if (connectedDataField)
        QObject::connect(model, SIGNAL(dataFieldChanged(QModelIndex, int)), q, SLOT(dataFieldChanged(QModelIndex, int)));
    QObject::connect(model, SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), q,
                     SLOT(rowsAboutToBeRemoved(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)), q,
                     SLOT(rowsAboutToBeInserted(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), q, SLOT(rowsRemoved(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), q, SLOT(rowsInserted(QModelIndex, int, int)));
    QObject::connect(model, SIGNAL(layoutAboutToBeChanged()), q, SLOT(layoutAboutToBeChanged()));
    QObject::connect(model, SIGNAL(layoutChanged()), q, SLOT(layoutChanged()));
    QObject::connect(model, SIGNAL(modelReset()), q, SLOT(reset()));
}

void OrvAbstractItemViewPrivate::disconnectModel()
{
    if (connectedModel)
        QObject::disconnect(connectedModel, nullptr, q_ptr, nullptr);
    connectedModel = nullptr;
}

// The view.

OrvAbstractItemView::OrvAbstractItemView(QWidget *parent) : OrvAbstractItemView(*new OrvAbstractItemViewPrivate, parent)
{ }

OrvAbstractItemView::OrvAbstractItemView(OrvAbstractItemViewPrivate &dd, QWidget *parent) : QWidget(parent), d_ptr(&dd)
{
    d_ptr->q_ptr = this;
    d_ptr->init();
}

OrvAbstractItemView::~OrvAbstractItemView()
{
    Q_D(OrvAbstractItemView);
    d->disconnectModel();
    // The private part tells the context before the widget is gone.
    d_ptr.reset();
}

QAbstractItemModel *OrvAbstractItemView::model() const
{
    return d_func()->model;
}

void OrvAbstractItemView::setModel(QAbstractItemModel *model)
{
    Q_D(OrvAbstractItemView);
    if (model == d->model)
        return;
    d->disconnectModel();
    d->model = model;
    if (model)
        d->connectModel();
    reset();
    d->doDelayedItemsLayout(0);
    modelChanged();
}

OrvListController *OrvAbstractItemView::controller() const
{
    return d_func()->controller;
}

void OrvAbstractItemView::setController(OrvListController *controller)
{
    Q_D(OrvAbstractItemView);
    if (controller == d->controller)
        return;
    delete d->controller;
    d->controller = controller;
    if (controller) {
        controller->setView(this);
        controller->setParent(this);
    }
}

OrvRender *OrvAbstractItemView::itemRender() const
{
    return d_func()->render;
}

void OrvAbstractItemView::setItemRender(OrvRender *render)
{
    Q_D(OrvAbstractItemView);
    d->render = render;
    d->animator.setRender(render);
    d->doDelayedItemsLayout(0);
}

OrvDecorator *OrvAbstractItemView::selectionFrame() const
{
    return d_func()->selectionFrame;
}

void OrvAbstractItemView::setSelectionFrame(OrvDecorator *frame)
{
    d_func()->selectionFrame = frame;
}

QModelIndex OrvAbstractItemView::currentIndex() const
{
    return d_func()->current;
}

void OrvAbstractItemView::setCurrentIndex(const QModelIndex &index)
{
    Q_D(OrvAbstractItemView);
    if (index.isValid() && index.model() != d->model) {
        qWarning("void OrvAbstractItemView::setCurrentIndex(const QModelIndex&) index must be from the currently set "
                 "model");
        return;
    }
    if (index == d->current)
        return;
    const QModelIndex previous = d->current;
    d->current = index;
    onCurrentChanged(index, previous);
    Q_EMIT currentChanged(index);
    Q_EMIT itemSelectionChanged();
    if (d->state != AnimatingState)
        d->doDelayedSelectCurrentIndex();
}

QModelIndex OrvAbstractItemView::selectedIndex() const
{
    return d_func()->selected;
}

void OrvAbstractItemView::setSelectedIndex(const QModelIndex &index)
{
    Q_D(OrvAbstractItemView);
    if (index == d->selected)
        return;
    d->selected = index;
    Q_EMIT selectionChanged(index);
}

void OrvAbstractItemView::selectCurrentIndex()
{
    Q_D(OrvAbstractItemView);
    d->autoSelectionTimer.stop();
    setSelectedIndex(d->current);
}

QModelIndex OrvAbstractItemView::rootIndex() const
{
    return d_func()->root;
}

OrvAbstractItemView::ScrollMode OrvAbstractItemView::horizontalScrollMode() const
{
    return d_func()->horizontalScrollMode;
}

void OrvAbstractItemView::setHorizontalScrollMode(ScrollMode mode)
{
    d_func()->horizontalScrollMode = mode;
    updateGeometries();
}

OrvAbstractItemView::ScrollMode OrvAbstractItemView::verticalScrollMode() const
{
    return d_func()->verticalScrollMode;
}

void OrvAbstractItemView::setVerticalScrollMode(ScrollMode mode)
{
    d_func()->verticalScrollMode = mode;
    updateGeometries();
}

bool OrvAbstractItemView::hasAutoScroll() const
{
    return d_func()->autoScroll;
}

void OrvAbstractItemView::setAutoScroll(bool enabled)
{
    d_func()->autoScroll = enabled;
}

int OrvAbstractItemView::autoScrollMargin() const
{
    return d_func()->autoScrollMargin;
}

void OrvAbstractItemView::setAutoScrollMargin(int margin)
{
    d_func()->autoScrollMargin = margin;
}

bool OrvAbstractItemView::isFetchMoreEnabled() const
{
    return d_func()->fetchMoreEnabled;
}

void OrvAbstractItemView::setFetchMoreEnabled(bool enabled)
{
    d_func()->fetchMoreEnabled = enabled;
}

int OrvAbstractItemView::autoSelectionDelay() const
{
    return d_func()->autoSelectionDelay;
}

void OrvAbstractItemView::setAutoSelectionDelay(int milliseconds)
{
    d_func()->autoSelectionDelay = milliseconds;
}

int OrvAbstractItemView::imageLoadingDelay() const
{
    return d_func()->imageLoadingDelay;
}

void OrvAbstractItemView::setImageLoadingDelay(int milliseconds)
{
    d_func()->imageLoadingDelay = milliseconds;
}

int OrvAbstractItemView::itemAnimationDelay() const
{
    return d_func()->itemAnimationDelay;
}

void OrvAbstractItemView::setItemAnimationDelay(int milliseconds)
{
    d_func()->itemAnimationDelay = milliseconds;
}

bool OrvAbstractItemView::highlightSelectionWithoutFocus() const
{
    return d_func()->highlightSelectionWithoutFocus;
}

void OrvAbstractItemView::setHighlightSelectionWithoutFocus(bool highlight)
{
    d_func()->highlightSelectionWithoutFocus = highlight;
}

OrvAbstractItemView::HighlightRepaintMode OrvAbstractItemView::highlightRepaintMode() const
{
    return d_func()->highlightRepaintMode;
}

void OrvAbstractItemView::setHighlightRepaintMode(HighlightRepaintMode mode)
{
    d_func()->highlightRepaintMode = mode;
}

bool OrvAbstractItemView::animationEnabled() const
{
    return d_func()->animationEnabled;
}

void OrvAbstractItemView::setAnimationEnabled(bool enabled)
{
    d_func()->animationEnabled = enabled;
}

int OrvAbstractItemView::prerenderBeforeScrollItemsCount() const
{
    return d_func()->prerenderBeforeScrollItemsCount;
}

void OrvAbstractItemView::setPrerenderBeforeScrollItemsCount(int count)
{
    d_func()->prerenderBeforeScrollItemsCount = count;
}

bool OrvAbstractItemView::isAutoCorrectionCurrentEnabled() const
{
    return d_func()->autoCorrectionCurrentEnabled;
}

void OrvAbstractItemView::setAutoCorrectionCurrentEnabled(bool enabled)
{
    d_func()->autoCorrectionCurrentEnabled = enabled;
}

bool OrvAbstractItemView::testOptimizationFlag(OptimizationFlag flag) const
{
    return (d_func()->optimizationFlags & flag) != 0;
}

void OrvAbstractItemView::setOptimizationFlag(OptimizationFlag flag, bool on)
{
    Q_D(OrvAbstractItemView);
    if (on)
        d->optimizationFlags |= flag;
    else
        d->optimizationFlags &= ~int(flag);
}

bool OrvAbstractItemView::isFocusable() const
{
    Q_D(const OrvAbstractItemView);
    return d->model && d->model->rowCount(d->root) > 0;
}

OrvAbstractItemView::State OrvAbstractItemView::state() const
{
    return d_func()->state;
}

OrvAbstractItemView::ScrollBarData *OrvAbstractItemView::horizontalScrollBar() const
{
    return d_func()->horizontalBar.get();
}

OrvAbstractItemView::ScrollBarData *OrvAbstractItemView::verticalScrollBar() const
{
    return d_func()->verticalBar.get();
}

void OrvAbstractItemView::setContext(OrvViewsContext *context)
{
    OrvAbstractItemViewPrivate::s_context = context;
}

OrvViewsContext *OrvAbstractItemView::context()
{
    return OrvAbstractItemViewPrivate::s_context.data();
}

void OrvAbstractItemView::setState(State state)
{
    Q_D(OrvAbstractItemView);
    if (state == d->state)
        return;
    d->state = state;
    OrvViewsContext *viewsContext = context();
    if (state == AnimatingState) {
        if (viewsContext)
            viewsContext->lockAnimation();
        d->stopAutoselectionTimer();
        d->stopFetchMoreForItemsTimer();
        d->stopItemAnimation();
    } else if (state != IdleState) {
        d->stopFetchMoreForItemsTimer();
        d->stopItemAnimation();
        if (state == AnimationFinishedState) {
            if (d->fetchMoreEnabled)
                d->fetchMoreIfBoundIndexReached();
            d->doDelayedSelectCurrentIndex();
            if (viewsContext)
                viewsContext->unlockAnimation();
        }
    }
    d->viewStateChanged();
}

// Slots.

void OrvAbstractItemView::reset()
{
    Q_D(OrvAbstractItemView);
    d->setValueToScrollBar(Qt::Vertical, 0);
    d->setValueToScrollBar(Qt::Horizontal, 0);
    setRootIndex(QModelIndex());
    d->resetCurrentAndSelectedIndexes();
    if (d->render)
        d->render->clearCache();
    if (OrvViewsContext *viewsContext = context())
        viewsContext->releaseResources(this);
    d->doDelayedFetchForItemsIfVisible();
}

void OrvAbstractItemView::setRootIndex(const QModelIndex &index)
{
    Q_D(OrvAbstractItemView);
    if (index.isValid() && index.model() != d->model) {
        qWarning("OrvAbstractItemView::setRootIndex failed : index must be from the currently set model");
        return;
    }
    const bool changed = index != d->root;
    d->root = index;
    d->doDelayedItemsLayout(0);
    if (changed)
        d->resetCurrentAndSelectedIndexes();
}

void OrvAbstractItemView::doItemsLayout()
{
    Q_D(OrvAbstractItemView);
    d->interruptDelayedItemsLayout();
    updateGeometries();
    d->findVisibleItems();
    d->doAutoscrollIfVisible();
    update();
}

void OrvAbstractItemView::updateVisualRect(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QRect rect = visualRect(index);
    if (rect.intersects(this->rect()))
        update(rect);
}

void OrvAbstractItemView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    Q_D(OrvAbstractItemView);
    d->doDelayedFetchForItemsIfVisible();
    if (isVisible() && hasFocus() && d->indexInRange(topLeft, bottomRight, d->animatedIndex()))
        d->restartItemAnimation();
}

void OrvAbstractItemView::dataFieldChanged(const QModelIndex &, int)
{ }

void OrvAbstractItemView::rowsAboutToBeInserted(const QModelIndex &, int, int)
{ }

void OrvAbstractItemView::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    Q_D(OrvAbstractItemView);
    const QModelIndex current = d->current;
    if (!current.isValid() || current.parent() != parent || current.row() < first || current.row() > last)
        return;
    QModelIndex next;
    if (last < d->model->rowCount(parent) - 1)
        next = d->model->index(last + 1, current.column(), parent);
    else if (first >= 1)
        next = d->model->index(first - 1, current.column(), parent);
    setCurrentIndex(next);
    selectCurrentIndex();
}

void OrvAbstractItemView::rowsRemoved(const QModelIndex &, int, int)
{
    d_func()->doDelayedItemsLayout(0);
}

void OrvAbstractItemView::rowsInserted(const QModelIndex &, int, int)
{
    d_func()->doDelayedItemsLayout(0);
}

void OrvAbstractItemView::layoutAboutToBeChanged()
{ }

void OrvAbstractItemView::layoutChanged()
{
    Q_D(OrvAbstractItemView);
    if (!d->current.isValid())
        d->resetCurrentAndSelectedIndexes();
    d->doDelayedItemsLayout(0);
    d->doDelayedFetchForItemsIfVisible();
}

// Virtual operations.

void OrvAbstractItemView::resetCurrentIndex()
{
    Q_D(OrvAbstractItemView);
    if (d->controller)
        d->controller->resetCurrentIndex();
}

void OrvAbstractItemView::onCurrentChanged(const QModelIndex &current, const QModelIndex &)
{
    Q_D(OrvAbstractItemView);
    if (d->state == AnimatingState)
        return;
    d->stopItemAnimation();
    if (!current.isValid())
        return;
    if (isVisible()) {
        if (d->autoScroll)
            scrollTo(current, EnsureVisible);
        if (d->fetchMoreEnabled)
            d->fetchMoreIfBoundIndexReached();
    } else {
        d->autoscrollPending = d->autoScroll;
    }
}

void OrvAbstractItemView::scrollbarValueChanged(Qt::Orientation orientation, int value, int change)
{
    Q_D(OrvAbstractItemView);
    d->findVisibleItems();
    if (orientation == Qt::Horizontal)
        scrollContentsBy(-change, 0);
    else
        scrollContentsBy(0, -change);
    if (d->fetchMoreEnabled && d->state != AnimatingState)
        d->fetchMoreIfScrollbarBoundReached(orientation, value);
    if (orientation == Qt::Vertical)
        Q_EMIT verticalScrollBarValueChanged(value);
    else
        Q_EMIT horizontalScrollBarValueChanged(value);
}

void OrvAbstractItemView::updateGeometries()
{ }

int OrvAbstractItemView::horizontalOffset() const
{
    return d_func()->horizontalBar->value;
}

int OrvAbstractItemView::verticalOffset() const
{
    return d_func()->verticalBar->value;
}

void OrvAbstractItemView::scrollContentsBy(int, int)
{
    update();
}

OrvRenderOption OrvAbstractItemView::viewOptions() const
{
    Q_D(const OrvAbstractItemView);
    OrvRenderOption option;
    option.initFrom(this);
    option.flags |= OrvRenderOption::NoImageLoading;
    if (d->widgetLooksFocused())
        option.flags |= OrvRenderOption::LooksFocused;
    option.frame = d->animator.currentFrame();
    return option;
}

void OrvAbstractItemView::initOptionForIndex(OrvRenderOption *option, const QModelIndex &index) const
{
    Q_D(const OrvAbstractItemView);
    option->index = index;
    if (index.isValid() && index == d->current) {
        option->state |= QStyle::State_Selected;
        option->flags |= OrvRenderOption::CurrentItem;
        if (d->widgetLooksFocused())
            option->state |= QStyle::State_HasFocus;
    }
    if (index.isValid() && index == d->selected)
        option->flags |= OrvRenderOption::SelectedItem;
}

void OrvAbstractItemView::fetchMoreForVisibleItems()
{ }

void OrvAbstractItemView::suspendEvent()
{
    Q_D(OrvAbstractItemView);
    d->stopItemAnimation();
    d->stopFetchMoreForItemsTimer();
    d->stopAutoselectionTimer();
}

void OrvAbstractItemView::resumeEvent()
{
    Q_D(OrvAbstractItemView);
    d->doDelayedSelectCurrentIndex();
    fetchMoreForVisibleItems();
}

void OrvAbstractItemView::prepareToRenderEvent()
{
    Q_D(OrvAbstractItemView);
    d->preparedToRender = true;
    if (testAttribute(Qt::WA_PendingResizeEvent))
        return;
    d->executePostedLayout();
    d->doAutoscrollToCurrent();
}

void OrvAbstractItemView::modelChanged()
{ }

// Events.

bool OrvAbstractItemView::event(QEvent *event)
{
    Q_D(OrvAbstractItemView);
    switch (event->type()) {
    case QEvent::Show:
        d->executePostedLayout();
        if (d->autoscrollPending) {
            d->autoscrollPending = false;
            d->doAutoscrollToCurrent();
        }
        break;
    case QEvent::FontChange: d->doDelayedItemsLayout(0); break;
    case QEvent::Paint: d->executePostedLayout(); break;
    default: break;
    }
    return QWidget::event(event);
}

void OrvAbstractItemView::timerEvent(QTimerEvent *event)
{
    Q_D(OrvAbstractItemView);
    const int id = event->timerId();
    if (id == d->layoutTimer.timerId()) {
        d->layoutTimer.stop();
        if (isVisible()) {
            d->interruptDelayedItemsLayout();
            doItemsLayout();
        }
    } else if (id == d->autoSelectionTimer.timerId()) {
        d->autoSelectionTimer.stop();
        selectCurrentIndex();
        setState(IdleState);
        fetchMoreForVisibleItems();
        d->startItemAnimationDelayTimer();
    } else if (id == d->itemAnimationTimer.timerId()) {
        d->itemAnimationTimer.stop();
        if (isVisible() && hasFocus()) {
            const QModelIndex index = d->animatedIndex();
            OrvRenderOption option = viewOptions();
            initOptionForIndex(&option, index);
            option.rect = visualRect(index);
            d->prepareToItemAnimation(option);
            d->animator.start(option, index);
        }
    } else if (id == d->fetchForItemsTimer.timerId()) {
        d->fetchForItemsTimer.stop();
        fetchMoreForVisibleItems();
    } else {
        QWidget::timerEvent(event);
    }
}

void OrvAbstractItemView::customEvent(QEvent *event)
{
    Q_D(OrvAbstractItemView);
    switch (int(event->type())) {
    case StylesAppliedEvent:
        if (d->render) {
            d->render->clearCache();
            d->render->reInit();
        }
        d->doDelayedItemsLayout(0);
        break;
    case SuspendEvent: suspendEvent(); break;
    case ResumeEvent: resumeEvent(); break;
    case PrepareToRenderEvent: prepareToRenderEvent(); break;
    default: QWidget::customEvent(event); break;
    }
}

void OrvAbstractItemView::focusInEvent(QFocusEvent *event)
{
    Q_D(OrvAbstractItemView);
    QWidget::focusInEvent(event);
    d->startItemAnimationDelayTimer();
    d->updateOnFocusChanged();
}

void OrvAbstractItemView::focusOutEvent(QFocusEvent *event)
{
    Q_D(OrvAbstractItemView);
    QWidget::focusOutEvent(event);
    d->stopItemAnimation();
    d->updateOnFocusChanged();
}

void OrvAbstractItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateGeometries();
}

void OrvAbstractItemView::showEvent(QShowEvent *event)
{
    Q_D(OrvAbstractItemView);
    QWidget::showEvent(event);
    d->startFetchMoreForItemsTimer();
    if (hasFocus())
        d->startItemAnimationDelayTimer();
}

void OrvAbstractItemView::hideEvent(QHideEvent *event)
{
    Q_D(OrvAbstractItemView);
    QWidget::hideEvent(event);
    d->stopItemAnimation();
    d->stopFetchMoreForItemsTimer();
}

QVariant OrvAbstractItemView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    Q_D(const OrvAbstractItemView);
    if (query == Qt::ImSurroundingText && d->current.isValid())
        return d->model ? d->model->data(d->current, Qt::EditRole) : QVariant();
    return QWidget::inputMethodQuery(query);
}

#include "moc_orvabstractitemview.cpp"
