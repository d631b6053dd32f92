#include "toolkit/orvcentereditemview.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "toolkit/orvcentereditemview_p.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvitemboxlayout.h"
#include "toolkit/orvrender.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QTimeLine>
#include <QtGui/QKeyEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

namespace {
const int DefaultMoveDuration = 400;
const int MoveUpdateInterval = 25;

void warn(const char *where, const char *what)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << where << what;
}
} // namespace

OrvCenteredItemViewPrivate::OrvCenteredItemViewPrivate()
{
    animationEnabled = true;
}

OrvCenteredItemViewPrivate::~OrvCenteredItemViewPrivate() = default;

void OrvCenteredItemViewPrivate::centeredInit()
{
    Q_Q(OrvCenteredItemView);
    itemLayout.reset(new OrvItemBoxLayout(q));
    timeLine = new QTimeLine(DefaultMoveDuration, q);
    timeLine->setUpdateInterval(MoveUpdateInterval);
    QObject::connect(timeLine, &QTimeLine::valueChanged, q, &OrvCenteredItemView::doAnimationStep);
    QObject::connect(timeLine, &QTimeLine::finished, q, &OrvCenteredItemView::onAnimationFinished);
}

int OrvCenteredItemViewPrivate::rowCount() const
{
    return model ? model->rowCount(root) : 0;
}

int OrvCenteredItemViewPrivate::currentRow() const
{
    return current.isValid() ? current.row() : 0;
}

QModelIndex OrvCenteredItemViewPrivate::modelIndex(int row) const
{
    return model ? model->index(row, 0, root) : QModelIndex();
}

bool OrvCenteredItemViewPrivate::isEnabledRow(int row) const
{
    const QModelIndex index = modelIndex(row);
    return index.isValid() && (model->flags(index) & Qt::ItemIsEnabled);
}

bool OrvCenteredItemViewPrivate::horizontal() const
{
    return itemLayout->orientation() == Qt::Horizontal;
}

int OrvCenteredItemViewPrivate::minBound(const QRect &rect) const
{
    return horizontal() ? rect.left() : rect.top();
}

int OrvCenteredItemViewPrivate::maxBound(const QRect &rect) const
{
    return horizontal() ? rect.right() + 1 : rect.bottom() + 1;
}

// Positions only move outwards with a positive step; otherwise the walks
// over positions would never leave the view.
bool OrvCenteredItemViewPrivate::geometryUsable() const
{
    if (itemLayout->step() > 0)
        return true;
    warn("OrvCenteredItemView", "item size plus spacing must be positive: nothing is laid out");
    return false;
}

int OrvCenteredItemViewPrivate::findNextEnabledRow(int positions) const
{
    const int count = rowCount();
    if (count <= 0)
        return -1;
    const int cur = currentRow();
    int r = cur + positions;
    if (cyclic)
        r = ((r % count) + count) % count;
    else if (r < 0 || r >= count)
        return -1;
    const int step = positions > 0 ? 1 : -1;
    while (r != cur) {
        if (isEnabledRow(r))
            return r;
        r += step;
        if (cyclic)
            r = ((r % count) + count) % count;
        else if (r < 0 || r >= count)
            return -1;
    }
    return -1;
}

bool OrvCenteredItemViewPrivate::startMove(int positions)
{
    Q_Q(OrvCenteredItemView);
    const int count = rowCount();
    if (count <= 0)
        return false;
    if (timeLine->state() == QTimeLine::Running) {
        // A key during a move completes it at once.
        timeLine->setCurrentTime(timeLine->duration());
        return false;
    }
    const int target = findNextEnabledRow(positions);
    if (target < 0) {
        const QModelIndex end = modelIndex(positions > 0 ? count - 1 : 0);
        if (end.isValid() && model->canFetchMore(end))
            model->fetchMore(end);
        return false;
    }
    if (!geometryUsable())
        return false;
    moveOffset = target - currentRow();
    if (cyclic) {
        if (moveOffset > count / 2)
            moveOffset -= count;
        else if (moveOffset < -(count / 2))
            moveOffset += count;
    }
    saveSourceItemRects();
    q->setCurrentIndex(modelIndex(target));
    if (stickyRole >= 0)
        stickyValue = current.isValid() ? current.data(stickyRole) : QVariant();
    calcAnimatingItemRects();
    q->setState(OrvAbstractItemView::AnimatingState);
    if (animationEnabled) {
        timeLine->start();
    } else {
        q->doAnimationStep(1.0);
        q->onAnimationFinished();
    }
    repaintDirtySelectionRegion();
    return true;
}

void OrvCenteredItemViewPrivate::saveSourceItemRects()
{
    Q_Q(OrvCenteredItemView);
    sourceRects.clear();
    const QRect view(0, 0, q->width(), q->height());
    for (int p = 0;; ++p) {
        const QRect r = itemLayout->itemRect(p);
        if (minBound(r) >= maxBound(view))
            break;
        sourceRects.insert(p, r);
    }
    for (int p = 0;; --p) {
        const QRect r = itemLayout->itemRect(p);
        if (maxBound(r) <= minBound(view))
            break;
        sourceRects.insert(p, r);
    }
    if (sourceRects.isEmpty()) {
        warn("void OrvCenteredItemViewPrivate::saveSourceItemRects()", "no source rects");
        return;
    }
    firstSourcePosition = sourceRects.firstKey();
    lastSourcePosition = sourceRects.lastKey();
    const int extra = qAbs(moveOffset) + 1;
    for (int i = 1; i <= extra; ++i) {
        const int p = moveOffset > 0 ? lastSourcePosition + i : firstSourcePosition - i;
        sourceRects.insert(p, itemLayout->itemRect(p));
    }
}

void OrvCenteredItemViewPrivate::calcAnimatingItemRects()
{
    animatedRects.clear();
    calcItemRectsFromSelectedTo(moveOffset <= 0 ? lastSourcePosition - moveOffset : lastSourcePosition);
    calcItemRectsFromSelectedTo(moveOffset <= 0 ? firstSourcePosition : firstSourcePosition - moveOffset);
}

void OrvCenteredItemViewPrivate::calcItemRectsFromSelectedTo(int target)
{
    const int count = rowCount();
    const int step = target >= 0 ? 1 : -1;
    int row = currentRow();
    for (int p = 0;; p += step) {
        if (!cyclic && (row < 0 || row >= count))
            break;
        QRect r;
        if (!calcAnimatedItemRect(p, 0, &r)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "void OrvCenteredItemViewPrivate::calcItemRectsFromSelectedTo(int)"
                                                        << "invalid item rect for visual pos" << p;
            break;
        }
        animatedRects.insert(p, r);
        if (p == target)
            break;
        row += step;
        if (cyclic && count > 0)
            row = ((row % count) + count) % count;
    }
}

bool OrvCenteredItemViewPrivate::calcItemRect(int position, QRect *rect) const
{
    if (timeLine->state() == QTimeLine::Running)
        return calcAnimatedItemRect(position, animationProgress, rect);
    *rect = itemLayout->itemRect(position);
    return true;
}

bool OrvCenteredItemViewPrivate::calcAnimatedItemRect(int position, qreal progress, QRect *rect) const
{
    const auto source = sourceRects.constFind(position + moveOffset);
    if (source == sourceRects.constEnd())
        return false;
    const QRect t = itemLayout->itemRect(position);
    const QRect s = *source;
    auto step = [progress](int from, int to) { return from == to ? to : from + qRound((to - from) * progress); };
    *rect = QRect(step(s.x(), t.x()), step(s.y(), t.y()), step(s.width(), t.width()), step(s.height(), t.height()));
    return true;
}

void OrvCenteredItemViewPrivate::mergeScrollRect(const QPoint &distance, const QRect &rect, QPoint *mergedDistance,
                                                 QRect *mergedRect) const
{
    if (mergedDistance->isNull())
        *mergedDistance = distance;
    if (distance == *mergedDistance) {
        *mergedRect |= rect;
        return;
    }
    auto text = [](const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    auto point = [](const QPoint &p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "Cant merge scroll rect" << text(rect) << "! current offset" << point(distance)
                                                << "!= previous offset" << point(*mergedDistance);
}

void OrvCenteredItemViewPrivate::repaintDirtySelectionRegion()
{
    Q_Q(OrvCenteredItemView);
    QRect a;
    QRect b;
    if (!calcItemRect(-moveOffset, &a) || !calcItemRect(0, &b))
        warn("void OrvCenteredItemView::repaintDirtySelectionRegion()", "Cant calc selection rects");
    QRegion region;
    OrvRenderOption option = q->viewOptions();
    for (const QRect &r : {a, b}) {
        if (r.isNull())
            continue;
        option.rect = r;
        if (render)
            region += render->selectionRegion(option);
        if (selectionFrame)
            region += selectionFrame->boundingRect(option);
    }
    if (!region.isEmpty())
        q->repaint(region);
}

void OrvCenteredItemViewPrivate::iterateItemsInsideRegion(const QRegion &region, ItemAction action, QPainter *painter)
{
    if (!model || !render || !geometryUsable())
        return;
    const int count = rowCount();
    // An empty model has no item to visit (and nothing to wrap around).
    if (count <= 0)
        return;
    const int cur = currentRow();
    if (cyclic || cur < count)
        iterateInDirection(region, action, painter, true);
    if (cyclic || cur > 0)
        iterateInDirection(region, action, painter, false);
}

void OrvCenteredItemViewPrivate::iterateInDirection(const QRegion &region, ItemAction action, QPainter *painter, bool forward)
{
    Q_Q(OrvCenteredItemView);
    const int count = rowCount();
    const QRect bounds = region.boundingRect();
    const int limit = forward ? maxBound(bounds) : minBound(bounds);
    OrvRenderOption option = q->viewOptions();
    const QStyle::State state = option.state;
    const unsigned int flags = option.flags;
    const bool highlighted = q->hasFocus() && current.isValid();
    int position = forward ? 0 : -1;
    int row = forward ? currentRow() : (currentRow() <= 0 ? count - 1 : currentRow() - 1);
    for (;;) {
        QRect r;
        if (!calcItemRect(position, &r))
            break;
        if (forward ? minBound(r) >= limit : maxBound(r) <= limit)
            break;
        if (region.intersects(r)) {
            const QModelIndex index = modelIndex(row);
            option.rect = r;
            option.index = index;
            option.state = state;
            option.flags = flags;
            if (highlighted && index == current && position == 0) {
                option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
                if (animator.inProgress())
                    option.flags |= OrvRenderOption::NoImageLoading | OrvRenderOption::Animated;
            }
            if (render->relayoutBeforePaint())
                relayoutRender(option);
            const bool cutByTheEdge = wholeItemsOnly && !animator.inProgress() && !q->rect().contains(r);
            if (action != PaintItem)
                render->fetchMore(option, index);
            else if (!cutByTheEdge)
                render->paint(painter, option, index);
        }
        position += forward ? 1 : -1;
        row += forward ? 1 : -1;
        if (cyclic) {
            row = ((row % count) + count) % count;
        } else if (row < 0 || row >= count) {
            break;
        }
    }
}

void OrvCenteredItemViewPrivate::correctCurrentIndexToStickyValue()
{
    Q_Q(OrvCenteredItemView);
    if (stickyRole < 0 || !stickyValue.isValid() || !model)
        return;
    const QModelIndex index = firstMatch(model, stickyRole, stickyValue, Qt::MatchExactly);
    if (index.isValid())
        q->setCurrentIndex(index);
    else
        stickyValue = QVariant();
}

// The view.

OrvCenteredItemView::OrvCenteredItemView(QWidget *parent) : OrvCenteredItemView(*new OrvCenteredItemViewPrivate, parent)
{ }

OrvCenteredItemView::OrvCenteredItemView(OrvCenteredItemViewPrivate &dd, QWidget *parent) : OrvAbstractItemView(dd, parent)
{
    d_func()->centeredInit();
}

OrvCenteredItemView::~OrvCenteredItemView() = default;

int OrvCenteredItemView::animationDuration() const
{
    return d_func()->timeLine->duration();
}
void OrvCenteredItemView::setAnimationDuration(int milliseconds)
{
    if (milliseconds > 0)
        d_func()->timeLine->setDuration(milliseconds);
}
OrvItemBoxLayout *OrvCenteredItemView::itemLayout() const
{
    return d_func()->itemLayout.get();
}
void OrvCenteredItemView::setItemLayout(OrvItemBoxLayout *layout)
{
    Q_D(OrvCenteredItemView);
    if (layout && layout != d->itemLayout.get())
        d->itemLayout.reset(layout);
}
Qt::Orientation OrvCenteredItemView::orientation() const
{
    return itemLayout()->orientation();
}
void OrvCenteredItemView::setOrientation(Qt::Orientation orientation)
{
    itemLayout()->setOrientation(orientation);
}
Qt::Alignment OrvCenteredItemView::alignment() const
{
    return itemLayout()->alignment();
}
void OrvCenteredItemView::setAlignment(Qt::Alignment alignment)
{
    itemLayout()->setAlignment(alignment);
}
int OrvCenteredItemView::spacing() const
{
    return itemLayout()->spacing();
}
void OrvCenteredItemView::setSpacing(int spacing)
{
    itemLayout()->setSpacing(spacing);
}
QSize OrvCenteredItemView::itemSize() const
{
    return itemLayout()->itemSize();
}
void OrvCenteredItemView::setItemSize(const QSize &size)
{
    itemLayout()->setItemSize(size);
}
QSize OrvCenteredItemView::selectedItemSize() const
{
    return itemLayout()->selectedItemSize();
}
void OrvCenteredItemView::setSelectedItemSize(const QSize &size)
{
    itemLayout()->setSelectedItemSize(size);
}
QSize OrvCenteredItemView::uniformItemSize() const
{
    return itemSize();
}
void OrvCenteredItemView::setUniformItemSize(const QSize &size)
{
    setItemSize(size);
    setSelectedItemSize(size);
}
void OrvCenteredItemView::setUniformItemSize(int width, int height)
{
    setUniformItemSize(QSize(width, height));
}
bool OrvCenteredItemView::isCyclic() const
{
    return d_func()->cyclic;
}
void OrvCenteredItemView::setCyclic(bool cyclic)
{
    d_func()->cyclic = cyclic;
}
bool OrvCenteredItemView::paintsWholeItemsOnly() const
{
    Q_D(const OrvCenteredItemView);
    return d->wholeItemsOnly;
}

void OrvCenteredItemView::setPaintsWholeItemsOnly(bool whole)
{
    Q_D(OrvCenteredItemView);
    d->wholeItemsOnly = whole;
    update();
}

void OrvCenteredItemView::setDefaultMovePositionCount(int count)
{
    d_func()->defaultMovePositionCount = count;
}
void OrvCenteredItemView::setMergeScrollRects(bool merge)
{
    d_func()->mergeScrollRects = merge;
}
void OrvCenteredItemView::setStickyRole(int role)
{
    d_func()->stickyRole = role;
}
void OrvCenteredItemView::setAdjustmentForUpdateItemRect(int pixels)
{
    d_func()->adjustmentForUpdateItemRect = pixels;
}

QSize OrvCenteredItemView::sizeHint() const
{
    const QSize central = itemLayout()->itemSize(0);
    const QRect parentRect = parentWidget() ? parentWidget()->contentsRect() : QRect();
    if (orientation() == Qt::Horizontal)
        return QSize(parentRect.width(), central.height());
    return QSize(central.width(), parentRect.height());
}

void OrvCenteredItemView::scrollTo(const QModelIndex &, ScrollHint)
{ }

QRect OrvCenteredItemView::visualRect(const QModelIndex &index) const
{
    Q_D(const OrvCenteredItemView);
    if (!index.isValid())
        return QRect();
    QRect r;
    if (!d->calcItemRect(index.row() - d->currentRow(), &r)) {
        warn("virtual QRect OrvCenteredItemView::visualRect(const QModelIndex&) const", "Cant calc item rect!");
        return QRect();
    }
    return r;
}

bool OrvCenteredItemView::moveForward()
{
    Q_D(OrvCenteredItemView);
    return d->startMove(d->defaultMovePositionCount);
}

bool OrvCenteredItemView::moveBackward()
{
    Q_D(OrvCenteredItemView);
    return d->startMove(-d->defaultMovePositionCount);
}

void OrvCenteredItemView::updateImageRect(const QModelIndex &index)
{
    Q_D(OrvCenteredItemView);
    const bool stale = !index.isValid() || index.model() != d->model;
    // Rows reset while the picture loaded leave no index to clear: the
    // picture's row may stand anywhere now, drawn with the placeholder.
    if (d->render) {
        if (stale)
            d->render->clearCache();
        else
            d->render->clearCache(index);
    }
    if (isVisible())
        update();
}

void OrvCenteredItemView::dataChanged(const QModelIndex &, const QModelIndex &)
{
    Q_D(OrvCenteredItemView);
    if (d->render)
        d->render->clearCache();
    update();
    d->correctCurrentIndexToStickyValue();
}

void OrvCenteredItemView::rowsInserted(const QModelIndex &parent, int first, int last)
{
    OrvAbstractItemView::rowsInserted(parent, first, last);
    d_func()->correctCurrentIndexToStickyValue();
}

void OrvCenteredItemView::dataFieldChanged(const QModelIndex &index, int role)
{
    Q_D(OrvCenteredItemView);
    if (isVisible() && d->render && d->render->containsRole(role))
        updateVisualRect(index);
}

void OrvCenteredItemView::keyPressEvent(QKeyEvent *event)
{
    const bool isHorizontal = orientation() == Qt::Horizontal;
    const int forwardKey = isHorizontal ? Qt::Key_Right : Qt::Key_Down;
    const int backwardKey = isHorizontal ? Qt::Key_Left : Qt::Key_Up;
    const int key = event->key();
    if (key == forwardKey) {
        moveForward();
        event->accept();
    } else if (key == backwardKey) {
        moveBackward();
        event->accept();
    } else if (key == Qt::Key_Return) {
        Q_EMIT activated(currentIndex());
        event->ignore();
    } else {
        event->ignore();
    }
}

void OrvCenteredItemView::paintEvent(QPaintEvent *event)
{
    Q_D(OrvCenteredItemView);
    if (!d->render || !d->model)
        return;
    QPainter painter(this);
    if (d->showSelection() && d->selectionFrame)
        d->drawSelectionFrame(&painter);
    d->iterateItemsInsideRegion(event->region(), OrvCenteredItemViewPrivate::PaintItem, &painter);
}

void OrvCenteredItemView::changeEvent(QEvent *event)
{
    Q_D(OrvCenteredItemView);
    if (event->type() == QEvent::LanguageChange) {
        if (d->render)
            d->render->reInit();
        update();
    }
    OrvAbstractItemView::changeEvent(event);
}

void OrvCenteredItemView::fetchMoreForVisibleItems()
{
    Q_D(OrvCenteredItemView);
    d->iterateItemsInsideRegion(QRegion(rect()), OrvCenteredItemViewPrivate::FetchMoreForItem, nullptr);
}

void OrvCenteredItemView::doAnimationStep(qreal progress)
{
    Q_D(OrvCenteredItemView);
    d->animationProgress = float(progress);
    const QRect view = rect();
    const bool opaque = testOptimizationFlag(OpaqueScroll);
    QRegion region;
    QPoint mergedDistance;
    QRect mergedRect;
    for (auto it = d->animatedRects.begin(); it != d->animatedRects.end(); ++it) {
        QRect next;
        if (!d->calcItemRect(it.key(), &next)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "void OrvCenteredItemView::doAnimationStep(qreal)"
                                                        << "cant calculate item rect for visualPos" << it.key();
            continue;
        }
        const QRect old = it.value();
        const QRect both = old | next;
        if (both.intersects(view)) {
            if (opaque && old.size() == next.size()) {
                const QPoint distance = next.topLeft() - old.topLeft();
                if (d->mergeScrollRects)
                    d->mergeScrollRect(distance, both, &mergedDistance, &mergedRect);
                else if (!distance.isNull())
                    d->opaqueScroll(distance.x(), distance.y(), both);
            } else {
                const int a = d->adjustmentForUpdateItemRect;
                region += both.adjusted(-a, -a, a, a);
            }
        }
        it.value() = next;
    }
    if (opaque && d->mergeScrollRects) {
        mergedRect &= view;
        if (!mergedDistance.isNull() && !mergedRect.isEmpty())
            d->opaqueScroll(mergedDistance.x(), mergedDistance.y(), mergedRect);
    }
    region &= view;
    if (!region.isEmpty())
        repaint(region);
}

void OrvCenteredItemView::onAnimationFinished()
{
    Q_D(OrvCenteredItemView);
    d->moveOffset = 0;
    d->animationProgress = 0;
    setState(AnimationFinishedState);
}

#include "moc_orvcentereditemview.cpp"
