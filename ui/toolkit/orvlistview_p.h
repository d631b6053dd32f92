#ifndef ORVLISTVIEW_P_H
#define ORVLISTVIEW_P_H

#include "toolkit/orvabstractitemview_p.h"
#include "toolkit/orvanimationaccelerator.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvvariantanimation.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QHash>
#include <QtCore/QTimer>

#include <memory>
#include <utility>

class QPaintEvent;

class OrvListViewPrivate : public OrvAbstractItemViewPrivate
{
    Q_DECLARE_PUBLIC(OrvListView)
public:
    OrvListViewPrivate();
    ~OrvListViewPrivate() override;

    void prepareToItemAnimation(const OrvRenderOption &option) override;
    OrvModelIterator modelIterator() const override;
    void findVisibleItems() override;
    QRect visualRectForSelectionFrame() const override;

    virtual QRect itemsBoundRect() const;
    virtual void onRcuKeyPressed();
    virtual void onRcuKeyReleased();
    virtual void drawBackground(QPainter *painter, QPaintEvent *event, const OrvRenderOption &option);
    virtual void drawForeground(QPainter *painter, QPaintEvent *event, const OrvRenderOption &option);
    virtual QRect visualSelectionRect(const QModelIndex &index) const;

    void listInit();
    void doItemsLayout();
    int layoutMargin() const;
    int layoutSpacing() const;
    bool inExpandingItemsMode() const;
    QSize itemSizeHint(OrvRenderOption &option, const QModelIndex &index);
    int rowCount() const;
    QModelIndex modelIndex(int row) const;
    QModelIndex firstModelIndex() const;
    QModelIndex lastModelIndex() const;
    bool ordersRowsByLayout() const;
    bool linesGoDown() const;
    std::pair<int, int> rowsNear(const QRect &area) const;

    QSize uniformItemSize() const;
    int xStep() const;
    int yStep() const;
    static int roundToStep(int length, int spacing, int step);
    int scrollMargin(const QModelIndex &index) const;
    QPoint scrollOffset(const QModelIndex &index, OrvAbstractItemView::ScrollHint hint) const;
    int verticalScrollOffset(const QRect &r, const QRect &area, OrvAbstractItemView::ScrollHint hint) const;
    int horizontalScrollOffset(const QRect &r, const QRect &area, OrvAbstractItemView::ScrollHint hint) const;
    bool showsRow(const QRect &visual) const;
    void drawSelectorIfNeeded(QPainter *painter);
    void drawGrid(QPainter *painter, int firstRow, int lastRow);

    // Key navigation.
    OrvListView::CursorAction keyCodeToCursorAction(int key) const;
    void processMoveKeys(QKeyEvent *event);
    bool processCursorAction(OrvListView::CursorAction action);
    void repeatLastCursorMove();
    QModelIndex findNextIndexAbove(const QModelIndex &current, QRect rect) const;
    QModelIndex findNextIndexBelow(const QModelIndex &current, QRect rect, const QRect &currentRect) const;
    QModelIndex firstIntersectedItem(const QRect &rect, int row, bool forward) const;
    QModelIndex closestIndexBelow(const QRect &rect) const;
    QModelIndex closestIndex(const QRect &rect, const QList<QModelIndex> &indexes) const;
    bool isEnabled(const QModelIndex &index) const;
    bool moveSelectionWithAnimation(const QModelIndex &index);
    void startScrollAnimationTo(const QPoint &offset);
    void startSelectionAnimation();
    void prerenderItemsBeforeScrollIfEnabled(const QPoint &offset);
    void updateSelectionRegion(const QModelIndex &current, const QModelIndex &previous);
    QRegion selectionFrameUnitedRegion(const QRect &a, const QRect &b) const;
    void repaintRegion(const QRegion &region);
    void suspendRcu();
    void resumeRcu();
    void selectCurrentIndexAndUpdate();
    qint64 heldMilliseconds() const;

    int modelColumn = 0;
    QSize gridSize;
    int margin = -1;
    int spacing = 0;
    bool uniformItemSizes = true;
    bool wrapping = false;
    bool showGrid = false;
    QPen gridPen;
    Qt::Alignment itemAlignment = Qt::AlignLeft | Qt::AlignTop;
    QHash<QModelIndex, QRect> itemRects;
    // A flat layout's rows in row order: each row's line, the top of its
    // rectangle when lines go down, else its left. Empty for a tree.
    QList<int> rowLines;
    // Lines rise with the row and every line ends before the next begins
    // (negative spacing or odd sizes can break it).
    bool rowsInLineOrder = false;
    QRect layoutBounds;
    // Room left free after one row (see OrvListView::setRoomAfter).
    QPersistentModelIndex roomIndex;
    int roomExtent = 0;
    QSize cachedItemSize;
    OrvListView::Flow flow = OrvListView::TopToBottom;
    OrvListView::ViewMode viewMode = OrvListView::ListMode;
    OrvListView::SelectionFrameOrder selectionFrameOrder = OrvListView::SelectionFrameBelowItems;
    QRect imageRect;
    QRect selectionRect;
    bool currentItemVisible = true;
    bool expandTreeModel = false;
    OrvListView::KeyNavigationWrap keyNavigationWrap;
    QTimer rcuResumeTimer;
    bool movingByKey = false;
    OrvVariantAnimation scrollAnimation;
    OrvVariantAnimation selectionAnimation;
    Orv::AnimationAccelerator animationAccelerator;
    int lastCursorAction = 0;
    QBasicTimer repeatMoveTimer;
    QBasicTimer keyReleaseTimer;
    // Uptime in ms when the held key went down; -1 when none is held.
    qint64 continuousScrollClock = -1;
    int scrollAccelerationInterval = 2000;
    int initialDelayOfKineticScroll = 150;
    bool rcuSuspendedByView = false;
    QPersistentModelIndex firstVisibleIndex;
    QPersistentModelIndex lastVisibleIndex;
    int pageUpKey = 0x01010006;
    int pageDownKey = 0x01010007;
    std::unique_ptr<OrvDecorator> backgroundDecorator;
};

#endif // ORVLISTVIEW_P_H
