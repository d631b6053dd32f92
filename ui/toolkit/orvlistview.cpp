#include "toolkit/orvlistview.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmodelhelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "storage/orvuptimeclock.h"
#include "toolkit/orvdecorator.h"
#include "toolkit/orvlistview_p.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvviewscontext.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QTimerEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>

#include <algorithm>
#include <limits>

namespace {
const int KeyReleaseInterval = 120;
const int RcuResumeInterval = 1000;
const int ResizeLayoutDelay = 100;
const int ScrollAnimationDuration = 300;
const int SelectionAnimationDuration = 200;
const int MinimumAnimationDuration = 10;

QPoint centre(const QRect &r)
{
    return QPoint((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2);
}
} // namespace

// Private part: layout.

OrvListViewPrivate::OrvListViewPrivate() = default;

OrvListViewPrivate::~OrvListViewPrivate()
{
    backgroundDecorator.reset();
    repeatMoveTimer.stop();
    keyReleaseTimer.stop();
}

void OrvListViewPrivate::listInit()
{
    Q_Q(OrvListView);
    rcuResumeTimer.setInterval(RcuResumeInterval);
    rcuResumeTimer.setSingleShot(true);
    QObject::connect(&rcuResumeTimer, &QTimer::timeout, q, &OrvListView::onResumeTimeout);
    QObject::connect(&scrollAnimation, &OrvVariantAnimation::finished, q, &OrvListView::onAnimationFinished);
    QObject::connect(&scrollAnimation, &OrvVariantAnimation::valueChanged, q, &OrvListView::doScrollAnimationStep);
    QObject::connect(&selectionAnimation, &OrvVariantAnimation::finished, q, &OrvListView::onAnimationFinished);
    QObject::connect(&selectionAnimation, &OrvVariantAnimation::valueChanged, q, &OrvListView::doSelectionAnimationStep);
}

int OrvListViewPrivate::layoutMargin() const
{
    return margin == -1 ? spacing : margin;
}

int OrvListViewPrivate::layoutSpacing() const
{
    return gridSize.isValid() ? 0 : spacing;
}

QRect OrvListViewPrivate::itemsBoundRect() const
{
    const int m = layoutMargin();
    return q_func()->contentsRect().adjusted(m, m, -m, -m);
}

bool OrvListViewPrivate::inExpandingItemsMode() const
{
    return viewMode == OrvListView::ListMode && !wrapping;
}

QSize OrvListViewPrivate::itemSizeHint(OrvRenderOption &option, const QModelIndex &index)
{
    if (!uniformItemSizes) {
        render->relayout(option);
        return render->sizeHint(option, index);
    }
    if (!cachedItemSize.isValid()) {
        render->relayout(option);
        cachedItemSize = render->sizeHint(option, QModelIndex());
    }
    return cachedItemSize;
}

int OrvListViewPrivate::rowCount() const
{
    return model ? model->rowCount(root) : 0;
}

QModelIndex OrvListViewPrivate::modelIndex(int row) const
{
    return model ? model->index(row, modelColumn, root) : QModelIndex();
}

QModelIndex OrvListViewPrivate::firstModelIndex() const
{
    return modelIndex(0);
}

QModelIndex OrvListViewPrivate::lastModelIndex() const
{
    if (!model)
        return QModelIndex();
    if (expandTreeModel)
        return lastLeafIndex(model, root);
    return modelIndex(rowCount() - 1);
}

OrvModelIterator OrvListViewPrivate::modelIterator() const
{
    OrvModelIterator iterator(model, root, modelColumn);
    iterator.setMode(expandTreeModel ? OrvModelIterator::TreeMode : OrvModelIterator::FlatMode);
    return iterator;
}

void OrvListViewPrivate::doItemsLayout()
{
    Q_Q(OrvListView);
    itemRects.clear();
    rowLines.clear();
    rowsInLineOrder = false;
    cachedItemSize = QSize();
    const QRect bounds = itemsBoundRect();
    OrvRenderOption option = q->viewOptions();
    option.rect = QRect(QPoint(0, 0), bounds.size());
    if (!model || !render) {
        layoutBounds = QRect(0, 0, 0, 0);
        selectionRect = QRect();
        return;
    }

    const bool leftToRight = flow == OrvListView::LeftToRight;
    const bool grid = gridSize.isValid();
    const bool expanding = inExpandingItemsMode();
    const int lineStart = leftToRight ? bounds.left() : bounds.top();
    int position = lineStart;
    int line = leftToRight ? bounds.top() : bounds.left();
    const int limit = (leftToRight ? bounds.right() : bounds.bottom()) + 1 + spacing;
    const int gridStep = leftToRight ? gridSize.width() : gridSize.height();
    const int gridCross = leftToRight ? gridSize.height() : gridSize.width();
    int lineExtent = grid ? gridCross : 0;

    if (itemAlignment & Qt::AlignHCenter) {
        // On a grid the items take its steps, whatever their own width.
        const int w = itemSizeHint(option, QModelIndex()).width();
        const int extent = grid && leftToRight ? rowCount() * gridStep : rowCount() * (w + spacing) - spacing;
        position = (bounds.left() + bounds.right()) / 2 - extent / 2;
    }

    QSize size = gridSize;
    QRect united;
    const bool linesDown = linesGoDown();
    rowsInLineOrder = !expandTreeModel;
    if (rowsInLineOrder)
        rowLines.reserve(rowCount());
    // The farthest end of the rows so far along the lines' direction.
    int reach = std::numeric_limits<int>::min();
    OrvModelIterator iterator = modelIterator();
    while (iterator.hasNext()) {
        const QModelIndex index = iterator.next();
        int step = gridStep;
        int candidate = gridCross;
        if (!grid) {
            option.index = index;
            size = itemSizeHint(option, index);
            if (leftToRight) {
                step = size.width() + spacing;
                if (expanding) {
                    size.setHeight(bounds.height());
                    candidate = bounds.height();
                } else {
                    candidate = size.height() + spacing;
                }
            } else {
                step = size.height() + spacing;
                if (expanding) {
                    size.setWidth(bounds.width());
                    candidate = bounds.width();
                } else {
                    candidate = size.width() + spacing;
                }
            }
        }
        if (wrapping && position + step > limit) {
            position = lineStart;
            line += lineExtent;
            lineExtent = 0;
        }
        const QRect rect(leftToRight ? QPoint(position, line) : QPoint(line, position), size);
        itemRects.insert(index, rect);
        if (roomExtent > 0 && index == roomIndex) {
            position += roomExtent;
            united |= leftToRight ? rect.adjusted(0, 0, roomExtent, 0) : rect.adjusted(0, 0, 0, roomExtent);
        }
        if (rowsInLineOrder) {
            const int lineStart = linesDown ? rect.top() : rect.left();
            if (!rowLines.isEmpty() && lineStart != rowLines.constLast()
                && (lineStart < rowLines.constLast() || reach >= lineStart)) {
                rowsInLineOrder = false;
                rowLines.clear();
            } else {
                rowLines << lineStart;
                reach = qMax(reach, linesDown ? rect.bottom() : rect.right());
            }
        }
        united |= rect;
        position += step;
        lineExtent = qMax(lineExtent, candidate);
    }

    const int m = layoutMargin();
    layoutBounds = united.isNull() ? QRect(0, 0, 0, 0) : united.adjusted(-m, -m, m, m);

    OrvRenderOption last = q->viewOptions();
    last.rect = QRect(QPoint(0, 0), size.isValid() ? size : QSize(0, 0));
    render->relayout(last);
    render->clearCache();

    selectionRect = itemRects.value(current);
}

// A flat model's rows are laid out line after line in row order, so the
// rows that may meet a rectangle form one run that a binary search finds.
bool OrvListViewPrivate::ordersRowsByLayout() const
{
    return rowsInLineOrder;
}

// Lines follow each other downwards (rows of a wrapping left-to-right
// layout, or one column), else rightwards.
bool OrvListViewPrivate::linesGoDown() const
{
    return (flow == OrvListView::LeftToRight) == wrapping;
}

// Rows [first, end) of a flat layout whose items may meet the area (content
// coordinates): from the line that starts last at or before the area, as
// earlier lines end before it begins, to the last line starting within it.
std::pair<int, int> OrvListViewPrivate::rowsNear(const QRect &area) const
{
    const bool down = linesGoDown();
    const int from = down ? area.top() : area.left();
    const int to = down ? area.bottom() : area.right();
    const auto begin = rowLines.cbegin();
    const auto past = std::upper_bound(begin, rowLines.cend(), from);
    const auto first = past == begin ? begin : std::lower_bound(begin, past, *(past - 1));
    const auto end = std::upper_bound(past, rowLines.cend(), to);
    return {int(first - begin), int(end - begin)};
}

void OrvListViewPrivate::findVisibleItems()
{
    Q_Q(OrvListView);
    executePostedLayout();
    firstVisibleIndex = QModelIndex();
    lastVisibleIndex = QModelIndex();
    if (!model)
        return;
    const QRect viewRect = q->rect();
    if (!ordersRowsByLayout()) {
        OrvModelIterator iterator = modelIterator();
        while (iterator.hasNext()) {
            const QModelIndex index = iterator.next();
            const QRect r = q->visualRect(index);
            if (r.isValid() && r.intersects(viewRect)) {
                if (!firstVisibleIndex.isValid())
                    firstVisibleIndex = index;
                lastVisibleIndex = index;
            }
        }
        return;
    }
    // Content area of the view.
    const QRect area = viewRect.translated(q->horizontalOffset(), q->verticalOffset());
    const auto [first, end] = rowsNear(area);
    for (int row = first; row < end; ++row) {
        const QModelIndex index = modelIndex(row);
        const QRect r = itemRects.value(index);
        if (!r.isNull() && r.intersects(area)) {
            if (!firstVisibleIndex.isValid())
                firstVisibleIndex = index;
            lastVisibleIndex = index;
        }
    }
}

QRect OrvListViewPrivate::visualRectForSelectionFrame() const
{
    Q_Q(const OrvListView);
    return selectionRect.translated(-q->horizontalOffset(), -q->verticalOffset());
}

void OrvListViewPrivate::prepareToItemAnimation(const OrvRenderOption &option)
{
    // A render laid out per row is laid out for the animated one, as for
    // its painting.
    if (uniformItemSizes && !(render && render->relayoutBeforePaint()))
        return;
    OrvRenderOption copy = option;
    relayoutRender(copy);
}

QRect OrvListViewPrivate::visualSelectionRect(const QModelIndex &index) const
{
    return q_func()->visualRect(index);
}

// A list scrolled a row at a time shows no row lying wholly in its
// margins: with a margin wider than the spacing, the rows before and after
// the whole rows shown begin there (above and below a column, left and
// right of a row of covers).
bool OrvListViewPrivate::showsRow(const QRect &visual) const
{
    const QRect area = itemsBoundRect();
    if (verticalScrollMode == OrvAbstractItemView::ScrollPerItem
        && (visual.bottom() < area.top() || visual.top() > area.bottom()))
        return false;
    return horizontalScrollMode != OrvAbstractItemView::ScrollPerItem
           || (visual.right() >= area.left() && visual.left() <= area.right());
}

// Scrolling.

QSize OrvListViewPrivate::uniformItemSize() const
{
    Q_Q(const OrvListView);
    if (!render)
        return QSize(0, 0);
    const QRect bounds = itemsBoundRect();
    OrvRenderOption option = q->viewOptions();
    option.rect = QRect(QPoint(0, 0), bounds.size());
    QSize size = render->sizeHint(option, QModelIndex());
    if (inExpandingItemsMode()) {
        if (flow == OrvListView::TopToBottom)
            size.setWidth(bounds.width());
        else
            size.setHeight(bounds.height());
    }
    return size;
}

int OrvListViewPrivate::xStep() const
{
    return gridSize.isValid() ? gridSize.width() : uniformItemSize().width() + spacing;
}

int OrvListViewPrivate::yStep() const
{
    return gridSize.isValid() ? gridSize.height() : uniformItemSize().height() + spacing;
}

int OrvListViewPrivate::roundToStep(int length, int spacing, int step)
{
    if (step <= 0)
        return length;
    return length - (length + spacing) % step;
}

int OrvListViewPrivate::scrollMargin(const QModelIndex &index) const
{
    if (index == firstModelIndex() || index == lastModelIndex())
        return 0;
    if (autoScrollMargin >= 0)
        return autoScrollMargin;
    if (flow == OrvListView::TopToBottom && !wrapping)
        return yStep();
    return 0;
}

int OrvListViewPrivate::verticalScrollOffset(const QRect &r, const QRect &area, OrvAbstractItemView::ScrollHint hint) const
{
    int offset = 0;
    if (hint == OrvAbstractItemView::PositionAtTop) {
        offset = r.top() - area.top();
    } else if (hint != OrvAbstractItemView::EnsureVisible) {
        return 0;
    } else if (r.top() < area.top()) {
        offset = r.top() - area.top();
    } else {
        int edge = area.bottom();
        const int step = yStep();
        if (verticalScrollMode == OrvAbstractItemView::ScrollPerItem && step > 0)
            edge = area.top() - 1 + roundToStep(area.height(), layoutSpacing(), step);
        offset = r.bottom() > edge ? r.bottom() - edge : 0;
    }
    if (r.bottom() > area.bottom() && r.top() - area.top() < offset)
        offset = r.top() - area.top();
    return offset;
}

int OrvListViewPrivate::horizontalScrollOffset(const QRect &r, const QRect &area, OrvAbstractItemView::ScrollHint hint) const
{
    if (hint != OrvAbstractItemView::EnsureVisible)
        return 0;
    int offset = 0;
    if (r.left() < area.left()) {
        offset = r.left() - area.left();
    } else {
        int edge = area.right();
        const int step = xStep();
        if (horizontalScrollMode == OrvAbstractItemView::ScrollPerItem && step > 0)
            edge = area.left() - 1 + roundToStep(area.width(), layoutSpacing(), step);
        offset = r.right() > edge ? r.right() - edge : 0;
    }
    if (r.right() > area.right() && r.left() - area.left() < offset)
        offset = r.left() - area.left();
    return offset;
}

QPoint OrvListViewPrivate::scrollOffset(const QModelIndex &index, OrvAbstractItemView::ScrollHint hint) const
{
    QRect r = q_func()->visualRect(index);
    if (!r.isValid())
        return QPoint(0, 0);
    if (roomExtent > 0 && index == roomIndex)
        r = flow == OrvListView::LeftToRight ? r.adjusted(0, 0, roomExtent, 0) : r.adjusted(0, 0, 0, roomExtent);
    const int m = scrollMargin(index);
    const QRect area = itemsBoundRect().adjusted(0, m, 0, -m);
    QPoint offset(horizontalScrollOffset(r, area, hint), verticalScrollOffset(r, area, hint));
    // The margin kept before the current row never scrolls the list back
    // past its first row: a short first row (a heading) leaves no empty band.
    if (const OrvAbstractItemView::ScrollBarData *bar = scrollBar(Qt::Vertical))
        offset.setY(qMax(offset.y(), qMin(0, bar->minimum - q_func()->verticalOffset())));
    if (const OrvAbstractItemView::ScrollBarData *bar = scrollBar(Qt::Horizontal))
        offset.setX(qMax(offset.x(), qMin(0, bar->minimum - q_func()->horizontalOffset())));
    return offset;
}

// Painting.

void OrvListViewPrivate::drawSelectorIfNeeded(QPainter *painter)
{
    if (showSelection() && selectionFrame)
        drawSelectionFrame(painter);
}

void OrvListViewPrivate::drawBackground(QPainter *painter, QPaintEvent *event, const OrvRenderOption &option)
{
    Q_Q(OrvListView);
    if (backgroundDecorator && model) {
        OrvRenderOption copy = option;
        const QRegion region = event->region();
        OrvModelIterator iterator = modelIterator();
        if (firstVisibleIndex.isValid())
            iterator.setCurrentIndex(firstVisibleIndex);
        while (iterator.hasNext()) {
            const QModelIndex index = iterator.next();
            const QRect r = q->visualRect(index);
            if (r.isValid() && region.intersects(r) && showsRow(r)) {
                copy.rect = r;
                copy.index = index;
                backgroundDecorator->paint(painter, copy);
            }
            if (lastVisibleIndex.isValid() && index == lastVisibleIndex)
                break;
        }
    }
    if (selectionFrameOrder == OrvListView::SelectionFrameBelowItems)
        drawSelectorIfNeeded(painter);
}

void OrvListViewPrivate::drawForeground(QPainter *painter, QPaintEvent *, const OrvRenderOption &)
{
    if (selectionFrameOrder == OrvListView::SelectionFrameAboveItems)
        drawSelectorIfNeeded(painter);
}

void OrvListViewPrivate::drawGrid(QPainter *painter, int firstRow, int lastRow)
{
    Q_Q(OrvListView);
    const QPen previous = painter->pen();
    painter->setPen(gridPen);
    for (int row = firstRow; row < lastRow; ++row) {
        const QRect r = q->visualRect(modelIndex(row));
        const int y = r.bottom() + spacing / 2 + 1;
        painter->drawLine(r.left(), y, r.right() + 1, y);
    }
    painter->setPen(previous);
}

// Key navigation.

bool OrvListViewPrivate::isEnabled(const QModelIndex &index) const
{
    return index.isValid() && (model->flags(index) & Qt::ItemIsEnabled);
}

OrvListView::CursorAction OrvListViewPrivate::keyCodeToCursorAction(int key) const
{
    switch (key) {
    case Qt::Key_Up: return OrvListView::MoveUp;
    case Qt::Key_Down: return OrvListView::MoveDown;
    case Qt::Key_Left: return OrvListView::MoveLeft;
    case Qt::Key_Right: return OrvListView::MoveRight;
    default: break;
    }
    if (key == pageUpKey)
        return OrvListView::MovePageUp;
    if (key == pageDownKey)
        return OrvListView::MovePageDown;
    return OrvListView::NoMove;
}

qint64 OrvListViewPrivate::heldMilliseconds() const
{
    if (continuousScrollClock < 0)
        return 0;
    return OrvUptimeClock::instance()->appMsUptime() - continuousScrollClock;
}

void OrvListViewPrivate::processMoveKeys(QKeyEvent *event)
{
    Q_Q(OrvListView);
    const OrvListView::CursorAction action = keyCodeToCursorAction(event->key());
    if (action == OrvListView::NoMove)
        return;
    if (event->isAutoRepeat()) {
        if (!keyReleaseTimer.isActive())
            continuousScrollClock = OrvUptimeClock::instance()->appMsUptime();
        keyReleaseTimer.start(KeyReleaseInterval, q);
        lastCursorAction = action;
        if (repeatMoveTimer.isActive() || state == OrvAbstractItemView::AnimatingState) {
            event->accept();
            return;
        }
    } else {
        onRcuKeyPressed();
    }
    if (processCursorAction(action))
        event->accept();
    else
        event->ignore();
}

bool OrvListViewPrivate::processCursorAction(OrvListView::CursorAction action)
{
    Q_Q(OrvListView);
    const QModelIndex index = q->moveCursor(action);
    if (index.isValid()) {
        movingByKey = true;
        q->setCurrentIndex(index);
        movingByKey = false;
        return true;
    }
    if (state == OrvAbstractItemView::AnimatingState)
        q->setState(OrvAbstractItemView::AnimationFinishedState);
    return false;
}

void OrvListViewPrivate::repeatLastCursorMove()
{
    if (lastCursorAction != 0)
        processCursorAction(OrvListView::CursorAction(lastCursorAction));
}

void OrvListViewPrivate::onRcuKeyPressed()
{ }

void OrvListViewPrivate::onRcuKeyReleased()
{
    repeatMoveTimer.stop();
    lastCursorAction = 0;
    continuousScrollClock = -1;
}

QModelIndex OrvListViewPrivate::firstIntersectedItem(const QRect &rect, int row, bool forward) const
{
    Q_Q(const OrvListView);
    auto meets = [&](const QModelIndex &index) { return q->rectForIndex(index).intersects(rect) && isEnabled(index); };
    if (ordersRowsByLayout()) {
        // Only the rows near the rectangle can meet it.
        const auto [first, end] = rowsNear(rect);
        if (forward) {
            for (int r = qMax(row, first); r < end; ++r) {
                const QModelIndex index = modelIndex(r);
                if (meets(index))
                    return index;
            }
        } else {
            for (int r = qMin(row, end - 1); r >= first; --r) {
                const QModelIndex index = modelIndex(r);
                if (meets(index))
                    return index;
            }
        }
        for (int r = first; r < end; ++r) {
            const QModelIndex index = modelIndex(r);
            if (meets(index))
                return index;
        }
        return QModelIndex();
    }
    QModelIndex index = model->index(row, modelColumn, root);
    while (index.isValid()) {
        if (meets(index))
            return index;
        index = index.sibling(index.row() + (forward ? 1 : -1), modelColumn);
    }
    OrvModelIterator iterator = modelIterator();
    while (iterator.hasNext()) {
        const QModelIndex candidate = iterator.next();
        if (meets(candidate))
            return candidate;
    }
    return QModelIndex();
}

QModelIndex OrvListViewPrivate::findNextIndexAbove(const QModelIndex &current, QRect rect) const
{
    QModelIndex found;
    while (!found.isValid()) {
        rect.translate(0, -rect.height());
        if (layoutBounds.top() >= rect.bottom())
            break;
        found = firstIntersectedItem(rect, current.row() - 1, false);
    }
    if (found.isValid())
        return found;
    return keyNavigationWrap & OrvListView::WrapVertically ? lastModelIndex() : QModelIndex();
}

QModelIndex OrvListViewPrivate::findNextIndexBelow(const QModelIndex &current, QRect rect, const QRect &currentRect) const
{
    QModelIndex found;
    while (!found.isValid()) {
        rect.translate(0, rect.height());
        if (rect.top() > layoutBounds.bottom())
            break;
        found = firstIntersectedItem(rect, current.row() + 1, true);
    }
    if (found.isValid())
        return found;
    if (keyNavigationWrap & OrvListView::WrapVertically)
        return firstEnabledItem();
    return closestIndexBelow(currentRect);
}

QModelIndex OrvListViewPrivate::closestIndexBelow(const QRect &rect) const
{
    Q_Q(const OrvListView);
    QRect band(layoutBounds.left(), rect.top(), layoutBounds.width(), rect.height());
    if (band.height() <= 0)
        return QModelIndex();
    for (;;) {
        band.translate(0, band.height());
        if (band.top() > layoutBounds.bottom())
            return QModelIndex();
        QList<QModelIndex> set;
        if (ordersRowsByLayout()) {
            const auto [first, end] = rowsNear(band);
            for (int row = first; row < end; ++row) {
                const QModelIndex index = modelIndex(row);
                if (isEnabled(index) && q->rectForIndex(index).intersects(band))
                    set << index;
            }
        } else {
            OrvModelIterator iterator = modelIterator();
            while (iterator.hasNext()) {
                const QModelIndex index = iterator.next();
                if (isEnabled(index) && q->rectForIndex(index).intersects(band))
                    set << index;
            }
        }
        if (!set.isEmpty())
            return closestIndex(rect, set);
    }
}

QModelIndex OrvListViewPrivate::closestIndex(const QRect &rect, const QList<QModelIndex> &indexes) const
{
    Q_Q(const OrvListView);
    QModelIndex best;
    int bestDistance = 0;
    const QPoint c = centre(rect);
    for (const QModelIndex &index : indexes) {
        const QRect r = q->rectForIndex(index);
        if (!r.isValid())
            continue;
        const int distance = (centre(r) - c).manhattanLength();
        if (!best.isValid() || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

// Animated moves and repainting of the highlight.

bool OrvListViewPrivate::moveSelectionWithAnimation(const QModelIndex &index)
{
    Q_Q(OrvListView);
    const QPoint offset = scrollOffset(index, OrvAbstractItemView::EnsureVisible);
    if (offset.isNull() && !selectionFrame)
        return false;
    selectionAnimation.setStartValue(selectionRect);
    selectionAnimation.setEndValue(q->rectForIndex(index));
    scrollAnimation.setSlaveAnimation(nullptr);
    if (!offset.isNull()) {
        if (selectionFrame)
            scrollAnimation.setSlaveAnimation(&selectionAnimation);
        startScrollAnimationTo(offset);
    } else {
        startSelectionAnimation();
    }
    return true;
}

void OrvListViewPrivate::startScrollAnimationTo(const QPoint &offset)
{
    Q_Q(OrvListView);
    prerenderItemsBeforeScrollIfEnabled(offset);
    q->setState(OrvAbstractItemView::AnimatingState);
    animationAccelerator.correctAnimation(&scrollAnimation, ScrollAnimationDuration, MinimumAnimationDuration);
    const QPoint from(q->horizontalOffset(), q->verticalOffset());
    scrollAnimation.setStartValue(from);
    scrollAnimation.setEndValue(from + offset);
    scrollAnimation.restart();
}

void OrvListViewPrivate::startSelectionAnimation()
{
    Q_Q(OrvListView);
    q->setState(OrvAbstractItemView::AnimatingState);
    animationAccelerator.correctAnimation(&selectionAnimation, SelectionAnimationDuration, MinimumAnimationDuration);
    selectionAnimation.restart();
}

void OrvListViewPrivate::prerenderItemsBeforeScrollIfEnabled(const QPoint &offset)
{
    const int n = prerenderBeforeScrollItemsCount;
    if (n <= 0)
        return;
    if (offset.x() < 1 && offset.y() < 1) {
        if (!firstVisibleIndex.isValid())
            return;
        const int first = firstVisibleIndex.row();
        for (int row = first - 1; row >= 0 && row >= first - n; --row) {
            const QModelIndex index = modelIndex(row);
            if (index.isValid())
                prerenderItem(index);
        }
    } else {
        if (!lastVisibleIndex.isValid())
            return;
        const int last = lastVisibleIndex.row();
        const int count = rowCount();
        for (int row = last + 1; row < count && row <= last + n; ++row) {
            const QModelIndex index = modelIndex(row);
            if (index.isValid())
                prerenderItem(index);
        }
    }
}

QRegion OrvListViewPrivate::selectionFrameUnitedRegion(const QRect &a, const QRect &b) const
{
    Q_Q(const OrvListView);
    QRegion region;
    if (!selectionFrame)
        return region;
    OrvRenderOption option = q->viewOptions();
    option.rect = a;
    region += selectionFrame->boundingRect(option);
    option.rect = b;
    region += selectionFrame->boundingRect(option);
    return region;
}

void OrvListViewPrivate::updateSelectionRegion(const QModelIndex &current, const QModelIndex &previous)
{
    Q_Q(OrvListView);
    const QRect a = q->visualRect(previous);
    const QRect b = q->visualRect(current);
    QRegion region;
    switch (highlightRepaintMode) {
    case OrvAbstractItemView::RepaintEntireCell:
        region += a;
        region += b;
        break;
    case OrvAbstractItemView::RepaintAreaBetweenCells: region += a | b; break;
    case OrvAbstractItemView::GetHighlightRegionFromRender:
        if (render) {
            OrvRenderOption option = q->viewOptions();
            for (const QRect &r : {a, b}) {
                if (!r.isValid())
                    continue;
                option.rect = r;
                region += render->selectionRegion(option);
            }
        }
        break;
    }
    if (selectionFrame)
        region += selectionFrameUnitedRegion(a, b);
    repaintRegion(region);
}

void OrvListViewPrivate::repaintRegion(const QRegion &region)
{
    if (region.isEmpty())
        return;
    suspendRcu();
    q_func()->repaint(region);
}

void OrvListViewPrivate::suspendRcu()
{
    OrvViewsContext *viewsContext = OrvAbstractItemView::context();
    if (!viewsContext || viewsContext->isRCUSuspended() || !q_func()->hasFocus())
        return;
    viewsContext->suspendRCU();
    rcuSuspendedByView = true;
    rcuResumeTimer.start();
}

void OrvListViewPrivate::resumeRcu()
{
    OrvViewsContext *viewsContext = OrvAbstractItemView::context();
    if (!viewsContext || !viewsContext->isRCUSuspended() || !rcuSuspendedByView)
        return;
    viewsContext->resumeRCU();
    rcuSuspendedByView = false;
    rcuResumeTimer.stop();
}

void OrvListViewPrivate::selectCurrentIndexAndUpdate()
{
    Q_Q(OrvListView);
    if (current == selected)
        return;
    const QRect before = q->visualRect(selected);
    q->selectCurrentIndex();
    const QRect after = q->visualRect(selected);
    q->update(before | after);
}

// The view.

OrvListView::OrvListView(QWidget *parent) : OrvListView(*new OrvListViewPrivate, parent)
{ }

OrvListView::OrvListView(OrvListViewPrivate &dd, QWidget *parent) : OrvAbstractItemView(dd, parent)
{
    d_func()->listInit();
}

OrvListView::~OrvListView()
{
    // Input held back for a repaint that will never come is given back
    // now; the resume timer dies with the view.
    d_func()->resumeRcu();
}

#define ORV_LISTVIEW_LAYOUT_SETTER(Setter, Type, field)                                                                          \
    void OrvListView::Setter(Type value)                                                                                         \
    {                                                                                                                            \
        Q_D(OrvListView);                                                                                                        \
        d->field = value;                                                                                                        \
        d->doDelayedItemsLayout(0);                                                                                              \
    }

ORV_LISTVIEW_LAYOUT_SETTER(setModelColumn, int, modelColumn)
ORV_LISTVIEW_LAYOUT_SETTER(setGridSize, const QSize &, gridSize)
ORV_LISTVIEW_LAYOUT_SETTER(setSpacing, int, spacing)
ORV_LISTVIEW_LAYOUT_SETTER(setMargin, int, margin)
ORV_LISTVIEW_LAYOUT_SETTER(setFlow, Flow, flow)
ORV_LISTVIEW_LAYOUT_SETTER(setUniformItemSizes, bool, uniformItemSizes)
ORV_LISTVIEW_LAYOUT_SETTER(setWrapping, bool, wrapping)
ORV_LISTVIEW_LAYOUT_SETTER(setItemAlignment, Qt::Alignment, itemAlignment)
#undef ORV_LISTVIEW_LAYOUT_SETTER

int OrvListView::modelColumn() const
{
    return d_func()->modelColumn;
}
QSize OrvListView::gridSize() const
{
    return d_func()->gridSize;
}
int OrvListView::spacing() const
{
    return d_func()->spacing;
}
int OrvListView::margin() const
{
    return d_func()->margin;
}
int OrvListView::rowsMargin() const
{
    Q_D(const OrvListView);
    return qMax(0, d->margin >= 0 ? d->margin : d->spacing);
}
OrvListView::Flow OrvListView::flow() const
{
    return d_func()->flow;
}
OrvListView::ViewMode OrvListView::viewMode() const
{
    return d_func()->viewMode;
}
bool OrvListView::uniformItemSizes() const
{
    return d_func()->uniformItemSizes;
}
bool OrvListView::isWrapping() const
{
    return d_func()->wrapping;
}
Qt::Alignment OrvListView::itemAlignment() const
{
    return d_func()->itemAlignment;
}

void OrvListView::setViewMode(ViewMode mode)
{
    Q_D(OrvListView);
    if (mode == d->viewMode)
        return;
    d->viewMode = mode;
    d->flow = mode == IconMode ? LeftToRight : TopToBottom;
    d->wrapping = mode == IconMode;
    d->doDelayedItemsLayout(0);
}

bool OrvListView::showGrid() const
{
    return d_func()->showGrid;
}
void OrvListView::setShowGrid(bool show)
{
    d_func()->showGrid = show;
}
QPen OrvListView::gridPen() const
{
    return d_func()->gridPen;
}
void OrvListView::setGridPen(const QPen &pen)
{
    d_func()->gridPen = pen;
}
QColor OrvListView::gridColor() const
{
    return d_func()->gridPen.color();
}
void OrvListView::setGridColor(const QColor &color)
{
    d_func()->gridPen.setColor(color);
    update();
}
QRect OrvListView::imageRect() const
{
    return d_func()->imageRect;
}
void OrvListView::setImageRect(const QRect &rect)
{
    d_func()->imageRect = rect;
}
bool OrvListView::isCurrentItemVisible() const
{
    return d_func()->currentItemVisible;
}
void OrvListView::setCurrentItemVisible(bool visible)
{
    d_func()->currentItemVisible = visible;
}
bool OrvListView::expandTreeModel() const
{
    return d_func()->expandTreeModel;
}
void OrvListView::setExpandTreeModel(bool expand)
{
    d_func()->expandTreeModel = expand;
}
OrvListView::KeyNavigationWrap OrvListView::keyNavigationWrap() const
{
    return d_func()->keyNavigationWrap;
}
void OrvListView::setKeyNavigationWrap(KeyNavigationWrap wrap)
{
    d_func()->keyNavigationWrap = wrap;
}
int OrvListView::scrollAccelerationInterval() const
{
    return d_func()->scrollAccelerationInterval;
}
void OrvListView::setScrollAccelerationInterval(int milliseconds)
{
    d_func()->scrollAccelerationInterval = milliseconds;
}
int OrvListView::initialDelayOfKineticScroll() const
{
    return d_func()->initialDelayOfKineticScroll;
}
void OrvListView::setInitialDelayOfKineticScroll(int milliseconds)
{
    d_func()->initialDelayOfKineticScroll = milliseconds;
}
int OrvListView::scrollAnimationDuration() const
{
    return d_func()->scrollAnimation.duration();
}
void OrvListView::setScrollAnimationDuration(int milliseconds)
{
    d_func()->scrollAnimation.setDuration(milliseconds);
}
OrvListView::SelectionFrameOrder OrvListView::selectionFrameOrder() const
{
    return d_func()->selectionFrameOrder;
}
void OrvListView::setSelectionFrameOrder(SelectionFrameOrder order)
{
    d_func()->selectionFrameOrder = order;
}
OrvDecorator *OrvListView::backgroundDecorator() const
{
    return d_func()->backgroundDecorator.get();
}

void OrvListView::setPageKeys(int pageUpKey, int pageDownKey)
{
    Q_D(OrvListView);
    d->pageUpKey = pageUpKey;
    d->pageDownKey = pageDownKey;
}

void OrvListView::setBackgroundDecorator(OrvDecorator *decorator)
{
    Q_D(OrvListView);
    if (decorator != d->backgroundDecorator.get())
        d->backgroundDecorator.reset(decorator);
}

void OrvListView::setRoomAfter(const QModelIndex &index, int extent)
{
    Q_D(OrvListView);
    const bool open = index.isValid() && index.model() == d->model && extent > 0;
    const QPersistentModelIndex room = open ? QPersistentModelIndex(index) : QPersistentModelIndex();
    extent = open ? extent : 0;
    if (room == d->roomIndex && extent == d->roomExtent)
        return;
    d->roomIndex = room;
    d->roomExtent = extent;
    d->doDelayedItemsLayout(0);
}

QRect OrvListView::rectForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return QRect();
    OrvListViewPrivate *d = const_cast<OrvListViewPrivate *>(d_func());
    d->executePostedLayout();
    return d->itemRects.value(index);
}

QRect OrvListView::visualRect(const QModelIndex &index) const
{
    const QRect r = rectForIndex(index);
    if (!r.isValid())
        return r;
    return r.translated(-horizontalOffset(), -verticalOffset());
}

QRect OrvListView::currentItemRect() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? visualRect(index) : QRect();
}

QRect OrvListView::selectedItemRect() const
{
    const QModelIndex index = selectedIndex();
    return index.isValid() ? visualRect(index) : QRect();
}

QModelIndex OrvListView::firstVisibleIndex() const
{
    return d_func()->firstVisibleIndex;
}

QModelIndex OrvListView::lastVisibleIndex() const
{
    return d_func()->lastVisibleIndex;
}

QSize OrvListView::sizeHint() const
{
    Q_D(const OrvListView);
    const_cast<OrvListViewPrivate *>(d)->executePostedLayout();
    const QMargins m = contentsMargins();
    return QSize(d->layoutBounds.width() + m.left() + m.right(), d->layoutBounds.height() + m.top() + m.bottom());
}

int OrvListView::wholeRowsHeight(int height, WholeRowsTrim trim) const
{
    Q_D(const OrvListView);
    const bool column = d->flow == TopToBottom && !d->wrapping;
    const bool grid = d->flow == LeftToRight && d->wrapping;
    if (!d->render || !d->uniformItemSizes || d->expandTreeModel || (!column && !grid) || d->verticalScrollMode != ScrollPerItem)
        return height;
    const_cast<OrvListViewPrivate *>(d)->executePostedLayout();
    const int rows = d->rowCount();
    // The rows' height and pitch: the laid-out rows', else the render's.
    int rowHeight = 0;
    int pitch = 0;
    int lines = rows;
    if (rows > 0) {
        const QRect first = d->itemRects.value(d->modelIndex(0));
        rowHeight = first.height();
        pitch = d->gridSize.isValid() ? d->gridSize.height() : rowHeight + d->spacing;
        if (grid) {
            // A grid's rows are its lines: the tiles up to the first one lower down.
            int perLine = 1;
            while (perLine < rows) {
                const QRect next = d->itemRects.value(d->modelIndex(perLine));
                if (next.top() > first.top()) {
                    pitch = next.top() - first.top();
                    break;
                }
                ++perLine;
            }
            lines = (rows + perLine - 1) / perLine;
        }
    } else {
        rowHeight = d->gridSize.isValid() ? d->gridSize.height() : d->uniformItemSize().height();
        pitch = d->gridSize.isValid() ? d->gridSize.height() : rowHeight + d->spacing;
    }
    if (rowHeight <= 0 || pitch <= 0)
        return height;
    // The rows start below the frame and the margin, and end above them.
    const QMargins frame = contentsMargins();
    const int margins = frame.top() + frame.bottom() + 2 * d->layoutMargin();
    const int gap = pitch - rowHeight;
    const int fitting = (height - margins + gap) / pitch;
    if (fitting < 1 || (trim == TrimWhenRowsOverflow && lines <= fitting))
        return height;
    return qMin(height, margins + fitting * pitch - gap);
}

void OrvListView::emitViewSelected()
{
    Q_EMIT viewSelected();
}

int OrvListView::continiousScrollDelay(int heldMilliseconds) const
{
    Q_D(const OrvListView);
    if (heldMilliseconds > d->scrollAccelerationInterval || d->scrollAccelerationInterval <= 0)
        return 0;
    return int(float(d->initialDelayOfKineticScroll)
               * (1.0f - easeInQuad(float(heldMilliseconds) / float(d->scrollAccelerationInterval))));
}

void OrvListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    Q_D(OrvListView);
    if (!index.isValid() || index.model() != d->model || index.column() != d->modelColumn)
        return;
    const QPoint offset = d->scrollOffset(index, hint);
    if (d->flow == LeftToRight || d->wrapping)
        d->setValueToScrollBar(Qt::Horizontal, horizontalOffset() + offset.x());
    if (d->flow == TopToBottom || d->wrapping)
        d->setValueToScrollBar(Qt::Vertical, verticalOffset() + offset.y());
}

void OrvListView::doItemsLayout()
{
    Q_D(OrvListView);
    d->interruptDelayedItemsLayout();
    d->doItemsLayout();
    OrvAbstractItemView::doItemsLayout();
}

void OrvListView::scrollToTop()
{
    Q_D(OrvListView);
    d->setValueToScrollBar(Qt::Vertical, verticalScrollBar()->minimum);
}

void OrvListView::scrollToBottom()
{
    Q_D(OrvListView);
    if (d->layoutPending) {
        d->executePostedLayout();
        updateGeometries();
    }
    d->setValueToScrollBar(Qt::Vertical, verticalScrollBar()->maximum);
}

void OrvListView::updateImageRect(const QModelIndex &index)
{
    Q_D(OrvListView);
    if (!index.isValid() || index.model() != d->model) {
        // The rows were reset while the picture loaded: the row it belongs
        // to may stand anywhere now, drawn with the placeholder.
        if (d->render)
            d->render->clearCache();
        if (isVisible())
            update();
        return;
    }
    if (d->render)
        d->render->clearCache(index);
    if (!isVisible())
        return;
    const QRect r = visualRect(index);
    if (!r.isValid())
        return;
    QRect area = r;
    if (d->imageRect.isValid())
        area = QRect(QPoint(r.left() + d->imageRect.left(), r.top() + d->imageRect.top()),
                     QPoint(r.left() + d->imageRect.right(), r.top() + d->imageRect.bottom()));
    if (area.isValid() && area.intersects(rect()))
        update(area);
}

QModelIndex OrvListView::moveCursor(CursorAction action)
{
    Q_D(OrvListView);
    if (!d->model)
        return QModelIndex();
    const QModelIndex cur = d->current;
    const QRect rc = rectForIndex(cur);
    QRect r = rc;
    if (!cur.isValid() || !r.isValid())
        return d->firstEnabledItem();
    // A grid cell without extent would never move the search rectangle.
    if (d->gridSize.isValid() && !d->gridSize.isEmpty())
        r.setSize(d->gridSize);
    const QRect &bounds = d->layoutBounds;
    switch (action) {
    case MoveUp: return d->findNextIndexAbove(cur, r);
    case MoveDown: return d->findNextIndexBelow(cur, r, rc);
    case MoveLeft:
        for (;;) {
            r.translate(-r.width(), 0);
            if (r.right() <= bounds.left())
                return d->keyNavigationWrap & WrapHorizontally ? cur.sibling(cur.row() - 1, cur.column()) : QModelIndex();
            const QModelIndex found = d->firstIntersectedItem(r, cur.row() - 1, false);
            if (found.isValid())
                return found;
        }
    case MoveRight:
        for (;;) {
            r.translate(r.width(), 0);
            if (r.left() > bounds.right())
                return d->keyNavigationWrap & WrapHorizontally ? cur.sibling(cur.row() + 1, cur.column()) : QModelIndex();
            const QModelIndex found = d->firstIntersectedItem(r, cur.row() + 1, true);
            if (found.isValid())
                return found;
        }
    case MovePageUp: {
        const int h = contentsRect().height();
        r.translate(0, -h);
        if (r.top() < bounds.top())
            r.moveTop(bounds.top());
        r.translate(0, r.height());
        const QModelIndex i = d->findNextIndexAbove(cur, r);
        if (i == cur && (d->keyNavigationWrap & WrapVertically))
            return d->lastModelIndex();
        return i;
    }
    case MovePageDown: {
        const int h = contentsRect().height();
        r.translate(0, h);
        if (r.bottom() > bounds.bottom())
            r.moveBottom(bounds.bottom());
        r.translate(0, -r.height());
        const QModelIndex i = d->findNextIndexBelow(cur, r, rc);
        if (i == cur && (d->keyNavigationWrap & WrapVertically))
            return d->firstEnabledItem();
        return i;
    }
    default: return QModelIndex();
    }
}

void OrvListView::timerEvent(QTimerEvent *event)
{
    Q_D(OrvListView);
    if (event->timerId() == d->repeatMoveTimer.timerId()) {
        d->repeatMoveTimer.stop();
        d->repeatLastCursorMove();
    } else if (event->timerId() == d->keyReleaseTimer.timerId()) {
        d->keyReleaseTimer.stop();
        d->onRcuKeyReleased();
    }
    OrvAbstractItemView::timerEvent(event);
}

void OrvListView::keyPressEvent(QKeyEvent *event)
{
    Q_D(OrvListView);
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Q_EMIT activated(d->current);
        d->selectCurrentIndexAndUpdate();
        event->ignore();
        return;
    }
    if (d->keyCodeToCursorAction(key) != NoMove) {
        d->processMoveKeys(event);
        return;
    }
    event->ignore();
}

void OrvListView::paintEvent(QPaintEvent *event)
{
    Q_D(OrvListView);
    d->executePostedLayout();
    const QRegion region = event->region();
    QPainter painter(this);
    OrvRenderOption option = viewOptions();
    const QStyle::State state = option.state;
    const unsigned int flags = option.flags;
    const QModelIndex current = d->current;
    const QModelIndex selected = d->selected;

    d->drawBackground(&painter, event, option);

    int firstRow = -1;
    int lastRow = -1;
    if (d->model && d->render) {
        OrvModelIterator iterator = d->modelIterator();
        if (d->firstVisibleIndex.isValid())
            iterator.setCurrentIndex(d->firstVisibleIndex);
        while (iterator.hasNext()) {
            const QModelIndex index = iterator.next();
            const QRect r = visualRect(index);
            if (r.isValid() && region.intersects(r) && d->showsRow(r)) {
                option.rect = r;
                option.index = index;
                option.state = state;
                option.flags = flags;
                if (index == selected)
                    option.flags |= OrvRenderOption::SelectedItem;
                const bool isCurrent = index == current;
                if (!(isCurrent && !d->currentItemVisible)) {
                    if (isCurrent) {
                        option.state |= QStyle::State_Selected;
                        option.flags |= OrvRenderOption::CurrentItem;
                        if (d->widgetLooksFocused())
                            option.state |= QStyle::State_HasFocus;
                        if (d->animator.inProgress())
                            option.flags |= OrvRenderOption::NoImageLoading | OrvRenderOption::Animated;
                    }
                    if (!d->uniformItemSizes || d->render->relayoutBeforePaint())
                        d->relayoutRender(option);
                    d->render->paint(&painter, option, index);
                    lastRow = index.row();
                    if (firstRow < 0)
                        firstRow = lastRow;
                }
            }
            if (d->lastVisibleIndex.isValid() && index == d->lastVisibleIndex)
                break;
        }
    }
    if (d->showGrid && firstRow >= 0)
        d->drawGrid(&painter, firstRow, lastRow);
    d->drawForeground(&painter, event, option);
    painter.end();

    d->resumeRcu();
    if (!d->animationEnabled && d->keyReleaseTimer.isActive() && d->lastCursorAction != 0)
        d->repeatMoveTimer.start(continiousScrollDelay(int(d->heldMilliseconds())), this);
}

void OrvListView::resizeEvent(QResizeEvent *event)
{
    Q_D(OrvListView);
    OrvAbstractItemView::resizeEvent(event);
    d->doDelayedItemsLayout(ResizeLayoutDelay);
    if (d->preparedToRender) {
        d->preparedToRender = false;
        d->executePostedLayout();
        d->doAutoscrollToCurrent();
    }
}

void OrvListView::showEvent(QShowEvent *event)
{
    Q_D(OrvListView);
    d->executePostedLayout();
    if (!d->current.isValid())
        d->resetCurrentAndSelectedIndexes();
    d->selectionRect = rectForIndex(d->current);
    OrvAbstractItemView::showEvent(event);
}

void OrvListView::hideEvent(QHideEvent *event)
{
    Q_D(OrvListView);
    d->scrollAnimation.stop();
    d->selectionAnimation.stop();
    OrvAbstractItemView::hideEvent(event);
}

void OrvListView::changeEvent(QEvent *event)
{
    Q_D(OrvListView);
    if (event->type() == QEvent::LanguageChange) {
        if (d->render)
            d->render->reInit();
        d->doDelayedItemsLayout(0);
    }
    OrvAbstractItemView::changeEvent(event);
}

void OrvListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    d_func()->doDelayedItemsLayout(0);
    OrvAbstractItemView::dataChanged(topLeft, bottomRight);
}

void OrvListView::onCurrentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    Q_D(OrvListView);
    if (d->animationEnabled && d->movingByKey && isVisible()) {
        if (!d->selectionFrame) {
            d->selectionRect = rectForIndex(current);
            d->updateSelectionRegion(current, previous);
        }
        d->moveSelectionWithAnimation(current);
    }
    OrvAbstractItemView::onCurrentChanged(current, previous);
    if (!isVisible() || d->state == AnimatingState)
        return;
    d->selectionRect = rectForIndex(current);
    d->updateSelectionRegion(current, previous);
}

void OrvListView::updateGeometries()
{
    Q_D(OrvListView);
    const QRect contents = contentsRect();
    const QRect &bounds = d->layoutBounds;
    const int hMax = qMax(0, (bounds.right() - bounds.left()) - (contents.right() - contents.left()));
    const int vMax = qMax(0, (bounds.bottom() - bounds.top()) - (contents.bottom() - contents.top()));
    horizontalScrollBar()->minimum = 0;
    horizontalScrollBar()->maximum = hMax;
    Q_EMIT horizontalScrollBarRangeChanged(0, hMax);
    verticalScrollBar()->minimum = 0;
    verticalScrollBar()->maximum = vMax;
    Q_EMIT verticalScrollBarRangeChanged(0, vMax);
}

void OrvListView::scrollContentsBy(int dx, int dy)
{
    Q_D(OrvListView);
    if (testOptimizationFlag(OpaqueScroll))
        d->opaqueScroll(dx, dy, rect());
    else
        update();
}

void OrvListView::fetchMoreForVisibleItems()
{
    Q_D(OrvListView);
    if (!d->model || !d->render)
        return;
    d->executePostedLayout();
    const QRect viewRect = rect();
    OrvRenderOption option = viewOptions();
    OrvModelIterator iterator = d->modelIterator();
    if (d->ordersRowsByLayout() && d->firstVisibleIndex.isValid())
        iterator.setCurrentIndex(d->firstVisibleIndex);
    while (iterator.hasNext()) {
        const QModelIndex index = iterator.next();
        const QRect r = visualRect(index);
        if (r.isValid() && r.intersects(viewRect)) {
            option.rect = r;
            initOptionForIndex(&option, index);
            d->render->fetchMore(option, index);
        }
        if (d->ordersRowsByLayout() && index == d->lastVisibleIndex)
            break;
    }
}

void OrvListView::onResumeTimeout()
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void OrvListView::onResumeTimeout()"
                                                   << "Resume by timer";
    d_func()->resumeRcu();
}

void OrvListView::onAnimationFinished()
{
    Q_D(OrvListView);
    if (d->keyReleaseTimer.isActive())
        d->repeatLastCursorMove();
    else
        setState(AnimationFinishedState);
}

void OrvListView::doScrollAnimationStep(const QVariant &value)
{
    Q_D(OrvListView);
    const QPoint p = value.toPoint();
    d->setValueToScrollBar(Qt::Horizontal, p.x());
    d->setValueToScrollBar(Qt::Vertical, p.y());
}

void OrvListView::doSelectionAnimationStep(const QVariant &value)
{
    Q_D(OrvListView);
    const QPoint offset(-horizontalOffset(), -verticalOffset());
    const QRect before = d->selectionRect.translated(offset);
    d->selectionRect = value.toRect();
    const QRect after = d->selectionRect.translated(offset);
    d->repaintRegion(d->selectionFrameUnitedRegion(before, after));
}

#include "moc_orvlistview.cpp"
